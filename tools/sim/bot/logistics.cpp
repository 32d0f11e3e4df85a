/*
 * Looks after fuel, generals, recruits and upgrades, all through the staff's hands. Recruiting is
 * a loop: gather the offers, give each a merit, buy the best, and begin again with the changed
 * army and stock. The merit multiplies strength, use and rarity and divides by a power of the
 * price, so one factor of zero rules an offer out. Refuelling and upgrading work from what the
 * rules offer at each cell.
 */
#include "sim/bot/logistics.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "rules/battle/commands.hpp"
#include "rules/battle/generals.hpp"
#include "rules/battle/recruiting.hpp"
#include "rules/map/buildings.hpp"
#include "rules/units/fuel.hpp"
#include "rules/units/unit_types.hpp"
#include "sim/bot/assignment.hpp"
#include "sim/bot/goals.hpp"

namespace tarkon::sim::bot {
namespace {

constexpr std::size_t kLargestArmy = 70;
constexpr int kTurnsOfSaving = 2;
constexpr int kTurnsOfSupply = 2;  ///< With less in stock, fuel is bought before anything else.
// A price of 16 divides by 8 and one of 256 by 64, so a dear type need not be stronger in full
// proportion to its price.
constexpr double kThrift = 0.75;   ///< The power of the price by which a type's strength is divided.
constexpr double kThriftWhenRich = 0.3;
constexpr int kRich = 400;  ///< Gold.
constexpr int kLittleMaterial = 25;
constexpr int kTurnsToRepayAnUpgrade = 10;
constexpr double kUsualBlow = 10;
constexpr double kUnansweredFire = 1.8;
constexpr double kTurnsToHalveUse = 4;
constexpr double kSoleMeans = 6;  ///< The factor on a type that does what the mission needs and the army cannot.

// A unit without a move needs nothing for marching, but a flying one still burns its idle fuel.
// With a cost of 3, a second move and 2 for idling, it needs 8.
int fuelForTheTurn(const Battle& battle, const UnitRecord& unit) {
    const int moves = !unit.move ? 0 : unit.secondMove > 0 ? 2 : 1;
    return getFuelCost(battle, unit) * moves + (unit.flying ? battle.carrier(unit).fuel.idle : 0);
}

struct Offer {
    Cell cell;
    BuildList list = BuildList::city;
    BuildOption option;
    double merit = 0;
};

// Buys one unit at a time for one round of recruiting, since each purchase shifts what the army
// lacks.
class Recruiter {
public:
    Recruiter(Staff& staff, Sites sites) : staff_(staff), battle_(staff.battle), sites_(sites) {}

    /// False when nothing more is to be bought in this turn.
    bool buyOne() {
        // Taken afresh for each purchase, because rarity, the need for bombers and the supply
        // burnt all depend on it.
        army_ = staff_.army();
        std::optional<Offer> best;
        for (Offer& offer : offers()) {
            offer.merit = meritOf(offer);
            // Strictly greater, so an offer without merit is never chosen, and the first of equals
            // wins.
            if (offer.merit > (best ? best->merit : 0)) best = offer;
        }
        // The best offer may still be too dear. If it is refused, nothing cheaper is tried and
        // recruiting ends, which is how the bot saves up.
        if (!best || !staff_.hands.buy(battle_, best->cell, best->list, best->option.artId)) return false;
        staff_.awaitOutcome();
        return true;
    }

private:
    [[nodiscard]] std::vector<Offer> offers() const {
        std::vector<Offer> found;
        for (const HexField& field : battle_.MapData) {
            if (!field.building || field.owner != battle_.player() || field.unit != 0) continue;
            const FieldOffer menu = fieldOffer(battle_, field.cell);
            // A deployment list takes precedence over the building's usual menu, which is read
            // only when all sites are open.
            if (menu.deploy) {
                addOffers(found, field.cell, *menu.deploy);
            } else if (sites_ == Sites::all) {
                for (const FieldAction action : menu.actions) {
                    if (const auto list = buildListOf(action)) addOffers(found, field.cell, *list);
                }
            }
        }
        return found;
    }

    void addOffers(std::vector<Offer>& found, Cell cell, BuildList list) const {
        Stock soon = staff_.stock();
        if (sites_ == Sites::all) {
            // With 50 gold and an income of 30, prices up to 110 gold are in view. Before the
            // battle's regular recruiting, with deployment sites only, no income is counted.
            for (int turn = 0; turn < kTurnsOfSaving; ++turn) soon += battle_.nation(battle_.player()).prod;
        }
        for (const BuildOption& option : buildOptions(battle_, cell, list)) {
            const bool inView = option.purchase == Purchase::tooDear && soon.covers(option.price);
            // A bomber is considered at any price while something must be bombed and no unit can
            // do it.
            const bool bombsAreNeeded =
                option.purchase == Purchase::tooDear && lacksBombers() && battle_.spec(option.artId).bombBuilding;
            if (option.purchase == Purchase::possible || inView || bombsAreNeeded)
                found.push_back({cell, list, option});
        }
    }

