#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/files.hpp"
#include "base/result.hpp"

namespace tarkon::platform {

/// Looks up an environment variable; one that is not set is empty.
using Environment = std::function<std::string(const char* name)>;

std::string processEnvironment(const char* name);

/// The margins of the screen that a notch or a rounded corner may hide, in units of the content area.
struct SafeArea {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;
};

/// What the game knows of the machine. The defaults describe a plain English desktop, for tests.
struct SystemInfo {
    std::string platform = "linux";
    std::string platformVersion;
    std::string model = "desktop";
    std::string deviceID = "0000000000000000";  ///< Stable for the machine, and of no use outside the game.
    std::string environment = "device";         ///< Never "simulator".
    std::string targetAppStore = "none";
    std::optional<double> diagonalInches;  ///< Only handheld devices report one.
    SafeArea safeArea;                     ///< A desktop window hides nothing.

    std::string locale = "en";  ///< The player's preferred language, with its region if any: "de" or "de_AT".
    std::string language = "en";
    std::string country;  ///< "AT"; empty when the locale names none.
};

SystemInfo readSystemInfo(const Environment& environment = processEnvironment);

/// The bytes that the program has allocated and not yet freed.
std::size_t heapMemory();

/// The player's writable folder, "tarkon" under XDG_DATA_HOME. Made, for the player's eyes only, when it is missing.
Result<files::Path> documentsFolder(const Environment& environment = processEnvironment);

}  // namespace tarkon::platform
