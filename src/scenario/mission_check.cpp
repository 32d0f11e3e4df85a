/*
 * Checks that a mission can be played as written: that objectives, events, orders and start cells
 * refer to units, buildings and terrain that fit them. The constructor of `MissionCheck` first
 * walks the events to learn which units and convoys may come later, and `run` then visits the
 * parts of the record, passing a `Place` that grows more exact with each level. Cells, type ids
 * and the targets of convoy orders are used without a test of their own, so the record must have
 * passed `checkRecord` before.
 */
#include "scenario/record_check.hpp"

namespace tarkon {
namespace {

/// Cities, factories, airfields, harbours and depots; the special sites above them cannot be bombed.
constexpr BuildingId kLastBombable = 28;

bool isAboutCells(ObjectiveTyp typ) {
    using enum ObjectiveTyp;
    return contains(std::array{secure_spot, destroy_spot, hold_spot, hold_spot_time}, typ);
}

bool isAboutConvoys(ObjectiveTyp typ) {
    return typ == ObjectiveTyp::secure_convoy || typ == ObjectiveTyp::destroy_convoy;
}

/// Whether the objective says what its rule needs to know.
bool isComplete(const MissionObjective& objective) {
    using enum ObjectiveTyp;
    // There is no default case, so a compiler that warns of unhandled enumerators can point out a
    // new one. A value outside the list ends at the false below.
    switch (objective.typ) {
        case status: return true;
        case collect_tonnage: return objective.tonnageNeed > 0;
        case collect_ressource: return !objective.amounts.empty();
        case secure_convoy: return !objective.id.empty() && objective.saveAmount;
        case destroy_convoy:
        case destroy_targets:
        case event_destroy_targets: return !objective.id.empty() && objective.destroyAmount;
        case secure_unit: return !objective.id.empty();
        case destroy_unit:
        // Either is enough: a list of units, or a nation without any ids.
        case event_destroy_unit: return !objective.id.empty() || objective.nation;
        case secure_spot:
        case destroy_spot:
        case hold_spot: return !objective.coords.empty();
        case hold_spot_time: return !objective.coords.empty() && objective.maxTurn;
        case conquer_nation: return objective.owner && objective.nation;
    }
    return false;
}

// Compares a copy without `check` to a blank condition, so a condition that holds nothing but
// `check` counts as empty.
bool hasForm(const EventCondition& condition) {
    EventCondition form = condition;
    form.check.reset();
    return form != EventCondition{};
}

// Keeps references to the record and the catalogue, so both must outlive it.
class MissionCheck {
public:
    MissionCheck(const ScenarioRecord& record, const Catalogue& catalogue)
        : record_(record), config_(record.config), catalogue_(catalogue) {
        // `unitData` is ordered by id, so its last entry has the highest one. A record without
        // units counts from 0.
        lastPlacedId_ = record.unitData.empty() ? 0 : record.unitData.rbegin()->first;
        // `eachEvent` wants a place, but this walk only gathers facts and leaves no findings.
        Findings unused;
        eachEvent(Place(unused), record.eventTable, [this](const Place&, const ScenarioEvent& event) {
            spawnCount_ += static_cast<int>(event.units.size());
            for (const EventUnitChange& change : event.changes) {
                if (change.create) ++spawnCount_;
                // An event can turn a placed unit into a convoy, so a convoy objective may name a
                // unit that is none at the start.
                if (change.changeValue && change.changeValue->special == "convoy") laterConvoys_.insert(change.id);
            }
        });
    }

