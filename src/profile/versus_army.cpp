/*
 * Manages the player's versus slots and turns them, with an opponent's army, into the setup of a
 * match. A slot action is first worked out on a copy of the slot, then priced and paid, and only
 * then stored, so a refused action leaves the army unchanged. The unit cards drive both the
 * player's own choice and the unit that a new slot comes with. For a match, both armies are laid
 * out by start cell and their generals are gathered into one newly numbered list.
 */
#include "profile/versus_army.hpp"

#include <algorithm>
#include <tuple>
#include <utility>

#include "rules/units/general_career.hpp"
#include "rules/units/honor.hpp"
#include "rules/units/record_bounds.hpp"
#include "rules/units/unit_types.hpp"

namespace tarkon {
namespace {

template <class Test>
bool anySlot(const VersusSlots& versus, Test test) {
    return std::ranges::any_of(allOf<SlotGroup>(),
                               [&](SlotGroup group) { return std::ranges::any_of(versus[group], test); });
}

// Compares the base id first and then the origin of the held unit, so any model of the chain
// counts, in any group. An unknown held unit can match by its id only.
bool isChainInUse(const VersusSlots& versus, const UnitSpecs& unitSpecs, ArtId base) {
    return anySlot(versus, [&](const VersusSlot& slot) {
        const auto held = unitSpecs.find(slot.unit);
        return slot.unit == base || (held != unitSpecs.end() && held->second.origin == base);
    });
}

bool holdsSlot(const VersusSlots& versus, const SlotAction& action) {
    // Every `slotId - 1` index into an existing slot relies on this check. `std::cmp_less_equal`
    // compares the signed id with the unsigned size without converting a negative id into a huge
    // one.
    return action.slotId >= 1 && std::cmp_less_equal(action.slotId, versus[action.slotGroup].size());
}

int increasePrice(int current) {
    // Priced by the value to be reached: going from 2 to 3 uses 3.
    return getPremiumCost({.basic = 20, .add = 1.18, .level = current + 1.0, .divisor = 8});
}

Result<VersusSlot> withUnit(VersusSlot slot, const PlayerData& player, const UnitSpecs& unitSpecs,
                            const SlotAction& action) {
    for (const UnitCandidate& candidate : unitCandidates(player, unitSpecs, action.slotGroup, slot)) {
        // The request has to name the offered model, not the base of its chain. An action without
        // a `unitId` equals no offer and ends in the failure below.
        if (candidate.offered != action.unitId || !candidate.selectable()) continue;
        slot.unit = candidate.offered;
        return slot;
    }
    return failure("The slot cannot take this unit");
}

Result<VersusSlot> withGeneral(VersusSlot slot, const PlayerData& player, std::optional<int> generalId) {
    if (!generalId || (generalId != 0 && player.general(*generalId) == nullptr)) {
        return failure("There is no such general");
    }
    // The search covers all groups and this slot too, so choosing the general already placed here
    // is refused. 0 is exempt, since several slots may go without a general.
    if (generalId != 0 && isGeneralInUse(player.versus, *generalId)) return failure("The general is in use");
    slot.general = *generalId;
    return slot;
}

Result<VersusSlot> withIncrease(VersusSlot slot, int VersusSlot::*value, int highest) {
    if (slot.*value >= highest) return failure("The slot cannot be raised any further");
    ++(slot.*value);
    return slot;
}

/// The slot as the action would leave it.
Result<VersusSlot> slotAfter(const SlotAction& action, const PlayerData& player, const UnitSpecs& unitSpecs) {
    const std::vector<VersusSlot>& group = player.versus[action.slotGroup];
    if (action.slotTyp == SlotTyp::slot) {
        // New slots are added at the end only: a group of 2 accepts id 3 and nothing else, and
        // only while it has room.
        if (std::cmp_not_equal(action.slotId, group.size() + 1) || !hasRoomForSlot(player, action.slotGroup)) {
            return failure("This slot cannot be bought");
        }
        return newSlot(player, unitSpecs, action.slotGroup);
    }
    if (!holdsSlot(player.versus, action)) return failure("There is no such slot");
    const VersusSlot& slot = group[action.slotId - 1];
    switch (action.slotTyp) {
        case SlotTyp::unit: return withUnit(slot, player, unitSpecs, action);
        case SlotTyp::general: return withGeneral(slot, player, action.generalId);
        case SlotTyp::level: return withIncrease(slot, &VersusSlot::level, kHighestSlotLevel);
        default: return withIncrease(slot, &VersusSlot::science, kHighestSlotScience);
    }
}

}  // namespace

bool belongsToGroup(const UnitSpec& base, SlotGroup group) {
    // Later models are refused, and so are ids from `kFirstSpecial` through `kFirstUnique`, both
    // ends included.
    if (!base.basic || (base.artId >= unit_type::kFirstSpecial && base.artId <= unit_type::kFirstUnique)) return false;
    if (group == SlotGroup::ground) return base.level >= 0 && base.level <= 12;
    return group == SlotGroup::air ? base.level >= 17 && base.level <= 19 : base.level >= 21 && base.level <= 23;
}

bool canFightIn(const UnitSpec& spec, SlotGroup group) {
    if (spec.movePoints <= 0 || spec.selfDestroy) return false;
    if (group == SlotGroup::air) return spec.airAttack && spec.damageAir.max > 0;
    if (group == SlotGroup::water) return spec.damageNaval.max > 0;
    // A ground unit must hurt both soldiers and tanks; damage to just one of them is not enough.
    return isLandKind(spec.unit) && spec.groundAttack && spec.damageSoldier.max > 0 && spec.damageTank.max > 0;
}

std::vector<UnitCandidate> unitCandidates(const PlayerData& player, const UnitSpecs& unitSpecs, SlotGroup group,
                                          const VersusSlot& slot) {
    std::vector<UnitCandidate> candidates;
    for (const auto& [artId, spec] : unitSpecs) {
        if (!belongsToGroup(spec, group) || player.basic.researchLevel(artId) <= 0) continue;
        candidates.push_back({.base = artId,
                              .offered = checkMaxUnitUpgrade(unitSpecs, player.basic.research, artId, slot.yearCap()),
                              .beyondCap = spec.year > slot.yearCap(),
                              .inUse = isChainInUse(player.versus, unitSpecs, artId)});
    }
    return candidates;
}

// Meant for a real place from 1 on; 0 would match any slot without a general.
bool isGeneralInUse(const VersusSlots& versus, int generalId) {
    return anySlot(versus, [generalId](const VersusSlot& slot) { return slot.general == generalId; });
}

bool hasRoomForSlot(const PlayerData& player, SlotGroup group) {
    // The maximum applies to each group separately: with 3, a full ground group leaves the air
    // group's room untouched.
    return std::cmp_less(player.versus[group].size(), player.slotVersusMax);
}

bool canEnterMatch(const PlayerData& player, bool matchOpen) {
    return matchOpen || player.versusEnergy >= kVersusBattleEnergy;
}

int slotActionPrice(const VersusSlots& versus, const SlotAction& action) {
    if (action.slotTyp == SlotTyp::slot) {
        return getPremiumCost({.basic = 20, .add = 1.345, .level = static_cast<double>(action.slotId), .divisor = 4});
    }
    // A slot that does not exist costs 0 here; refusing it is left to `slotAfter`. The price of a
    // new slot above follows from the requested id, which is not checked here either.
    if (!holdsSlot(versus, action)) return 0;
    const VersusSlot& slot = versus[action.slotGroup][action.slotId - 1];
    if (action.slotTyp == SlotTyp::level) return increasePrice(slot.level);
    return action.slotTyp == SlotTyp::science ? increasePrice(slot.science) : 0;
}

Result<int> upgradeSlot(PlayerData& player, const UnitSpecs& unitSpecs, const SlotAction& action) {
    const auto changed = slotAfter(action, player, unitSpecs);
    if (!changed) return failure(changed);
    // The price must be taken before the slot is stored, because it is computed from the level or
    // science that the slot still has.
    const int price = slotActionPrice(player.versus, action);
    if (const auto paid = player.basic.pay({.prestige = price}); !paid) return failure(paid);

    std::vector<VersusSlot>& group = player.versus[action.slotGroup];
    // `slotAfter` has made sure that a new slot's id is one past the end. With 2 slots and id 3,
    // this adds a third, and the index 2 below then exists.
    if (action.slotTyp == SlotTyp::slot) group.emplace_back();
    group[action.slotId - 1] = *changed;
    return price;
}

VersusSlot newSlot(const PlayerData& player, const UnitSpecs& unitSpecs, SlotGroup group) {
    VersusSlot slot;
    // No slot stays empty: when every fit chain is in use, a second unit of one of them will do.
    const auto merit = [&](const UnitCandidate& candidate) {
        const UnitSpec& spec = unitSpecs.at(candidate.offered);
        // Compared from left to right, so an earlier point outweighs all later ones: a fighting
        // unit of an unused chain worth 100 gold beats one of a used chain worth 300. Among equals
        // the first candidate wins, which is the lowest base type.
        return std::tuple(!candidate.beyondCap, canFightIn(spec, group), !candidate.inUse, spec.fightsClose(),
                          spec.ressources.gold);
    };
    const std::vector<UnitCandidate> candidates = unitCandidates(player, unitSpecs, group, slot);
    // Without any candidate the unit stays 0.
    if (!candidates.empty()) slot.unit = std::ranges::max(candidates, {}, merit).offered;
    return slot;
}

namespace {

const StartCells& startCellsOf(const ScenarioRecord& map, std::size_t side) {
    // Static, so that the reference stays valid after the return. A side that the map lacks has no
    // cells, and so room for no unit.
    static const StartCells kNone;
    return side < map.startPosition.size() ? map.startPosition[side] : kNone;
}

const std::vector<Cell>& cellsOf(const StartCells& cells, SlotGroup group) {
    return group == SlotGroup::ground ? cells.ground : group == SlotGroup::air ? cells.air : cells.water;
}

std::vector<VersusUnit>& entriesOf(VersusArmy& army, SlotGroup group) {
    return group == SlotGroup::ground ? army.ground : group == SlotGroup::air ? army.air : army.water;
}

bool isEnemyOfPlayer(const ScenarioRecord& map, NationId owner) {
    const auto player = map.nations.find(kPlayerNation);
    // Both nations must be on the map; if either is absent, the owner is no enemy.
    return map.nations.contains(owner) && player != map.nations.end() && player->second.isEnemy(owner);
}

/// An opponent's general with every number that the rules compute with brought within the game's range.
GeneralRecord withinRange(GeneralRecord general) {
    using namespace record_bounds;
    // `general` is a copy, so the opponent's record keeps its own numbers. A level of 0 becomes 1
    // here.
    general.level = std::clamp(general.level, 1, kHighestGeneralLevel);
    general.edition = std::clamp(general.edition, 1, kLastEdition);
    for (const auto attribute : kGeneralAttributes)
        general.*attribute = std::clamp(general.*attribute, 0, kHighestAttribute);
    for (int* points : {&general.exp, &general.cost}) *points = std::clamp(*points, 0, kLargestExperience);
    for (int* points : {&general.hp, &general.oldHp}) *points = std::clamp(*points, 0, kLargestHitPoints);
    for (double* factor : {&general.upgrade.value, &general.upgrade.valueOwner, &general.tier}) {
        *factor = std::clamp(*factor, -kLargestFactor, kLargestFactor);
    }
    // Skill values may be negative, so the range is symmetric around 0.
    for (auto& [skill, value] : general.skills.values) value = std::clamp(value, -kLastId, kLastId);
    return general;
}

/// Appends the general and returns his place in the list, from 1.
GeneralId enlist(GeneralSpecs& generalData, const GeneralRecord& general) {
    // Places run from 1 without gaps as long as entries are added only here, so `emplace` never
    // meets a taken key.
    const GeneralId place = static_cast<int>(generalData.size()) + 1;
    generalData.emplace(place, general);
    return place;
}

}  // namespace

VersusParams versusParamsOf(const PlayerData& player, const UnitSpecs& unitSpecs, const ScenarioRecord& map,
                            std::optional<std::int64_t> matchId, const Opponent& opponent) {
    VersusParams params{.match_id = matchId};
    for (const SlotGroup group : allOf<SlotGroup>()) {
        const std::size_t room = cellsOf(startCellsOf(map, 0), group).size();
        std::vector<VersusUnit>& entries = entriesOf(params.unitDataPlayer1, group);
        for (const VersusSlot& slot : player.versus[group]) {
            // Slots beyond the start cells are dropped from the end: with 2 cells and 3 slots, the
            // first two go in.
            if (entries.size() == room) break;
            VersusUnit& entry = entries.emplace_back(VersusUnit{.artId = slot.unit, .owner = kPlayerNation});
            // The entry stays with unit 0 to hold its cell, and gets no general.
            if (!unitSpecs.contains(slot.unit)) entry.artId = 0;
            const GeneralRecord* general = slot.general > 0 ? player.general(slot.general) : nullptr;
            if (entry.artId != 0 && general != nullptr) entry.general = enlist(params.generalData, *general);
        }
    }
    for (const SlotGroup group : allOf<SlotGroup>()) {
        const std::size_t room = cellsOf(startCellsOf(map, 1), group).size();
        std::vector<VersusUnit>& entries = entriesOf(params.unitDataPlayer2, group);
        for (const OpponentUnit& unit : opponent[group]) {
            if (entries.size() == room) break;
            // Added before the checks, so a refused unit leaves an empty entry behind. If the
            // second of three is refused, the third still stands on the third cell.
            VersusUnit& entry = entries.emplace_back();
            if (!unitSpecs.contains(unit.unit) || !isEnemyOfPlayer(map, unit.owner)) continue;
            entry = {.artId = unit.unit, .owner = unit.owner, .honorOverride = std::clamp(unit.exp, 1, kHighestHonor)};
            const auto general =
                unit.general > 0 ? opponent.generalData.find(unit.general) : opponent.generalData.end();
            if (general != opponent.generalData.end()) {
                // The unit gets the new place, not the opponent's key: after two generals of the
                // player, key 7 becomes 3. Two units naming the same general each get their own
                // entry.
                entry.general = enlist(params.generalData, withinRange(general->second));
            }
        }
    }
    return params;
}

}  // namespace tarkon