    [[nodiscard]] bool lacksBombers() const {
        return !staff_.briefing.toBomb.empty() && std::ranges::none_of(army_, &UnitRecord::bombBuilding);
    }

    [[nodiscard]] bool isShortOfSupply() const {
        int burn = 0;
        for (const UnitRecord* unit : army_) burn += getFuelCost(battle_, *unit);
        // If one move of the whole army burns 20 and the income is 10, less than (20 - 5) * 2 = 30
        // in stock is short.
        return staff_.stock().supply < (burn - battle_.nation(battle_.player()).prod.supply / 2) * kTurnsOfSupply;
    }

    [[nodiscard]] double meritOf(const Offer& offer) const {
        const UnitSpec& type = battle_.spec(offer.option.artId);
        if (type.production) {
            // One of a kind on the map is enough, so a second is not bought while the first is
            // there.
            const bool ordered = std::ranges::any_of(battle_.unitData, [&](const auto& entry) {
                return entry.second.artId == type.artId && entry.second.cell && entry.second.owner == battle_.player();
            });
            const Stock& stock = staff_.stock();
            const bool wanted = type.artId == unit_type::kSupplyPickUp
                                    ? isShortOfSupply()
                                    : stock.gold > kRich / 2 && stock.material < kLittleMaterial;
            // The largest merit there is, so a wanted producer goes before any fighting unit. This
            // comes before the limit on the army's size, which therefore does not apply to it.
            return wanted && !ordered ? std::numeric_limits<double>::max() : 0;
        }
        if (type.movePoints <= 0 || army_.size() >= kLargestArmy) return 0;

        // A trial unit that exists only here, so that it can be judged by the same functions as
        // real ones.
        UnitRecord recruit{.cell = offer.cell, .artId = type.artId, .transport = type.artId, .owner = battle_.player()};
        static_cast<Abilities&>(recruit) = type;
        recruit.hp = recruit.hpOld = getUnitHp(type, 1, UNITHP_MODIFY);
        const double thrift = staff_.stock().gold > kRich ? kThriftWhenRich : kThrift;
        const double thirst = type.fuel.cost > 0 && isShortOfSupply() ? 0.5 : 1;
        return strengthOf(Combatant(battle_, recruit)) * useOf(recruit) * rarityOf(type) * thirst /
               std::pow(costOf(offer.option.price), thrift);
    }

    /// Damage times staying power, against the enemies that have been met and the infantry that always comes.
    [[nodiscard]] double strengthOf(const Combatant& self) const {
        const TerrainType& open = battle_.catalogue.geography.at(terrain_id::kLand);
        const UnitKind usualPrey = self.type->unit == UnitKind::naval ? UnitKind::naval : UnitKind::soldier;
        // The imagined infantry weighs as much as three ordinary enemies, which also keeps the
        // divisor above zero before any enemy is met.
        double weights = 3;
        double damage = self.type->groundAttack || usualPrey == UnitKind::naval
                            ? weights * self.blow[static_cast<std::size_t>(usualPrey)]
                            : 0;
        for (const auto& [id, enemy] : staff_.intelligence.encountered()) {
            const bool about = staff_.intelligence.contacts().contains(id);
            const double weight = !about ? 0.2 : staff_.briefing.wantsDestroyed(id, *enemy.type) ? 4 : 1;
            weights += weight;
            // An enemy it cannot hurt adds weight but no damage, and so lowers the average. A blow
            // of 4 on the usual prey and 8 on one known enemy give (12 + 8) / 4 = 5.
            if (self.canHurt(enemy)) damage += weight * expectedDamage(self, enemy, open);
        }
        // The floor of 2 limits what armour can bring to five times the hit points. A tank with 10
        // hit points and armour 3 comes to 100 / 6, or 16.7.
        const double toughness =
            self.hp * kUsualBlow / std::max(2.0, kUsualBlow - self.armour - (self.type->tank ? 1 : 0));
        const bool unanswered = self.range > 1 || self.type->unit == UnitKind::air;
        return damage / weights * toughness * (unanswered ? kUnansweredFire : 1);
    }

