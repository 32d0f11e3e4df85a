/*
 * Plays out attacks, bombings and the discovery of hidden units. The records change at once, while
 * the cues queued beside them carry delays that spread the same events over time for the display.
 * attackUnit settles who takes the blow and hands over to an Attack, whose running delay_ grows as
 * defence fire and strikes follow one another. showSurprise calls attackUnit with the finder as
 * the attacker, and the surprise option then turns the first strike round. bombBuilding instead
 * strikes a temporary unit record and copies the remaining hit points back to the map.
 */
#include "rules/units/combat.hpp"

#include "rules/map/fog.hpp"
#include "rules/map/rings.hpp"
#include "rules/units/damage.hpp"
#include "rules/units/derivation.hpp"
#include "rules/units/hiding.hpp"
#include "rules/units/honor.hpp"
#include "rules/units/morale.hpp"
#include "rules/units/placement.hpp"

namespace tarkon {
namespace {

using Info = EventCheckInput::Info;

constexpr Millis kBumpTime = 150;
constexpr Millis kRemovalTime = 750;
constexpr Millis kDefenceLabelTime = 2000;
constexpr Millis kDefenceStrikeTime = 1200;
constexpr Millis kBuildingExplosionDelay = 200;
constexpr Millis kReportDelay = 50;
constexpr int kSightMarginOfTheFallen = 2;

/// At speed, the computer's damage numbers do not wait for their turn.
Millis numberDelay(const Battle& battle, const UnitRecord& attacker, Millis delay) {
    return attacker.owner == battle.player() || battle.settings.globalSpeed == 0 ? delay : 0;
}

/// The fighter that takes an attack on a neighbouring aircraft upon itself, if there is one.
UnitRecord* airProtect(Battle& battle, const UnitRecord& attacker, const UnitRecord& defender) {
    const UnitSpec& type = battle.carrier(attacker);
    // The own type must fly too, so a ground unit aboard a plane draws no escort.
    const bool dogfight = battle.ownType(attacker).flying && type.unit == UnitKind::air && type.fightsClose() &&
                          battle.carrier(defender).unit == UnitKind::air;
    if (!dogfight || !defender.airProtected) return nullptr;
    for (const Cell cell : neighbours(battle.MapData, *defender.cell)) {
        UnitRecord* escort = battle.unitAt(cell);
        if (escort != nullptr && escort->airProtect && battle.isEnemy(attacker.owner, escort->owner)) return escort;
    }
    return nullptr;
}

class Attack {
public:
    Attack(Battle& battle, UnitRecord& attacker, UnitRecord& defender, const AttackOptions& options)
        : battle_(battle), attacker_(attacker), defender_(defender), options_(options) {}

    /// Fights the attack out on the records, and returns how long it takes to show. From then on the attacker's nation
    /// counts the attacked one as its enemy, unless that is the player's.
    Millis resolve() {
        // Taken from the own type, not the carrier, and before any hit points change. It governs
        // defence fire as well as the reply, so an attack from outside the defender's radius draws
        // neither.
        const bool fightsBack = contains(battle_.ownType(defender_).attackRadius, options_.range);
        if (fightsBack && !attacker_.sneak) defenceFire();
        if (attacker_.hp > 0 && defender_.hp > 0) exchangeStrikes(fightsBack && !attacker_.firstStrike);

        // Both losses are settled before either flank is checked, and both flanks before either
        // promotion.
        for (UnitRecord* unit : {&defender_, &attacker_}) destroyIfBeaten(*unit);
        for (UnitRecord* unit : {&defender_, &attacker_}) checkUnitFlank(battle_, *unit);
        for (UnitRecord* unit : {&defender_, &attacker_}) checkUnitLevel(battle_, *unit);

        // Must follow destroyIfBeaten, which settles whether the defender is dead. Without
        // repeatAttack and a kill the attack is spent, even for a finder that was ambushed and
        // never struck.
        attacker_.attack = attacker_.repeatAttack && attacker_.alive() && defender_.status.state == UnitState::dead;
        revealAttacker();
        if (defender_.owner != battle_.player() && !battle_.isEnemy(attacker_.owner, defender_.owner)) {
            battle_.nation(attacker_.owner).enemies.push_back(defender_.owner);
        }
        return delay_;
    }

private:
    [[nodiscard]] Millis scaled(Millis time) const { return battle_.getGameSpeed(time, attacker_.owner); }

