/*
 * Carries out the edits of the map editor on a live battle. A change to a cell goes into the grid
 * first and then through `store` into the map arrays, so that both say the same. Units are looked
 * up by id with `onMap`; where a new type needs new values, `placeAnew` takes the unit off the map
 * and derives it again. Where a method gives a bool result, a failure carries a text to show, and
 * false means that nothing was changed because a field was left blank or the width is the same.
 */
#include "rules/editor/map_editor.hpp"

#include <algorithm>
#include <charconv>
#include <map>

#include "base/log.hpp"
#include "rules/battle/setup.hpp"
#include "rules/map/buildings.hpp"
#include "rules/map/territory.hpp"
#include "rules/units/derivation.hpp"
#include "rules/units/honor.hpp"
#include "rules/units/placement.hpp"

namespace tarkon::mapGeneratorHelper {
namespace {

constexpr int kFewestColumns = 3;
constexpr int kLevelUpExperience = 100000;

tl::unexpected<std::string> refusal(std::string text) {
    return tl::unexpected(std::move(text));
}

/// Writes the cell into the map arrays, which the scenario file and a saved game are made of.
void store(Battle& battle, const HexField& field) {
    // `storeCell` writes by index, so the arrays must first have the size of the map.
    battle.data.config.fitArrays();
    storeCell(field, battle.data.config);
}

/// The unit on the map, or a failure fit to show.
Result<UnitRecord*> onMap(Battle& battle, UnitId id) {
    UnitRecord* unit = battle.findUnit(id);
    if (unit == nullptr || !unit->alive() || !unit->cell) return refusal(battle.loca("editor_unit_error"));
    return unit;
}

/// Puts the record back on its cell as a new unit of its `artId`, `upgrade` steps on, with all else as it was.
void placeAnew(Battle& battle, UnitRecord& unit) {
    // The copy is taken before the unit leaves the map and written back after, so
    // `placeStoredUnit` finds the old cell whatever `takeOffMap` did to the record.
    const UnitRecord kept = unit;
    takeOffMap(battle, unit);
    unit = kept;
    unit.hp = unit.exp = 0;
    // Derived anew, but the promotions that its general gave it stay given: its honor is kept as it is.
    unit.hpDone = unit.generalDone = unit.generalSet = unit.preferedUnitDone = false;
    placeStoredUnit(battle, unit);
}

bool& boolOf(FieldBuilding& building, BuildingFlag flag) {
    switch (flag) {
        case BuildingFlag::important: return building.important;
        case BuildingFlag::recruit: return building.recruit;
        case BuildingFlag::convoy: return building.convoy;
        case BuildingFlag::target: break;
    }
    // `toggleBuildingFlag` deals with the target before it calls this, because the target is an
    // enum and has no bool to refer to.
    throw std::logic_error("the target is no plain flag");
}

/// Cuts or pads every row of `values` from `from` to `to` columns. A widening of a `named` array tells on the
/// console what it passes.
template <class Value>
void resizeRows(std::vector<Value>& values, int from, int to, int rows, const Value& filler,
                std::string_view named = {}) {
    std::vector<Value> resized;
    resized.reserve(static_cast<std::size_t>(to) * static_cast<std::size_t>(rows));
    const bool told = !named.empty() && to > from;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < to; ++column) {
            // The old width gives the position of a value. From 4 to 6 columns, row 1 column 2 is
            // read at 1 * 4 + 2 = 6, and columns 4 and 5 get the filler; from 4 to 3, column 3 is
            // dropped.
            const int offset = row * from + column;
            const auto index = static_cast<std::size_t>(offset);
            resized.push_back(column < from && index < values.size() ? values[index] : filler);
            if (!told || column >= from) continue;
            if (column == from - 1) {
                log::info("Add additional value: \t{} after {}  Data: \t{}", to - from, index + 1, named);
            } else {
                log::info("Key: \t{}", index + 1);
            }
        }
    }
    values = std::move(resized);
}

}  // namespace

EditorMode nextMode(EditorMode mode) {
    // The modes form a ring: after `setTile` comes `setUnit`. A mode added behind `setTile` would
    // not be reached.
    const auto next = static_cast<int>(mode) + 1;
    return next > static_cast<int>(EditorMode::setTile) ? EditorMode::setUnit : static_cast<EditorMode>(next);
}

void initGenerator(EditorState& editor, const Battle& battle) {
    editor.nation = battle.player();
    editor.radius = 0;
    editor.honorChanges.clear();
    log::info("Init data");
}