    void run(const Place& root) const {
        (root / "config").expect(config_.mapScaleMin <= config_.mapScaleMax, "mapScaleMin is above mapScaleMax");
        for (const auto& [id, limits] : record_.victoryCondition) playable(root / "victoryCondition" / id, id, limits);
        eachEntry(root / "targetObjective", record_.targetObjective,
                  [this](const Place& at, const MissionObjective& entry) { objective(at, entry); });
        eachEvent(root, record_.eventTable, [this](const Place& at, const ScenarioEvent& entry) { event(at, entry); });
        // A turn event is bound to its turn, but a special one has only its condition to set it
        // off.
        eachEntry(root / "eventTable" / "special", record_.eventTable.special,
                  [](const Place& at, const auto& entry) { at.expect(hasForm(entry.condition), "waits for nothing"); });
        units(root / "unitData");
        startCells(root / "startPosition");
    }

private:
    [[nodiscard]] const TerrainType& terrainAt(Cell cell) const {
        // The map stores a terrain id for the cell, and the catalogue holds what that id means.
        return catalogue_.geography.at(config_.terrainData[config_.indexOf(cell)]);
    }

    [[nodiscard]] const FieldBuilding& buildingAt(Cell cell) const {
        return config_.buildingData[config_.indexOf(cell)];
    }

    // The ring includes the coordinates equal to the map size: with `mapSizeX` 20, the columns 0
    // and 20 belong to it and 1 to 19 lie inside.
    [[nodiscard]] bool onOuterRing(Cell cell) const {
        return cell.x == 0 || cell.y == 0 || cell.x == config_.mapSizeX || cell.y == config_.mapSizeY;
    }

    // A cell inside the ring is still out of play when its entry in `nationData` is 0. The result
    // lets `stands` leave out the terrain check.
    bool inPlay(const Place& at, Cell cell) const {
        return at.expect(!onOuterRing(cell) && config_.nationData[config_.indexOf(cell)] != 0,
                         "the cell {} is out of play", cell);
    }

    void hasBuilding(const Place& at, std::optional<Cell> cell) const {
        if (cell) at.expect(buildingAt(*cell).id != 0, "there is no building on {}", *cell);
    }

    void canBeBombed(const Place& at, Cell cell) const {
        const FieldBuilding& building = buildingAt(cell);
        // Id 28 passes by its kind alone, while id 29 passes only if `hp` is set on that field.
        at.expect(building && (building.id <= kLastBombable || building.hp), "there is no building to destroy on {}",
                  cell);
    }

    /// New units take the ids after the last placed one: as many as events bring, or in a lesson as the player buys.
    void unitExists(const Place& at, std::optional<UnitId> id) const {
        if (!id) return;
        // If the last placed unit is 40 and events bring two, 41 and 42 are accepted and 43 is
        // not. In a lesson any id above 40 will do. A gap below 40 is never filled later.
        const bool comesLater =
            *id > lastPlacedId_ && (config_.tutorial || id->value() - lastPlacedId_.value() <= spawnCount_);
        at.expect(record_.unitData.contains(*id) || comesLater, "there is no unit {}", *id);
    }

    void playable(const Place& at, NationId id, const TurnLimits& limits) const {
        // Equal neighbours are allowed: 30, 25, 25 passes, and 25, 30 does not.
        at.expect(std::ranges::is_sorted(limits, std::greater{}), "the turn limits rise");
        // The first evaluation overwrites entry 1; a lesson is ended by its script and can do without.
        const auto& objectives = record_.targetObjective;
        // An empty list must not be stepped past its end. It then holds no objective for the
        // nation, which is reported.
        const auto first = objectives.begin() + (objectives.empty() || config_.tutorial ? 0 : 1);
        at.expect(
            std::any_of(first, objectives.end(),
                        [id](const auto& entry) { return entry.typ != ObjectiveTyp::status && entry.appliesTo(id); }),
            "the nation has no objective");
    }

    void objectiveCell(const Place& at, ObjectiveTyp typ, Cell cell) const {
        inPlay(at, cell);
        if (typ == ObjectiveTyp::destroy_spot) canBeBombed(at, cell);
        const TerrainType& terrain = terrainAt(cell);
        // A bridge, whole or damaged, is a goal in itself; any other spot to secure needs a
        // building.
        if (typ == ObjectiveTyp::secure_spot && !terrain.bridge && !terrain.damagedBridge) hasBuilding(at, cell);
    }

