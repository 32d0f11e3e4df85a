/*
 * Builds the setup overlay: commands, settings and account lines on one side, logo, social links
 * and debug switches on the other. A Column hands out strips from top to bottom, so the order of
 * the calls is the order on screen. Whether a battle is running decides which commands appear,
 * which are locked and who is told about a changed setting. The settings are changed in place
 * through references into the player's profile or the app's settings, and each row reads its
 * caption back from there.
 */
#include "game/app/running_battle.hpp"
#include "game/app/screen.hpp"
#include "game/online/account_panels.hpp"
#include "game/screens/gate_scenes.hpp"
#include "game/screens/settings/setup_dialogs.hpp"
#include "game/ui/buttons.hpp"
#include "game/ui/dialog.hpp"
#include "game/ui/links.hpp"

namespace tarkon {
namespace {

using platform::Action;

constexpr double kLeftPanelWidth = 170;
constexpr double kCommandHeight = 22;
constexpr double kRowHeight = 19;
constexpr double kLineHeight = 14;
constexpr double kStateWidth = 62;
constexpr double kGap = 3;

/// A panel that is filled from the top, one strip after another.
class Column {
public:
    Column(Group group, Rect area) : layer(std::move(group)), free_(area) {}

    // Leaves kGap below the strip: 22 taken at 10 gives 10 to 32, and the next strip starts at 35.
    // The bottom of the area is not checked, so callers must not take more than fits.
    Rect take(double height) {
        const Rect strip{free_.left, free_.top, free_.right, free_.top + height};
        free_.top = strip.bottom + kGap;
        return strip;
    }

    // Uses up a strip of its own, so the line has the usual gap on both sides.
    void separate() {
        const Rect strip = take(kGap);
        UI::createLine(layer, {strip.left, strip.center().y}, {strip.right, strip.center().y});
    }

    const Group layer;

private:
    Rect free_;
};

struct Command {
    std::string caption;
    Action onTap;
    // A locked command stays visible but inactive, and a lock takes the place of its image.
    bool locked = false;
    std::string image;  ///< At the right end.
};

Text showTitle(const Column& column, Rect strip, std::string text, Color color = theme::kText) {
    return UI::createLabel(column.layer, {.text = std::move(text),
                                          .at = {strip.left, strip.center().y},
                                          .width = strip.width(),
                                          .align = Align::left,
                                          .font = MAINFONT,
                                          .fontSize = 8,
                                          .color = color});
}

/// The game's one menu of commands and settings. A setting takes effect at once.
class PopupSetup : public Overlay<MenuOverlayParams> {
public:
    using Overlay::Overlay;

private:
    void create() override {
        // Must come first, since the panels below depend on it. It stays null outside a battle,
        // and the battle belongs to the screen below, not to this overlay.
        if (params().mode == MenuMode::inGame) battle_ = below().runningBattle();
        showLeftPanel();
        const UI::PopupBox panel = UI::showPopupBox(app, view(),
                                                    {.headline = loca("menu_setup_button_key"),
                                                     .layout = UI::PopupLayout::side,
                                                     .size = {kSetupPanelWidth, 0}});
        Column column(panel.layer, panel.inner);
        showCommands(column);
        column.separate();
        showSettings(column);
        showAccountLines(column);
    }

    void showCommands(Column& column) {
        // A versus battle locks both restarting and loading; quitting stays possible.
        const bool versus = battle_ != nullptr && battle_->config().scenarioTyp == ScenarioTyp::versus;
        // Makes the handler for the save and the load command, which open the same overlay in
        // different states.
        const auto slots = [this](SlotState state) {
            return [this, state] { app.showOverlay(popupGameSlot, {state}); };
        };
        if (battle_ != nullptr) {
            showCommand(column, {loca("setupGameQuit_key"), [this] { askToQuit(); }});
            showCommand(column, {loca("setupGameRestart_key"), [this] { askToRestart(); }, versus});
            // Manual saving follows the scenario's autoSave flag: without it the command is
            // locked.
            showCommand(column, {loca("setupSaveGame_key"), slots(SlotState::save), !battle_->config().autoSave});
        }
        showCommand(column, {loca("setupLoadGame_key"), slots(SlotState::load), versus});
        showCommand(column, {.caption = loca("setupChangeLanguage_key"),
                             .onTap = [this] { showLanguageBox(*this, battle_ != nullptr); },
                             .image = flagOf(languageName(loca.language()))});
        showCommand(column,
                    {.caption = "TARKON Play ID", .onTap = [this] { openWelcomeID(*this); }, .image = "assets/ID.png"});
    }

