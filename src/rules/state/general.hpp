#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "rules/state/ids.hpp"

namespace tarkon {

/// The family of unit pictures of a nation, and so the side whose generals may lead its units.
enum class UnitAssets { axis, allied, allied_france, usa, russia };
constexpr auto wordsOf(UnitAssets) {
    return words("axis", "allied", "allied_france", "usa", "russia");
}

enum class GeneralArt {
    grandGeneral,
    infantryGeneral,
    tankGeneral,
    cavalryGeneral,
    artilleryGeneral,
    fortressGeneral,
    aviatorGeneral,
    bomberGeneral,
    fleetAdmiral,
    submarineAdmiral,
};
constexpr auto wordsOf(GeneralArt) {
    return words("grandGeneral", "infantryGeneral", "tankGeneral", "cavalryGeneral", "artilleryGeneral",
                 "fortressGeneral", "aviatorGeneral", "bomberGeneral", "fleetAdmiral", "submarineAdmiral");
}

enum class Skill {
    defenceFire,
    crossMountain,
    buildingFighter,
    crossRiver,
    steadfast,
    leader,
    greatGeneral,
    ranger,
    doctor,
    teacher,
    professor,
    preferedUnitTyp,
    tacticalGenius,
    industry,
    economist,
    supporter,
    infanteryCommander,
    tankCommander,
    airCommander,
    shipCommander,
    buildingCommander,
    attackRadius,
    geography,
    sneak,
    invisible,
    firstStrike,
    movement,
    autarkic,
    slyDog,
    durable,
    repeatAttack,
    armorPierce,
    gunner,
    dogfight,
    universalTankCommander,
    versatile,
    scoutMove,
    observation,
    torpedoSalvo,
};
constexpr auto wordsOf(Skill) {
    return words("defenceFire", "crossMountain", "buildingFighter", "crossRiver", "steadfast", "leader", "greatGeneral",
                 "ranger", "doctor", "teacher", "professor", "preferedUnitTyp", "tacticalGenius", "industry",
                 "economist", "supporter", "infanteryCommander", "tankCommander", "airCommander", "shipCommander",
                 "buildingCommander", "attackRadius", "geography", "sneak", "invisible", "firstStrike", "movement",
                 "autarkic", "slyDog", "durable", "repeatAttack", "armorPierce", "gunner", "dogfight",
                 "universalTankCommander", "versatile", "scoutMove", "observation", "torpedoSalvo");
}

/// A general's skills. Most are flags, with the value 1; `preferedUnitTyp` holds a type id and `scoutMove` points.
struct Skills {
    std::map<Skill, int> values;

    [[nodiscard]] int value(Skill skill) const {
        const auto found = values.find(skill);
        return found == values.end() ? 0 : found->second;
    }
    [[nodiscard]] bool has(Skill skill) const { return value(skill) != 0; }
    [[nodiscard]] int count() const { return static_cast<int>(values.size()); }
    void add(Skill skill, int amount = 1) { values[skill] = amount; }

    /// The unit type that `preferedUnitTyp` names; 0 is none.
    [[nodiscard]] ArtId preferedType() const { return value(Skill::preferedUnitTyp); }
    void addPreferedType(ArtId artId) { add(Skill::preferedUnitTyp, artId.value()); }

    bool operator==(const Skills&) const = default;
};

/// A change of strength, in editions, that is applied once when the battle starts. Files write a plain number where
/// there is no `owner`.
struct GeneralUpgrade {
    double value = 0;
    double valueOwner = 0;  ///< Applied in place of `value` when `owner` is the played nation.
    std::optional<NationId> owner;

    bool operator==(const GeneralUpgrade&) const = default;
};

constexpr int kGeneralAmount = 150;  ///< Portraits in the sheet.
constexpr int kHighestAttribute = 240;
constexpr int kLastEdition = 3;

/// A general of the catalogue, of a player or of a battle.
struct GeneralRecord {
    GeneralId id = 0;        ///< The catalogue entry it came from.
    GeneralId originId = 0;  ///< The person: only one record of each may stand on a map.
    int edition = 1;         ///< Graduation stage.
    NationId country = 2;    ///< The nation whose flag it wears.
    UnitAssets nation = UnitAssets::axis;
    std::string name;
    std::string birth;
    std::string town;
    int cost = 0;
    bool available = false;  ///< Offered for hire.
    double tier = 1;         ///< Price class.
    int pic = 1;             ///< Frame of the portrait, and the id of the person's base entry.
    int exp = 0;
    int level = 1;

    int soldier = 0;
    int tank = 0;
    int air = 0;
    int naval = 0;
    int building = 0;
    int movement = 0;
    int defend = 0;

    std::set<GeneralArt> generalArt;
    Skills skills;
    GeneralUpgrade upgrade;
    int maxLevelUp = 0;       ///< Level-ups bought so far.
    int maxTraining = 0;      ///< Trainings bought so far.
    int playerGeneralId = 0;  ///< In a battle: its place among the player's generals, from 1; 0 if it is none of them.
    int hp = 0;               ///< What it lent its unit.
    int oldHp = 0;            ///< What it lent before its last promotion in battle.

    bool operator==(const GeneralRecord&) const = default;
};

/// The seven attributes, in the order in which cards list them.
inline constexpr std::array kGeneralAttributes = {
    &GeneralRecord::soldier,  &GeneralRecord::tank,     &GeneralRecord::air,   &GeneralRecord::naval,
    &GeneralRecord::building, &GeneralRecord::movement, &GeneralRecord::defend};

using GeneralSpecs = std::map<GeneralId, GeneralRecord>;

void describe(json::Node& node, Skills& skills);
void describe(json::Node& node, GeneralUpgrade& upgrade);
void describe(json::Node& node, GeneralRecord& general);

}  // namespace tarkon