    void objective(const Place& at, const MissionObjective& entry) const {
        // The first entry is known by its address, so the list must be visited by reference; a
        // copy would never match.
        at.expect(entry.typ != ObjectiveTyp::status || &entry == &record_.targetObjective.front(), "has no typ");
        at.expect(isComplete(entry), "lacks a field that {} needs", wordOf(entry.typ));
        // An objective with three ids and no cells may ask for at most 3. An amount that is not
        // given counts as 0 and passes.
        const auto listed = std::ssize(entry.id) + std::ssize(entry.coords);
        for (const auto& amount : {entry.saveAmount, entry.destroyAmount, entry.secureAmount}) {
            at.expect(amount.value_or(0) <= listed, "asks for more than it lists");
        }
        if (isAboutCells(entry.typ)) {
            for (const Cell cell : entry.coords) objectiveCell(at, entry.typ, cell);
        }
        for (const UnitId id : entry.id) {
            unitExists(at, id);
            // A unit that an event brings later is not in `unitData`, so whether it is a convoy
            // cannot be looked up here.
            if (!isAboutConvoys(entry.typ) || !record_.unitData.contains(id)) continue;
            at.expect(record_.unitData.at(id).isConvoy() || laterConvoys_.contains(id), "unit {} is no convoy", id);
        }
    }

    [[nodiscard]] bool canStand(const UnitSpec& carrier, Cell cell) const {
        const TerrainType& terrain = terrainAt(cell);
        switch (carrier.unit) {
            case UnitKind::air:
            case UnitKind::building: return true;
            case UnitKind::naval: return terrain.water;
            case UnitKind::train: return terrain.railroad;
            case UnitKind::soldier:
            case UnitKind::tank: break;
        }
        // Land units never stand on water. A river cell takes them if it has a bridge or a city,
        // or if the type can cross rivers.
        return !terrain.water && (!terrain.river || terrain.bridge || terrain.city || carrier.crossRiver);
    }

    template <class Unit>
    void stands(const Place& at, const Unit& unit, Cell cell) const {
        // A unit aboard a carrier is judged by the carrier: a soldier on a naval one needs water,
        // not land.
        const ArtId carrier = unit_type::isCarrier(unit.transport) ? unit.transport : unit.artId;
        if (!inPlay(at, cell)) return;
        at.expect(canStand(catalogue_.unitSpecs.at(carrier), cell), "type {} cannot stand on {} at {}", carrier,
                  terrainAt(cell).tile, cell);
    }

    void order(const Place& at, const UnitOrder& entry) const {
        if (entry.art == OrderArt::convoy) {
            at.expect(buildingAt(*entry.target).convoy, "no building on {} takes convoys", *entry.target);
        }
        if (entry.special) unitExists(at, entry.special->enemyId);
        at.expect(entry.art != OrderArt::patrol || entry.origin, "the patrol has no origin");
        at.expect(entry.art != OrderArt::chase || entry.special, "the chase names no enemy");
        // The order kept in `oldTarget` must hold up as well. It is checked at the same place, so
        // its findings read like those of the outer order.
        if (entry.oldTarget) order(at, *entry.oldTarget);
    }

    template <class Unit>
    void task(const Place& at, const Unit& unit) const {
        order(at / "order", unit.order);
        // Any building on the map that takes convoys will do; the unit's own order is checked
        // separately.
        at.expect(unit.special != "convoy" || std::ranges::any_of(config_.buildingData, &FieldBuilding::convoy),
                  "the convoy has no destination");
    }

    void units(const Place& all) const {
        std::map<Cell, UnitId> occupied;
        for (const auto& [id, unit] : record_.unitData) {
            // A unit without a cell is not on the map, so its order is not checked either.
            if (!unit.cell) continue;
            const Place at = all / id;
            const auto [holder, isFree] = occupied.emplace(*unit.cell, id);
            // Only the unit's own cell counts as taken, not the others it may be scattered to.
            at.expect(isFree, "unit {} stands on {} already", holder->second, *unit.cell);
            task(at, unit);
            const auto [left, right] = unit.randomX.value_or(std::array{0, 0});
            const auto [up, down] = unit.randomY.value_or(std::array{0, 0});
            // Both ends of a range count, and every cell in it must suit the unit. From 5,7 with
            // `randomX` -1 to 1 and no `randomY`, the cells 4,7, 5,7 and 6,7 are tested. Without
            // ranges it is the unit's own cell alone.
            for (int y = up; y <= down; ++y) {
                for (int x = left; x <= right; ++x) stands(at, unit, {unit.cell->x + x, unit.cell->y + y});
            }
        }
    }