    /// How soon it would be of use, and to how important a goal.
    [[nodiscard]] double useOf(const UnitRecord& recruit) const {
        const Briefing& briefing = staff_.briefing;
        const bool needed = briefing.toHold.contains(*recruit.cell) || briefing.toKeep.contains(*recruit.cell);
        // It would stand on the threatened post from the start, so no assignment is looked for.
        if (needed && isLandKind(battle_.ownType(recruit).unit) && isExposed(staff_, *recruit.cell)) return kSoleMeans;
        const auto assignment = bestAssignment(staff_, recruit);
        if (!assignment || assignment->turns > briefing.turnsLeft) return 0;
        const double means = assignment->task == Task::bomb && recruit.bombBuilding ? kSoleMeans : 1;
        const bool onlyHelps =
            assignment->task == Task::take && !wouldTake(battle_, recruit, battle_.MapData[assignment->cell]);
        // Cost and turns are averaged, and each 4 of that average halve the use: a cost of 6 and 2
        // turns give a half.
        return means * (onlyHelps ? 0.5 : 1) *
               std::exp2(-(assignment->cost + assignment->turns) / 2 / kTurnsToHalveUse);
    }

    /// An army needs some of each arm, and most of those that take ground.
    [[nodiscard]] double rarityOf(const UnitSpec& type) const {
        const auto alike = std::ranges::count_if(
            army_, [&](const UnitRecord* unit) { return battle_.ownType(*unit).typ == type.typ; });
        // The 2 keeps an empty army from dividing by zero and softens the first purchases. With 4
        // alike among 8 the share is 0.4, which leaves the main arm 0.71 and any other 0.45.
        const double share = static_cast<double>(alike) / static_cast<double>(army_.size() + 2);
        const bool mainArm = type.unit == UnitKind::naval || (isLandKind(type.unit) && type.fightsClose());
        return 1 / (1 + share * (mainArm ? 1 : 3));
    }

    Staff& staff_;
    Battle& battle_;
    const Sites sites_;
    std::vector<UnitRecord*> army_;
};

}  // namespace

void refuel(Staff& staff) {
    Battle& battle = staff.battle;
    std::vector<UnitRecord*> army = staff.army();
    // Flying units and convoys are served first, in case the common stock runs out.
    std::stable_partition(army.begin(), army.end(),
                          [](const UnitRecord* unit) { return unit->flying || unit->isConvoy(); });
    for (const UnitRecord* unit : army) {
        const int lack = fuelForTheTurn(battle, *unit) - unit->fuel.current;
        if (lack <= 0 || unit->carried()) continue;
        std::vector<int> amounts = fieldOffer(battle, *unit->cell).refuelAmounts;
        // Of the amounts on offer, the smallest that covers the lack is taken: for a lack of 5 and
        // offers of 3, 6 and 10 it is 6. If none is enough, nothing is bought.
        std::erase_if(amounts, [lack](int amount) { return amount < lack; });
        if (!amounts.empty()) staff.hands.refuel(battle, unit->unitId, std::ranges::min(amounts));
    }
}

void assignGenerals(Staff& staff, std::span<const GeneralRecord> generals) {
    Battle& battle = staff.battle;
    if (generalPlacesLeft(battle) <= 0) return;
    std::vector<UnitRecord*> army = staff.army();
    std::ranges::stable_sort(army, std::greater{}, [&](const UnitRecord* unit) {
        const UnitSpec& type = battle.ownType(*unit);
        const bool mustLive = staff.briefing.wards.contains(unit->unitId) && !unit->isConvoy();
        const bool leadsTheWay = type.movePoints > 0 && !type.closeWeakness && type.unit != UnitKind::air;
        // Compared from left to right: a ward that is no convoy comes before all others, then
        // those fit to lead, and firepower times hit points only breaks ties.
        return std::tuple(mustLive, leadsTheWay, unit->hp * (type.damageSoldier.max + type.damageTank.max));
    });
    for (std::size_t place = 0; place < generals.size(); ++place) {
        const auto takesHim = [&](const UnitRecord* unit) {
            return staff.hands.addGeneral(battle, unit->unitId, generals[place], static_cast<int>(place) + 1);
        };
        // Offers the general down the list until a unit takes him; a refusal just passes him on.
        if (std::ranges::any_of(army, takesHim)) staff.awaitOutcome();
    }
}

void recruit(Staff& staff, Sites sites) {
    if (staff.briefing.hoard) return;
    for (Recruiter recruiter(staff, sites); recruiter.buyOne();) {
    }
}

void invest(Staff& staff) {
    if (staff.briefing.hoard || staff.briefing.turnsLeft < kTurnsToRepayAnUpgrade) return;
    for (const HexField& field : staff.battle.MapData) {
        // Asked again at every field, as each upgrade may have spent gold.
        if (staff.stock().gold < kRich / 2) return;
        if (field.owner != staff.battle.player() || !canUpgradeBuilding(staff.battle, field.cell)) continue;
        const bool useful = classOf(field.building.id) != BuildingClass::depot && !isExposed(staff, field.cell);
        if (useful && staff.hands.upgrade(staff.battle, field.cell)) staff.awaitOutcome();
    }
}

}  // namespace tarkon::sim::bot
