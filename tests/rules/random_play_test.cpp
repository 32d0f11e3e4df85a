/*
 * Throws thousands of random commands at a mixed battle and checks after each that the state still
 * holds together. RandomPlay::step() picks a command, compares the state with a copy if it was
 * refused, moves the clock on a little, and now and then starts a new round or sends the battle
 * through its saved form. Battle and dice are both seeded from the test parameter, so a failing
 * seed can be played again. finish() has to come last, since only a drained clock shows whether
 * each callback ran exactly once.
 */
#include <gtest/gtest.h>

#include "base/json.hpp"
#include "rules/battle/commands.hpp"
#include "rules/battle/generals.hpp"
#include "rules/battle/recruiting.hpp"
#include "rules/battle/rest.hpp"
#include "rules/battle/unit_cycle.hpp"
#include "rules/units/combat.hpp"
#include "rules/units/movement.hpp"
#include "rules/units/options.hpp"
#include "rules/units/placement.hpp"
#include "scenario/record_check.hpp"
#include "support/battle_fixture.hpp"

namespace tarkon::test {
namespace {

constexpr int kBattles = 10;
constexpr int kCommandsPerBattle = 10'000;

/// Land, sea and air, with rivers, rails, hidden units and something to buy everywhere.
Skirmish mixedBattle(int seed) {
    Skirmish skirmish({"c = = . f r . . = = c", ". . = = = B = = = h .", "# # # . . r f . M . .",
                       ". . f . . r . . . . .", "p . . . p ~ ~ . p . p", "~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~",
                       "~ ~ ~ ~ . . p ~ ~ ~ ~"});
    // Seeds 1 to 10 taken modulo 5 play each speed from 0 to 4 twice.
    skirmish.setup = {.settings = {.playerSpeed = seed % 5, .year = 1940}, .random = Random(seed)};
    skirmish.record.config.scenarioResearch = true;
    skirmish.record.config.mapMaxAmountGeneral = 2;
    skirmish.ownFrom(kEnemy, 7);
    for (const NationId side : {kPlayer, kEnemy}) {
        // Mirrors the enemy's side on the 11 columns: column 1 becomes 11 and column 4 becomes 8.
        const auto at = [side](int x, int y) { return Cell{side == kPlayer ? x : 12 - x, y}; };
        skirmish.build(4, side, at(1, 1));
        skirmish.build(11, side, at(1, 2)).hp = 5;
        skirmish.build(18, side, at(2, 4));
        skirmish.build(22, side, at(1, 5));
        const std::pair<ArtId, Cell> army[] = {{kInfantry, at(2, 4)},
                                               {kLightTank, at(3, 1)},
                                               {kArmouredCar, at(4, 2)},
                                               {kHowitzer, at(2, 2)},
                                               {6, at(1, 2)},
                                               {7, at(4, 4)},
                                               {kFighter, at(4, 1)},
                                               {kBomber, at(3, 4)},
                                               {kDestroyer, at(2, 6)},
                                               {unit_type::kSubmarine, at(4, 6)}};
        for (const auto& [artId, cell] : army) skirmish.add(artId, side, cell);
    }
    skirmish.add(kArmouredTrain, kPlayer, {1, 3});
    skirmish.add(50, kEnemy, {7, 2});
    skirmish.add(kInfantry, kAlly, {5, 3});
    skirmish.add(kInfantry, kNeutral, {5, 7});
    // Unit 2 is the player's light tank, the second of the army that is added first.
    skirmish.lead(skirmish.record.unitData.at(2)).skills = {{{Skill::scoutMove, 5}, {Skill::invisible, 1}}};
    return skirmish;
}

// Owns the battle, the dice and one counter per callback handed out. Those callbacks keep a
// pointer to this object, so it must stay in place until finish() has drained the clock.
class RandomPlay {
public:
    explicit RandomPlay(int seed) : skirmish_(mixedBattle(seed)), dice_(seed) { skirmish_.start(); }