std::vector<Cell> brushOf(const Battle& battle, Cell cell, int radius) {
    radius = std::clamp(radius, 0, kLargestBrush);
    std::vector<Cell> cells;
    for (int y = cell.y - radius; y <= cell.y + radius; ++y) {
        for (int x = cell.x - radius; x <= cell.x + radius; ++x) {
            // Radius 1 covers 3 by 3 cells; in a corner of the map 4 of the 9 are left.
            if (battle.MapData.contains({x, y})) cells.push_back({x, y});
        }
    }
    return cells;
}

void paintTerrain(Battle& battle, Cell cell, int radius, TerrainId terrain) {
    if (!battle.catalogue.geography.contains(terrain)) return;
    for (const Cell painted : brushOf(battle, cell, radius)) {
        HexField& field = battle.MapData[painted];
        setTerrain(battle, field, terrain);
        // The field holds its own copy of the cost, as in `buildGrid`, so it has to follow the
        // terrain.
        field.trainMoveCost = field.terrain->trainMoveCost;
        store(battle, field);
    }
}

void paintBasic(Battle& battle, Cell cell, int radius, int basic) {
    if (!battle.catalogue.basic.contains(basic)) return;
    for (const Cell painted : brushOf(battle, cell, radius)) {
        HexField& field = battle.MapData[painted];
        field.basic = basic;
        store(battle, field);
    }
}

void paintOwner(Battle& battle, Cell cell, int radius, NationId owner) {
    if (!battle.catalogue.nation.contains(owner)) return;
    for (const Cell painted : brushOf(battle, cell, radius)) {
        HexField& field = battle.MapData[painted];
        field.owner = field.originOwner = owner;
        // Water gets tint 0, though the owner is stored for it too.
        field.tint = field.terrain->water ? 0 : owner;
        store(battle, field);
    }
}

Result<UnitId> placeUnit(Battle& battle, Cell cell, ArtId artId, NationId owner) {
    if (owner < kFirstNation) return refusal(battle.loca("editor_neutral_owner"));
    if (!battle.MapData.contains(cell) || !battle.catalogue.unitSpecs.contains(artId)) {
        return refusal(battle.loca("editor_unit_error"));
    }
    if (battle.MapData[cell].unit != 0) return refusal(battle.loca("editor_cell_taken"));
    if (battle.findNation(owner) == nullptr) return refusal(battle.loca("editor_nation_absent"));
    // The unit is created as the `origin` of the chosen type and with honor 1, whichever step of
    // the type was picked.
    const UnitRecord* unit = createNewUnit(
        battle, {.artId = battle.spec(artId).origin, .cell = cell, .owner = owner, .state = true, .honorOverride = 1});
    if (unit == nullptr) return refusal(battle.loca("editor_unit_error"));
    return unit->unitId;
}

void deleteUnit(Battle& battle, UnitId id) {
    const auto unit = onMap(battle, id);
    if (!unit) return;
    // The record stays in `unitData`; with its state set to dead, `onMap` refuses it from then on.
    takeOffMap(battle, **unit);
    (*unit)->status.state = UnitState::dead;
    (*unit)->general = 0;  // Free for another unit.
}

void levelUpUnit(EditorState& editor, Battle& battle, UnitId id) {
    const auto unit = onMap(battle, id);
    if (!unit) return;
    const int before = (*unit)->honor;
    (*unit)->exp += kLevelUpExperience;
    if (before < kHighestEarnedHonor) increaseHonor(battle, **unit);
    // Adds the difference that was really made, so a step up and an equal step down cancel out,
    // and a unit at the limit adds 0.
    editor.honorChanges[id] += (*unit)->honor - before;
}

void levelDownUnit(EditorState& editor, Battle& battle, UnitId id) {
    const auto unit = onMap(battle, id);
    if (!unit) return;
    const int before = (*unit)->honor;
    // Honor 1 is the floor; a unit already there adds 0 below.
    if (before > 1) decreaseHonor(battle, **unit);
    editor.honorChanges[id] += (*unit)->honor - before;
}

Result<> upgradeUnit(Battle& battle, UnitId id) {
    const auto unit = onMap(battle, id);
    if (!unit) return failure(unit);
    const UnitSpec& type = battle.ownType(**unit);
    if (!type.replace || !battle.catalogue.unitSpecs.contains(*type.replace)) {
        return refusal(battle.loca("editor_no_upgrade"));
    }
    const UnitSpec& successor = battle.spec(*type.replace);
    if (successor.year > battle.data.config.scenarioYear) return refusal(battle.loca("editor_upgrade_future"));
    (*unit)->artId = successor.origin;
    (*unit)->upgrade = successor.upgradeLevel;
    // `artId` and `upgrade` must be set by now: `placeAnew` copies the record and derives the unit
    // from them.
    placeAnew(battle, **unit);
    return {};
}

