/*
 * Carries out a move order: trims the path, walks it step by step, and settles the unit on its
 * final cell. The rules take effect at once, while sight, transport changes and labels are
 * scheduled for the moment the shown walk reaches them. `March` holds the state of one order, with
 * `moveDelay_` as the running clock that places each scheduled action. Flags of the final step
 * wait in `unit.arrival` until `transformUnit` uses them to change the carrier or deliver a load.
 */
#include "rules/units/movement.hpp"

#include <utility>

#include "rules/map/fog.hpp"
#include "rules/units/combat.hpp"
#include "rules/units/conquest.hpp"
#include "rules/units/derivation.hpp"
#include "rules/units/fuel.hpp"
#include "rules/units/hiding.hpp"
#include "rules/units/morale.hpp"
#include "rules/units/placement.hpp"

namespace tarkon {
namespace {

using dijkstra::Path;
using dijkstra::PathStep;

/// A time that the speed step scales, and a rest that stays even at the instant step.
struct Pace {
    Millis scaled;
    Millis rest;

    [[nodiscard]] Millis at(const Battle& battle, NationId owner, bool overrideGameSpeed = false) const {
        return (overrideGameSpeed ? scaled : battle.getGameSpeed(scaled, owner)) + rest;
    }
};

constexpr Pace kStartDelay{400, 2.67};
constexpr Pace kStepTime{300, 2};
constexpr Pace kDeliveryFade{250, 1.67};
constexpr Pace kSurpriseLabel{1500, 10};
constexpr Millis kRevealLead = 200;
constexpr Millis kReselectLead = 180;
constexpr std::size_t kStepsThatTheCameraFollows = 5;

/// Cuts the occupied cells off the end of the path, and returns where it ends then.
Cell trim(const Battle& battle, Path& path, Cell requested) {
    while (!path.empty() && battle.MapData[path.back().cell].unit != 0) path.pop_back();
    return path.empty() ? requested : path.back().cell;
}

bool isAdmitted(const Battle& battle, const UnitRecord& unit, Cell target) {
    if (!unit.cell || !unit.move || unit.status.state == UnitState::dead || !battle.MapData.contains(target))
        return false;
    const UnitRecord* occupant = battle.unitAt(target);
    // An enemy in hiding counts as a free cell, since a refusal would give it away.
    const bool free = occupant == nullptr || (occupant->isInvisible && battle.isEnemy(unit.owner, occupant->owner));
    // A unit that lacks fuel but has a cost of 0 passes here, and `moveTroops` then ends its move.
    return free && (hasFuelToMove(battle, unit) || unit.fuel.cost == 0);
}

class March {
public:
    // The members are initialised in the order of their declaration: `timeOf` needs the three
    // references, and `walk_` copies both times while `moveDelay_` is still the bare start delay.
    March(Battle& battle, UnitRecord& unit, const MoveOrderOptions& options)
        : battle_(battle),
          unit_(unit),
          options_(options),
          moveSpeed_(timeOf(kStepTime)),
          moveDelay_(timeOf(kStartDelay)),
          lastFree_{{}, *unit.cell},
          walk_{.unit = unit.unitId, .from = *unit.cell, .delay = moveDelay_, .stepTime = moveSpeed_} {}

    /// Returns how long it takes to show.
    Millis run(const Path& path, Cell target, Cell requested) {
        leaveStart(target);
        UnitRecord* ambusher = walk(path);
        // An order without a path puts the unit straight on the target. If something hidden stands
        // there, the unit stays on its start cell.
        if (path.empty() && battle_.MapData[target].unit == 0) lastFree_.cell = target;

        if (ambusher != nullptr) moveUnitFogOfWar(battle_, unit_, {.from = lastFree_.cell, .to = lastFree_.cell});
        putOnCell(battle_, unit_, lastFree_.cell);
        playWalk();
        if (ambusher != nullptr) showSurprise(battle_, *ambusher, unit_, timeOf(kSurpriseLabel));
        // The unit may have left the map by now, and everything below reads its cell.
        if (!unit_.cell) {
            if (options_.listener) options_.listener();
            return moveDelay_;
        }
        // Must come before the final step, which adds another step time to `moveDelay_`.
        revealLater(requested);
        takeFinalStep();
        endOnFinalCell(path);
        return moveDelay_;
    }

private:
    [[nodiscard]] Millis timeOf(Pace pace) const { return pace.at(battle_, unit_.owner, options_.overrideGameSpeed); }
    [[nodiscard]] Cell lastWalked() const { return lastStep_ != nullptr ? lastStep_->cell : walk_.from; }

