/*
 * Reads the settings, opens the window, starts the app on a stage and runs the window's loop until
 * it ends. Without a window the reason goes to the log alone; bad settings or an app that does not
 * open are also shown in an alert. The window is declared before the app and so outlives it, which
 * the app's wake callback relies on.
 */
#include <cstdlib>

#include "base/log.hpp"
#include "game/app/app.hpp"
#include "platform/window.hpp"

namespace tarkon {
namespace {

constexpr const char* kTitle = "Tarkon";

/// Says why the game cannot start: on the console, and in the window until the player has read it.
int refuseToStart(platform::Window& window, platform::Stage& stage, const std::string& reason) {
    log::error("{}", reason);
    stage.showAlert({.title = kTitle, .message = reason, .onClose = [&stage](int) { stage.quit(); }});
    window.run(stage);
    return EXIT_FAILURE;
}

int play() {
    const platform::SystemInfo system = platform::readSystemInfo();
    const auto documents = platform::documentsFolder();
    // Runs only if the documents folder was found. Otherwise that error becomes the error of
    // settings, so the one check of settings below also covers the later uses of *documents.
    const auto settings = documents.and_then([&system](const files::Path& folder) {
        return loadSettings(files::resourceFolder() / "settings.json", folder / "settings.json", system);
    });

    // Failed settings count as windowed here, because the alert about them still needs a window.
    const auto opened = platform::Window::open({.title = kTitle, .fullScreen = settings && settings->fullScreen});
    if (!opened) {
        log::error("{}", opened.error());
        return EXIT_FAILURE;
    }
    platform::Window& window = **opened;
    platform::Stage stage({.pixels = window.pixels()});
    if (!settings) return refuseToStart(window, stage, settings.error());

    const auto app =
        App::open(stage, {.documents = *documents, .system = system, .wake = [&window] { window.wake(); }}, *settings);
    if (!app) return refuseToStart(window, stage, app.error());
    if (!settings->frameLog.empty()) {
        const auto logged = files::inside(*documents, settings->frameLog).and_then([&window](const files::Path& file) {
            return window.logFrames(file.string());
        });
        if (!logged) log::error("Frame times are not written: {}", logged.error());
    }
    (*app)->start();
    window.run(stage, [&app] { (*app)->poll(); });
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace tarkon

int main() {
    return tarkon::play();
}
