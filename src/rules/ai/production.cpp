/*
 * Spends one nation's stock for a turn by working through its buildings in the order of
 * rankBuildings, each class by its own rule. Recruits are paid for at once, so a site high in the
 * ranking can leave too little for those after it. A recruiting site first checks that a purchase
 * is in reach, then has makeRoomOn clear the cell, and then tries its types through buildUnit,
 * which makes the final checks, pays and places the unit.
 */
#include <algorithm>
#include <array>
#include <span>

#include "base/log.hpp"
#include "rules/ai/move.hpp"
#include "rules/ai/orders.hpp"
#include "rules/ai/production_plan.hpp"
#include "rules/ai/turn.hpp"
#include "rules/units/placement.hpp"
#include "rules/units/unit_types.hpp"

namespace tarkon::KIHelper {
namespace {

// The types whose price decides whether a site is worth clearing, and the ships.
constexpr ArtId kInfantry = 1;
constexpr ArtId kArmouredCar = 10;
constexpr ArtId kFighter = 19;
constexpr ArtId kHeavyFighter = 23;
constexpr ArtId kHowitzer = 28;
constexpr ArtId kDestroyer = 39;
constexpr ArtId kLightCruiser = 40;
constexpr ArtId kHeavyCruiser = 41;
constexpr ArtId kBattleship = 42;

constexpr int kMovesOfFuelInStock = 60;  ///< A type is built only with fuel for more moves than this.
constexpr int kAirNeedThatCallsForFighters = 5;
constexpr Millis kHomeMoveDelay = 200;

/// One nation's spending of one turn.
class Production {
public:
    Production(Battle& battle, NationId nation, bool showTransition)
        : battle_(battle),
          id_(nation),
          state_(battle.nation(nation)),
          lists_(battle.catalogue.nation.at(nation)),
          dominance_(measureDominance(battle, nation)),
          showTransition_(showTransition) {}

    void run() {
        // The ranking and the needs behind it are settled before the first purchase; what is built
        // in this loop does not reorder the sites still to come.
        for (const BuildCandidate& site : rankBuildings(battle_, id_, dominance_)) {
            switch (site.typ) {
                case BuildingClass::city: workCity(site); break;
                case BuildingClass::factory: workFactory(site); break;
                case BuildingClass::airfield: workAirfield(site); break;
                case BuildingClass::harbor: workHarbor(site); break;
                default: workDepot(site); break;
            }
        }
    }

private:
    void workCity(const BuildCandidate& site) {
        if (site.prioTyp == PrioTyp::upgrade && !site.enemy && upgradeBuilding(battle_, site.cell, showTransition_)) {
            record({.typ = BuildTyp::city, .level = site.building});
        }
        const UnitSpec& infantry = battle_.spec(kInfantry);
        const bool affordable =
            state_.stock.gold > infantry.ressources.gold && state_.stock.covers(infantry.ressources);
        // makeRoomOn stands last because it sends the unit at home away: it is reached only when
        // the other conditions hold. The other recruiting methods keep the same order.
        if (site.prioTyp == PrioTyp::unit && affordable && site.level >= infantry.level && makeRoomOn(site)) {
            buildFirstOf(lists_.soldier, site, state_.soldier);
        }
    }

    /// A factory is never upgraded: whenever it may do anything, it recruits.
    void workFactory(const BuildCandidate& site) {
        if (site.prioTyp == PrioTyp::unit && (hasMoreThanPriceOf(kArmouredCar) || hasMoreThanPriceOf(kHowitzer)) &&
            makeRoomOn(site)) {
            // Equal needs favour artillery: 5 for soldiers and 5 for tanks pick artillery, 2 and 5
            // pick tanks. Both lists use the tank research.
            buildFirstOf(dominance_.soldier >= dominance_.tank ? lists_.artillery : lists_.tank, site, state_.tank);
        }
    }

    void workAirfield(const BuildCandidate& site) {
        const auto withinReach = [this](ArtId artId) { return mayBuild(artId) && hasMoreThanPriceOf(artId); };
        if (!(withinReach(kFighter) || withinReach(kHeavyFighter)) || !makeRoomOn(site)) return;
        // Bombers come only when both tests fail. Needs of 1 for fighters and 2 for bombers give
        // bombers; 2 and 5 add up to 7 and give fighters.
        const bool fighters = dominance_.airFighter >= dominance_.airBomber ||
                              dominance_.airFighter + dominance_.airBomber > kAirNeedThatCallsForFighters;
        buildFirstOf(fighters ? lists_.airfighter : lists_.bomber, site, state_.air);
    }

