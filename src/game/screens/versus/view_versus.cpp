/*
 * Draws the home of one-against-one battles and keeps it in step with the server's answer about
 * the player's match. Opening it builds the page and its buttons, then asks for the match; the
 * answer reaches reload, which starts a countdown for an open match and draws the three slot
 * groups. After a change to a slot, the other reload redraws the groups from the profile and
 * celebrates that slot. Both clear and refill layers of their own, so the page and its buttons
 * stay. The countdown rewrites the battle button and keeps openMatch_, which the check before a
 * battle takes into account.
 */
#include <array>

#include "base/numbers.hpp"
#include "game/app/screen.hpp"
#include "game/screens/menu_scenes.hpp"
#include "game/screens/versus/versus_helper.hpp"
#include "game/ui/buttons.hpp"
#include "game/ui/celebration.hpp"
#include "game/ui/counters.hpp"
#include "game/ui/currency_bar.hpp"
#include "game/ui/dialog.hpp"
#include "game/ui/popup_info.hpp"
#include "profile/versus_army.hpp"

namespace tarkon {
namespace {

constexpr const char* kPosterFont = "warisover.ttf";
constexpr Millis kTick = 1000;
constexpr int kVersusMaps = 4;
constexpr double kButtonRow = 16;
constexpr Size kButtonSize{128, 24};
constexpr double kBandStep = 76;
constexpr double kScorePicture = 200;  ///< The versus emblem of the score effect outgrows the usual rewards.

/// The home of one-against-one battles: the player's army, and the way into a match.
class ViewVersus : public Screen<> {
public:
    using Screen::Screen;

private:
    void create() override {
        const UI::PopupBox page = UI::showPopupBox(app, view(),
                                                   {.headline = "1 VERSUS 1",
                                                    .layout = UI::PopupLayout::page,
                                                    .headlineIndent = 170,
                                                    .backdrop = "assets/background/background17.jpg",
                                                    .onClose = [this] { countdown_.cancel(); },
                                                    .returnScreen = route::ToScreen{}});
        page.headline.setFont(kPosterFont);
        area_ = page.inner;
        slotLayer_ = view().newGroup({.name = "slots"});
        showButtons();
        bars_ = UI::showPremiumBars(app, view(), {PlayerCurrency::prestige, UI::PremiumTyp::versusEnergy()});
        highlightLayer_ = view().newGroup();
        infoLayer_ = view().newGroup();
        // Comes last, because the answer draws into slotLayer_ and highlightLayer_ and writes to
        // battleButton_, which must exist by then.
        checkMatch();
    }

    // A countdown that ran out behind another screen would otherwise ask the server for the match
    // again.
    void hide(platform::Phase) override { countdown_.cancel(); }

    void refreshCounters() override { bars_.refresh(); }

    // The layer is replaced at once, so infoLayer_ does not go on naming a removed group.
    void destroyInfo() override {
        infoLayer_.remove();
        infoLayer_ = view().newGroup();
    }

    // Centre of one of four equal columns, `index` 0 to 3. In an area 400 wide a column is 100, so
    // index 2 lies 250 from the left.
    [[nodiscard]] Point buttonAt(int index) const {
        const double step = area_.width() / 4;
        return {area_.left + step * (index + 0.5), area_.top + kButtonRow};
    }

    void showButtons() {
        const auto add = [this](int index, UI::ButtonOptions options) {
            options.at = buttonAt(index);
            // Leaves 6 between neighbours on a narrow page: a width of 400 gives 94, and from 536
            // on the full 128 fits.
            options.size = {std::min(kButtonSize.width, area_.width() / 4 - 6), kButtonSize.height};
            options.fontSize = 8;
            return UI::createButton(view(), options);
        };
        add(0, {.text = loca("menu_information_button_key"), .onTap = [this] { showVersusHint(); }, .name = "info"});
        add(1, {.text = loca("menu_path_advance_button_key"),
                .image = "assets/icons/premium_versus_reduced.png",
                .imageSize = {16, 16},
                .onTap = [this] { enterCampaign(); },
                .name = "versusCampaign"});
        battleButton_ = add(2, {.text = battleText(),
                                .buttonImage = theme::kGreenButton,
                                .onTap = [this] { startBattle(); },
                                .name = "battle"});
        // Written once as the page is built, from the profile's value; a missing time counts as 0.
        const std::string restart =
            "Neustart in (" + convertTime(loca, app.playerData.versusTime.value_or(0), {.showHour = true}) + ")";
        add(3, {.text = restart, .onTap = [this] { showVersusHint(); }, .name = "restart"});
    }

    [[nodiscard]] std::string battleText() const { return loca("versus_battle") + " " + loca("versus_battle_energy"); }

    void showVersusHint() { UI::showHint(app, loca("game_hint_5")); }

    void enterCampaign() {
        countdown_.cancel();
        app.playSound("menu");
        app.gotoScene(viewEvent, {.choosenCampaign = "versus"});
    }

    /// The server takes the energy of a new match when it answers; a match that is open costs none.
    void startBattle() {
        // openMatch_ turns true only when an answer brings an open match, so a tap before that is
        // judged as a new match.
        if (!canEnterMatch(app.playerData, openMatch_)) return;
        countdown_.cancel();
        // viewLoad is handed only the versus flag, so map, nation and load state are put into the
        // profile before the change of screen.
        PlayerBasic& basic = app.playerData.basic;
        basic.activeMap = fmt::format("versusEvent_{}", app.random.between(1, kVersusMaps));
        basic.choosenNation = kPlayerNation;
        app.playerData.choosenNation = kPlayerNation;
        basic.loadState = LoadState::data;
        app.gotoScene(viewLoad, {.versus = true});
    }