Result<> downgradeUnit(Battle& battle, UnitId id) {
    const auto unit = onMap(battle, id);
    if (!unit) return failure(unit);
    const UnitSpec& type = battle.ownType(**unit);
    // Level 0 is the basic type and has nothing below it. A unit of level 2 is rebuilt from its
    // `origin` with `upgrade` 1.
    if (type.upgradeLevel < 1) return refusal(battle.loca("editor_basic_unit"));
    (*unit)->artId = type.origin;
    (*unit)->upgrade = type.upgradeLevel - 1;
    placeAnew(battle, **unit);
    return {};
}

Result<> toggleCarrier(Battle& battle, UnitId id, ArtId carrier) {
    const auto unit = onMap(battle, id);
    if (carrier == unit_type::kShip) {
        // A failed lookup leaves `ground` null and is refused with the same text as a tile that
        // does not fit.
        const TerrainType* ground = unit ? battle.MapData[*(*unit)->cell].terrain : nullptr;
        if (ground == nullptr || (ground->typ != TerrainTyp::water && ground->tile != "Harbor")) {
            return refusal(battle.loca("editor_tile_not_fitting"));
        }
    } else if (!unit || battle.ownType(**unit).unit != UnitKind::soldier) {
        return refusal(battle.loca("editor_no_soldier"));
    }
    UnitRecord& record = **unit;
    // Both branches above have returned for a failed lookup. Picking the carrier that the unit
    // already has puts it back on its own `artId`.
    changeCarrier(battle, record, record.transport == carrier ? record.artId : carrier);
    return {};
}

void toggleUnitTarget(Battle& battle, UnitId id) {
    if (const auto unit = onMap(battle, id)) (*unit)->target = !(*unit)->target;
}

// Three outcomes: a failure for text that is no number, an empty optional for blank text, or the
// number. " 12 " gives 12 and "-3" gives -3, while "12a", "+5" and a value too large for an int
// are refused.
Result<std::optional<int>> wholeNumber(const Battle& battle, std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end) return refusal(battle.loca("editor_no_whole_number", text));
    return number;
}

Result<bool> setOrder(Battle& battle, UnitId id, OrderArt art, std::string_view x, std::string_view y) {
    const auto unit = onMap(battle, id);
    if (!unit) return failure(unit);
    UnitOrder order{.art = art, .prio = 1};
    if (art == OrderArt::none) {
        order = {};
    } else if (art == OrderArt::secure) {
        // The target is the cell the unit stands on; `x` and `y` are not read.
        order.target = (*unit)->cell;
    } else {
        const auto column = wholeNumber(battle, x);
        if (!column) return failure(column);
        const auto row = wholeNumber(battle, y);
        if (!row) return failure(row);
        // Tests for a blank field, not for zero: column 0 is a valid entry. The unit keeps its
        // former order.
        if (!*column || !*row) return false;
        const Cell target{**column, **row};
        if (!battle.MapData.contains(target)) {
            return refusal(battle.loca("editor_cell_off_map", fmt::format("{},{}", target.x, target.y)));
        }
        order.target = target;
    }
    (*unit)->order = std::move(order);
    if (art == OrderArt::none) {
        log::info("delete");
    } else if (art == OrderArt::secure) {
        log::info("secure");
    } else {
        log::info("{}\tX: \t{}\tY: \t{}", wordOf(art), (*unit)->order.target->x, (*unit)->order.target->y);
    }
    return true;
}

Result<bool> hideFrom(Battle& battle, UnitId id, std::string_view nation) {
    const auto unit = onMap(battle, id);
    if (!unit) return failure(unit);
    const auto typed = wholeNumber(battle, nation);
    if (!typed) return failure(typed);
    if (!*typed) return false;
    const NationId hiddenFrom = **typed;
    if (!battle.catalogue.nation.contains(hiddenFrom)) return refusal(battle.loca("editor_nation_unknown", nation));
    (*unit)->showPlayerNation = {hiddenFrom};
    log::info("nation\tSet: \t{}", hiddenFrom);
    return true;
}

std::string describeOrder(const UnitOrder& order) {
    if (order.empty()) return {};
    std::string text = fmt::format(" Prio: {}  Art: {} ", order.prio, wordOf(order.art));
    if (order.target) text += fmt::format(" X: {}  Y: {} ", order.target->x, order.target->y);
    return text;
}

BuildingTap tapBuilding(Battle& battle, Cell cell, BuildingId choosen) {
    HexField* field = battle.MapData.find(cell);
    if (field == nullptr) return BuildingTap::none;
    // On a building, a choice means edit and 0 means delete. On an empty cell, 0 or an id that the
    // catalogue lacks does nothing.
    if (field->building) {
        if (choosen != 0) return BuildingTap::edit;
        removeBuilding(battle, cell);
        store(battle, *field);
        return BuildingTap::deleted;
    }
    if (choosen == 0 || !battle.catalogue.ressources.contains(choosen)) return BuildingTap::none;
    // A fresh record with just the id set: flags, name and target start at their defaults.
    field->building = {.id = choosen};
    settleHitPoints(field->building);
    store(battle, *field);
    return BuildingTap::placed;
}