    /// Frees the start cell, whose neighbours' morale follows, and pays the fuel of the whole order.
    void leaveStart(Cell target) {
        if (target.x != walk_.from.x) walk_.facing = target.x < walk_.from.x ? Facing::left : Facing::right;
        // Has to be cleared before the morale check, or the neighbours would still count this unit
        // as a threat.
        battle_.MapData[walk_.from].unit = 0;
        checkUnitStatus(battle_, walk_.from);
        // Paid before the walk, so a unit that is ambushed gets nothing back.
        decreaseSupply(battle_, unit_);
    }

    /// Returns the hidden unit that stopped it, if one did.
    UnitRecord* walk(const Path& path) {
        // The first entry of the path is the start cell.
        for (std::size_t index = 1; index < path.size(); ++index) {
            const PathStep& step = path[index];
            if (UnitRecord* found = sweepForHiddenUnits(battle_, unit_, step.cell, timeOf(kSurpriseLabel)))
                met_ = found;
            UnitRecord* occupant = battle_.unitAt(step.cell);
            // Stops before entering the cell, so neither time nor a walked step is added for it.
            if (occupant != nullptr && liesInWait(*occupant)) return met_ = occupant;

            moveSightLater({.from = lastWalked(), .to = step.cell});
            moveDelay_ += moveSpeed_;
            lastStep_ = &step;
            walk_.cells.push_back(step.cell);
            conquerInPassing(battle_, unit_, step.cell);
            // Occupied cells can be crossed but not stopped on. Only a free one becomes the place
            // to fall back to, together with its flags.
            if (occupant == nullptr) lastFree_ = step;
        }
        return nullptr;
    }

    [[nodiscard]] bool liesInWait(const UnitRecord& other) const {
        return isHiddenFrom(battle_, other, unit_) &&
               (battle_.carrier(unit_).unit != UnitKind::air || battle_.carrier(other).unit == UnitKind::air);
    }

    void moveSightLater(SightMove move) {
        // Sight changes halfway through the step. The lambda captures the battle and the unit, not
        // `this`, because the `March` is gone by the time it runs; both must outlive the delay.
        battle_.settleAfter(moveDelay_ + moveSpeed_ / 2,
                            [&battle = battle_, &unit = unit_, move] { moveUnitFogOfWar(battle, unit, move); });
    }

    void playWalk() {
        const Cell end = lastFree_.cell;
        const std::size_t steps = walk_.cells.size();
        if (steps > 0) {
            const std::string& sound = battle_.carrier(unit_).sound.move;
            battle_.play(cue::Sound{sound.empty() ? "soldier_move" : sound, unit_.owner});
        }
        // The end cell is added even if it was walked last. After an ambush behind occupied cells
        // it leads the shown walk back to the last free cell.
        walk_.cells.push_back(end);
        battle_.play(walk_);
        // The camera follows only from five steps on, to an end that lies in lasting sight, and
        // not at the instant speed.
        if (steps >= kStepsThatTheCameraFollows && battle_.MapData[end].visible.lasting() &&
            battle_.settings.playerSpeed != kInstantSpeed) {
            battle_.play(cue::Pan{.cell = end, .delay = moveSpeed_, .duration = moveDelay_});
        }
    }

    /// A hidden unit on the cell that was asked for is found just before the walk ends.
    void revealLater(Cell requested) {
        UnitRecord* occupant = battle_.unitAt(requested);
        if (occupant == nullptr || !isHiddenFrom(battle_, *occupant, unit_)) return;
        battle_.settleAfter(moveDelay_ - kRevealLead, [&battle = battle_, &unit = unit_, time = timeOf(kSurpriseLabel),
                                                       hidden = met_ != nullptr ? met_ : occupant] {
            showSurprise(battle, *hidden, unit, time);
        });
    }

    void takeFinalStep() {
        moveSightLater({.from = lastWalked(), .to = *unit_.cell, .final = true});
        // Keeps only the flags of the step. They must be in place before the scheduled
        // `transformUnit` reads them.
        unit_.arrival = static_cast<const StepFlags&>(lastFree_);
        battle_.settleAfter(moveDelay_ + moveSpeed_ / 2,
                            [&battle = battle_, &unit = unit_, onArrival = options_.onArrival] {
                                transformUnit(battle, unit);
                                // A delivered convoy has been taken off the map by
                                // `transformUnit`, so its arrival is not reported.
                                if (unit.cell && onArrival) onArrival();
                            });
        // At unscaled speed, three steps take 402.67 + 3 * 302 = 1308.67, and this last one brings
        // the total to 1610.67.
        moveDelay_ += moveSpeed_;
    }

