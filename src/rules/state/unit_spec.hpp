#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "rules/state/ids.hpp"

namespace tarkon {

/// Types that the rules know by their id.
namespace unit_type {
constexpr ArtId kPioneer = 6;  ///< Has later models: compare it with a type's `origin`.
constexpr ArtId kLorry = 8;
constexpr ArtId kPlane = 21;
constexpr ArtId kShip = 43;
constexpr ArtId kSubmarine = 45;
constexpr ArtId kFirstSpecial = 1000;  ///< From here to `kFirstUnique`, types that are never researched.
constexpr ArtId kPontoonBridge = 1000;
constexpr ArtId kMaterialPickUp = 2000;
constexpr ArtId kSupplyPickUp = 2001;
constexpr ArtId kBuildingTarget = 2003;  ///< What a building defends as while it is bombed.
constexpr ArtId kFirstUnique = 5000;     ///< From here on, one unit of a type per battle.
constexpr ArtId kFirstUnlocked = 6000;   ///< From here on, no building level and no own research is needed.

constexpr bool isCarrier(ArtId artId) {
    return artId == kLorry || artId == kPlane || artId == kShip;
}
}  // namespace unit_type

/// The id of the model `steps` on along its chain, or back where `steps` is negative: the models of a chain that
/// step on from year to year hold ids that follow on.
constexpr ArtId chainModel(ArtId artId, int steps) {
    return artId.value() + steps;
}

/// Chooses how a unit moves and which damage row is used against it.
enum class UnitKind { soldier, tank, naval, air, building, train };
constexpr auto wordsOf(UnitKind) {
    return words("soldier", "tank", "naval", "air", "building", "train");
}

/// Soldiers and tanks: what walks, boards carriers and takes land.
constexpr bool isLandKind(UnitKind kind) {
    return kind == UnitKind::soldier || kind == UnitKind::tank;
}

/// How a type fights. The computer never attacks with one that does neither.
enum class AttackRange { none, close, range };
constexpr auto wordsOf(AttackRange) {
    return words("none", "close", "range");
}

/// Both ends are included. A damage range whose `max` is 0 cannot hurt that kind of target.
struct StatRange {
    int min = 0;
    int max = 0;

    bool operator==(const StatRange&) const = default;
};

struct Fuel {
    int store = 0;    ///< Size of the tank.
    int current = 0;  ///< What is in it.
    int cost = 0;     ///< Of one move order, however far.
    int idle = 0;     ///< Burnt per round while flying.

    bool operator==(const Fuel&) const = default;
};

struct TransportOptions {
    bool lorry = false;
    bool plane = false;
    bool ship = false;

    bool operator==(const TransportOptions&) const = default;
};

/// Names in the sound table; empty for none.
struct UnitSounds {
    std::string attack;
    std::string move;
    std::string voice;

    bool operator==(const UnitSounds&) const = default;
};

/// What a type can do. A unit takes these from the type it moves as; its general may add to them.
struct Abilities {
    bool airAttack = false;        ///< May attack aircraft.
    bool airDefence = false;       ///< Defends against aircraft, which the computer's pilots heed.
    bool airProtect = false;       ///< Escorts neighbouring aircraft.
    bool airProtected = false;     ///< May be escorted.
    bool armorPierce = false;      ///< Ignores the target's armour.
    bool bombBuilding = false;     ///< May bomb buildings.
    bool buildingFighter = false;  ///< Takes less damage from installations.
    bool crossMountain = false;    ///< Climbs mountains; these and hills cost 2 less.
    bool crossRiver = false;       ///< Enters rivers without a bridge.
    bool defenceFire = false;      ///< Fires at a close attacker of a neighbour.
    bool durable = false;          ///< Built to last: more armour.
    bool firstStrike = false;      ///< Is not struck back.
    bool flying = false;           ///< Burns `fuel.idle` every round.
    bool geography = false;        ///< Every step costs 1 less.
    bool groundAttack = true;      ///< May attack soldiers, tanks and trains.
    bool invisible = false;        ///< Hides by nature. On a unit: is doing so now.
    bool massProduction = false;   ///< Built cheaply.
    bool radar = false;            ///< Uncovers hidden units within `radarRange`.
    bool ranger = false;           ///< Forests cost 2 less.
    bool repeatAttack = false;     ///< May attack again after destroying its target.
    bool selfDestroy = false;      ///< Is used up by a strike that does damage.
    bool showRadarEffect = false;  ///< Shows a pulsing ring.
    bool sneak = false;            ///< Draws no defence fire.
    bool sonar = false;            ///< Uncovers hidden units within `sonarRange`.
    bool steadfast = false;        ///< Keeps its morale when flanked.
    bool tank = false;             ///< Armoured: 2 more defence against soldiers.
    bool torpedoSalvo = false;     ///< The first hit on a ship does 2.5 times the damage.
    bool train = false;            ///< Bound to rails.
    int critical = 0;              ///< Chance of a critical hit, per cent.
    int hide = 0;                  ///< Hides again when no enemy stands within this many rings; 0 never.
    int radarRange = 0;
    int sonarRange = 0;
    std::optional<double> depthCharge;  ///< Damage factor against submarines.
    std::optional<int> eliteTyp;        ///< Frame of the elite badge.
    std::vector<int> attackRadius;      ///< The ring distances at which it strikes, ascending.

