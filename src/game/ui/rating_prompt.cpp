/*
 * Asks for a rating and stores how long to wait before asking again. The system's prompt is tried
 * first; otherwise a panel with three buttons is built, and each button leads to one of the answer
 * functions. All of them go through `askAgainAfter`, which sets the count in the profile and calls
 * for the user's update.
 */
#include "game/ui/rating_prompt.hpp"

#include "game/app/app.hpp"
#include "game/ui/background.hpp"
#include "game/ui/buttons.hpp"
#include "game/ui/dialog.hpp"
#include "game/ui/links.hpp"

namespace tarkon::UI {
namespace {

// Rewarded results until the player is asked again.
constexpr int kAfterSystemPrompt = 5;
constexpr int kLater = 4;
constexpr int kNeverAgain = 10'000;

constexpr double kPanelWidth = 300;
constexpr double kButtonHeight = 30;

void askAgainAfter(App& app, int results) {
    app.playerData.basic.showRate = results;
    app.skyHelper.updateUser();
}

void rate(App& app, const Group& prompt) {
    // The answer is stored before the page opens, as that may take the player out of the game. It
    // counts even when no review link is set.
    askAgainAfter(app, kNeverAgain);
    if (!app.settings.links.storeReview.empty()) openPage(app, app.settings.links.storeReview);
    prompt.remove();
}

// The panel stays open here, unlike after the other two answers, so the player can still choose
// one of them.
void giveFeedback(App& app, const Group& /*prompt*/) {
    askAgainAfter(app, kNeverAgain);
    writeSupportMail(app, "Feedback from " + shortUserId(app), "User-ID: " + shortUserId(app));
}

void putOff(App& app, const Group& prompt) {
    askAgainAfter(app, kLater);
    // The panel takes a second to slide out. Without this, a tap during that time could store
    // another answer.
    prompt.setInputEnabled(false);
    prompt.to({.time = 1000,
               .y = app.stage.height(),
               .alpha = 0,
               .easing = platform::Easing::outBack,
               .onComplete = [prompt] { prompt.remove(); }});
}

}  // namespace

void showRateBox(App& app, const Group& container) {
    // Once the system has taken the request, no panel is drawn.
    if (app.native.requestStoreReview()) return askAgainAfter(app, kAfterSystemPrompt);

    const Group prompt = container.newGroup({.name = "rateBox"});
    const Rect screen = app.stage.area();
    createBackground(prompt, {.desaturate = 1});
    const PopupBox box = showPopupBox(app, prompt,
                                      {.headline = app.loca("rate_game_topic"),
                                       .at = {kPanelWidth / 2, screen.center().y},
                                       .size = {kPanelWidth, screen.height()},
                                       .headlineAlign = Align::center,
                                       .displayContent = true,
                                       .contentText = app.loca("rate_game"),
                                       .contentFontSize = 10,
                                       .contentReserve = 2 * (kButtonHeight + theme::kMargin),
                                       .blockScreen = 0.75,
                                       .closeRemove = true});
    box.layer.newImage({.file = theme::kTutor,
                        .at = {(kPanelWidth + screen.right) / 2, screen.bottom},
                        .size = Size{170, 204},
                        .anchor = anchor::kBottom});

    const auto addButton = [&](const char* text, Rect area, const char* face, void (*answer)(App&, const Group&)) {
        createButton(box.layer, {.text = text,
                                 .at = area.center(),
                                 .size = area.size(),
                                 .buttonImage = face,
                                 .fontSize = 11,
                                 .onTap = [&app, prompt, answer] {
                                     app.playSound("click");
                                     answer(app, prompt);
                                 }});
    };
    // Laid out from the bottom up. With an inner bottom of 300 the red button spans 270 to 300 and
    // the green pair 232 to 262; an inner width of 284 gives each green one 138.
    const Rect lower{box.inner.left, box.inner.bottom - kButtonHeight, box.inner.right, box.inner.bottom};
    const double bottom = lower.top - theme::kMargin;
    const double top = bottom - kButtonHeight;
    const double half = (lower.width() - theme::kMargin) / 2;
    addButton("Rate Game", {lower.left, top, lower.left + half, bottom}, theme::kGreenButton, rate);
    addButton("Feedback", {lower.right - half, top, lower.right, bottom}, theme::kGreenButton, giveFeedback);
    addButton("Jetzt nicht", lower, theme::kRedButton, putOff);
}

}  // namespace tarkon::UI