    void spawn(const Place& at, const EventUnitSpawn& entry) const {
        task(at, entry);
        // Events may bring units in on the outer ring, which `inPlay` would report as out of play.
        if (!onOuterRing(entry.cell)) stands(at, entry, entry.cell);
        if (!entry.moveTo) return;
        if (entry.transport == unit_type::kShip) {
            inPlay(at / "moveTo", entry.moveTo->cell);  // it may land its cargo
        } else {
            stands(at / "moveTo", entry, entry.moveTo->cell);
        }
    }

    void change(const Place& at, const EventUnitChange& entry) const {
        // The id is looked up only when the change creates no unit.
        entry.create ? spawn(at, *entry.create) : unitExists(at, entry.id);
        if (entry.changeOrder) order(at / "changeOrder", *entry.changeOrder);
    }

    void condition(const Place& at, const EventCondition& entry) const {
        unitExists(at, entry.unitId);
        unitExists(at, entry.addGeneral);
        hasBuilding(at, entry.building);
        hasBuilding(at, entry.buildUnit);
        if (!entry.cell) return;
        inPlay(at, *entry.cell);
        // A condition on `hp` can only be met where something can be bombed.
        if (entry.check && entry.check->hp) canBeBombed(at, *entry.cell);
    }

    void event(const Place& at, const ScenarioEvent& entry) const {
        condition(at, entry.condition);
        if (entry.showField) unitExists(at / "showField", entry.showField->unitId);
        if (entry.unitStatus) unitExists(at / "unitStatus", entry.unitStatus->unitId);
        for (const UnitId id : entry.unit) unitExists(at / "unit", id);
        for (const UnitId id : entry.unitsDestroy) unitExists(at / "unitsDestroy", id);
        eachEntry(at / "units", entry.units, [this](const Place& line, const auto& unit) { spawn(line, unit); });
        eachEntry(at / "units", entry.changes, [this](const Place& line, const auto& unit) { change(line, unit); });
        if (!entry.bridges) return;
        for (const Cell cell : entry.bridges->bridgeCoords)
            at.expect(terrainAt(cell).bridge, "there is no bridge on {}", cell);
    }

    void startCells(const Place& all) const {
        // A versus map needs exactly two sides, and any other type must list none.
        const std::size_t sides = config_.scenarioTyp == ScenarioTyp::versus ? 2 : 0;
        all.expect(record_.startPosition.size() == sides, "needs {} sides", sides);
        eachEntry(all, record_.startPosition, [this](const Place& at, const StartCells& side) {
            for (const auto* group : {&side.ground, &side.air, &side.water}) {
                for (const Cell cell : *group) inPlay(at, cell);
            }
            // Air cells have no terrain rule; being in play is enough.
            for (const Cell cell : side.ground) at.expect(!terrainAt(cell).water, "the ground cell {} is water", cell);
            for (const Cell cell : side.water) at.expect(terrainAt(cell).water, "the water cell {} is land", cell);
        });
    }

    const ScenarioRecord& record_;
    const ScenarioConfig& config_;
    const Catalogue& catalogue_;
    UnitId lastPlacedId_ = 0;
    int spawnCount_ = 0;
    std::set<UnitId> laterConvoys_;
};

}  // namespace

Findings checkMission(const ScenarioRecord& record, const Catalogue& catalogue) {
    Findings findings;
    // The root place has no name, so a finding starts with the member, as in "unitData.12.order".
    MissionCheck(record, catalogue).run(Place(findings));
    return findings;
}

}  // namespace tarkon