bool flagOf(const FieldBuilding& building, BuildingFlag flag) {
    switch (flag) {
        case BuildingFlag::important: return building.important;
        case BuildingFlag::recruit: return building.recruit;
        case BuildingFlag::convoy: return building.convoy;
        case BuildingFlag::target: break;
    }
    return building.target != BuildingTarget::none;
}

void toggleBuildingFlag(Battle& battle, Cell cell, BuildingFlag flag) {
    HexField* field = battle.MapData.find(cell);
    if (field == nullptr || !field->building) return;
    FieldBuilding& building = field->building;
    if (flag == BuildingFlag::target) {
        // Switching off forgets which value the target had; switching on again gives `marked`.
        building.target = building.target == BuildingTarget::none ? BuildingTarget::marked : BuildingTarget::none;
    } else {
        bool& value = boolOf(building, flag);
        value = !value;
    }
    store(battle, *field);
}

void renameBuilding(Battle& battle, Cell cell, const std::string& name) {
    HexField* field = battle.MapData.find(cell);
    if (field == nullptr || !field->building) return;
    field->building.text = name;
    store(battle, *field);
}

// Only the number of columns changes: the height must be filled in with a number, but the rows
// stay as they are.
Result<bool> setMapWidth(Battle& battle, std::string_view width, std::string_view height) {
    const auto columns = wholeNumber(battle, width);
    if (!columns) return failure(columns);
    const auto rows = wholeNumber(battle, height);
    if (!rows) return failure(rows);
    if (!*columns || !*rows) return false;
    log::info("New dimensions:\t{}\t{}", **rows, **columns);
    const int wanted = **columns;
    // `wanted` counts columns, while `mapSizeX` is the index of the last one: a `mapSizeX` of 11
    // means 12 columns.
    if (wanted < kFewestColumns || wanted > kLargestMapSizeX + 1) {
        return refusal(
            battle.loca("editor_width_range", std::to_string(kFewestColumns), std::to_string(kLargestMapSizeX + 1)));
    }
    ScenarioConfig& config = battle.data.config;
    const int current = config.mapSizeX + 1;
    if (wanted == current) return false;
    for (const auto& [id, unit] : battle.unitData) {
        // With 10 columns wanted, x runs from 0 to 9, so a living unit at x 10 blocks the change.
        // Nothing has been altered up to this point.
        if (unit.alive() && unit.cell && unit.cell->x >= wanted) {
            return refusal(battle.loca("editor_width_cuts_unit", std::to_string(id.value())));
        }
    }

    // Brings the arrays up to the live grid while `mapSizeX` still fits it; the rows are cut or
    // padded from them next.
    storeCells(battle, battle.data.config);
    struct Kept {
        NationId tint = 0;
        bool blockBuild = false;
        bool revealed = false;
    };
    // `buildGrid` makes new fields from the arrays, which hold neither the tint nor the two marks.
    // These are carried over by cell.
    std::map<Cell, Kept> kept;
    for (const HexField& field : battle.MapData) {
        if (field.cell.x < wanted) kept[field.cell] = {field.tint, field.blockBuild, field.visible.revealed};
    }
    const int lines = config.mapSizeY + 1;
    resizeRows(config.terrainData, current, wanted, lines, TerrainId{10}, "Terrain");
    resizeRows(config.buildingData, current, wanted, lines, FieldBuilding{}, "Building");
    resizeRows(config.nationData, current, wanted, lines, NationId{1}, "Nation");
    resizeRows(config.terrainBasic, current, wanted, lines, 0);
    // Set after the rows are resized and before `buildGrid`, which sizes the grid by it.
    config.mapSizeX = wanted - 1;
    // The sets hold keys of the old grid. Emptied here, they are filled below with the keys of the
    // new fields.
    config.blockBuild.clear();
    config.revealed.clear();

    buildGrid(battle);
    for (const auto& [cell, before] : kept) {
        HexField& field = battle.MapData[cell];
        field.tint = before.tint;
        field.blockBuild = before.blockBuild;
        field.visible.revealed = before.revealed;
        if (before.revealed) config.revealed.insert(field.key);
        if (before.blockBuild) config.blockBuild.insert(field.key);
    }
    for (const auto& [id, unit] : battle.unitData) {
        // `buildGrid` has left the cells without units. The cells of the living still exist, since
        // a unit beyond the new edge was refused above; dead units are not entered again.
        if (unit.alive() && unit.cell) battle.MapData[*unit.cell].unit = id;
    }
    return true;
}

}  // namespace tarkon::mapGeneratorHelper