    void showCommand(Column& column, const Command& command) {
        const Rect strip = column.take(kCommandHeight);
        const UI::Button button = UI::createButton(column.layer, {.text = command.caption,
                                                                  .at = strip.center(),
                                                                  .size = strip.size(),
                                                                  .buttonImage = theme::kBrownButton,
                                                                  .active = !command.locked,
                                                                  .onTap = withSound(command.onTap)});
        const std::string image = command.locked ? "assets/icons/icon_lock.png" : command.image;
        if (image.empty()) return;
        const Size picture = stage().pictureSize(image);
        button.newImage({.file = image,
                         .at = {strip.width() / 2 - 15, 0},
                         .size = picture * ((kCommandHeight - 8) / picture.height)});
    }

    void askToQuit() {
        confirm("confirm_question_1", "confirm_button_2", [this] { app.gotoScene(viewWelcome); });
    }

    void askToRestart() {
        confirm("confirm_question_2", "confirm_button_5", [this] {
            // Copies what the loading scene needs out of the battle's configuration before
            // leaving. LoadState::data goes with a map name, whereas a saved slot goes with its
            // number.
            basic_.activeMap = battle_->config().mapName;
            basic_.loadState = LoadState::data;
            app.playerData.choosenNation = battle_->config().activePlayer;
            app.gotoScene(viewLoad);
        });
    }

    // The first button gets no action of its own; the given one belongs to the second. Both
    // arguments are text keys that are looked up here.
    void confirm(std::string_view question, std::string_view answer, Action action) {
        UI::showConfirmBox(app, view(),
                           {.text = loca(question),
                            .buttonName1 = loca("confirm_button_1"),
                            .buttonName2 = loca(answer),
                            .onButton2 = std::move(action)});
    }

    void showSettings(Column& column) {
        // Only the music's own row touches its channel, so that another step leaves a paused stream paused.
        showStepRow(column, "setupMusic_key", "setupSound_key_", basic_.music, kLoudestVolume,
                    [this] { app.sound.setMusic(); });
        // Sound and speeds need no action: the new value is in the profile, and showRow informs a
        // running battle.
        showStepRow(column, "setupSound_key", "setupSound_key_", basic_.sound, kLoudestVolume);
        showStepRow(column, "setupPlayerSpeed_key", "setupSpeed_key_", basic_.playerSpeed, kInstantSpeed);
        showStepRow(column, "setupSpeed_key", "setupSpeed_key_", basic_.globalSpeed, kInstantSpeed);
    }

    // `step` must be a field that outlives the row, because both handlers keep a reference to it.
    // The caption's key is built from its value, so step 2 of the music reads "setupSound_key_2".
    void showStepRow(Column& column, const char* title, const char* stepKey, int& step, int lastStep,
                     const Action& takeEffect = {}) {
        showRow(
            column, title, [stepKey, &step] { return fmt::format("{}{}", stepKey, step); },
            [this, &step, lastStep, takeEffect] {
                // Steps run in a circle: with a last step of 3 they go 0, 1, 2, 3 and back to 0. A
                // value beyond the last also returns to 0.
                step = step < lastStep ? step + 1 : 0;
                // Comes after the new value is stored, as the action takes no argument and has to
                // find it there. The default is an empty action, hence the check.
                if (takeEffect) takeEffect();
                app.skyHelper.updateUser();
            });
    }

    // As with steps, the handlers keep a reference to the flag. Only a flag in the player's
    // profile is passed on through updateUser; those in the app's settings are just flipped.
    void showSwitchRow(Column& column, const char* title, bool& on, bool isInProfile = false) {
        showRow(
            column, title, [&on] { return on ? "setupOn_key" : "setupOff_key"; },
            [this, &on, isInProfile] {
                on = !on;
                if (isInProfile) app.skyHelper.updateUser();
            });
    }

    /// The row's button is named by the key of its title.
    void showRow(Column& column, const char* title, const std::function<std::string()>& stateKey,
                 const Action& change) {
        const Rect strip = column.take(kRowHeight);
        const Rect state{strip.right - kStateWidth, strip.top, strip.right, strip.bottom};
        showTitle(column, {strip.left, strip.top, state.left - kGap, strip.bottom}, loca(title));
        // The handler needs the button's text, but the button is created with the handler. The
        // shared pointer breaks this circle: it is empty at first and filled from the finished
        // button, before a tap can arrive.
        const auto label = std::make_shared<Text>();
        const auto onTap = [this, label, stateKey, change] {
            // The change comes first, since the caption is then read from the new state and the
            // battle is told last, when everything is up to date.
            change();
            label->setText(loca(stateKey()));
            if (battle_ != nullptr) battle_->settingsChanged();
        };
        *label = UI::createButton(column.layer, {.text = loca(stateKey()),
                                                 .at = state.center(),
                                                 .size = state.size(),
                                                 .fontSize = 8,
                                                 .onTap = withSound(onTap),
                                                 .name = title})
                     .buttonText();
    }

