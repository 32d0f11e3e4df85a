/*
 * Builds two popups over a game scene: a row of flags that switches the language, and a side panel
 * whose password turns on debug mode. Both end in changeAndLogIn, which writes the new value into
 * the profile first, sends the user to the server, and either goes to the intro or puts the old
 * value back. The value is shared state in the App's player data, so the handlers hold references
 * to it and to the scene while the request is under way.
 */
#include "game/screens/settings/setup_dialogs.hpp"

#include <array>

#include "game/app/screen.hpp"
#include "game/ui/buttons.hpp"
#include "game/ui/dialog.hpp"
#include "game/ui/tooltip.hpp"
#include "platform/widgets.hpp"

namespace tarkon {
namespace {

// Left to right as shown. Each name is used three ways: to look up the language, to build the
// picture's path and to name the image object.
constexpr std::array kFlags = {"loca.de_DE", "loca.en_EN", "loca.es_ES", "loca.fr_FR", "loca.it_IT"};
constexpr double kFlagWidth = 44;
constexpr double kFadedFlag = 0.35;

constexpr std::size_t kLongestPassword = 32;
constexpr const char* kReviewTitle = "DEMO/REVIEW Mode";
constexpr const char* kReviewWarning =
    "WARNING: This mode is only for test, debug and review. If you are not allowed to use, click on the x-button in "
    "the "
    "upper right corner.\n\nWARNING: If you entered the password wrong or try to enter a password multiple times, your "
    "account will be banned.";

/// The new login takes the field up from the profile. When the server does not store it, all stays as it was.
template <class Value>
void changeAndLogIn(GameScene& scene, Value& field, std::type_identity_t<Value> value) {
    App& app = scene.app;
    // The old value is kept by copy, since the field already holds the new one when the answer
    // arrives. Value is deduced from the field alone, so the argument simply converts to the
    // field's type.
    const Value before = std::exchange(field, value);
    app.skyHelper.updateUser({.scene = &scene,
                              .onAnswer = [&app](const api::Done&) { app.gotoScene(viewIntro); },
                              .onFailure =
                                  [&app, &field, before](const api::Error& error) {
                                      field = before;
                                      UI::showNotice(app.stage, failureText(app.loca, error));
                                  }});
}

void showFlag(GameScene& scene, const UI::PopupBox& box, std::string_view name, Point at, bool inBattle) {
    const std::optional<Language> language = languageNamed(name);
    // Flags are scaled to one width and keep their proportions: a picture of 88 by 60 is drawn at
    // 44 by 30.
    const Size picture = scene.stage().pictureSize(flagOf(name));
    const Image flag = box.layer.newImage({.file = flagOf(name),
                                           .at = at,
                                           .size = picture * (kFlagWidth / picture.width),
                                           .desaturate = language ? 0.0 : 1.0,
                                           .alpha = language == scene.loca.language() ? kFadedFlag : 1,
                                           .name = std::string(name)});
    // A name without a known language stays grey and the current language stays faded. Neither
    // takes a press, so no login is started for them.
    if (!language || language == scene.loca.language()) return;
    UI::makePressable(flag, [&scene, dialog = box.dialog, language, inBattle] {
        scene.app.playSound("click");
        dialog.remove();
        const auto change = [&scene, language] {
            changeAndLogIn(scene, scene.app.playerData.basic.language, language);
        };
        if (!inBattle) return change();
        // The new login leaves the battle, and with it what has not been saved.
        UI::showConfirmBox(scene.app, scene.view(),
                           {.text = scene.loca("confirm_question_language"),
                            .buttonName1 = scene.loca("confirm_button_1"),
                            .buttonName2 = scene.loca("confirm_button_language"),
                            .onButton2 = change});
    });
}

platform::TextField showPasswordField(const Group& layer, Rect area, std::function<void(const std::string&)> onSubmit) {
    // The edit handler has to exist before newTextField returns the field it acts on. The shared
    // pointer gives it an empty place that is filled by the assignment below.
    const auto field = std::make_shared<platform::TextField>();
    const auto keepShort = [field, last = std::string()](const std::string& text) mutable {
        // An edit that is too long is dropped whole, not cut: pasting 40 characters brings back
        // the last accepted text. The size counts bytes, so one accented letter in UTF-8 uses up
        // more than one.
        if (text.size() > kLongestPassword) return field->setText(last);
        last = text;
    };
    *field = platform::newTextField(layer, {.at = area.center(),
                                            .size = area.size(),
                                            .inputType = platform::InputType::password,
                                            .onEdit = keepShort,
                                            .onSubmit = std::move(onSubmit),
                                            .name = "reviewPassword"});
    return *field;
}

}  // namespace

std::string flagOf(std::string_view languageName) {
    return fmt::format("assets/flag/{}.png", languageName);
}

void showLanguageBox(GameScene& scene, bool inBattle) {
    const UI::PopupBox box = UI::showPopupBox(scene.app, scene.view(),
                                              {.headline = scene.loca("setupChangeLanguage_key"),
                                               .size = {300, 90},
                                               .blockScreen = 0.4,
                                               .returnScreen = route::Close{}});
    // Each flag stands in the middle of an equal share. An inner width of 300 gives steps of 60
    // and centres at 30, 90, 150, 210 and 270, so another entry in kFlags only narrows the steps.
    const double step = box.inner.width() / kFlags.size();
    Point at{box.inner.left + step / 2, box.inner.center().y};
    for (const char* name : kFlags) {
        showFlag(scene, box, name, at, inBattle);
        at.x += step;
    }
}

void showReviewPanel(GameScene& scene) {
    const UI::PopupBox panel = UI::showPopupBox(scene.app, scene.view(),
                                                {.headline = kReviewTitle,
                                                 .layout = UI::PopupLayout::side,
                                                 .size = {280, 0},
                                                 .displayContent = true,
                                                 .contentText = kReviewWarning,
                                                 .blockScreen = BlockContext::kUnseen});
    const auto tryPassword = [&scene](const std::string& password) {
        App& app = scene.app;
        // An empty entry is refused before the comparison, so it cannot match a setting that is
        // itself empty. Without a match nothing is sent and the panel stays open.
        if (!password.empty() && password == app.settings.reviewPassword) {
            changeAndLogIn(scene, app.playerData.basic.debug, true);
        }
    };
    const Point below{panel.inner.center().x, panel.content.fit()};
    const platform::TextField field =
        showPasswordField(panel.layer, Rect::around(below + Point{0, 22}, {panel.inner.width(), 20}), tryPassword);
    // Submitting in the field and tapping here run the same check. The handler keeps its own copy
    // of the field and reads the text at the tap, not when the panel is built.
    UI::createButton(panel.layer, {.text = scene.loca("mail.send"),
                                   .at = below + Point{0, 55},
                                   .buttonImage = theme::kGreenButton,
                                   .onTap = [field, tryPassword] { tryPassword(field.text()); }});
}

}  // namespace tarkon