    void step() {
        // Copies, not references: a refused command must leave units, map and nations exactly as
        // they were, and there would be nothing to compare with otherwise.
        const UnitData units = battle().unitData;
        const Grid map = battle().MapData;
        const auto nations = battle().data.nations;
        if (command()) {
            ++accepted;
        } else {
            ASSERT_TRUE(units == battle().unitData && map == battle().MapData && nations == battle().data.nations);
        }
        // Often too short for everything to finish, so the next command can arrive while an
        // earlier one is still under way.
        battle().clock.advance(dice_.between(0, 900));
        checkInvariants();
        if (dice_.between(1, 40) == 1) newRound();
        if (dice_.between(1, 200) == 1) reload();
        skirmish_.cues.clear();
    }

    void finish() {
        battle().clock.drain();
        for (const int count : reports_) ASSERT_EQ(count, 1);
        ASSERT_EQ(battle().unsettled, 0);
    }

    int accepted = 0;

private:
    Battle& battle() { return *skirmish_.battle; }

    template <class List>
    const auto& oneOf(const List& list) {
        // The list must not be empty, because the upper bound would be -1; callers check that
        // first or pass a list with at least one entry.
        return list[static_cast<std::size_t>(dice_.between(0, static_cast<int>(list.size()) - 1))];
    }

    // The map has columns 1 to 11 and rows 1 to 7, so this also gives cells beyond each edge.
    Cell anyCell() { return {dice_.between(-1, 13), dice_.between(-1, 9)}; }

    /// Mostly one of the options, and now and then any cell.
    template <class Options>
    Cell cellFrom(const Options& options) {
        return options.empty() || dice_.between(1, 5) == 1 ? anyCell() : oneOf(options).cell;
    }

    UnitRecord& anyUnit() {
        // The newest unit is in the list even when it has no cell. That keeps the list from being
        // empty and lets commands reach a fallen unit.
        std::vector<UnitId> ids = {battle().unitData.rbegin()->first};
        for (const auto& [id, unit] : battle().unitData) {
            if (unit.cell) ids.push_back(id);
        }
        return skirmish_.unit(oneOf(ids));
    }

    CallBack countReports() {
        reports_.push_back(0);
        // Captures the index rather than a reference, because a later push_back may move the
        // counters in memory.
        return [this, index = reports_.size() - 1](const CallBackResult&) { ++reports_[index]; };
    }

    bool command() {
        UnitRecord& unit = anyUnit();
        // About one id in fifty is drawn freely and may belong to no unit, while the cell still
        // comes from the options of the unit picked above.
        const UnitId id = dice_.between(1, 50) == 1 ? dice_.between(-1, 999) : unit.unitId;
        switch (dice_.between(1, 12)) {
            case 1:
            case 2:
            case 3: return checkedMoveUnit(battle(), id, cellFrom(moveOptions(battle(), unit)));
            case 4: return doAttackUnit(battle(), id, cellFrom(attackOptions(battle(), unit)));
            case 5: return doBombBuilding(battle(), id, cellFrom(attackOptions(battle(), unit)));
            case 6:
                return barkUnit(battle(), id, dice_.between(0, 1) == 0 ? BarkLocation::lorry : BarkLocation::airport);
            // The repair is tried only when refuelling was refused, so false means that both
            // refused and nothing may have changed.
            case 7: return doRefuelUnit(battle(), id, dice_.between(0, 2) * 5) || doRepairBuilding(battle(), id);
            case 8:
                return doUpgradeBuilding(battle(), anyCell()) ||
                       addGeneral(battle(), id, {.originId = id.value() + 9}, 1);
            case 9: return buy();
            default: return unit.owner != kPlayer && !unit.arrival && actAsComputer(unit);
        }
    }

    bool buy() {
        const Cell cell{dice_.between(1, 2), dice_.between(1, 5)};
        const auto list = static_cast<BuildList>(dice_.between(0, 4));
        const auto options = buildOptions(battle(), cell, list);
        // Without options it asks for infantry all the same, to try the purchase that is not on
        // offer.
        return buyUnit(battle(), cell, list, options.empty() ? kInfantry : oneOf(options).artId);
    }