    void showAccountLines(Column& column) {
        const Text id = showTitle(column, column.take(kLineHeight),
                                  loca("menu_setup_id_key") + ' ' + UI::shortUserId(app), theme::kFaintText);
        id.setName("gameId");
        // The id line can be tapped only in review mode, where it opens the review panel.
        if (app.playerData.gameReviewMode) id.onPress(withSound([this] { showReviewPanel(*this); }));
        showTitle(column, column.take(kLineHeight), loca("menu_setup_policy_key"), theme::kBrass)
            .onPress(withSound([this] { UI::openPage(app, app.settings.links.privacyPolicy); }));
    }

    void showLeftPanel() {
        const Rect frame{0, 0, kLeftPanelWidth, stage().height()};
        UI::showRoundedRect(view(), {.at = frame.center(), .size = frame.size(), .edgeRound = 0, .stroke = {}})
            .setGradient({theme::kPanel, theme::kPanelDark});
        UI::createLine(view(), {frame.right, frame.top}, {frame.right, frame.bottom});

        Column column(view(), frame.grown(-theme::kMargin));
        const Links& links = app.settings.links;
        const bool hasLinks = !links.twitter.empty() || !links.instagram.empty();
        // With neither links nor debug rows the logo has the panel to itself and is centred.
        // Otherwise it takes the first strip of the column, and the rest follows below.
        const bool alone = !hasLinks && !app.settings.debugging();
        const Size logo = stage().pictureSize(app.settings.logo) * 0.5;
        view().newImage({.file = app.settings.logo,
                         .at = alone ? frame.center() : column.take(logo.height).center(),
                         .size = logo});
        if (hasLinks) showSocialLinks(column, links);
        if (app.settings.debugging()) showDebugRows(column);
    }

    void showSocialLinks(Column& column, const Links& links) {
        const Rect caption = column.take(2 * kLineHeight);
        UI::createLabel(column.layer, {.text = loca("info_text_socialmedia"),
                                       .at = caption.center(),
                                       .width = caption.width(),
                                       .height = caption.height(),
                                       .font = MAINFONT,
                                       .fontSize = 8});
        // The height comes from the default options, which the two icons below leave unchanged, so
        // the strip fits them.
        const Point middle = column.take(UI::SocialIconOptions{}.size.height).center();
        const Point apart{22, 0};
        UI::showSocialIcon(app, column.layer,
                           {.image = "assets/social/twitter_rounded.png", .url = links.twitter, .at = middle - apart});
        UI::showSocialIcon(
            app, column.layer,
            {.image = "assets/social/Instagram_Glyph_Gradient_RGB.png", .url = links.instagram, .at = middle + apart});
    }

    void showDebugRows(Column& column) {
        column.separate();
        // The one switch here that is part of the player's profile, hence the flag.
        showSwitchRow(column, "setupCoordinates_key", basic_.coordinates, true);
        showSwitchRow(column, "mapGenerator_key", app.settings.MAPGENERATOR);
        showSwitchRow(column, "showUnitDetails_key", app.settings.SHOWUNITDETAILS);
        // There is no last map to name until something has been loaded or saved. After loading
        // slot 3 the line begins with "LAST MAP: 3_".
        if (basic_.loadState) {
            showTitle(column, column.take(kLineHeight),
                      fmt::format("LAST MAP: {}_{}", basic_.activeMap, wordOf(*basic_.loadState)), theme::kFaintText);
        }
        // The reset is offered only outside a battle.
        if (battle_ != nullptr) return;
        const Rect strip = column.take(kCommandHeight);
        UI::createButton(column.layer, {.text = "WARNING: Reset Game",
                                        .at = strip.center(),
                                        .size = strip.size(),
                                        .buttonImage = theme::kRedButton,
                                        .onTap = [this] { app.skyHelper.resetAccount({this}); }});
    }

    // The sound comes before the action, which may leave this screen. The returned handler owns
    // the action, so temporaries can be passed in.
    Action withSound(Action action) {
        return [this, action = std::move(action)] {
            app.playSound("button");
            action();
        };
    }

    // A reference and not a copy: what the rows change is the profile itself.
    PlayerBasic& basic_ = app.playerData.basic;
    RunningBattle* battle_ = nullptr;
};

}  // namespace

void defineSetup(App& app) {
    define<PopupSetup>(app, popupSetup);
}

}  // namespace tarkon
