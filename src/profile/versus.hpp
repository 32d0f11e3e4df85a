#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/state/general.hpp"
#include "rules/state/ids.hpp"

/// The records of one-against-one battles.
namespace tarkon {

inline constexpr int kVersusSlotsPerGroup = 3;
inline constexpr int kHighestSlotLevel = 6;
inline constexpr int kHighestSlotScience = 7;
inline constexpr int kVersusBattleEnergy = 3;
inline constexpr int kFirstVersusScore = 900;
inline constexpr NationId kVersusOpponentNation = 31;

enum class SlotGroup { ground, air, water };
constexpr auto wordsOf(SlotGroup) {
    return words("ground", "air", "water");
}

/// What a slot action changes; `slot` buys a new one.
enum class SlotTyp { unit, general, level, science, slot };
constexpr auto wordsOf(SlotTyp) {
    return words("unit", "general", "level", "science", "slot");
}

/// A list for each group, in which slot n has place n.
template <class Entry>
struct SlotGroups {
    std::vector<Entry> ground;
    std::vector<Entry> air;
    std::vector<Entry> water;

    std::vector<Entry>& operator[](SlotGroup group) {
        return group == SlotGroup::ground ? ground : group == SlotGroup::air ? air : water;
    }
    const std::vector<Entry>& operator[](SlotGroup group) const {
        return group == SlotGroup::ground ? ground : group == SlotGroup::air ? air : water;
    }
    bool operator==(const SlotGroups&) const = default;
};

struct VersusSlot {
    ArtId unit = 0;
    int general = 0;  ///< Its place among the player's generals, from 1; 0 is none.
    int level = 1;    ///< Raises the points of a win, and the unit's honor when others meet it.
    int science = 1;  ///< Sets the year cap.

    /// The latest date of a unit type that the slot admits.
    [[nodiscard]] double yearCap() const { return science + 1935.12; }

    bool operator==(const VersusSlot&) const = default;
};

using VersusSlots = SlotGroups<VersusSlot>;

struct OpponentUnit {
    ArtId unit = 0;
    NationId owner = kVersusOpponentNation;
    GeneralId general = 0;  ///< Key of the opponent's `generalData`; 0 is none.
    int exp = 1;            ///< Its honor in this battle.

    bool operator==(const OpponentUnit&) const = default;
};

enum class OpponentKind { bot, player };
constexpr auto wordsOf(OpponentKind) {
    return words("bot", "player");
}

/// The army that the player meets. It comes from outside: its ids and numbers are unchecked.
struct Opponent : SlotGroups<OpponentUnit> {
    GeneralSpecs generalData;
    OpponentKind info = OpponentKind::bot;

    bool operator==(const Opponent&) const = default;
};

/// `cancel`: the player's match has run out of time and was closed as lost.
enum class MatchStatus { none, open, cancel };
constexpr auto wordsOf(MatchStatus) {
    return words("none", "open", "cancel");
}

struct VersusState {
    MatchStatus status = MatchStatus::none;
    bool highlight = false;  ///< Show the score running from `score_old` to `user_score`.
    std::optional<int> user_score;
    int score_old = kFirstVersusScore;

    int matchTime = 900;            ///< Seconds that a match stays open.
    std::int64_t oldStamp = 0;      ///< When the open match began, by the server's clock.
    std::int64_t currentStamp = 0;  ///< The server's clock.

    /// The energy as it has refilled since the login.
    std::optional<int> user_versus_energy;

    [[nodiscard]] std::int64_t secondsLeft() const { return matchTime - (currentStamp - oldStamp); }
};

void describe(json::Node& node, VersusSlot& slot);
void describe(json::Node& node, VersusSlots& slots);
void describe(json::Node& node, OpponentUnit& unit);
void describe(json::Node& node, Opponent& opponent);
void describe(json::Node& node, VersusState& state);

}  // namespace tarkon
