/*
 * Asks the server for the conquest maps and draws them as a row of cards, each open or locked with
 * its reasons written on it. The page waits for the answer: loadConquest then stores the data,
 * clears the view and builds it all, while a failure shows the error instead. Each card finds its
 * table in data_, has the stars recorded there and derives its lock from it. A tap on an open card
 * shows the dialog of the table's first node. Open cards keep pointers into data_, so its tables
 * must not be replaced while those cards stand.
 */
#include <array>

#include "game/app/screen.hpp"
#include "game/screens/campaign/node_dialog.hpp"
#include "game/screens/load_failure.hpp"
#include "game/screens/menu_scenes.hpp"
#include "game/ui/background.hpp"
#include "game/ui/buttons.hpp"
#include "game/ui/currency_bar.hpp"
#include "game/ui/dialog.hpp"
#include "game/ui/popup_info.hpp"
#include "platform/widgets.hpp"
#include "profile/node_graph.hpp"
#include "profile/node_texts.hpp"

namespace tarkon {
namespace {

/// One card of the row: its map, the campaign that its lock texts name, its title and its frame of the sheet.
struct Card {
    const char* map;
    const char* mission;
    const char* title;
    int frame;
};

// Order of the row from left to right. `map` is the key into the answer and part of the element
// names, so it must be unique; `mission` need not be, as two cards share scenario_4.
constexpr std::array kCards = {
    Card{"revolution_1", "scenario_0", "scenario_europe_1", 1}, Card{"europe_6", "scenario_1", "scenario_europe_2", 2},
    Card{"europe_4", "scenario_2", "scenario_europe_4", 3},     Card{"europe_3", "scenario_3", "scenario_europe_3", 4},
    Card{"europe_5", "scenario_4", "scenario_europe_5", 5},     Card{"europe_1", "scenario_4", "scenario_europe_8", 6},
    Card{"europe_7", "scenario_5", "scenario_europe_9", 7},
};

constexpr Size kCardSize{117, 159};
constexpr double kCardGap = 5;
// Has to hold title and card: 24 + 159 = 183, which leaves 27 below the cards.
constexpr double kRowHeight = 210;
constexpr double kTitleRoom = 24;
constexpr double kLockTextWidth = 100;
constexpr double kBarsWidth = 190;
constexpr const char* kBullet = " \u25AA ";

class ViewConquest : public Screen<> {
public:
    using Screen::Screen;

private:
    void create() override {
        app.skyHelper.showConquestMaps({.scene = this,
                                        .onAnswer = [this](const ConquestData& data) { loadConquest(data); },
                                        .onFailure = [this](const api::Error& error) { showFailure(error); }});
    }

    void refreshCounters() override { bars_.refresh(); }

    void showFailure(const api::Error& error) {
        view().clear();
        UI::createBackground(view(), {.backgroundAlpha = 0.25, .desaturate = 1});
        showLoadFailure(app, view(), error);
    }

    // Three debug levels lift the locks. A card whose map has no table or no node stays shut even
    // then.
    [[nodiscard]] bool allOpen() const {
        const DebugLevel debug = app.settings.DEBUG;
        return debug == DebugLevel::on || debug == DebugLevel::all || debug == DebugLevel::allMission;
    }

    void loadConquest(const ConquestData& data) {
        // Kept as a copy, because the cards write stars into its tables and point to them long
        // after this call has returned.
        data_ = data;
        view().clear();
        UI::createBackground(view(), {.backgroundAlpha = 0.1, .desaturate = 0.3});
        const UI::PopupBox page = UI::showPopupBox(app, view(),
                                                   {.headline = loca("menu_conquest_button_key_uc"),
                                                    .layout = UI::PopupLayout::page,
                                                    .headlineIndent = kBarsWidth,
                                                    .fillColor = theme::kPanelDark.withAlpha(0.55),
                                                    .returnScreen = route::ToScreen{}});
        const Rect area = page.inner;
        showButtons(area);

        // Room beyond the last card, so that it can be scrolled clear of the edge.
        const double rowWidth = static_cast<double>(kCards.size()) * kCardSize.width + 70;
        // The first 30 belong to the buttons; the row is centred in what remains. An area 300 high
        // puts it 60 below the top, and one of 220, too low for the row, still starts it at 30
        // instead of sliding under the buttons.
        const double top = area.top + 30 + std::max(0.0, (area.height() - 30 - kRowHeight) / 2);
        const platform::ScrollView row = platform::newScrollView(view(), {.at = {area.center().x, top},
                                                                          .size = {area.width(), kRowHeight},
                                                                          .axis = platform::ScrollAxis::horizontal,
                                                                          .scrollLength = rowWidth,
                                                                          .anchor = anchor::kTop,
                                                                          .name = "cards"});
        // Steps of 122 put the seventh card at 737 to 854, within a row width of 889. The gaps
        // come out of the 70 added there, so each further card takes 5 of the free end.
        double left = kCardGap;
        for (const Card& card : kCards) {
            showCard(row.content(), card, left);
            left += kCardSize.width + kCardGap;
        }
        // A layer of its own, which openDialog can clear without touching the cards.
        dialogLayer_ = view().newGroup();
        bars_ = UI::showPremiumBars(
            app, view(), {PlayerCurrency::coins, UI::PremiumTyp("conquerEvent_bar", PlayerCurrency::conquerCoins)});
        UI::showHintOnce(app, "viewConquest_1", "game_hint_7");
    }

