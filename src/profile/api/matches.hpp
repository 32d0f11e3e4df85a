#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "profile/api/reply.hpp"
#include "profile/versus_army.hpp"

/// The versus army and its matches.
namespace tarkon::api {

struct SlotAnswer {
    VersusSlots user_versus;
    int prestigeCost = 0;
};

struct UpgradeSlot {
    static constexpr std::string_view kPath = "/api/tarkonVosk/upgradeSlot";
    using Answer = SlotAnswer;

    std::string userID;
    SlotAction action;  ///< Its fields stand directly in the body.
};

/// Closes a match that has run out of time.
struct CheckVersusMatch {
    static constexpr std::string_view kPath = "/api/tarkonVosk/checkVersusMatch";
    using Answer = VersusState;

    std::string userID;
};

struct MatchAnswer {
    std::optional<std::int64_t> match_id;
    Opponent data;
    bool load = false;  ///< The match was open already; it travels as the `status` "load".
};

/// The player's open match, or a new one for `kVersusBattleEnergy`.
struct GetVersusMatch {
    static constexpr std::string_view kPath = "/api/tarkonVosk/getVersusMatch";
    using Answer = MatchAnswer;

    std::string userID;
};

enum class MatchOutcome { loose, win };
constexpr auto wordsOf(MatchOutcome) {
    return words("loose", "win");
}

struct ScoreAnswer {
    int oldScore = 0;
    std::optional<int> newScore;
};

/// A match whose time has run out counts as lost.
struct EndVersusMatch {
    static constexpr std::string_view kPath = "/api/tarkonVosk/endVersusMatch";
    using Answer = ScoreAnswer;

    std::string userID;
    std::int64_t matchID = 0;
    MatchOutcome status = MatchOutcome::loose;
    int stars = 0;
};

void describe(json::Node& node, SlotAnswer& answer);
void describe(json::Node& node, UpgradeSlot& request);
void describe(json::Node& node, CheckVersusMatch& request);
void describe(json::Node& node, MatchAnswer& answer);
void describe(json::Node& node, GetVersusMatch& request);
void describe(json::Node& node, ScoreAnswer& answer);
void describe(json::Node& node, EndVersusMatch& request);

}  // namespace tarkon::api
