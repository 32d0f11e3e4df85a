/*
 * Plays a turn by passing a fresh staff through planning, fighting and moving, while the bot
 * itself keeps what must last from turn to turn: intelligence, routes, assignments and a measure
 * of progress. The assignments go back in at the next turn, which is what makes units loyal to
 * their goals.
 */
#include "sim/bot/bot.hpp"

#include <algorithm>

#include "rules/mission/objectives.hpp"
#include "sim/bot/assignment.hpp"
#include "sim/bot/goals.hpp"
#include "sim/bot/logistics.hpp"
#include "sim/bot/march.hpp"
#include "sim/bot/strikes.hpp"

namespace tarkon::sim::bot {
namespace {

constexpr double kUrgencyOfAnIdleTurn = 0.3;
constexpr double kUrgencyAtTheEnd = 1.5;
constexpr double kHighestUrgency = 4;
constexpr double kTurnsOfProgress = 0.3;

}  // namespace

void Bot::playTurn(Battle& battle) {
    intelligence_.beginTurn(battle);
    routes_.beginTurn(battle.MapData);
    Staff staff{battle, *hands_, intelligence_, routes_, Briefing(battle)};

    staff.goals = listGoals(staff);
    recruit(staff, Sites::deployment);
    assignGenerals(staff, generals_);
    refuel(staff);
    assignGoals(staff, assignments_);
    // Has to come before the urgency, which reads the idleTurns_ that are counted here.
    noteProgress(staff);
    staff.urgency = urgencyOf(staff);

    relieveGarrisons(staff);
    fight(staff);
    advance(staff);
    fight(staff);

    refuel(staff);
    recruit(staff, Sites::all);
    invest(staff);
    assignments_ = std::move(staff.assignments);
}

void Bot::noteProgress(const Staff& staff) {
    double distanceLeft = 0;
    for (const auto& [id, assignment] : staff.assignments) distanceLeft += assignment.turns;
    distanceLeft /= static_cast<double>(std::max<std::size_t>(1, staff.assignments.size()));
    int experience = 0;
    for (const UnitRecord* unit : staff.army()) experience += unit->exp;

    // A mean that falls from 3.0 to 2.8 turns is no progress yet. Any change in the sum of
    // experience is, even a fall. One good turn takes back one idle turn and does not clear them
    // all.
    const bool gotOn = distanceLeft < distanceLeft_ - kTurnsOfProgress || experience != experience_;
    idleTurns_ = gotOn ? std::max(0, idleTurns_ - 1) : idleTurns_ + 1;
    distanceLeft_ = distanceLeft;
    experience_ = experience;
}

/// It grows as the time runs out, and while the army stands about. One that only has to hold out is in no hurry.
double Bot::urgencyOf(const Staff& staff) const {
    if (!staff.briefing.callsForAction()) return 1;
    const double timeUsed = 1 - static_cast<double>(staff.briefing.turnsLeft) / lastTurn(staff.battle);
    // Half the time used and two idle turns give 1 + 1.5 * 0.25 + 0.3 * 2 = 1.975.
    return std::min(kHighestUrgency, 1 + kUrgencyAtTheEnd * timeUsed * timeUsed + kUrgencyOfAnIdleTurn * idleTurns_);
}

}  // namespace tarkon::sim::bot
