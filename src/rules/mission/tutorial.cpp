/*
 * Checks whether the pupil has done what a lesson step asks, and prepares the units, cells and
 * stocks for the next one. `runStep` and `runMapStep` each build a `Lesson` for one call and pick
 * the step by number; its small helpers then read and change the battle. Progress is not recorded
 * here but read from the battle itself: where units stand, which are dead and what the town has
 * become. Some failing steps grant the move or attack again, so that the pupil can retry.
 */
#include "rules/mission/tutorial.hpp"

#include <initializer_list>

#include "rules/map/territory.hpp"
#include "rules/mission/result.hpp"
#include "rules/mission/unit_operations.hpp"

namespace tarkon::tutorial {
namespace {

// The cast of the lesson.
constexpr UnitId kFirstUnit = 1;
constexpr UnitId kFirstEnemy = 2;
constexpr UnitId kLastEnemy = 5;
constexpr UnitId kGeneralsUnit = 6;
constexpr UnitId kFirstRecruit = 7;
constexpr UnitId kSecondRecruit = 8;
constexpr NationId kPupil = 14;
constexpr NationId kAlly = 25;

// Its places.
constexpr Cell kFirstGoal{7, 3};
constexpr Cell kWayBack{8, 2};
constexpr Cell kOutskirts{7, 4};
constexpr Cell kTown{6, 4};
constexpr Cell kTownExit{6, 5};
constexpr Cell kLookout{9, 3};
constexpr Cell kLastGoal{11, 5};

constexpr ArtId kInfantry = 1;
constexpr BuildingId kUpgradedTown = 4;
constexpr TerrainId kRoad = 18;
constexpr int kRoadCost = 4;
// `grant` writes this value over the unit's `movePoints`; it is not added to them.
constexpr double kMarchBonus = 10;
constexpr Millis kAfterTheMove = 500;

constexpr int kHandOverStep = 6;
constexpr int kFirstTourStep = 12;
constexpr int kLastTourStep = 17;

/// The words that the steps are written in.
class Lesson {
public:
    explicit Lesson(Battle& battle) : battle_(battle), state_(battle.mission.tutorial) {}

    // Steps without a case, the first of the tour among them, ask nothing and are `told`. Steps 13
    // to 16 move the tour along, and 17 clears it before it ends the mission.
    Outcome step(int number) {
        switch (number) {
            case 1: state_.TUTORIALBUTTONDISABLE = true; return Outcome::told;
            case 2: return advance();
            case 3: return fight();
            case 4: return takeTown();
            case 5: return upgradeTown();
            case kHandOverStep: return recruit();
            case 7: reveal({kLookout}); return Outcome::passed;
            case 8: return openLastFight({kFirstUnit, kFirstRecruit, kSecondRecruit});
            case 9: return standsOn(kGeneralsUnit, kLastGoal) ? Outcome::passed : Outcome::failed;
            case 10: return assignGeneral();
            case 11: return winLastFight() ? Outcome::ended : Outcome::failed;
            case 13: return moveTour(HudTour::ressource);
            case 14: return moveTour(HudTour::end);
            case 15: return moveTour(HudTour::unit);
            case 16: return moveTour(HudTour::zoom);
            case kLastTourStep:
                moveTour(HudTour::none);
                endMission(battle_);
                return Outcome::ended;
            default: return Outcome::told;
        }
    }

    // Differs from `step` in that only a won last fight matters to the caller; what the other
    // steps return is dropped, so step 8 does not report a missing recruit.
    Outcome mapStep(int number) {
        switch (number) {
            case 1: afterFirstFight(); break;
            case 2: afterTakingTown(); break;
            case 3: openTownExit(); break;
            case 7:
                reveal({kLookout});
                dim({kFirstUnit, kFirstRecruit});
                break;
            case 8: openLastFight({kFirstUnit, kFirstRecruit}); break;
            case 10: state_.TUTORIALBUTTONDISABLE = false; break;
            case 11: return winLastFight() ? Outcome::ended : Outcome::told;
            default: break;
        }
        return Outcome::told;
    }

private:
    [[nodiscard]] bool exists(UnitId id) const { return battle_.findUnit(id) != nullptr; }
    // A unit that does not exist stands nowhere and is not dead; testing `exists` first keeps
    // `unit` from throwing.
    [[nodiscard]] bool standsOn(UnitId id, Cell cell) const { return exists(id) && unit(id).cell == cell; }
    [[nodiscard]] bool isDead(UnitId id) const { return exists(id) && unit(id).status.state == UnitState::dead; }
    [[nodiscard]] UnitRecord& unit(UnitId id) const { return battle_.unitData.at(id); }

    // Without a bonus the unit keeps the `movePoints` it has, including those of an earlier bonus.
    void letMove(UnitId id, std::optional<double> bonus = std::nullopt) {
        eventHandler::grant(battle_, {.unitId = id, .move = true, .movePoints = bonus});
    }
    void letAttack(UnitId id) { eventHandler::grant(battle_, {.unitId = id, .attack = true}); }
    void dim(std::initializer_list<UnitId> ids) { state_.dimmed.insert(ids); }

    void block(std::initializer_list<Cell> cells) {
        for (const Cell cell : cells) {
            if (HexField* field = battle_.MapData.find(cell)) field->typ = TerrainTyp::blocked;
        }
    }

    void reveal(std::initializer_list<Cell> cells) {
        for (const Cell cell : cells) {
            if (UnitRecord* hidden = battle_.unitAt(cell)) eventHandler::setShown(battle_, *hidden, true);
        }
    }

