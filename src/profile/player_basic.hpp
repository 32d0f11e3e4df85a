#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/json_fwd.hpp"
#include "base/result.hpp"
#include "base/text_table.hpp"
#include "base/words.hpp"
#include "rules/state/battle_settings.hpp"
#include "rules/state/ids.hpp"
#include "rules/units/price.hpp"

namespace tarkon {

/// Whether `activeMap` names a scenario's start state or a save slot.
enum class LoadState { data, save };
constexpr auto wordsOf(LoadState) {
    return words("data", "save");
}

inline constexpr int kLoudestVolume = 5;

inline constexpr std::string_view kNotEnoughFunds = "Not enough funds";

/// Dates are the year plus the month divided by 100.
inline constexpr double kFirstYear = 1939.05;

/// The part of the basic record that buys nothing. The server stores it as the device sends it.
struct PlayerSettings {
    int music = 3;  ///< 0 to kLoudestVolume, like `sound`
    int sound = 3;
    int playerSpeed = 1;  ///< 0 to kInstantSpeed, like `globalSpeed`
    int globalSpeed = 1;
    bool coordinates = false;
    bool grid = false;
    bool showInfoText = true;
    std::optional<Language> language;

    /// The origins of the unit types whose first-sight preview has been shown.
    std::set<ArtId> infoData;

    /// A map key, or a save slot's number as text; empty when nothing has been played.
    std::string activeMap;
    std::optional<LoadState> loadState;
    std::optional<NationId> choosenNation;

    /// Rewarded results left until the rating prompt.
    int showRate = 5;
    std::optional<std::int64_t> showRateDate;

    bool operator==(const PlayerSettings&) const = default;
};

/// The profile's basic record: the settings, the balances, and what only the server's rules may change.
struct PlayerBasic : PlayerSettings, Wallet {
    /// Research level, 1 to 11, by unit type id. A type without an entry is not researched.
    ResearchLevels research;

    /// The latest date of a won mission.
    double year = kFirstYear;
    /// The date up to which new unit types have been announced.
    double promotionYear = kFirstYear;

    /// True until the player has won a mission beyond the tutorial. It holds back the rating prompt.
    bool tutorial = true;
    bool advertisement = true;
    bool debug = false;
    std::optional<std::string> mail;

    // Stored with every profile; no rule reads them.
    int generalSlots = 3;
    int bonusHonor = 400;
    int unitPromote = 25;
    int generalPromote = 300;
    int extraHonor = 0;
    int extraHonorCounter = 0;
    std::vector<int> city;
    std::vector<int> factory;
    std::vector<int> airfield;
    std::vector<int> harbor;
    std::vector<int> building;

    /// 0 for a type that is not researched.
    [[nodiscard]] int researchLevel(ArtId artId) const;

    [[nodiscard]] bool canAfford(const Price& price) const;

    /// Takes the whole price, or fails with `kNotEnoughFunds` and takes nothing.
    [[nodiscard]] Result<> pay(const Price& price);

    /// Adds to a balance, which stops at the largest number that a currency bar can show.
    void earn(PlayerCurrency currency, int amount);

    bool operator==(const PlayerBasic&) const = default;
};

void describe(json::Node& node, PlayerBasic& basic);

}  // namespace tarkon
