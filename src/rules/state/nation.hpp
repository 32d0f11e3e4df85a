#pragma once

#include <array>
#include <optional>
#include <vector>

#include "rules/state/ids.hpp"
#include "rules/state/tables.hpp"

namespace tarkon {

/// How the computer plays a nation. A static one takes no turns.
enum class Personality { passive, normal, aggressive, allIn, hunter, static_ };
constexpr auto wordsOf(Personality) {
    return words("passive", "normal", "aggressive", "allIn", "hunter", "static");
}

/// Who commands a nation.
enum class NationStatus { KI, player };
constexpr auto wordsOf(NationStatus) {
    return words("KI", "player");
}

enum class Alliance { axis, allied };
constexpr auto wordsOf(Alliance) {
    return words("axis", "allied");
}

/// What the computer's recruits of one class start with.
struct BuildLevel {
    int upgrade = 0;  ///< Model steps.
    int honor = 0;

    bool operator==(const BuildLevel&) const = default;
};

/// Factors by which a scenario strengthens or weakens both sides for the nation that is played. Files write a pair.
struct SideFactors {
    double allies = 1;
    double enemies = 1;

    bool operator==(const SideFactors&) const = default;
};

/// What a nation held at the last end of turn.
struct Holdings {
    int land = 0;  ///< Cells that are not open water.
    // Sums of building levels.
    int cityLevel = 0;
    int factoryLevel = 0;
    int airfieldLevel = 0;
    int harborLevel = 0;
    int depotLevel = 0;
    int otherLevel = 0;

    bool operator==(const Holdings&) const = default;
};

enum class BuildTyp { unit, city, factory, depot };
constexpr auto wordsOf(BuildTyp) {
    return words("unit", "city", "factory", "depot");
}

/// One recruitment or upgrade by the computer.
struct BuildEntry {
    int turn = 0;
    BuildTyp typ = BuildTyp::unit;
    ArtId artId = 0;       ///< The type recruited.
    BuildingId level = 0;  ///< The building upgraded.
    Stock stock;           ///< What the nation had left.

    bool operator==(const BuildEntry&) const = default;
};

/// A nation that takes part in a battle.
struct NationState {
    Stock stock;  ///< "gold", "material" and "supply" in files.
    Stock prod;   ///< The income of the last turn: "goldProd" and so on.
    Personality KI = Personality::normal;
    NationStatus status = NationStatus::KI;
    std::vector<NationId> allies;  ///< As a rule with the nation itself.
    std::vector<NationId> enemies;
    Alliance alliance = Alliance::axis;  ///< Its side under conquest colouring, and which way its units face.
    NationId conquer = 0;                ///< Who gets the cells that its units take.
    bool isStatic = false;               ///< "static" in files: it has built its one fixed installation.
    std::optional<Facing> side;          ///< Which way its units face, whatever `playerDirection` says.

    // "soldierUpgrade", "soldierHonor" and so on in files.
    BuildLevel soldier;
    BuildLevel tank;
    BuildLevel air;
    BuildLevel naval;

    // Read on the played nation only, and applied to a start state only.
    std::optional<SideFactors> generalModi;  ///< For generals.
    std::optional<SideFactors> expModi;      ///< For the units' honor.

    // Kept by the battle.
    NationColour colour;
    Holdings holdings;
    std::vector<BuildEntry> lastBuild;

    [[nodiscard]] bool isAlly(NationId other) const { return contains(allies, other); }
    [[nodiscard]] bool isEnemy(NationId other) const { return contains(enemies, other); }

    bool operator==(const NationState&) const = default;
};

void describe(json::Node& node, SideFactors& factors);
void describe(json::Node& node, BuildEntry& entry);
void describe(json::Node& node, NationState& nation);

}  // namespace tarkon
