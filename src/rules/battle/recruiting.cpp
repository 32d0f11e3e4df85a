/*
 * Builds the lists of types that the player can buy on a cell and carries out a purchase.
 * buildOptions picks the types of a list, replaces each by its researched model, drops what
 * doesn't suit the place or the year, and marks the rest with a lock and a purchase state. Locked
 * and unaffordable types stay in the list so that they can be shown. buyUnit builds the list anew
 * and takes only an entry marked possible.
 */
#include "rules/battle/recruiting.hpp"

#include <array>

#include "rules/battle/commands.hpp"
#include "rules/map/territory.hpp"
#include "rules/units/placement.hpp"
#include "rules/units/unit_types.hpp"

namespace tarkon {
namespace {

// Level 0 sorts as 100, which puts these types behind the highest level of any list, 23.
constexpr int kSortKeyOfInstallations = 100;

// The levels, both ends included, that a list covers. The entries below must stay in the order of
// the BuildList enumerators, because ruleOf uses the enumerator as index.
struct ListRule {
    int lowestLevel;
    int highestLevel;
    int buildingLevelModi;  ///< What the building-level mark takes off a type's level.
};

/// By `BuildList`.
constexpr std::array<ListRule, 9> kListRules = {
    {{1, 8, 0}, {9, 12, 8}, {17, 19, 16}, {21, 23, 20}, {0, 0, 16}, {1, 8, 0}, {9, 12, 0}, {17, 19, 0}, {21, 23, 0}}};

const ListRule& ruleOf(BuildList list) {
    return kListRules[static_cast<std::size_t>(list)];
}

bool isResearched(const Battle& battle, ArtId artId) {
    return researchLevel(battle.settings.research, artId) > 0;
}

bool belongsTo(const Battle& battle, const UnitSpec& type, BuildList list) {
    if (!type.level) return false;
    // Must come before the range test: level 0 lies outside the factory's range of 9 to 12, and
    // would otherwise land in the pioneer's list, whose range is 0 to 0.
    if (*type.level == 0 && type.production) return type.basic && list == BuildList::factory;
    if (*type.level < ruleOf(list).lowestLevel || *type.level > ruleOf(list).highestLevel) return false;
    // A basic type needs the player in its alliance, except in the pioneer's list; an elite type
    // needs both the alliance and research.
    const bool allied = type.alliance.contains(battle.player());
    return (type.basic && (allied || list == BuildList::building)) ||
           (type.elite && allied && isResearched(battle, type.artId));
}

bool suitsCell(const UnitSpec& type, const HexField& field) {
    const bool river = field.typ == TerrainTyp::river;
    return type.artId == unit_type::kPontoonBridge ? river || field.terrain->damagedBridge : !river;
}

bool existsYet(const Battle& battle, const UnitSpec& type) {
    const ScenarioConfig& config = battle.data.config;
    // Without scienceMaxYear the type's own year stands in, so that the comparison holds and sets
    // no limit.
    return type.year <= config.scenarioYear && type.year <= config.scienceMaxYear.value_or(type.year) &&
           (type.available || type.year <= battle.settings.year);
}

BuildLock lockOf(const Battle& battle, const UnitSpec& type, const HexField& field) {
    // Missing research is reported ahead of a building that is too small, so a type with both
    // obstacles shows the science lock.
    if (type.available && !isResearched(battle, *type.available)) return BuildLock::science;
    if (type.artId >= unit_type::kFirstUnlocked) return BuildLock::none;
    const bool granted = battle.data.config.scenarioResearch || type.research || type.available;
    if (!granted && !isResearched(battle, type.artId)) return BuildLock::science;
    // Building ids and type levels are compared on one scale: a type of level 10 is locked in a
    // building with id 9. The mark for it in the factory list shows 10 - 8 = 2.
    return field.building.id < type.level.value_or(0) ? BuildLock::buildingLevel : BuildLock::none;
}

/// Whether the battle has had a unit of the type at all, on the map or not, dead or alive.
bool checkEliteUnitOnMap(const Battle& battle, ArtId artId) {
    return std::ranges::any_of(battle.unitData, [artId](const auto& entry) { return entry.second.artId == artId; });
}

Purchase purchaseOf(const Battle& battle, const BuildOption& option, const HexField& field, BuildList list) {
    // Tested first, so a unique type that was already built says so even when it is also locked or
    // too dear.
    if (option.artId >= unit_type::kFirstUnique && checkEliteUnitOnMap(battle, option.artId))
        return Purchase::alreadyBuilt;
    // An occupied cell is accepted for the pioneer's list alone, because there the unit on the
    // cell is the builder.
    if (option.lock != BuildLock::none || (field.unit != 0 && list != BuildList::building))
        return Purchase::unavailable;
    return battle.nation(battle.player()).stock.covers(option.price) ? Purchase::possible : Purchase::tooDear;
}

}  // namespace

std::vector<BuildOption> buildOptions(const Battle& battle, Cell cell, BuildList list) {
    std::vector<const UnitSpec*> chains;
    for (const auto& [artId, type] : battle.catalogue.unitSpecs) {
        if (belongsTo(battle, type, list)) chains.push_back(&type);
    }
    // The sort is stable, so types of one level keep the order of the catalogue. It uses the level
    // of the chain's first pick, before the researched model replaces it.
    std::ranges::stable_sort(
        chains, {}, [](const UnitSpec* type) { return *type->level > 0 ? *type->level : kSortKeyOfInstallations; });

    const HexField& field = battle.MapData[cell];
    std::vector<BuildOption> options;
    for (const UnitSpec* chain : chains) {
        const UnitSpec& type = battle.spec(checkMaxUnitUpgrade(battle.catalogue.unitSpecs, battle.settings.research,
                                                               chain->artId, battle.data.config.scenarioYear));
        // Two chains can lead to the same model, which is then listed once.
        const bool listed = std::ranges::find(options, type.artId, &BuildOption::artId) != options.end();
        if (listed || !suitsCell(type, field) || !existsYet(battle, type)) continue;
        BuildOption& option = options.emplace_back(BuildOption{
            .artId = type.artId,
            .price = changeUnitSkills(battle.catalogue, type.artId, battle.player()).ressources,
            .lock = lockOf(battle, type, field),
            .levelNeeded = type.level.value_or(0) - ruleOf(list).buildingLevelModi,
        });
        // Filled in last, because purchaseOf reads the price and the lock of the finished option.
        option.purchase = purchaseOf(battle, option, field, list);
    }
    return options;
}

std::optional<ArtId> openingSelection(const std::vector<BuildOption>& options) {
    if (options.empty()) return std::nullopt;
    // The pontoon bridge wins wherever it is listed; otherwise the first entry, the one with the
    // lowest sort key, is chosen.
    const auto bridge = std::ranges::find(options, unit_type::kPontoonBridge, &BuildOption::artId);
    return (bridge != options.end() ? *bridge : options.front()).artId;
}

bool buyUnit(Battle& battle, Cell cell, BuildList list, ArtId artId) {
    if (!takesCommandsAt(battle, cell) || !fieldOffer(battle, cell).sells(list)) return false;
    const std::vector<BuildOption> options = buildOptions(battle, cell, list);
    const auto option = std::ranges::find(options, artId, &BuildOption::artId);
    if (option == options.end() || option->purchase != Purchase::possible) return false;
    battle.nation(battle.player()).stock -= option->price;

    NewUnit recruit{.artId = artId, .cell = cell, .owner = battle.player()};
    // A unit can stand here only for the pioneer's list, as purchaseOf rules out the others. His
    // honor is read before he is used up, and the new unit starts one below it: 3 becomes 2.
    if (UnitRecord* pioneer = battle.unitAt(cell)) {
        recruit.honor = pioneer->honor - 1;
        useUp(battle, *pioneer);
    }
    // A bridge is terrain and not a unit, so this path ends without createNewUnit, the buildUnit
    // event or the recruiting sound.
    if (artId == unit_type::kPontoonBridge) {
        setTerrain(battle, battle.MapData[cell], terrain_id::kPontoonBridge);
        battle.play(cue::CloseFieldMenu{});
        return true;
    }
    createNewUnit(battle, recruit);
    battle.checkEvent({.info = EventCheckInput::Info::buildUnit, .cell = cell});
    battle.play(cue::Sound{"recruit", battle.player()});
    return true;
}

}  // namespace tarkon
