/*
 * Judges prices and strengths in the catalogue by a simplified duel that has no dice, terrain or
 * movement. A Duellist holds what changes during the fight, strike() applies one blow, and duel()
 * lets the two sides take turns and counts the attacks. The tests then ask how long even fights
 * last and whether a counter wins from either seat, so a change to the units' tables can fail here
 * with no change to the code.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "support/game_catalogue.hpp"

// The catalogue's balance, judged by duels of fresh units on open ground in which every roll is the average one.

namespace tarkon {
namespace {

const UnitSpec& type(ArtId artId) {
    return test::gameCatalogue().unitSpecs.at(artId);
}

double mean(const StatRange& range) {
    return (range.min + range.max) / 2.0;
}

struct Duellist {
    const UnitSpec& type;
    // The members below are initialised in the order in which they are declared: hp starts from
    // fullHp, which needs type, so they can't be reordered freely.
    double fullHp = std::ceil(type.hp * 1.25);
    double hp = fullHp;
    bool hasSalvo = type.torpedoSalvo;

    // Strength falls in steps with hit points: from 80% upwards it is 1, at half floor(2.5) = 2
    // gives 0.8, and below a fifth it stays at 0.6.
    [[nodiscard]] double efficiency() const { return std::min(1.0, 0.6 + 0.1 * std::floor(5 * hp / fullHp)); }

    void strike(Duellist& target) {
        double damage = mean(type.damageAgainst(target.type.unit)) * efficiency();
        // The kind is tested first, so the salvo is spent only on a naval target and is then gone
        // for the rest of the duel.
        if (target.type.unit == UnitKind::naval && std::exchange(hasSalvo, false)) damage *= 2.5;
        if (target.type.origin == unit_type::kSubmarine) damage *= type.depthCharge.value_or(1);
        if (type.unit == UnitKind::building && target.type.buildingFighter) damage *= 0.6;
        if (type.fightsClose() && target.type.closeWeakness) damage *= 1.5;
        const double plating = target.type.tank && type.unit == UnitKind::soldier ? 2 : 0;
        // Defence comes off after all factors. A close fighter of kind soldier with 10 damage
        // against a tank with closeWeakness and a mean defence of 2 deals 10 × 1.5 - (2 + 2) = 11.
        // Piercing skips defence and plating alike.
        if (!type.armorPierce) damage -= mean(target.type.defend) + plating;
        target.hp = std::max(0.0, target.hp - std::max(0.0, damage));
    }
};

bool mayAttack(const UnitSpec& attacker, const UnitSpec& target) {
    // Aircraft need airAttack and land targets groundAttack, but for a naval target only the
    // damage below counts.
    const bool isAllowed =
        target.unit == UnitKind::air ? attacker.airAttack : target.unit == UnitKind::naval || attacker.groundAttack;
    return isAllowed && attacker.damageAgainst(target.unit).max > 0;
}

struct Outcome {
    int attacks = 0;
    bool firstWins = false;
};

/// The two attack in turn from their longest range, `first` beginning, until one is destroyed.
Outcome duel(const UnitSpec& first, const UnitSpec& second) {
    std::array sides = {Duellist{first}, Duellist{second}};
    int attacks = 0;
    // The limit of 40 ends duels that nobody can win. A side that may not attack still uses up its
    // turn, without adding to attacks.
    for (std::size_t turn = 0; turn < 40 && sides[0].hp > 0 && sides[1].hp > 0; ++turn) {
        Duellist& attacker = sides[turn % 2];
        Duellist& defender = sides[1 - turn % 2];
        if (!mayAttack(attacker.type, defender.type)) continue;
        ++attacks;
        attacker.strike(defender);
        // The blow is struck from the attacker's last listed radius, so the defender answers only
        // if that distance is among its own.
        const bool isInReach = contains(defender.type.attackRadius, attacker.type.attackRadius.back());
        if (isInReach && !attacker.type.firstStrike) defender.strike(attacker);
    }
    // Winning means surviving and having destroyed the other, so a stalemate and a double loss
    // both count as not won.
    return {attacks, sides[0].hp > 0 && sides[1].hp <= 0};
}

/// Material is about twice as scarce as gold.
int worth(const UnitSpec& spec) {
    // For example, 50 gold, 10 material and 5 supply are worth 50 + 20 + 5 = 75.
    return spec.ressources.gold + 2 * spec.ressources.material + spec.ressources.supply;
}

TEST(Balance, AnEvenFightTakesThreeToFiveAttacks) {
    for (const auto& [artId, spec] : test::gameCatalogue().unitSpecs) {
        const bool canMeetItsLike = spec.movePoints > 0 && mayAttack(spec, spec);
        if (!canMeetItsLike) continue;
        const int attacks = duel(spec, spec).attacks;
        EXPECT_TRUE(attacks >= 3 && attacks <= 5) << artId << " takes " << attacks;
    }
}

TEST(Balance, EveryClassHasACounterThatWinsWhoeverBegins) {
    struct Case {
        const char* name;
        ArtId victim;
        ArtId counter;
    };
    const Case cases[] = {
        {"assault infantry, armoured car", 2, 10}, {"armoured infantry, light tank", 5, 12},
        {"tankette, anti-tank gun", 11, 30},       {"light tank, tank destroyer", 12, 17},
        {"heavy tank, dive bomber", 16, 20},       {"anti-tank gun, assault infantry", 30, 2},
        {"field artillery, tankette", 28, 11},     {"anti-aircraft gun, infantry", 26, 1},
        {"fighter, anti-aircraft gun", 19, 26},    {"dive bomber, fighter", 20, 19},
        {"medium bomber, heavy fighter", 24, 23},  {"destroyer, dive bomber", 39, 20},
        {"light cruiser, heavy cruiser", 40, 41},  {"heavy cruiser, medium bomber", 41, 24},
        {"battleship, heavy bomber", 42, 22},      {"bunker, pioneers", 55, 6},
        {"armoured train, dive bomber", 57, 20},
    };
    for (const auto& [name, victim, counter] : cases) {
        // The counter has to win when it begins and must not lose when the victim does, where a
        // stalemate is enough. It may also cost at most half as much again as its victim.
        EXPECT_TRUE(duel(type(counter), type(victim)).firstWins) << name;
        EXPECT_FALSE(duel(type(victim), type(counter)).firstWins) << name;
        EXPECT_LE(worth(type(counter)), 1.5 * worth(type(victim))) << name;
    }
}

TEST(Balance, BetweenSubmarineAndDestroyerTheFirstBlowDecides) {
    const UnitSpec& submarine = type(unit_type::kSubmarine);
    const UnitSpec& destroyer = type(39);
    // The same pair in both orders, and the side that begins wins each time; strengthening either
    // one can tip both lines.
    EXPECT_TRUE(duel(destroyer, submarine).firstWins);
    EXPECT_TRUE(duel(submarine, destroyer).firstWins);
    EXPECT_GT(destroyer.sonarRange, submarine.attackRadius.back()) << "the hunter can find it in time";
}

}  // namespace
}  // namespace tarkon
