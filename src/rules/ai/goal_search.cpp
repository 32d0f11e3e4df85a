/*
 * Scores the cells around a unit and returns the best as an order. KIgetNearMoveTarget walks the
 * window, survey gathers the facts about a cell with a building or unit, and weigh passes them to
 * the rules for the unit's class. Those rules take a base score from calculatePrio, apply their
 * own bonuses and cuts, and hand it to offer, which keeps the highest. range_, best_ and result_
 * belong to the running search, while the answer of isThreatened lasts as long as the object.
 * Battle and unit are held by reference and must outlive it.
 */
#include "rules/ai/goal_search.hpp"

#include <array>
#include <utility>

#include "rules/ai/census.hpp"
#include "rules/ai/orders.hpp"
#include "rules/map/buildings.hpp"

namespace tarkon::KIHelper {
namespace {

// Points by personality. perBuildingLevel is multiplied by the level of the building; the others
// are added once where they apply.
struct Weights {
    int important, target, conquer, conquer_enemy, chase, secure, perBuildingLevel;
};

/// In the order of `Personality`.
constexpr std::array<Weights, 6> kWeights = {{
    {20, 10, 9, 6, 2, 10, 2},      // passive
    {25, 10, 12, 7, 7, 0, 2},      // normal
    {30, 10, 20, 14, 10, -10, 2},  // aggressive
    {30, 10, 18, 16, 30, -20, 2},  // allIn
    {30, 10, 18, 25, 35, -30, 2},  // hunter
    {15, 10, 0, 0, 0, 20, 1},      // static
}};

// Low enough that goals with negative scores are still accepted. An aggressive unit that would
// secure an unmarked, unthreatened building of level 2 at radius 5 gets -5 + 4 - 10 - 15 = -26,
// and that wins if nothing better turns up.
constexpr double kNoScore = -10'000;
constexpr int kSearchedPrio = 10;
constexpr double kHealingRatio = 0.1;
constexpr int kHealingSiteBonus = 9;
constexpr int kPenaltyPerChoice = 3;
constexpr int kRoundsOfThreat = 3;
constexpr int kUnthreatenedPenalty = 15;

constexpr int kRaidBonus = 10;  ///< For the chases of trains and aircraft.
constexpr int kSeaChaseBonus = 12;
constexpr int kShipQuarryBonus = 10;  ///< Twice for a landing ship.
constexpr int kHeldHarborBonus = 1;
constexpr int kHarborPenaltyOfTroops = 10;
constexpr int kImportantQuarryBonus = 20;
constexpr int kSortieBonus = 10;

/// What a building is worth as a goal. Of the special sites only a few count.
int buildingLevel(BuildingId id) {
    // A listed id takes its level from here and never reaches levelOf.
    constexpr std::array<std::pair<BuildingId, int>, 5> kSpecialSites = {{{29, 5}, {32, 5}, {33, 1}, {34, 5}, {39, 6}}};
    for (const auto& [site, level] : kSpecialSites) {
        if (site == id) return level;
    }
    return levelOf(id);
}

bool isHarbor(const HexField& field) {
    return classOf(field.building.id) == BuildingClass::harbor;
}

bool isMarked(const FieldBuilding& building) {
    return building.target == BuildingTarget::marked;
}

/// Fighters are for other aircraft, and wasted on dug-in soldiers.
int fighterPreference(const UnitSpec& quarry, const FieldBuilding& building) {
    constexpr int kSoldier = -10;
    constexpr int kSoldierAtKeySite = -30;
    constexpr int kWarplane = 25;
    constexpr int kTransportPlane = 30;
    if (quarry.unit == UnitKind::soldier)
        return isMarked(building) || building.important ? kSoldierAtKeySite : kSoldier;
    if (quarry.typ == "airfighter" || quarry.typ == "bomber") return kWarplane;
    return quarry.flying && quarry.typ == "transporter" ? kTransportPlane : 0;
}

// Looks up without inserting, so the shared counts stay untouched and a missing key reads as 0.
template <class Counts>
int countOf(const Counts& counts, typename Counts::key_type key) {
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}

}  // namespace

GoalSearch::GoalSearch(const Battle& battle, const UnitRecord& unit)
    : battle_(battle),
      unit_(unit),
      type_(battle.carrier(unit)),
      nation_(battle.nation(unit.owner)),
      needsHealing_(hpRatio(battle, unit) < kHealingRatio) {
    // Without an entry for the nation choices_ stays null, and crowding then takes nothing off.
    const auto counts = battle.data.countChoosenTarget.find(unit.owner);
    if (counts != battle.data.countChoosenTarget.end()) choices_ = &counts->second;
}

std::optional<UnitOrder> GoalSearch::KIgetNearMoveTarget(int range, const GoalSearchOptions& options) {
    if (type_.movePoints == 0) return std::nullopt;
    range_ = range;
    // Only the score needs a reset, since the exchange at the end of the previous search has
    // already emptied result_.
    best_ = kNoScore;

    const Window window = checkHexAround(battle_.MapData, *unit_.cell, range);
    const Window inner = checkHexAround(battle_.MapData, *unit_.cell, options.distractRange);
    for (int y = window.minRowY; y <= window.maxRowY; ++y) {
        const bool crossesInner = y > inner.minRowY && y < inner.maxRowY;
        for (int x = window.minRowX; x <= window.maxRowX; ++x) {
            // Jumps across the interior to the far edge column. With inner columns 3 to 7 the walk
            // goes from 3 straight to 7, and the edge cells are searched again. A distractRange of
            // 0 makes the inner window a single cell, so nothing is skipped.
            if (crossesInner && x > inner.minRowX && x < inner.maxRowX) x = inner.maxRowX;
            const HexField& field = battle_.MapData[{x, y}];
            if (field.unit != 0 || field.building) weigh(survey(field), options);
        }
    }
    return std::exchange(result_, std::nullopt);
}

GoalSearch::Site GoalSearch::survey(const HexField& field) const {
    Site site{.field = field,
              .enemyBuilding = field.building && nation_.isEnemy(field.owner),
              .heals = needsHealing_ && field.building && field.unit == 0};
    const UnitRecord* occupant = battle_.unitAt(field.cell);
    // An unnoticed occupant leaves enemy null and the estimate at 0, but field.unit stays set. An
    // enemy building then does not pass for empty, and troops make no offer for it.
    if (occupant == nullptr || !isNoticed(*occupant)) return site;
    if (nation_.isEnemy(occupant->owner)) site.enemy = occupant;
    if (site.enemy != nullptr || site.enemyBuilding) site.estimate = getDamageAmount(type_, battle_.carrier(*occupant));
    return site;
}

// A refuge found after a goal of 20 points takes its place, and a later goal needs more than 20 to
// displace it again.
void GoalSearch::weigh(const Site& site, const GoalSearchOptions& options) {
    // A refuge replaces the result without raising the score to beat.
    if (site.heals) result_ = fixedOrder(OrderArt::heal, site.field.cell);

    // Troops in a plane have the plane as their type_, so without the transport test they would be
    // weighed as aircraft.
    if (isLandKind(type_.unit) || unit_.transport == unit_type::kPlane) {
        if (!options.conquer) return weighForTroops(site);
        if (site.enemyBuilding && site.field.unit == 0) {
            offer(site, OrderArt::conquer, calculatePrio(site, OrderArt::conquer) + kSortieBonus);
        }
    } else if (type_.unit == UnitKind::naval) {
        unit_.transport == unit_type::kShip ? weighForLandingShip(site) : weighForWarship(site);
    } else if (site.enemy != nullptr && site.estimate.attack > 0) {
        type_.unit == UnitKind::train ? weighForTrain(site) : weighForAircraft(site);
    }
}

void GoalSearch::weighForTrain(const Site& site) {
    const double points = calculatePrio(site, OrderArt::chase) + kRaidBonus;
    // The rails are checked only for a chase that would win, which spares the check for targets
    // already beaten. offer then repeats the comparison.
    if (points > best_ && railsLeadNear(battle_, unit_, site.field.cell)) offer(site, OrderArt::chase, points);
}

void GoalSearch::weighForAircraft(const Site& site) {
    const UnitSpec& quarry = battle_.carrier(*site.enemy);
    const bool fighter = type_.typ == "airfighter";
    const double points = calculatePrio(site, OrderArt::chase) + kRaidBonus - crowding(*site.enemy) +
                          (fighter ? fighterPreference(quarry, site.field.building) : 0);
    // result_ is this chase only if offer accepted it; otherwise it may be empty or hold another
    // goal.
    if (offer(site, OrderArt::chase, points)) result_->swapTarget = fighter && quarry.unit == UnitKind::soldier;
}

void GoalSearch::weighForLandingShip(const Site& site) {
    if (!site.enemyBuilding) return;
    if (site.field.unit == 0) {
        offer(site, OrderArt::conquer, calculatePrio(site, OrderArt::conquer));
    } else if (unit_.transport != unit_.artId) {
        // Reached only by a unit of another type that rides the ship. One whose transport equals
        // its own artId leaves occupied buildings alone.
        offer(site, OrderArt::conquer_enemy, calculatePrio(site, OrderArt::conquer_enemy));
    }
}

void GoalSearch::weighForWarship(const Site& site) {
    // The harbor test comes first, so an enemy lying in a harbor is never offered as a chase. It
    // matters only as the holder of an enemy harbor.
    if (isHarbor(site.field)) {
        if (!site.enemyBuilding) return;
        const bool held = site.field.unit != 0;
        const OrderArt art = held ? OrderArt::conquer_enemy : OrderArt::conquer;
        offer(site, art, calculatePrio(site, art) + (held ? kHeldHarborBonus : 0));
    } else if (site.enemy != nullptr && site.estimate.attack > 0) {
        double points = calculatePrio(site, OrderArt::chase) + kSeaChaseBonus;
        if (battle_.carrier(*site.enemy).unit == UnitKind::naval) points += kShipQuarryBonus;
        if (site.enemy->transport == unit_type::kShip) points += kShipQuarryBonus;
        offer(site, OrderArt::chase, points);
    }
}

// One cell can be offered twice: an enemy building held by an enemy that can be hurt counts both
// as conquer_enemy and as a chase, and the better score stands.
void GoalSearch::weighForTroops(const Site& site) {
    const HexField& field = site.field;
    const bool ashore = field.terrain->tile != "Harbor";
    const bool canHurt = site.estimate.attack > 0;

    if (site.enemyBuilding && field.unit == 0) {
        const int harborCut = isLandKind(type_.unit) && isHarbor(field) ? kHarborPenaltyOfTroops : 0;
        offer(site, OrderArt::conquer, calculatePrio(site, OrderArt::conquer) - crowding(field.cell) - harborCut);
    } else if (site.enemyBuilding && canHurt && ashore) {
        offer(site, OrderArt::conquer_enemy, calculatePrio(site, OrderArt::conquer_enemy) - crowding(field.cell));
    }

    if (const UnitRecord* enemy = site.enemy; enemy != nullptr && canHurt && enemy->transport != unit_type::kShip) {
        const double points =
            calculatePrio(site, OrderArt::chase) - crowding(*enemy) + (enemy->important ? kImportantQuarryBonus : 0);
        // offer fills special with the enemy's id and transport alone. Its target and importance
        // are added here, and only when the chase was taken, since otherwise special may not
        // exist.
        if (offer(site, OrderArt::chase, points)) {
            result_->special->target = enemy->target;
            result_->special->important = enemy->important;
        }
    }

    // The unit's own cell counts as vacant, so it can secure the building it already stands on.
    const bool vacant = field.unit == 0 || field.unit == unit_.unitId;
    if (field.owner == unit_.owner && vacant && ashore && buildingLevel(field.building.id) > 0 && !isHarbor(field)) {
        offer(site, OrderArt::secure, calculatePrio(site, OrderArt::secure));
    }
}

// For a normal personality at radius 2, an empty marked enemy building of level 3 gives -2 + 10 +
// 3 * 2 + 12 = 26 as a conquest. A chase in the open with attack 30 and defend 12 gives -2 + 7 +
// 18 = 23.
double GoalSearch::calculatePrio(const Site& site, OrderArt art) {
    const Weights& weights = kWeights.at(static_cast<std::size_t>(nation_.KI));
    const FieldBuilding& building = site.field.building;

    double points = (site.heals ? kHealingSiteBonus : 0) - range_;
    if (building.important) points += weights.important;
    if (isMarked(building)) points += weights.target;
    // A chase returns before the building level is added, yet it still gains from an important or
    // marked building under the quarry.
    if (art == OrderArt::chase) return points + weights.chase + site.estimate.complete();

    points += buildingLevel(building.id) * weights.perBuildingLevel;
    if (art == OrderArt::conquer) return points + weights.conquer;
    if (art == OrderArt::conquer_enemy) return points + weights.conquer_enemy + site.estimate.complete();
    // The marked test stands first so that isThreatened, which may run a flood, is asked only for
    // unmarked buildings. A passive unit securing such a building of level 3 at radius 2 gets -2 +
    // 6 + 10 = 14 under threat and -1 without.
    return points + weights.secure - (isMarked(building) || isThreatened() ? 0 : kUnthreatenedPenalty);
}

bool GoalSearch::offer(const Site& site, OrderArt art, double points) {
    if (points <= best_) return false;
    best_ = points;
    // Replaces the whole order, so special and swapTarget of an earlier chase are gone. For a
    // chase site.enemy must be set, which the callers check beforehand.
    result_ = UnitOrder{
        .art = art, .target = site.field.cell, .prio = site.heals ? kFixedPrio : kSearchedPrio, .prioPoints = points};
    if (art == OrderArt::chase) result_->special = Quarry{site.enemy->unitId, site.enemy->transport};
    return true;
}

// Two earlier choices of the same enemy cost 6 points.
int GoalSearch::crowding(const UnitRecord& enemy) const {
    return choices_ == nullptr ? 0 : kPenaltyPerChoice * countOf(choices_->unit, enemy.unitId);
}

int GoalSearch::crowding(Cell cell) const {
    if (choices_ == nullptr) return 0;
    // The counts are nested by column x and then row y, the same way runGoalCascade raises them.
    const auto column = choices_->building.find(cell.x);
    return column == choices_->building.end() ? 0 : kPenaltyPerChoice * countOf(column->second, cell.y);
}

bool GoalSearch::isThreatened() {
    // With 4 movePoints the flood goes 12 points far. The first answer is kept, so further secure
    // goals, even in wider windows, do not repeat it.
    if (!threatened_) threatened_ = KIgetEnemyAdvanced(battle_, unit_, kRoundsOfThreat * type_.movePoints).has_value();
    return *threatened_;
}

}  // namespace tarkon::KIHelper
