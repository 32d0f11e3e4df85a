/*
 * Reads the one-line forms of units, spawns and changes. Each function first takes the words with
 * a meaning of their own from a ScenarioLine, then lets `finish` read the rest into the record.
 * `finish` comes last because it treats every word still in the line as a member.
 */
#include "scenario/scenario_file.hpp"
#include "scenario/scenario_line.hpp"

namespace tarkon::scenario_file {
namespace {

/// Takes the two words that place a unit: its cell and its type.
Cell takePlacement(ScenarioLine& line) {
    const Cell cell = line.next<Cell>("cell");
    line.set("localX", cell.x);
    line.set("localY", cell.y);
    line.set("artId", line.next<ArtId>("unit type").value());
    return cell;
}

std::optional<Load> takeLoad(ScenarioLine& line) {
    // Takes one load at most. A word for a second currency stays in the line.
    for (const Currency currency : allOf<Currency>()) {
        if (const auto amount = line.take<int>(fmt::format("load.{}", wordOf(currency))))
            return Load{currency, *amount};
    }
    return std::nullopt;
}

}  // namespace

UnitRecord readUnitLine(json::Node& node, NationId owner, const ScenarioSources& sources) {
    ScenarioLine line(node);
    UnitRecord unit;
    // Set before `finish`, so the line can still override them.
    unit.attack = unit.move = true;
    line.set("unitId", line.next<UnitId>("unit id").value());
    line.set("owner", owner.value());
    // The placement is taken first, as the argument, and its cell becomes the target of orders
    // that name none.
    unit.order = line.takeOrder(takePlacement(line)).value_or(UnitOrder{});
    unit.load = takeLoad(line);
    unit.text = sources.text(node, line.takeText().value_or(""));
    unit = line.finish(std::move(unit));
    // Zero means that the line gave no transport. The type is known only after `finish`, so this
    // cannot move up.
    if (unit.transport == 0) unit.transport = unit.artId;
    return unit;
}

EventUnitSpawn readSpawnLine(json::Node& node) {
    ScenarioLine line(node);
    EventUnitSpawn spawn;
    spawn.order = line.takeOrder(takePlacement(line)).value_or(UnitOrder{});
    spawn.load = takeLoad(line);
    if (const auto goal = line.take<Cell>("moveTo")) {
        // The delay is only taken together with a goal.
        spawn.moveTo = {.cell = *goal, .delay = line.take<double>("moveDelay").value_or(0)};
    }
    return line.finish(std::move(spawn));
}

std::vector<EventUnitChange> readChangeLine(json::Node& node) {
    ScenarioLine line(node);
    const auto ids = line.next<std::vector<UnitId>>("unit id");
    // A change line does not know where its units stand, so each order must name its cell.
    EventUnitChange change{.changeOrder = line.takeOrder(std::nullopt),
                           .resetOrder = line.take<bool>("resetOrder").value_or(false)};
    if (!line.empty()) change.changeValue = line.finish<ChangeValue>();

    std::vector<EventUnitChange> changes;
    // The ids "4,7" give two changes that differ only in their id.
    for (const UnitId id : ids) changes.emplace_back(change).id = id;
    return changes;
}

}  // namespace tarkon::scenario_file