    void workHarbor(const BuildCandidate& site) {
        static constexpr std::array kHeavyShips = {kBattleship, unit_type::kSubmarine};
        static constexpr std::array kLightShips = {kLightCruiser, kDestroyer};
        if (!hasMoreThanPriceOf(kDestroyer) || !makeRoomOn(site)) return;
        // The heavy cruiser follows the nation's research of aircraft, not of ships.
        const bool builtHeavy =
            dominance_.navalLight <= dominance_.navalHeavy &&
            (buildFirstOf(kHeavyShips, site, state_.naval) || buildUnit(kHeavyCruiser, site, state_.air));
        if (!builtHeavy) buildFirstOf(kLightShips, site, state_.naval);
    }

    void workDepot(const BuildCandidate& site) {
        if (site.prioTyp == PrioTyp::upgrade && upgradeBuilding(battle_, site.cell, showTransition_)) {
            record({.typ = BuildTyp::depot, .level = site.building + 1});
        }
    }

    [[nodiscard]] bool mayBuild(ArtId artId) const { return battle_.spec(artId).alliance.contains(id_); }

    // Strict for all three goods: 30 material against a price of 30 is not enough, and an empty
    // stock fails even where the price is zero. This only decides whether a site is worth
    // clearing; buildUnit tests the price of the type it builds.
    [[nodiscard]] bool hasMoreThanPriceOf(ArtId artId) const {
        const Stock& price = battle_.spec(artId).ressources;
        const Stock& stock = state_.stock;
        return stock.gold > price.gold && stock.material > price.material && stock.supply > price.supply;
    }

    /// Relieves the nation's own unit on the site, and tells whether the site is free now. A unit steps aside at once
    /// only while its order names a target; that of a city loses its target too, and leaves with its next goal.
    bool makeRoomOn(const BuildCandidate& site) {
        UnitRecord* home = battle_.unitAt(site.cell);
        if (home != nullptr && home->owner == id_) {
            if (site.typ == BuildingClass::city) home->order = {};
            home->order.art = OrderArt::none;
            KIchooseMoveOption(battle_, *home, {.delay = kHomeMoveDelay, .makeWay = true});
        }
        // The map decides, not the order just given: a unit that could not leave, or one of
        // another nation, still blocks the site.
        return battle_.MapData[site.cell].unit == 0;
    }

    // The list is in order of preference. The search stops at the first type built, so a call
    // yields at most one unit, and an empty list yields none.
    bool buildFirstOf(std::span<const ArtId> types, const BuildCandidate& site, BuildLevel research) {
        return std::ranges::any_of(types, [&](ArtId artId) { return buildUnit(artId, site, research); });
    }

    /// Every model costs the computer the price of the first.
    bool buildUnit(ArtId artId, const BuildCandidate& site, BuildLevel research) {
        const UnitSpec& type = battle_.spec(artId);
        const UnitSpec& origin = battle_.spec(type.origin);
        const double year = battle_.data.config.scenarioYear;
        // Fuel is measured before the price is taken off. At a cost of 2 per move the stock must
        // exceed 60 * 2 = 120; types without a fuel cost pass at any stock.
        const bool fuelled = origin.fuel.cost <= 0 || state_.stock.supply > kMovesOfFuelInStock * origin.fuel.cost;
        if (!state_.stock.covers(origin.ressources) || !fuelled) return false;
        if (site.building < type.level || year < type.year || !mayBuild(artId)) return false;

        const ArtId model = changeUnitScience(battle_.catalogue.unitSpecs, artId, research.upgrade, year);
        NewUnit recruit{.artId = model, .cell = site.cell, .owner = id_, .honor = research.honor};
        // The recruit is already at its post, so keepUpOrder holds it there until an alarm. No
        // points are set, so it gets the default ones at its first upkeep.
        if (isLandKind(type.unit)) recruit.order = {.art = OrderArt::guard, .target = site.cell, .prio = kFixedPrio};
        state_.stock -= origin.ressources;
        log::info("Build unit: {} Nation: {}", model, id_);
        createNewUnit(battle_, recruit);
        record({.typ = BuildTyp::unit, .artId = model});
        return true;
    }

    // Call this after paying, since the entry keeps the stock as it stands at that moment.
    void record(BuildEntry entry) {
        entry.turn = battle_.turn();
        entry.stock = state_.stock;
        state_.lastBuild.push_back(entry);
    }

    Battle& battle_;
    const NationId id_;
    NationState& state_;
    const NationConfig& lists_;
    const ClassTally dominance_;
    const bool showTransition_;
};

}  // namespace

void KIbuild(Battle& battle, NationId nation, bool showTransition) {
    Production(battle, nation, showTransition).run();
}

}  // namespace tarkon::KIHelper