    // Sets gold and material rather than adding to them, and leaves supply as it was.
    void setFunds(int gold, int material) {
        if (NationState* pupil = battle_.findNation(kPupil)) pupil->stock = {gold, material, pupil->stock.supply};
    }

    Outcome moveAgain() {
        letMove(kFirstUnit);
        return Outcome::failed;
    }

    Outcome advance() {
        if (!standsOn(kFirstUnit, kFirstGoal)) return moveAgain();
        block({kWayBack});
        letAttack(kFirstUnit);
        return Outcome::passed;
    }

    Outcome fight() {
        // Granted before the test, so that a pupil who has not yet beaten the enemy can strike
        // again.
        letAttack(kFirstUnit);
        if (!isDead(kFirstEnemy)) return Outcome::failed;
        letMove(kFirstUnit, 8);
        if (NationState* pupil = battle_.findNation(kPupil)) pupil->stock.supply = 15;
        return Outcome::passed;
    }

    Outcome takeTown() {
        const bool inTown = standsOn(kFirstUnit, kTown);
        // From the outskirts the way back closes already, while the unit still gets another move
        // to reach the town.
        if (inTown || standsOn(kFirstUnit, kOutskirts)) block({kFirstGoal});
        if (!inTown) return moveAgain();
        setFunds(60, 15);
        return Outcome::passed;
    }

    Outcome upgradeTown() {
        const HexField* town = battle_.MapData.find(kTown);
        if (town == nullptr || town->building.id != kUpgradedTown) return Outcome::failed;
        letMove(kFirstUnit);
        // Leaves exactly the gold of one infantry and no material.
        setFunds(battle_.spec(kInfantry).ressources.gold, 0);
        return Outcome::passed;
    }

    /// The town and its two units go to the ally, so that the player is left with the rest.
    Outcome recruit() {
        // The first unit must have left the town and the recruit must exist; these tests also make
        // the `unit` calls below sure to find both.
        if (!exists(kFirstUnit) || standsOn(kFirstUnit, kTown) || !exists(kFirstRecruit)) return moveAgain();
        // If the town or the ally is missing, nobody changes sides, yet the step passes and the
        // funds are set.
        if (HexField* town = battle_.MapData.find(kTown); town != nullptr && battle_.findNation(kAlly) != nullptr) {
            town->owner = unit(kFirstUnit).owner = unit(kFirstRecruit).owner = kAlly;
        }
        setFunds(200, 80);
        return Outcome::passed;
    }

    Outcome openLastFight(std::initializer_list<UnitId> bystanders) {
        if (!exists(kSecondRecruit)) return Outcome::failed;
        reveal({{11, 6}, {12, 4}, {12, 3}});
        dim(bystanders);
        letMove(kGeneralsUnit);
        return Outcome::passed;
    }

    Outcome assignGeneral() {
        if (!exists(kGeneralsUnit) || unit(kGeneralsUnit).general == 0) return Outcome::failed;
        letAttack(kGeneralsUnit);
        return Outcome::passed;
    }

    bool winLastFight() {
        const bool won = isDead(kLastEnemy);
        won ? endMission(battle_) : letAttack(kGeneralsUnit);
        return won;
    }

    Outcome moveTour(HudTour stop) {
        state_.tour = stop;
        battle_.play(cue::TourStop{stop});
        return Outcome::told;
    }

    void afterFirstFight() {
        // This march is granted whether or not the enemy is dead; the rest waits for its death.
        letMove(kFirstUnit, kMarchBonus);
        if (!isDead(kFirstEnemy)) return;
        block({kWayBack});
        letAttack(kFirstUnit);
        state_.TUTORIALBUTTONDISABLE = true;
    }

    /// The move that fired the step is yet to spend the unit's `move`.
    void afterTakingTown() {
        block({kFirstGoal, {5, 6}, {6, 6}, {7, 6}});
        // Builds a new `Lesson` from the battle, because the present one is a temporary that is
        // gone by the time the delay is over.
        battle_.settleAfter(kAfterTheMove, [&battle = battle_] { Lesson(battle).letMove(kFirstUnit, kMarchBonus); });
    }

    void openTownExit() {
        block({kOutskirts});
        HexField* exit = battle_.MapData.find(kTownExit);
        if (exit == nullptr) return;
        setTerrain(battle_, *exit, kRoad);
        // Written after `setTerrain`, so that this cost stands whatever the change of terrain
        // sets.
        exit->moveCost = kRoadCost;
    }

    Battle& battle_;
    TutorialState& state_;
};

}  // namespace

Outcome runStep(Battle& battle, int step) {
    return Lesson(battle).step(step);
}

Outcome runMapStep(Battle& battle, int step) {
    return Lesson(battle).mapStep(step);
}

void meetStep(Battle& battle, int step) {
    // Step 12 detaches the button, 17 attaches it again, and any other step leaves it as it is.
    if (step == kFirstTourStep || step == kLastTourStep)
        battle.mission.tutorial.endTurnDetached = step == kFirstTourStep;
}

InfoExtras tutorOption() {
    return {.backgroundShadow = true, .picture = PanelPicture{.frame = 51, .pictureSheet = true, .pictureBoarder = 10}};
}

InfoExtras optionAfter(int step) {
    if (step != kHandOverStep) return tutorOption();
    return {.backgroundShadow = true,
            .picture = PanelPicture{.image = "assets/tutorial/facilities.png", .width = 50, .height = 120},
            .infoPicInside = true};
}

}  // namespace tarkon::tutorial
