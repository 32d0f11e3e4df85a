#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "profile/player_basic.hpp"
#include "profile/versus.hpp"
#include "rules/state/general.hpp"

namespace tarkon {

/// The nation whose unit types the player researches and takes into versus battles.
inline constexpr NationId kPlayerNation = 2;

/// The player's profile. Every purchase is a function on this record, which the server runs on its own copy. A screen
/// may run the same function ahead of the answer, and undoes it by putting back a copy.
struct PlayerData {
    PlayerBasic basic;

    /// A player's general is named by his place in this list, from 1.
    std::vector<GeneralRecord> userGeneral;

    VersusSlots versus;
    int slotVersusMax = kVersusSlotsPerGroup;
    int versusScore = 0;
    int versusEnergy = 0;

    // Only the game holds these.
    GeneralSpecs npcGeneral;
    std::optional<std::int64_t> versusTime;  ///< Seconds from the login to the season's restart.
    bool gameReviewMode = false;
    std::string token;
    std::optional<NationId> choosenNation;

    /// Null for a place that holds no general.
    [[nodiscard]] const GeneralRecord* general(int generalId) const;
    [[nodiscard]] GeneralRecord* general(int generalId);

    [[nodiscard]] bool ownsGeneral(GeneralId catalogueId) const;

    bool operator==(const PlayerData&) const = default;
};

}  // namespace tarkon
