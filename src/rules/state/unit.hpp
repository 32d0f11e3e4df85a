#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "rules/state/general.hpp"
#include "rules/state/ids.hpp"
#include "rules/state/order.hpp"
#include "rules/state/unit_spec.hpp"

namespace tarkon {

enum class UnitState { alive, dead, target_reached };
constexpr auto wordsOf(UnitState) {
    return words("alive", "dead", "target_reached");
}

/// The values are those of the files and the frames of the morale bar.
enum class Moral { normal = 1, high = 2, flanked = 3, surrounded = 4 };

struct UnitStatus {
    UnitState state = UnitState::alive;
    Moral moral = Moral::normal;

    bool operator==(const UnitStatus&) const = default;
};

/// Whether the scenario lets a unit be seen and see. Files write true, false and "hidden".
enum class Alpha {
    shown,
    blind,   ///< Fades in when placed, but lends no sight.
    hidden,  ///< Put away by an event: unseen, lends no sight, and is skipped by the next-unit button.
};

/// What a convoy delivers.
struct Load {
    Currency typ = Currency::supply;
    int amount = 0;

    bool operator==(const Load&) const = default;
};

/// What entering a cell of a path sets off.
struct StepFlags {
    bool embark = false;          ///< The unit boards a carrier here, or lands.
    bool convoy = false;          ///< A convoy delivers here.
    bool transportPlane = false;  ///< The way goes on by plane.
    bool transportShip = false;   ///< The way goes on by ship.

    bool operator==(const StepFlags&) const = default;
};

/// The skills of a general that stay on his unit as `marks`.
inline constexpr std::array kMarkedSkills = {Skill::movement,       Skill::gunner,        Skill::leader,
                                             Skill::greatGeneral,   Skill::teacher,       Skill::professor,
                                             Skill::slyDog,         Skill::dogfight,      Skill::versatile,
                                             Skill::tacticalGenius, Skill::tankCommander, Skill::infanteryCommander,
                                             Skill::shipCommander,  Skill::airCommander,  Skill::buildingCommander};

/// One unit of a scenario or a battle. A scenario gives the first group of fields; placing the unit derives the rest.
/// A unit that has died or arrived keeps its record, without a cell.
struct UnitRecord : Abilities {
    UnitId unitId = 0;         ///< Its key in `unitData`.
    std::optional<Cell> cell;  ///< "localX" and "localY" in files.
    ArtId artId = 0;           ///< Its own type.
    ArtId transport = 0;       ///< The type it moves and fights as: its own, or a carrier.
    NationId owner = 0;
    GeneralId general = 0;
    int honor = 1;        ///< Its level.
    bool attack = false;  ///< May still attack this round.
    bool move = false;    ///< May still move this round.
    UnitStatus status;
    UnitOrder order;
    int upgrade = 0;                            ///< Model steps still to be applied when it is placed.
    double startHp = 1;                         ///< Share of its full hit points at the start.
    std::optional<double> startFuel;            ///< Share of a full tank at the start.
    std::optional<std::array<int, 2>> randomX;  ///< Bounds of a draw that shifts its start column.
    std::optional<std::array<int, 2>> randomY;
    std::vector<NationId> showPlayerNation;  ///< It is left out when one of these nations is played.
    bool target = false;                     ///< A mission target.
    bool important = false;                  ///< Weighs like a target with the computer.
    bool immobile = false;
    bool doNotConquer = false;
    std::string special;  ///< "convoy" for a unit that delivers its `load`.
    std::optional<Load> load;
    std::string text;            ///< A label under it.
    std::optional<Facing> side;  ///< Left: it faces left whoever owns it.
    bool notShowGeneral = false;
    Alpha alpha = Alpha::shown;
    bool reveal = false;         ///< The player sees its surroundings.
    std::optional<int> showFOW;  ///< It shares its sight with the player until this turn.

    // Health, experience and morale.
    int hp = 0;
    int hpOld = 0;  ///< Its full hit points.
    int exp = 0;
    int moralCounter = 0;                     ///< Rounds left of the morale that an event imposed.
    std::optional<Moral> moralCounterStatus;  ///< That morale.

    // Movement and sight.
    Fuel fuel;
    bool fuelFull = false;               ///< It started carried, with a full tank.
    double movePoints = 0;               ///< Extra points per round, from a general or an event.
    double availableMovementPoints = 0;  ///< Left this round.
    std::optional<int> scoutMove;        ///< Points of its second move.
    int secondMove = 0;                  ///< Those still open this round.
    bool scoutMoveDone = false;
    bool transportBlock = false;       ///< It boarded or left a carrier this round.
    int visibilityRange = 0;           ///< As shown to the player; the fog takes the carrier's.
    bool isInvisible = false;          ///< Hidden from the player now, by nature or by the fog.
    bool shown = true;                 ///< Its figure is drawn, and can be tapped.
    std::optional<StepFlags> arrival;  ///< While it is still walking to its cell: what awaits it there.

    // From its general.
    std::set<Skill> marks;  ///< Skills that are listed as the unit's own; files write each as a flag.
    double additionalExp = 1;
    int evade = 0;  ///< Chance to halve a hit, per cent.
    int regeneration = 0;
    int supporter = 0;  ///< Supply per round.
    int industry = 0;   ///< Material per round.
    int economist = 0;  ///< Gold per round.
    bool autarkic = false;
    std::optional<ArtId> preferedUnitTyp;
    bool universalTankCommander = false;
    bool addAttackRadius = false;

    // What it is granted once in its life.
    bool hpDone = false;  ///< Also tells that it has been placed before.
    bool generalDone = false;
    bool generalSet = false;
    bool generalPromote = false;
    bool preferedUnitDone = false;

    [[nodiscard]] bool alive() const { return status.state == UnitState::alive; }
    [[nodiscard]] bool carried() const { return unit_type::isCarrier(transport); }
    [[nodiscard]] bool isConvoy() const { return special == "convoy"; }

    bool operator==(const UnitRecord&) const = default;
};

using UnitData = std::map<UnitId, UnitRecord>;

void describe(json::Node& node, Moral& moral);
void describe(json::Node& node, Alpha& alpha);
void describe(json::Node& node, UnitStatus& status);
void describe(json::Node& node, Load& load);
void describe(json::Node& node, StepFlags& flags);
void describe(json::Node& node, UnitRecord& unit);

}  // namespace tarkon