    void strike(UnitRecord& striker, UnitRecord& struck, Millis delay, bool playSound = true) {
        damageCalculation(battle_, striker, struck, {.pace = attacker_.owner, .delay = delay, .playSound = playSound});
    }

    /// The defender's own guns next to it fire at a close attacker on land; those of its allies do not.
    void defenceFire() {
        const UnitSpec& type = battle_.ownType(attacker_);
        const UnitKind defended = battle_.ownType(defender_).unit;
        if (!isLandKind(type.unit) || !type.fightsClose()) return;
        if (!isLandKind(defended) && defended != UnitKind::building) return;

        for (const Cell cell : neighbours(battle_.MapData, *defender_.cell)) {
            UnitRecord* gun = battle_.unitAt(cell);
            if (gun == nullptr || gun->owner != defender_.owner || !gun->defenceFire || gun->carried()) continue;
            // The guns go on firing once the attacker is down to 0, since the loop does not look
            // at its hit points; damageCalculation keeps them from sinking below that.
            strike(*gun, attacker_, scaled(kBumpTime));
            battle_.play(cue::Label{"DEFENCE FIRE", cell, delay_, scaled(kDefenceLabelTime)});
            // At unscaled times each gun adds 2000 + 1200 = 3200, so two guns put the exchange
            // back by 6400.
            delay_ += scaled(kDefenceLabelTime) + scaled(kDefenceStrikeTime);
        }
    }

    /// A defender that the first strike has destroyed still strikes back, and one in ambush thus strikes twice.
    void exchangeStrikes(bool struckBack) {
        const Millis bump = scaled(kBumpTime);
        if (options_.bounce && battle_.ownType(attacker_).fightsClose()) {
            battle_.play(cue::Lunge{attacker_.unitId, *attacker_.cell, *defender_.cell, delay_, bump});
            delay_ += bump;
        }
        // Only the first strike may lose its delay; the reply keeps its own. For a player's attack
        // with a lunge, no defence fire and unscaled times, delay_ is 150 here and the first
        // number shows at 300.
        const Millis firstDelay = numberDelay(battle_, attacker_, delay_ + bump);
        options_.surprise ? strike(defender_, attacker_, firstDelay) : strike(attacker_, defender_, firstDelay);
        // The reply is rolled from the hit points that the first strike has left. A defender at 0
        // falls into the lowest step of efficiencyOf and still strikes with 0.6 of its strength.
        if (struckBack) strike(defender_, attacker_, delay_ + bump, false);
    }

    void destroyIfBeaten(UnitRecord& unit) {
        if (unit.hp > 0 || !unit.cell) return;
        const Cell cell = *unit.cell;
        if (const Millis removal = scaled(kRemovalTime); removal > 0) {
            battle_.play(cue::Fade{unit.unitId, delay_, removal});
            battle_.play(cue::Explosion{cell, delay_});
        }
        withdrawSight(battle_, unit, cell, delay_, kSightMarginOfTheFallen);
        markDead(battle_, unit);

        battle_.checkEvent({.info = Info::destroyUnit, .unitId = unit.unitId});
        if (unit.general > 0 && battle_.phase != Phase::computer) battle_.script.generalRetreats(battle_, unit.general);
        if (battle_.baseType(unit).tonnage) battle_.checkEvent({.info = Info::tonnage});
        if (unit.owner == battle_.player()) battle_.play(cue::CloseFieldMenu{});
    }

    /// An enemy that fires out of the fog stays unseen.
    void revealAttacker() {
        if (!attacker_.cell) return;
        const bool seen = !fogIsOn(battle_) || battle_.MapData[*attacker_.cell].visible.lasting();
        // A friendly attacker is uncovered whatever the fog. Any other must be both seen and an
        // enemy of the player, so one whose nation is neither friend nor enemy keeps its cover.
        if (battle_.isFriendly(attacker_.owner) || (seen && battle_.isEnemy(battle_.player(), attacker_.owner))) {
            uncover(attacker_);
        }
    }

