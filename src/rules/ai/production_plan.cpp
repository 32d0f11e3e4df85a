/*
 * Turns the state of the battle into a list of a nation's usable buildings, sorted by urgency.
 * measureDominance counts both sides' units by class, and getDominance makes a need out of each
 * pair of counts. rankBuildings receives those needs from its caller and adds up points for a site
 * from the marks on it, its class and level, and, if it may recruit, the units around it. That
 * last step also settles whether the site recruits or is to be upgraded.
 */
#include "rules/ai/production_plan.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace tarkon::KIHelper {
namespace {

constexpr int kCityPrio = 10;
constexpr int kFactoryPrio = 5;
constexpr int kAirportPrio = 3;
constexpr int kHarborPrio = 1;
constexpr int kDepotPrio = 15;
constexpr int kTargetPrio = 15;
constexpr int kImportantPrio = 30;
constexpr int kNoRecruit = -20;

constexpr int kShortSupply = 50;
constexpr int kShortSupplyPrio = 15;
constexpr int kDireSupply = 25;
constexpr int kDireSupplyPrio = 20;

constexpr int kThreatRange = 5;
constexpr int kCoverRange = 2;
constexpr int kQuietSitePrio = 10;  ///< Added for a free site, taken off for an occupied one.
/// Larger cities recruit and smaller ones grow; one of this level recruits only when it is held against an enemy.
constexpr int kBorderlineCityLevel = 3;

// An air or naval unit whose typ matches none of these names is left out of the tally, as are
// kinds without a case.
void count(ClassTally& tally, const UnitSpec& type) {
    const std::string& typ = type.typ;
    switch (type.unit) {
        case UnitKind::soldier: ++tally.soldier; break;
        case UnitKind::tank: ++(typ == "artillery" ? tally.artillery : tally.tank); break;
        case UnitKind::air:
            if (typ == "airfighter") ++tally.airFighter;
            if (typ == "bomber") ++tally.airBomber;
            if (typ == "transporter") ++tally.airTransporter;
            break;
        case UnitKind::naval:
            if (typ == "cruiser") ++tally.navalLight;
            if (typ == "heavycruiser" || typ == "battleship") ++tally.navalHeavy;
            if (typ == "submarine") ++tally.navalSubmarine;
            break;
        default: break;
    }
}

bool canWork(const FieldBuilding& building, int supply) {
    // A building without an hp value counts as standing; zero or less makes it a ruin.
    if (building.hp && *building.hp <= 0) return false;
    switch (classOf(building.id)) {
        case BuildingClass::none:
        case BuildingClass::special: return false;
        case BuildingClass::depot: return supply < kShortSupply && isUpgradable(building.id);
        default: return true;
    }
}

int markWeight(const FieldBuilding& building) {
    // The two ways of being important count once between them. A marked target that also has the
    // important flag gets 15 + 30 = 45 from these terms.
    const bool important = building.important || building.target == BuildingTarget::important;
    return (building.target == BuildingTarget::marked ? kTargetPrio : 0) + (important ? kImportantPrio : 0) -
           (building.recruit ? 0 : kNoRecruit);
}

double classWeight(const BuildCandidate& site, const ClassTally& need, int supply) {
    const int level = site.level;
    switch (site.typ) {
        case BuildingClass::city:
            // A city of level 2 with needs of 5 for soldiers, 2 for tanks and 1 for artillery
            // weighs 10 + 4 + ceil(5 + 1 + 0.5) = 21.
            return kCityPrio + 2 * level + std::ceil(need.soldier + 0.5 * need.tank + 0.5 * need.artillery);
        case BuildingClass::factory:
            return kFactoryPrio + 4 * level + std::ceil(need.tank + 0.5 * need.artillery + 0.5 * need.soldier);
        case BuildingClass::airfield: return kAirportPrio + 4 * level + need.airFighter + need.airBomber;
        case BuildingClass::harbor:
            return kHarborPrio + 2 * level + need.navalSubmarine + need.navalLight + need.navalHeavy;
        // canWork lets depots through only in short supply, so that bonus needs no test here. A
        // depot of level 1 at a supply of 20 weighs 15 + 2 + 15 + 20 = 52.
        default: return kDepotPrio + 2 * level + kShortSupplyPrio + (supply < kDireSupply ? kDireSupplyPrio : 0);
    }
}

/// A site weighs the enemies that its recruits could fight, and more so when nobody holds it.
double threatWeight(BuildingClass typ, const Census& enemy, bool occupied) {
    // With 2 soldiers and 2 tanks of the enemy near, a free city gains 3 * (2 + 1) = 9 and an
    // occupied one 2 * 3 = 6.
    const int onLand = occupied ? 2 : 3;
    const int elsewhere = occupied ? 2 : 4;
    switch (typ) {
        case BuildingClass::city: return onLand * (enemy.soldier + 0.5 * enemy.tank);
        case BuildingClass::factory: return onLand * (enemy.soldier + enemy.tank);
        case BuildingClass::airfield: return elsewhere * enemy.air;
        default: return elsewhere * enemy.naval;
    }
}

void weighSurroundings(const Battle& battle, NationId nation, BuildCandidate& site) {
    // Kept in the site as well as weighed: workCity does not upgrade a city while this is set.
    site.enemy = KIgetEnemy(battle, nation, site.cell, kThreatRange);
    site.prio -= KIgetFriendly(battle, nation, site.cell, kCoverRange).total();

    const bool occupied = battle.MapData[site.cell].unit != 0;
    const bool city = site.typ == BuildingClass::city;
    const bool active = city ? site.level > kBorderlineCityLevel : site.typ != BuildingClass::depot;
    const bool alarmedTown = city && site.level == kBorderlineCityLevel && site.enemy;
    if (active || (alarmedTown && occupied)) {
        site.prioTyp = PrioTyp::unit;
        // With no enemy near, a free site gains 10 and an occupied one loses 10, so a site that
        // needs no clearing leads by 20.
        site.prio += site.enemy ? threatWeight(site.typ, *site.enemy, occupied)
                     : occupied ? -kQuietSitePrio
                                : kQuietSitePrio;
    } else if (alarmedTown) {
        site.prio += site.enemy->total() / 2.0;
    }
}

}  // namespace

