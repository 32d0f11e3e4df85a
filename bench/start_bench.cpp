// The start of the game, as a player starts it, with the game's own server and the documents folder named on the
// command line. Prints one line of JSON.
//
//     start_bench DOCUMENTS            In a window: first_frame_ms and menu_ms after the start of the process, the
//                                      process's menu_MiB once the menu has rested, and still_percent of a core that
//                                      the resting menu takes.
//     start_bench DOCUMENTS --virtual  Without a window, on virtual time, answered at once: fixed_waits_ms, the time
//                                      that the intro and the login take by their own timers to reach the menu.
//
// The first run in a new folder signs up; later ones log in.

#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include <sys/resource.h>
#include <unistd.h>

#include "base/log.hpp"
#include "game/app/app.hpp"
#include "game/app/scene_names.hpp"
#include "platform/window.hpp"

namespace tarkon {
namespace {

constexpr platform::PixelSize kWindow{1920, 1080};
constexpr Millis kVirtualStep = 50;
constexpr Millis kVirtualLimit = 120'000;
constexpr Millis kServerPatience = 60'000;
/// How long the menu may move after it has opened, and how long it is then watched at rest.
constexpr Millis kSettling = 3000;
constexpr Millis kWatching = 10'000;
constexpr Millis kGiveUp = 60'000;

Millis clockTime(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Since the process began, to the kernel's tick.
Millis processAge() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // The name in brackets may hold spaces; the start is the 20th field after it.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int index = 0; index < 20; ++index) fields >> field;
    const double startTicks = std::stod(field);
    return clockTime(CLOCK_BOOTTIME) - startTicks * 1000 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

Millis processorTime() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto millis = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
    };
    return millis(usage.ru_utime) + millis(usage.ru_stime);
}

double residentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

Result<std::unique_ptr<App>> openGame(platform::Stage& stage, Host host) {
    return loadSettings(files::resourceFolder() / "settings.json", host.documents / "settings.json", host.system)
        .and_then([&](Settings settings) { return App::open(stage, std::move(host), std::move(settings)); });
}

bool inMenu(const platform::Stage& stage) {
    return stage.scenes().currentName() == viewWelcome.name;
}

int measureFixedWaits(const files::Path& documents) {
    platform::Stage stage({.pixels = kWindow});
    auto app = openGame(
        stage, {.documents = documents, .system = platform::readSystemInfo(), .audio = platform::Audio::Output::none});
    if (!app) return log::error("{}", app.error()), 1;
    (*app)->start();
    const Millis start = stage.now();
    // A detour, such as a failed login and its retry, lengthens the waits: the screens on the way tell it.
    std::string screens;
    while (!inMenu(stage) && stage.now() - start < kVirtualLimit) {
        if (!(*app)->backend.drain(kServerPatience)) return log::error("The server does not answer"), 1;
        stage.advance(kVirtualStep);
        const std::string screen = stage.scenes().currentName();
        if (!screens.ends_with('"' + screen + '"')) screens += (screens.empty() ? "\"" : ", \"") + screen + '"';
    }
    if (!inMenu(stage)) return log::error("The menu did not come"), 1;
    std::printf("{\"fixed_waits_ms\": %.0f, \"screens\": [%s]}\n", stage.now() - start, screens.c_str());
    return 0;
}

int measureStart(const files::Path& documents) {
    const platform::SystemInfo system = platform::readSystemInfo();
    auto window = platform::Window::open({.title = "Tarkon", .size = kWindow});
    if (!window) return log::error("{}", window.error()), 1;
    platform::Stage stage({.pixels = (*window)->pixels()});
    auto app = openGame(stage, {.documents = documents, .system = system, .wake = [&] { (*window)->wake(); }});
    if (!app) return log::error("{}", app.error()), 1;

    // The first round of the window's loop, as it runs it.
    (*app)->start();
    (*window)->pumpEvents(stage);
    (*app)->poll();
    (*window)->present(stage);
    const Millis firstFrame = processAge();

    Millis menu = 0;
    Millis watchFrom = 0;
    Millis processorFrom = 0;
    double menuMiB = 0;
    double stillPercent = -1;
    (*window)->run(stage, [&] {
        (*app)->poll();
        const Millis now = processAge();
        if (menu == 0 && inMenu(stage)) menu = now;
        if (menu == 0 && now > kGiveUp) stage.quit();
        if (menu == 0) return;
        if (watchFrom == 0 && now >= menu + kSettling) {
            menuMiB = residentMiB();
            watchFrom = now;
            processorFrom = processorTime();
        }
        if (watchFrom != 0 && now >= watchFrom + kWatching) {
            stillPercent = 100 * (processorTime() - processorFrom) / (now - watchFrom);
            stage.quit();
        }
    });
    if (menu == 0) return log::error("The menu did not come"), 1;
    std::printf(
        "{\"first_frame_ms\": %.0f, \"menu_ms\": %.0f, \"menu_MiB\": %.1f, \"still_percent\": %.2f, \"screen\": "
        "\"%s\", \"accelerated\": %s}\n",
        firstFrame, menu, menuMiB, stillPercent, stage.scenes().currentName().c_str(),
        (*window)->accelerated() ? "true" : "false");
    return 0;
}

}  // namespace
}  // namespace tarkon

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: start_bench DOCUMENTS [--virtual]\n");
        return 2;
    }
    const tarkon::files::Path documents = argv[1];
    if (argc > 2 && std::string_view(argv[2]) == "--virtual") return tarkon::measureFixedWaits(documents);
    return tarkon::measureStart(documents);
}
