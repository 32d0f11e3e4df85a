/*
 * Shows the player's own score and the top score for the maps of one campaign, with a drop-down to
 * change the campaign. Choosing one clears the page, draws the header at once and asks the server
 * for scores; the answer then fills a scrolling list. The rows follow the scenario catalogue
 * rather than the answer, so a map without a result still gets its row. Header and rows live in
 * table_, the open drop-down in choices_, and both are placed from area_, which create has to set
 * first.
 */
#include <array>

#include "base/numbers.hpp"
#include "game/app/screen.hpp"
#include "game/screens/menu_scenes.hpp"
#include "game/ui/buttons.hpp"
#include "game/ui/dialog.hpp"
#include "game/ui/icon_tooltip.hpp"
#include "game/ui/popup_info.hpp"
#include "platform/widgets.hpp"

namespace tarkon {
namespace {

// The key goes to the server with the request, the label is looked up as a text, and the chapter
// finds the campaign's maps in the scenario catalogue.
struct Campaign {
    const char* key;
    const char* label;
    int chapter;
};

// The order here is the order in the drop-down, and the first entry is shown on opening. Tap and
// answer handlers keep references to these entries, which works because the array lives as long as
// the program.
constexpr std::array kCampaigns = {
    Campaign{"poland", "scenario_1", 1},  Campaign{"norway", "scenario_2", 2}, Campaign{"france", "scenario_3", 3},
    Campaign{"england", "scenario_4", 4}, Campaign{"africa", "scenario_5", 5}, Campaign{"balkan", "scenario_6", 6},
};

constexpr Size kChoiceSize{130, 22};
constexpr double kChoiceStep = 24;
constexpr double kRowHeight = 16;
constexpr double kScoreWidth = 56;
constexpr Size kStarsSize{79.2, 12};

// The middles of the columns, from the table's right edge.
constexpr double kStarsColumn = 180;
// With scores 56 wide this column runs from 128 to 72 left of the edge and the next from 66 to 10,
// so they touch neither each other nor the stars, which end at 140.4.
constexpr double kOwnColumn = 100;
constexpr double kTopColumn = 38;

/// Zeros where the player has no result.
api::HighscoreRow rowOf(const std::vector<api::HighscoreRow>& rows, const std::string& map, NationId nation) {
    api::HighscoreRow found{.user_map = map, .user_nation = nation};
    for (const api::HighscoreRow& row : rows) {
        // The search runs on to the end, so if two rows match, the last one counts.
        if (row.user_map == map && row.user_nation == nation) found = row;
    }
    return found;
}

class ViewHighscore : public Screen<> {
public:
    using Screen::Screen;

private:
    void create() override {
        const UI::PopupBox page = UI::showPopupBox(app, view(),
                                                   {.headline = loca("menu_highscore_button_key_uc"),
                                                    .layout = UI::PopupLayout::page,
                                                    .backdrop = "assets/background/background3.jpg",
                                                    .returnScreen = route::ToScreen{}});
        area_ = page.inner;
        table_ = view().newGroup();
        // Kept apart from table_ so that the drop-down can close without touching the rows. Both
        // groups must exist before choose, which clears them.
        choices_ = view().newGroup();
        choose(kCampaigns.front());
    }

    /// The header stands while the rows are awaited, so that another campaign can be chosen if none come.
    void choose(const Campaign& campaign) {
        table_.clear();
        choices_.clear();
        showHeader(campaign);
        app.skyHelper.getHighscore(campaign.key, {this, [this, &campaign](const api::HighscoreAnswer& answer) {
                                                      showHighscore(campaign, answer.result);
                                                  }});
    }

    // Row 0 is the drop-down button itself, rows 1 to 6 are the campaigns under it. With area_.top
    // at 40 the middles lie at 51, 75, 99 and so on, which leaves 2 between buttons 22 high.
    [[nodiscard]] Point choicePlace(int row) const {
        return {area_.left + kChoiceSize.width / 2, area_.top + kChoiceSize.height / 2 + row * kChoiceStep};
    }

    [[nodiscard]] double rowsTop() const { return area_.top + kChoiceSize.height + 6; }

    void showHeader(const Campaign& campaign) {
        UI::createButton(table_, {.text = loca(campaign.label),
                                  .at = choicePlace(0),
                                  .size = kChoiceSize,
                                  .buttonImage = theme::kBrownButton,
                                  .image = "assets/buttons/arrow.png",
                                  .imageSize = {12, 12},
                                  .onTap = [this] { toggleChoices(); },
                                  .name = "dropDown"});
        // The column is measured from the right edge, as in addRow, so the icons stand over the
        // scores they explain.
        const auto showIcon = [this](const char* file, double column, const char* explanation) {
            const Point at{area_.right - column, choicePlace(0).y};
            UI::explainOnTap(table_.newImage({.file = file, .at = at, .size = Size{24, 24}}), loca(explanation));
        };
        showIcon("assets/icons/batch_normal.png", kOwnColumn, "highscore_own_key");
        showIcon("assets/icons/batch_gold.png", kTopColumn, "highscore_high_key");
        UI::createLine(table_, {area_.left, rowsTop()}, {area_.right, rowsTop()});
    }