int getDominance(int own, int enemy) {
    struct Band {
        int leastShare;
        int need;
    };
    constexpr std::array<Band, 7> kBands = {{{100, 0}, {75, 1}, {51, 2}, {40, 5}, {25, 8}, {10, 10}, {0, 15}}};
    constexpr double kEvenShare = 50;
    // Two sides without units count as even. One unit against two has 33.3, rounded up to 34,
    // which falls in the band from 25 and gives a need of 8; one against one has 50, short of 51,
    // and gives 5.
    const double share = own + enemy == 0 ? kEvenShare : std::ceil(100.0 / (own + enemy) * own);
    // The first match wins, so the bands must stay in falling order. The last one starts at 0, so
    // the search finds a band for any counts that are not negative.
    return std::ranges::find_if(kBands, [share](const Band& band) { return share >= band.leastShare; })->need;
}

ClassTally measureDominance(const Battle& battle, NationId nation) {
    const NationState& state = battle.nation(nation);
    ClassTally own;
    ClassTally enemy;
    for (const auto& [id, unit] : battle.unitData) {
        if (state.isEnemy(unit.owner)) {
            count(enemy, battle.ownType(unit));
        } else if (state.isAlly(unit.owner)) {
            count(own, battle.ownType(unit));
        }
    }
    // Enemy transport planes are added on top of the band, so the need for fighters can pass 15.
    // One fighter on each side and 2 such planes give 5 + 2 = 7.
    return {.soldier = getDominance(own.soldier, enemy.soldier),
            .tank = getDominance(own.tank, enemy.tank),
            .artillery = getDominance(own.artillery, enemy.artillery),
            .airFighter = getDominance(own.airFighter, enemy.airFighter) + enemy.airTransporter,
            .airBomber = getDominance(own.airBomber, enemy.airBomber),
            .navalSubmarine = getDominance(own.navalSubmarine, enemy.navalSubmarine),
            .navalLight = getDominance(own.navalLight, enemy.navalLight),
            .navalHeavy = getDominance(own.navalHeavy, enemy.navalHeavy)};
}

std::vector<BuildCandidate> rankBuildings(const Battle& battle, NationId nation, const ClassTally& dominance) {
    const int supply = battle.nation(nation).stock.supply;
    std::vector<BuildCandidate> sites;
    for (const HexField& field : battle.MapData) {
        const FieldBuilding& building = field.building;
        if (field.owner != nation || !canWork(building, supply)) continue;
        BuildCandidate site{.cell = field.cell,
                            .building = building.id,
                            .typ = classOf(building.id),
                            .level = levelOf(building.id),
                            .prioTyp = building.recruit ? PrioTyp::upgrade : PrioTyp::none};
        // Needs the typ and level set above, and must come before weighSurroundings, which only
        // adds to and subtracts from this sum.
        site.prio = markWeight(building) + classWeight(site, dominance, supply);
        if (building.recruit) weighSurroundings(battle, nation, site);
        sites.push_back(site);
    }
    std::ranges::stable_sort(sites, std::greater{}, &BuildCandidate::prio);
    return sites;
}

}  // namespace tarkon::KIHelper