    bool operator==(const Abilities&) const = default;
};

/// A unit type of the catalogue.
struct UnitSpec : Abilities {
    ArtId artId = 0;
    UnitKind unit = UnitKind::soldier;
    std::string typ;  ///< Sub-type, such as "artillery", "airfighter", "submarine" or "barrier".

    // Its model chain.
    ArtId origin = 0;              ///< The first model; its own id for that one.
    std::optional<ArtId> replace;  ///< The next model.
    int upgradeLevel = 0;          ///< Steps from the origin.
    double year = 0;               ///< When it appears, as year + month / 100.

    // Research and production.
    std::optional<ArtId> available;   ///< Another type whose research unlocks this one too.
    bool research = false;            ///< Needs no research.
    std::vector<ArtId> science;       ///< To be researched before this one.
    bool researchBlock = false;       ///< Has no path on the research screen.
    double upgrade = 0;               ///< Price level of its research.
    bool basic = false;               ///< Offered in the build lists.
    bool elite = false;               ///< Offered only once researched.
    std::optional<BuildingId> level;  ///< The building id needed to build it; 0 for installations.
    std::set<NationId> alliance;      ///< Who may build it.
    bool production = false;          ///< A pick-up that factories make.
    Stock ressources;                 ///< Its price; files call the supply in it "fuel".

    // Combat.
    int hp = 0;
    StatRange defend;
    StatRange damageSoldier;
    StatRange damageTank;
    StatRange damageAir;
    StatRange damageNaval;
    StatRange damageBuilding;
    AttackRange attackRange = AttackRange::none;
    bool closeWeakness = false;         ///< Suffers in close combat.
    std::vector<std::string> strength;  ///< Terrain tiles on which it strikes harder.
    std::vector<std::string> weakness;  ///< Terrain tiles on which it strikes weaker.
    std::optional<int> tonnage;         ///< Counted when it is sunk; read on the origin.

    // Movement and sight.
    double movePoints = 0;
    std::optional<int> scoutMove;  ///< Movement points of a second move.
    std::vector<int> range;        ///< The rings in which the computer looks for move targets.
    std::optional<int> visibilityRange;
    Fuel fuel;
    TransportOptions transportOptions;
    bool vehicle = false;  ///< Slowed by events that slow vehicles.

    // Presentation.
    bool notGeneral = false;                      ///< Takes no general.
    bool ignoreHud = false;                       ///< Drawn without flag and bars.
    bool showInfo = false;                        ///< Introduced the first time the player inspects one.
    bool showShortName = false;                   ///< Named without its year.
    std::map<std::string, int, std::less<>> pic;  ///< Frame by picture family: "axis", "allied", "poland" and so on.
    UnitSounds sound;

    /// Its damage against a kind of target; trains count as tanks.
    [[nodiscard]] const StatRange& damageAgainst(UnitKind target) const;
    [[nodiscard]] bool fightsClose() const { return attackRange == AttackRange::close; }
    [[nodiscard]] bool isBarrier() const { return typ == "barrier"; }

    bool operator==(const UnitSpec&) const = default;
};

using UnitSpecs = std::map<ArtId, UnitSpec>;

void describe(json::Node& node, StatRange& range);
void describe(json::Node& node, Fuel& fuel);
void describe(json::Node& node, TransportOptions& options);
void describe(json::Node& node, UnitSounds& sounds);
void describe(json::Node& node, UnitSpec& spec);

/// Adds the abilities as members of the record being described.
void describeAbilities(json::Node& node, Abilities& abilities);

}  // namespace tarkon
