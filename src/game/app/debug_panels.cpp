/*
 * Draws diagnostic text over the game. `showStartUpPanels` consults the settings once and puts
 * readings, banner and warnings into the stage's top layer, while `showDebug` toggles a list of
 * units in a layer that its caller supplies. The readings renew themselves through a frame
 * callback; the unit list shows the battle as it was when the list was opened.
 */
#include "game/app/debug_panels.hpp"

#include "game/app/screen.hpp"
#include "game/ui/tooltip.hpp"
#include "platform/widgets.hpp"
#include "rules/state/battle.hpp"

namespace tarkon {
namespace {

// Each reading is an average over this many frames, which also limits how often the texts are
// rebuilt.
constexpr int kFramesPerReading = 50;
// A double, so that the division keeps its fraction: 1572864 bytes are shown as 1.500 MB.
constexpr double kMegabyte = 1024 * 1024;
constexpr double kUnitListHeight = 200;
constexpr double kUnitListDim = 0.2;
constexpr double kLineHeight = 8;
constexpr double kBesideVersion = 40;

void warn(platform::Stage& stage, const char* header, std::string_view place) {
    UI::showInfoTooltip(
        stage.top(),
        {.header = header,
         .text = fmt::format("DANGER: You are currently {}, do not build a version with this setting!", place),
         .width = 250,
         .fontSize = 14,
         .delay = 100});
}

std::string checkMemory(const platform::Stage& stage) {
    return fmt::format("MEMORY : {:.3f} MB/TEXTURE : {:.3f} MB", platform::heapMemory() / kMegabyte,
                       stage.textureMemory() / kMegabyte);
}

void showFrameRate(platform::Stage& stage) {
    // `fromCorner` counts leftwards and upwards from the bottom right corner: {3, 8} ends the text
    // 3 units from the right edge and 8 above the bottom.
    const auto line = [&stage](std::string text, Point fromCorner) {
        return stage.top().newText({.text = std::move(text),
                                    .at = Point{stage.width(), stage.height()} - fromCorner,
                                    .fontSize = 5,
                                    .anchor = anchor::kBottomRight});
    };
    const Text memory = line(checkMemory(stage), {3, 8});
    // Beside the version label of the menus, which takes the corner itself.
    const Text frameRate = line("FPS: 00.0", {kBesideVersion, 1});
    // The counters live in the closure, hence `mutable`. The text handles are captured by value
    // because the locals end with this function; the stage is captured by reference and must
    // outlive the callback.
    frameRate.onFrame([&stage, memory, frameRate, frames = 0, time = Millis()](Millis elapsed) mutable {
        time += elapsed;
        if (++frames < kFramesPerReading) return;
        // 50 frames in 800 ms give 1000 * 50 / 800 = 62.5. Each `exchange` hands over the old
        // count and resets it, so the next reading starts from zero.
        frameRate.setText(fmt::format("FPS: {:.1f}", 1000 * std::exchange(frames, 0) / std::exchange(time, 0)));
        memory.setText(checkMemory(stage));
    });
}

void showEnvironment(platform::Stage& stage, bool betaTest) {
    stage.top().newText({.text = betaTest ? "BETATEST UPDATE ENVIRONMENT" : "TESTSERVER ENVIRONMENT",
                         .at = {0, stage.height()},
                         .width = 150,
                         .fontSize = 10,
                         .align = Align::right,
                         .shrinkToFit = true,
                         .anchor = anchor::kBottomLeft});
    warn(stage, "TESTSERVER", betaTest ? "on the BETATEST SERVER" : "on the TESTSERVER");
}

std::vector<std::string> unitLines(const Battle& battle) {
    std::vector<std::string> lines;
    for (const auto& [id, unit] : battle.unitData) {
        // A unit need not have a cell, so the optional is tested before its coordinates are read.
        const std::string coords = unit.cell ? fmt::format("{}/{}", unit.cell->x, unit.cell->y) : "nil/nil";
        lines.push_back(fmt::format("{}: Coords: {} => HP: {} , Owner:{} , Status:{}", id, coords, unit.hp, unit.owner,
                                    wordOf(unit.status.state)));
        // The unit's own cell is checked against the battle's lookup by cell. A unit counts as on
        // the map when that lookup finds some unit there, not necessarily this one.
        const bool onMap = unit.cell && battle.unitAt(*unit.cell) != nullptr;
        // The remark is a separate line below the unit's own, so the list can hold more lines than
        // there are units.
        if (!onMap && unit.status.state != UnitState::dead) lines.emplace_back("=> Map is nil but unit is not dead");
    }
    return lines;
}

}  // namespace

void showStartUpPanels(App& app) {
    if (app.settings.DEBUG == DebugLevel::on) {
        showFrameRate(app.stage);
        warn(app.stage, "DEBUG MODE", "in DEBUG-MODE");
    }
    // Independent of the debug level, so a debug run on a test deployment gets both sets of
    // panels.
    if (app.settings.TESTSERVER != TestServer::production) {
        showEnvironment(app.stage, app.settings.TESTSERVER == TestServer::betaTest);
    }
}

void showDebug(ScreenBase& screen, const Group& debugLayer, const Battle& battle) {
    // Must be read before `clear`, which empties the layer. Children of any kind count as open, so
    // a call that finds another panel only closes it.
    const bool wasOpen = debugLayer.childCount() > 0;
    debugLayer.clear();
    // The blocker turns faintly visible behind an open list and fully transparent when the list
    // closes.
    screen.blockContext().setAlpha(wasOpen ? 0 : kUnitListDim);
    if (wasOpen) return;

    const platform::ScrollView list =
        platform::newScrollView(debugLayer, {.at = {0, screen.stage().center().y},
                                             .size = {screen.stage().width() / 2, kUnitListHeight},
                                             .endPadding = kLineHeight / 2,
                                             .background = kBlack,
                                             .bounce = false,
                                             .anchor = anchor::kLeft});
    // Rows are centred on their y because of the left anchor: the first lies at 8, the second at
    // 16.
    Point at{5, kLineHeight};
    for (std::string& line : unitLines(battle)) {
        list.content().newText({.text = std::move(line), .at = at, .fontSize = 6, .anchor = anchor::kLeft});
        at.y += kLineHeight;
    }
}

}  // namespace tarkon