    Battle& battle_;
    UnitRecord& attacker_;
    UnitRecord& defender_;
    // Held by reference, so an Attack must not outlive the options passed in; attackUnit uses it
    // within a single expression.
    const AttackOptions& options_;
    Millis delay_ = 0;  ///< How long what has happened so far takes to show.
};

/// The building as a unit that can be struck.
UnitRecord buildingTarget(Battle& battle, const HexField& field) {
    UnitRecord target{.cell = field.cell,
                      .artId = unit_type::kBuildingTarget,
                      .transport = unit_type::kBuildingTarget,
                      .owner = field.owner,
                      .honor = 0};
    changeUnitData(battle, target, Derivation::init);
    // Set after the derivation, which writes the type's hit points into a fresh record. hpOld
    // keeps the value from the type, so a damaged building strikes and counts against that.
    target.hp = field.building.hp.value_or(0);
    return target;
}

}  // namespace

Millis attackUnit(Battle& battle, UnitRecord& attacker, Cell target, const AttackOptions& options) {
    Millis delay = 0;
    UnitRecord* defender = battle.unitAt(target);
    if (attacker.cell && defender != nullptr && (attacker.attack || options.surprise)) {
        battle.play(cue::ClearMarkers{.selection = true});
        UnitRecord* escort = airProtect(battle, attacker, *defender);
        delay = Attack(battle, attacker, escort != nullptr ? *escort : *defender, options).resolve();
    }
    callBack(battle, options.callBack, {0, "Attack troop", delay + kReportDelay, attacker.unitId});
    return delay;
}

void bombBuilding(Battle& battle, UnitRecord& attacker, Cell target) {
    battle.play(cue::ClearMarkers{});
    HexField& field = battle.MapData[target];
    UnitRecord building = buildingTarget(battle, field);
    const Millis delay = numberDelay(battle, attacker, battle.getGameSpeed(kBumpTime, attacker.owner));
    damageCalculation(battle, attacker, building, {.pace = attacker.owner, .delay = delay});

    // The strike worked on a copy, so the loss has to be written back to the field. It is capped
    // at what was left: a blow of 8 against 5 hit points leaves 0.
    field.building.hp = building.hp;
    if (building.hp < 1) {
        battle.play(cue::Explosion{target, battle.getGameSpeed(kBuildingExplosionDelay, attacker.owner)});
        battle.checkEvent({.info = Info::destroyUnit, .unitId = 0, .cell = target});
    }
    // repeatAttack does not count here, even if the building falls.
    attacker.attack = attacker.isInvisible = false;
}

void showSurprise(Battle& battle, UnitRecord& hidden, UnitRecord& finder, Millis labelTime) {
    if (!hidden.cell) return;
    // Only the invisible ability makes an ambush; a unit that is hidden without it is merely
    // uncovered.
    const bool surprise = hidden.invisible && !finder.radar && !finder.sonar;
    battle.play(cue::Label{.text = surprise ? "SURPRISE" : "UNCOVERED", .cell = *hidden.cell, .duration = labelTime});
    uncover(hidden);
    if (surprise) attackUnit(battle, finder, *hidden.cell, {.surprise = true});
}

UnitRecord* sweepForHiddenUnits(Battle& battle, UnitRecord& finder, Cell centre, Millis labelTime) {
    if (!finder.radar && !finder.sonar) return nullptr;
    UnitRecord* found = nullptr;
    // With both devices the radar's range counts, even if the sonar's is longer.
    const int range = finder.radar ? finder.radarRange : finder.sonarRange;
    for (const RingEntry& entry : getNeighborHex(battle.MapData, centre, 0, range)) {
        UnitRecord* other = battle.unitAt(entry.cell);
        if (other == nullptr || !isHiddenFrom(battle, *other, finder)) continue;
        // No ambush can follow from here: the finder has radar or sonar, so showSurprise just
        // labels and uncovers the unit.
        showSurprise(battle, *other, finder, labelTime);
        found = other;
    }
    return found;
}

}  // namespace tarkon