    /// Pays the points of the way, takes the cell, and either gives the unit its second move or ends its moving.
    void endOnFinalCell(const Path& path) {
        const Cell end = *unit_.cell;
        if (path.size() > 1)
            unit_.availableMovementPoints -= (lastStep_ != nullptr ? *lastStep_ : path[1]).totalMovePoints;
        checkUnitFlank(battle_, unit_);
        checkUnitStatus(battle_, end);
        if (options_.listener) options_.listener();
        conquerFinalCell(battle_, unit_, end);

        if (unit_.secondMove > 0) {
            // Clearing the second move as it is spent makes the next order end the unit's moving.
            unit_.availableMovementPoints += std::exchange(unit_.secondMove, 0);
            unit_.move = unit_.scoutMoveDone = true;
        } else {
            battle_.checkEvent({.info = EventCheckInput::Info::secondMove, .unitId = unit_.unitId, .cell = end});
            unit_.move = false;
        }
        if (!options_.reselect) return;
        battle_.clock.after(moveDelay_ - kReselectLead, [&battle = battle_, &unit = unit_] {
            if (unit.cell && battle.phase == Phase::player) battle.play(cue::Select{unit.unitId});
        });
    }

    Battle& battle_;
    UnitRecord& unit_;
    const MoveOrderOptions& options_;
    const Millis moveSpeed_;
    Millis moveDelay_;                    ///< When the next step starts.
    PathStep lastFree_;                   ///< The last empty cell passed: where it ends if it is stopped now.
    const PathStep* lastStep_ = nullptr;  ///< The last step walked.
    UnitRecord* met_ = nullptr;           ///< The last hidden unit met on the way.
    cue::Walk walk_;
};

void changeCarrierOnArrival(Battle& battle, UnitRecord& unit, ArtId transport) {
    // Taken before the change, because the old visibility range is needed to withdraw the old
    // sight.
    const UnitSpec& oldCarrier = battle.carrier(unit);
    unit.move = false;
    changeCarrier(battle, unit, transport);
    resightAfterCarrierChange(battle, unit, oldCarrier);
}

void deliverLoad(Battle& battle, UnitRecord& unit) {
    unit.move = false;
    // Needs the cell, so it has to run before the unit is taken off the map.
    resetFogOfWarUnit(battle, unit, *unit.cell);
    unit.status.state = UnitState::target_reached;
    if (unit.load) battle.nation(unit.owner).stock[unit.load->typ] += unit.load->amount;
    battle.play(cue::Fade{.unit = unit.unitId, .duration = kDeliveryFade.at(battle, unit.owner)});
    takeOffMap(battle, unit);
}

}  // namespace

Millis moveTroops(Battle& battle, UnitRecord& unit, Cell target, Path path, const MoveOrderOptions& options) {
    // Admission is checked for the cell where the path really ends, not for the one requested.
    const Cell end = trim(battle, path, target);
    if (!isAdmitted(battle, unit, end)) {
        callBack(battle, options.callBack, {0, "Move troop no possible", options.delay, unit.unitId});
        return options.delay;
    }
    battle.play(cue::ClearMarkers{.selection = true, .fieldMenu = true});
    if (!hasFuelToMove(battle, unit)) {
        unit.move = false;
        callBack(battle, options.callBack, {1, "Not enough supply - unit could not move", 0, unit.unitId});
        return kStartDelay.at(battle, unit.owner, options.overrideGameSpeed) + options.delay;
    }
    const Millis delay = March(battle, unit, options).run(path, end, target) + options.delay;
    callBack(battle, options.callBack, {0, "Move troop", delay, unit.unitId});
    return delay;
}

void transformUnit(Battle& battle, UnitRecord& unit) {
    if (!unit.arrival || !unit.cell) return;
    // Taken out as it is read, so the flags of one step act only once.
    const StepFlags step = *std::exchange(unit.arrival, std::nullopt);
    const HexField& field = battle.MapData[*unit.cell];

    // A ship that reaches land turns back into the unit's own type and conquers the cell as that
    // type.
    if (unit.transport == unit_type::kShip && !field.terrain->water) {
        changeCarrierOnArrival(battle, unit, unit.artId);
        conquerWith(battle, unit, field.cell);
    }
    if (step.embark && step.transportShip && field.terrain->water) {
        changeCarrierOnArrival(battle, unit, unit_type::kShip);
        if (field.building) takeBuilding(battle, unit, field.cell);
    }
    // The player's units do not board a plane here.
    if (step.embark && step.transportPlane && unit.owner != battle.player()) {
        changeCarrierOnArrival(battle, unit, unit_type::kPlane);
    }
    if (step.convoy) deliverLoad(battle, unit);
}

void resightAfterCarrierChange(Battle& battle, const UnitRecord& unit, const UnitSpec& oldCarrier) {
    // Start and end are the same cell; only the visibility range differs.
    moveUnitFogOfWar(
        battle, unit,
        {.from = *unit.cell, .to = *unit.cell, .final = true, .oldVisibilityRange = oldCarrier.visibilityRange});
}

Millis surpriseTimer(const Battle& battle, NationId owner) {
    return kSurpriseLabel.at(battle, owner);
}

}  // namespace tarkon