    // The first button covers 0 to 80 from the left, the second 90 to 200. Both end 22 below the
    // top, inside the 30 that loadConquest keeps for them.
    void showButtons(const Rect& area) {
        UI::createButton(view(), {.text = loca("menu_information_button_key"),
                                  .at = {area.left + 40, area.top + 12},
                                  .size = {80, 20},
                                  .onTap = [this] { showHint(); },
                                  .name = "information"});
        UI::createButton(view(), {.text = loca("menu_path_advance_button_key"),
                                  .at = {area.left + 85 + 60, area.top + 12},
                                  .size = {110, 20},
                                  .image = "assets/icons/premium_conquerEvent.png",
                                  .imageSize = {16, 16},
                                  .onTap =
                                      [this] {
                                          app.playSound("menu");
                                          app.gotoScene(viewEvent, {.choosenCampaign = "conquer"});
                                      },
                                  .name = "conquestPath"});
    }

    void showHint() {
        // Looked up in the table rather than through loca(), so that a missing text opens no hint
        // at all.
        if (const std::string* hint = loca.table().find("game_hint_7"); hint != nullptr) UI::showHint(app, *hint);
    }

    void showCard(const Group& row, const Card& card, double left) {
        // The group sits at the card's centre, and all inside is placed from there. The first
        // card's centre is at 63.5, 103.5; its title, 91.5 higher, falls in the middle of the 24
        // above the picture.
        const Point middle{left + kCardSize.width / 2, kTitleRoom + kCardSize.height / 2};
        const Group group = row.newGroup({.at = middle, .name = std::string("card_") + card.map});
        UI::createLabel(group, {.text = loca(card.title),
                                .at = {0, -kCardSize.height / 2 - kTitleRoom / 2},
                                .width = kCardSize.width,
                                .fontSize = 10,
                                .shadow = true});
        const Image picture = group.newImage(
            {.file = "assets/sprite/conquest_mission_sprite.png", .frame = card.frame, .size = kCardSize});

        const auto found = data_.eventTable.find(card.map);
        GameEventTable* table = found == data_.eventTable.end() ? nullptr : &found->second;
        // The starting value is the answer for a map without table or nodes: locked, with the text
        // that asks for the map.
        CardLock lock{.needsMap = true};
        if (table != nullptr && !table->node.empty()) {
            // Recorded before the lock is worked out, so that both the lock and the dialog opened
            // later read a table that has the stars.
            recordCardStars(*table, card.map, data_.result);
            lock = conquestCardLock(*table, data_.result);
        }
        // The node check holds for debug levels too, because openDialog takes the first node and
        // there must be one.
        if (table != nullptr && !table->node.empty() && (lock.open() || allOpen())) {
            UI::lightUpOnHover(group, Rect::around({}, kCardSize));
            // `card` may be held by reference, since kCards lives as long as the program; `table`
            // points into data_.
            group.onPress([this, table, &card] { openDialog(*table, card); });
            return;
        }

        // From here on the card is locked. Only the picture is greyed and dimmed; the title keeps
        // its look.
        picture.setDesaturation(1);
        picture.setAlpha(0.4);
        group.newImage({.file = "assets/icons/icon_lock.png", .at = {0, -12}, .size = Size{15, 15}});
        double textTop = 0;
        // Stacks the reasons from the card's middle downwards, each 3 below the real end of the
        // one before. The first may be 75.5 high; if it ends at 20, the next starts at 23 and has
        // 52.5 left.
        const auto explain = [&](const std::string& text, const std::string& name) {
            const Text paragraph = UI::createParagraph(group, {.text = kBullet + text,
                                                               .at = {-kLockTextWidth / 2, textTop},
                                                               .width = kLockTextWidth,
                                                               .maxHeight = kCardSize.height / 2 - textTop - 4,
                                                               .fontSize = 8,
                                                               .name = name});
            textTop = paragraph.bounds().bottom + 3;
        };
        const std::string mission = loca(card.mission);
        // Both reasons can hold at once; the missing map is then named first.
        if (lock.needsMap) explain(loca("info_text_conquest_1", mission), std::string("lockMap_") + card.map);
        if (lock.needsStars) {
            explain(loca("reachStar_1", std::to_string(lock.minimumStars), mission),
                    std::string("lockStars_") + card.map);
        }
    }

    void openDialog(const GameEventTable& table, const Card& card) {
        const GameEventNode& node = table.node.front();
        // A copy, so that dropping the event coins for the dialog leaves them in the table.
        GameEventConfig shown = table.config;
        shown.eventCoins.reset();
        // Keeps one dialog at a time: an earlier one goes before the next is drawn.
        dialogLayer_.clear();
        NodeTexts texts = resultTexts(loca.table(), node);
        texts.headline = loca(card.title);
        eventgameHelper::showNodeDialog(
            *this, dialogLayer_, {.texts = std::move(texts), .nodeInfo = node, .config = shown, .blockScreen = 0.1});
    }

    ConquestData data_;
    Group dialogLayer_;
    UI::PremiumBars bars_;
};

}  // namespace

void defineConquest(App& app) {
    define<ViewConquest>(app, viewConquest);
}

}  // namespace tarkon