    void toggleChoices() {
        // An open list is known by its children, so there is no flag to keep in step when choose
        // empties the group as well.
        if (choices_.childCount() > 0) return choices_.clear();
        // Reaches from the top of the first choice to the foot of the sixth: six steps of 24 less
        // one gap of 2 make 142, before the margin is added.
        const Rect list = Rect::around(choicePlace(1), kChoiceSize)
                              .united(Rect::around(choicePlace(kCampaigns.size()), kChoiceSize))
                              .grown(1.5);
        UI::showRoundedRect(choices_, {.at = list.center(), .size = list.size(), .block = true});
        int row = 0;
        for (const Campaign& campaign : kCampaigns) {
            UI::createButton(choices_, {.text = loca(campaign.label),
                                        .at = choicePlace(++row),
                                        .size = kChoiceSize,
                                        .onTap = [this, &campaign] { choose(campaign); }});
        }
    }

    void showHighscore(const Campaign& campaign, const std::vector<api::HighscoreRow>& rows) {
        const Rect room{area_.left, rowsTop() + 1, area_.right, area_.bottom};
        const Group list = platform::newScrollView(table_, {.at = room.center(), .size = room.size()}).content();
        const ScenarioData& chapters = app.scenarios.scenarioData();
        if (const auto chapter = chapters.find(campaign.chapter); chapter != chapters.end()) {
            for (const CatalogueEntry& entry : chapter->second) {
                // A map that lists two nations gets two rows, each with its own result.
                for (const NationId nation : entry.choosenNation) addRow(list, rowOf(rows, entry.campaign, nation));
            }
        }
        // This counts rows, not results: a player without scores still sees rows of zeros, and the
        // message comes when the catalogue gives the campaign no map to list.
        if (list.childCount() == 0) {
            UI::createLabel(table_, {.text = loca("highscore_empty_key"),
                                     .at = {room.center().x, room.top + 3 * kRowHeight},
                                     .width = room.width() - 40,
                                     .font = MAINFONT,
                                     .fontSize = 9,
                                     .name = "noResults"});
        }
        UI::showHintOnce(app, "viewHighscore_1", "game_hint_5");
    }

    void addRow(const Group& list, const api::HighscoreRow& result) const {
        // The rows already there give the index, so a call must add exactly one child to the list
        // and put the rest inside row. The third row has index 2, its middle at 40 and the
        // stronger shade.
        const int index = list.childCount();
        const double width = area_.width();
        const Group row = list.newGroup({.at = {0, (index + 0.5) * kRowHeight},
                                         .name = fmt::format("row_{}_{}", result.user_map, result.user_nation)});
        row.newRect({.size = {width, kRowHeight},
                     .fill = theme::kWell.withAlpha(index % 2 == 0 ? 0.7 : 0.4),
                     .anchor = anchor::kLeft});
        row.newImage({.file = theme::kFlagSheet,
                      .frame = theme::flagFrame(result.user_nation),
                      .at = {12, 0},
                      .size = Size{13, 13}});
        // The width leaves 15.6 free before the stars: in a list 400 wide the name may run from 24
        // to 164.8, and the stars begin at 180.4.
        UI::createLabel(row, {.text = loca.table()(result.user_map),
                              .at = {24, 0},
                              .width = width - kStarsColumn - kStarsSize.width,
                              .align = Align::left,
                              .fontSize = 8});
        // No stars is frame 2, three stars frame 5.
        row.newImage({.file = "assets/sprite/star_sprite.png",
                      .frame = result.user_stars + 2,
                      .at = {width - kStarsColumn, 0},
                      .size = kStarsSize});

        // Without the test for 0, a map with no result at all would pass as a record, since both
        // scores are 0. A record colours both numbers.
        const bool holdsRecord = result.user_score > 0 && result.user_score == result.top_score;
        const auto showScore = [&](int score, double column, const char* name) {
            UI::createLabel(row, {.text = showSeperator(score),
                                  .at = {width - column, 0},
                                  .width = kScoreWidth,
                                  .fontSize = 8,
                                  .color = holdsRecord ? theme::kBetter : theme::kText,
                                  .name = name});
        };
        showScore(result.user_score, kOwnColumn, "user_score");
        showScore(result.top_score, kTopColumn, "top_score");
    }

    Rect area_;
    Group table_;
    Group choices_;
};

}  // namespace

void defineHighscore(App& app) {
    define<ViewHighscore>(app, viewHighscore);
}

}  // namespace tarkon
