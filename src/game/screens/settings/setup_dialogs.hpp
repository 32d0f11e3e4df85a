#pragma once

#include <string>
#include <string_view>

/// The dialogs that open over the settings. Each change of theirs needs a new login, which follows once the server has
/// stored it.
namespace tarkon {

class GameScene;

/// Of the settings' right panel, and of the save slots that take its place.
inline constexpr double kSetupPanelWidth = 200;

/// The picture for a name such as "loca.de_DE".
std::string flagOf(std::string_view languageName);

/// In a battle, a change asks first, since the new login leaves the battle.
void showLanguageBox(GameScene& scene, bool inBattle);

/// Asks for the password that puts the profile into debug mode.
void showReviewPanel(GameScene& scene);

}  // namespace tarkon