    // Runs on opening and again when a countdown ends. The old timer goes first, since the answer
    // may start a new one.
    void checkMatch() {
        countdown_.cancel();
        app.skyHelper.checkVersusMatch({this, [this](const VersusState& state) { reload(state); }});
    }

    // The slots first appear here, not in create. The score effect needs both a cancelled match
    // and a highlight in the answer; the countdown needs an open match.
    void reload(const VersusState& state) {
        highlightLayer_.clear();
        if (state.status == MatchStatus::cancel && state.highlight) showScoreEffect(state);
        if (state.status == MatchStatus::open) startCountdown(state.secondsLeft());
        showGroups();
        takeHint();
    }

    // Reached through onChanged of a group. It does not ask for the match again, so a running
    // countdown goes on.
    void reload(const versusHelper::SlotHighlight& highlight) {
        highlightLayer_.clear();
        showSlotEffect(highlight);
        showGroups();
        takeHint();
    }

    void takeHint() { UI::showHintOnce(app, "viewVersus_1", "game_hint_5"); }

    /// Counts down from what the server says is left, on the device's clock only for the time since its answer.
    void startCountdown(std::int64_t secondsLeft) {
        openMatch_ = secondsLeft > 0;
        if (!openMatch_) return;
        const std::int64_t answeredAt = app.now();
        const auto showLeft = [this, secondsLeft, answeredAt] {
            // With 90 seconds left at the answer and the clock 30 further on, 60 are shown. Only
            // the difference of two readings counts, not the time the device believes it is.
            const std::int64_t left = secondsLeft - (app.now() - answeredAt);
            if (left > 0) {
                battleButton_.buttonText().setText(loca("versus_battle") + "(" +
                                                   convertTime(loca, left, {.forceHour = left >= 3600}) + ")");
                return;
            }
            // The match counts as over before the server is asked, so a tap in between is judged
            // as a new one. checkMatch also cancels this timer, which ends the ticking.
            battleButton_.buttonText().setText(battleText());
            openMatch_ = false;
            checkMatch();
        };
        // Sets the label at once instead of leaving the old text until the first tick.
        showLeft();
        countdown_ = every(kTick, [this, showLeft] {
            // Without a signed-in user the ticking ends here, before it can lead to another
            // request.
            if (app.session.USERID.empty()) return countdown_.cancel();
            showLeft();
        });
    }

    void showGroups() {
        slotLayer_.clear();
        const auto show = [this](SlotGroup group, const char* label, int row) {
            // The bands start 40 below the area's top, clear of the button row: their middles lie
            // at 78, 154 and 230.
            versusHelper::showUnitGroup(
                *this, slotLayer_,
                {.groupName = loca(label),
                 .y = area_.top + 2 * kButtonRow + 8 + kBandStep * (row + 0.5),
                 .slotGroup = group,
                 .onChanged = [this](const versusHelper::SlotHighlight& highlight) { reload(highlight); }});
        };
        show(SlotGroup::ground, "versus_group_ground", 0);
        show(SlotGroup::air, "versus_group_air", 1);
        show(SlotGroup::water, "versus_group_water", 2);
    }

    // The counter takes both its ends from the answer, the footer text its number from the
    // profile. An answer without user_score counts to kFirstVersusScore.
    void showScoreEffect(const VersusState& state) {
        UI::showSuccessEffect(
            app, highlightLayer_,
            {.showPicture =
                 [](const Group& picture) {
                     picture.newImage({.file = "assets/icons/premium_versus.png",
                                       .at = {0, 0},
                                       .size = Size{kScorePicture, kScorePicture}});
                 },
             .showBackgroundRing = false,
             .footerText = showSeperator(app.playerData.versusScore),
             .footerTextFontSize = 25,
             .footerStroke = true,
             .footerAnimation = UI::CounterOptions{.startPoint = state.score_old,
                                                   .endPoint = state.user_score.value_or(kFirstVersusScore),
                                                   .steps = 30}});
    }

    void showSlotEffect(const versusHelper::SlotHighlight& highlight) {
        const std::vector<VersusSlot>& group = app.playerData.versus[highlight.slotGroup];
        // Slot ids start at 1: a group of three accepts 1 to 3, and 0 or 4 shows no effect. The
        // check also guards the subtraction below.
        if (highlight.slotId < 1 || std::cmp_greater(highlight.slotId, group.size())) return;
        // The order must follow the values of SlotTyp, as the type is the index; at() throws for a
        // value past the five texts.
        static constexpr std::array kFooters = {"success_footer_3", "success_footer_4", "success_footer_1",
                                                "success_footer_2", "success_footer_0"};
        // A copy, so that the picture function holds no reference into the profile's list.
        const VersusSlot slot = group[highlight.slotId - 1];
        UI::showSuccessEffect(app, highlightLayer_,
                              {.showPicture =
                                   [this, slot](const Group& picture) {
                                       const Group scaled = picture.newGroup();
                                       versusHelper::showSlotPicture(app, scaled, {0, 0}, slot);
                                       scaled.setScale(1.5);
                                   },
                               .showBackgroundRing = false,
                               .footerText = loca(kFooters.at(static_cast<std::size_t>(highlight.slotTyp)))});
    }

    Rect area_;
    Group slotLayer_;
    Group highlightLayer_;
    Group infoLayer_;
    UI::Button battleButton_;
    UI::PremiumBars bars_;
    platform::Timer countdown_;
    // True while an open match has time left; written only by the countdown.
    bool openMatch_ = false;
};

}  // namespace

void defineVersus(App& app) {
    define<ViewVersus>(app, viewVersus);
}

}  // namespace tarkon
