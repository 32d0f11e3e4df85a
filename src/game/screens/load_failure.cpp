/*
 * Puts a message with the reason for a failed load in the middle of the screen, with one button
 * below it. The general form takes the caption and the action; the short form fills in the main
 * menu for both.
 */
#include "game/screens/load_failure.hpp"

#include "game/app/app.hpp"
#include "game/ui/buttons.hpp"

namespace tarkon {

void showLoadFailure(App& app, const Group& container, const api::Error& error, const std::string& caption,
                     UI::Action onTap) {
    // Centred on the stage, so the container should have its origin at the stage's corner.
    const Group message = container.newGroup({.at = app.stage.center(), .name = "loadFailure"});
    UI::showRoundedRect(message, {.at = Point{}, .size = {240, 150}, .stroke = UI::kRule});
    message.newImage({.file = "assets/icons/connection_lost.png", .at = {0, -40}, .size = Size{46, 46}});
    UI::createLabel(message,
                    {.text = failureText(app.loca, error), .at = {0, 6}, .width = 216, .height = 36, .font = MAINFONT});
    UI::createButton(message, {.text = caption,
                               .at = {0, 48},
                               .size = {140, 26},
                               .buttonImage = theme::kGreenButton,
                               .onTap = [&app, message, onTap = std::move(onTap)] {
                                   app.playSound("click");
                                   // The handler holds its own copy of the group handle and owns
                                   // the action, as both are needed after this function has
                                   // returned. Removing comes first because the action may change
                                   // the scene.
                                   message.remove();
                                   onTap();
                               }});
}

void showLoadFailure(App& app, const Group& container, const api::Error& error) {
    showLoadFailure(app, container, error, app.loca("menu_main_button_key"), [&app] { app.gotoScene(viewWelcome); });
}

}  // namespace tarkon