    /// The other nations act through the calls that report back.
    bool actAsComputer(UnitRecord& unit) {
        // Read before the calls below, which may use up move and attack. For a unit that had
        // neither this returns false, and step() then demands that nothing changed.
        const bool could = unit.move || unit.attack;
        if (const auto moves = moveOptions(battle(), unit); !moves.empty()) {
            const Cell target = oneOf(moves).cell;
            moveTroops(battle(), unit, target, previewPath(battle(), unit, target), {.callBack = countReports()});
        } else if (unit.cell) {
            const Cell target{unit.cell->x + (dice_.between(0, 1) == 0 ? -1 : 1), unit.cell->y};
            const UnitRecord* other = battle().unitAt(target);
            if (other != nullptr && !battle().isEnemy(unit.owner, other->owner)) return false;
            attackUnit(battle(), unit, target, {.callBack = countReports()});
        }
        return could;
    }

    /// Rest, some income and a fresh enemy, without the computer opponent or an end to the battle.
    void newRound() {
        battle().clock.drain();
        healUnits(battle());
        battle().nation(kPlayer).stock += {40, 15, 8};
        const ArtId reinforcements[] = {kInfantry, kLightTank, kFighter, 7};
        createNewUnit(battle(), {.artId = reinforcements[dice_.between(0, 3)], .cell = {10, 2}, .owner = kEnemy});
    }

    /// Through the JSON form, as a saved game goes.
    void reload() {
        // Saving waits until the clock is empty and each callback has reported, so no
        // half-finished action goes into the record.
        finish();
        goThroughMoveableUnit(battle());
        const ScenarioRecord saved = recordOf(battle(), SaveKind::turnStart);
        ASSERT_TRUE(checkRecord(saved, skirmish_.catalogue).empty());
        skirmish_.record = json::parse<ScenarioRecord>(json::dump(saved)).value();
        skirmish_.start();
        // Saving the reloaded battle again must give the same text, so a value lost on the way in
        // or out shows up here.
        ASSERT_EQ(json::dump(recordOf(battle(), SaveKind::turnStart), 1), json::dump(saved, 1));
    }

    void checkInvariants() {
        for (const HexField& field : battle().MapData) {
            // Together with the loop over the units this ties both directions: a field names the
            // unit that stands on it, and a unit with a cell is named by that field.
            if (field.unit != 0) {
                ASSERT_EQ(skirmish_.unit(field.unit).cell, field.cell);
            }
        }
        for (const auto& [id, unit] : battle().unitData) {
            ASSERT_GE(unit.fuel.current, 0) << id;
            ASSERT_EQ(unit.cell.has_value(), unit.hp > 0) << id;
            if (!unit.cell) continue;
            const HexField& field = battle().MapData[*unit.cell];
            ASSERT_EQ(field.unit, id);
            ASSERT_FALSE(field.blocked()) << id;
            const UnitKind kind = battle().carrier(unit).unit;
            // Aircraft may be over land or water, and arriving units are let off; the rest must be
            // on water if naval and on land if not.
            if (kind != UnitKind::air && !unit.arrival) {
                ASSERT_EQ(field.terrain->water, kind == UnitKind::naval) << id;
            }
        }
        // Covering an empty price means that no part of the stock has fallen below zero.
        for (const auto& [id, nation] : battle().data.nations) ASSERT_TRUE(nation.stock.covers({})) << id;
    }

    Skirmish skirmish_;
    Random dice_;
    std::vector<int> reports_;
};

class RandomCommands : public testing::TestWithParam<int> {};

TEST_P(RandomCommands, KeepTheBattleSound) {
    RandomPlay play(GetParam());
    // A failed ASSERT leaves only the function it stands in, so HasFailure has to end the loop.
    for (int count = 0; count < kCommandsPerBattle && !HasFailure(); ++count) play.step();
    play.finish();
    // Between 500 and 5000 of the 10,000 commands must be accepted, so that both the accepted and
    // the refused path get real use.
    EXPECT_GT(play.accepted, kCommandsPerBattle / 20);
    EXPECT_LT(play.accepted, kCommandsPerBattle / 2);
}

// The end of the range is not included, hence the + 1 for seeds 1 to 10.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomCommands, testing::Range(1, kBattles + 1));

}  // namespace
}  // namespace tarkon::test
