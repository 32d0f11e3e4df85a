#include "profile/node_graph.hpp"
#include "profile/offers.hpp"
#include "server/methods/methods.hpp"
#include "server/progress.hpp"
#include "server/store/highscores.hpp"

namespace tarkon::server {
namespace {

constexpr std::size_t kLongestKey = 64;
constexpr std::string_view kTutorialCampaign = "tutorial";

enum class Tables { campaigns, conquestCards };

Reply<CampaignOverview> overview(const Call& call, Tables wanted) {
    return call.profile().map([&](const Profile& profile) {
        CampaignOverview answer{.result = listResults(profile.progress, call.content.campaigns())};
        for (const auto& [name, table] : call.content.campaigns()) {
            if (!table) continue;
            const Tables kind = table->config.eventMap.empty() ? Tables::campaigns : Tables::conquestCards;
            if (kind == wanted) answer.eventTable[name] = *table;
        }
        return answer;
    });
}

Reply<GameEventData> eventData(const Call& call, const Profile& profile, std::string_view scenario,
                               std::string_view map = {}) {
    Result<GameEventTable> table = call.content.findTable(scenario, map);
    if (!table) return refuse(api::status::kFailed, table.error());

    GameEventData data{.result = listResults(profile.progress, call.content.campaigns()),
                       .eventTable = std::move(*table)};
    const GameEventConfig& config = data.eventTable.config;
    std::erase_if(data.result,
                  [&](const ScenarioProgress& result) { return result.user_scenario != config.eventName; });
    const auto taken = profile.eventDone.find(config.eventName);
    if (taken != profile.eventDone.end() && config.eventMap.empty()) data.eventDone = taken->second;
    return data;
}

api::RewardAnswer rewardAnswer(const PlayerData& player, std::optional<GameEventHighlight> highlight = {}) {
    return {.user_basic = player.basic, .user_userGeneral = player.userGeneral, .user_highlight = std::move(highlight)};
}

/// Whether the player has opened the map node by the graph's own rules: its predecessor done, or open from the start,
/// or for a conquest card the card's own lock; and his year come to the node's.
bool isOpen(const Call& call, const Profile& profile, const GameEventData& data, const GameEventNode& node) {
    const GameEventTable& table = data.eventTable;
    const bool reached = table.config.eventMap.empty()
                             ? node.status == NodeStatus::visible || node.status == NodeStatus::done
                             : conquestCardLock(table, listResults(profile.progress, call.content.campaigns())).open();
    return reached && hasReachedYear(profile.player.basic, node);
}

/// Records a result on a node that the player has opened, and pays what it adds to the best one on record. The year
/// comes to the map's date.
Reply<api::RewardAnswer> recordResult(const Call& call, Profile& profile, const api::SetGameRound& request) {
    Reply<GameEventData> data = eventData(call, profile, request.scenario, request.map);
    if (!data) return tl::unexpected(data.error());
    const GameEventTable& table = data->eventTable;
    const GameEventNode* found = table.find(request.nodeID);
    if (found == nullptr || found->map.empty()) return refuse(api::status::kNotFound, "There is no such map");
    if (!contains(found->choosenNation, request.nation)) {
        return refuse(api::status::kBadRequest, "The map cannot be played with this nation");
    }
    const GameEventNode node = *found;
    settleNodes(*data);
    if (!isOpen(call, profile, *data, *table.find(request.nodeID))) {
        return refuse(api::status::kRefused, "The map is locked");
    }

    const GameEventConfig& config = table.config;
    const int best = bestStars(profile.progress, config, node, request.nation);
    if (request.stars > best) {
        payMapReward(profile.player, call.content.catalogue().npcGeneral, config, node, request.stars, best);
        recordStars(profile.progress, config, node, request.nation, request.stars);
        if (config.eventName != kTutorialCampaign) profile.player.basic.tutorial = false;
        if (const ScenarioRecord* map = call.content.scenario(node.map)) {
            reachYear(profile.player.basic, map->config.scenarioYear);
        }
    }
    return rewardAnswer(profile.player);
}

/// The best stars on record of the player on the map for the nation, by every graph that offers it; none when no
/// graph does.
std::optional<int> recordedStars(const Call& call, const Profile& profile, const api::InsertHighscore& request) {
    std::optional<int> best;
    for (const auto& [name, table] : call.content.campaigns()) {
        if (!table) continue;
        for (const GameEventNode& node : table->node) {
            if (node.map != request.map) continue;
            best = best.value_or(-1);
            if (contains(node.choosenNation, request.nation)) {
                best = std::max(*best, bestStars(profile.progress, table->config, node, request.nation));
            }
        }
    }
    return best;
}

}  // namespace

Reply<CampaignOverview> serve(const Call& call, const api::GetScenario& /*request*/) {
    return overview(call, Tables::campaigns);
}

Reply<ConquestData> serve(const Call& call, const api::ShowConquestMaps& /*request*/) {
    return overview(call, Tables::conquestCards);
}

Reply<GameEventData> serve(const Call& call, const api::GetGameEventData& request) {
    return call.profile().and_then(
        [&](const Profile& profile) { return eventData(call, profile, request.scenario, request.map); });
}

Reply<api::RewardAnswer> serve(const Call& call, const api::SetGameRound& request) {
    return checkStars(request.stars).and_then([&] {
        return call.changeProfile([&](Profile& profile) { return recordResult(call, profile, request); });
    });
}

Reply<api::RewardAnswer> serve(const Call& call, const api::SetGameEventOffer& request) {
    return call.changeProfile([&](Profile& profile) -> Reply<api::RewardAnswer> {
        Reply<GameEventData> data = eventData(call, profile, request.scenario);
        if (!data) return tl::unexpected(data.error());
        if (!data->eventTable.config.eventMap.empty()) return refuse(api::status::kRefused, "A card holds no offers");
        settleNodes(*data);
        const auto granted = takeOffer(profile.player, call.content.catalogue().npcGeneral, *data, request.nodeID);
        if (!granted) return refuse(api::status::kRefused, granted.error());

        profile.eventDone[data->eventTable.config.eventName] = data->eventDone;
        if (request.data) call.adoptSettings(profile.player.basic, *request.data);
        return rewardAnswer(profile.player, *granted);
    });
}

/// Only a result that the player can have had is taken: on a map that a graph offers, for a nation that it offers,
/// with no more stars than the player's best on record and no higher score than the map can yield. A map that no graph
/// offers, such as one of versus, keeps no scores.
Reply<api::Done> serve(const Call& call, const api::InsertHighscore& request) {
    if (request.scenario.size() > kLongestKey || request.map.size() > kLongestKey) {
        return refuse(api::status::kBadRequest, "The key is too long");
    }
    if (const auto valid = checkStars(request.stars); !valid) return tl::unexpected(valid.error());
    return call.profile().and_then([&](const Profile& profile) -> Reply<api::Done> {
        const std::optional<int> best = recordedStars(call, profile, request);
        if (!best) return api::Done{.rows = 0};
        if (*best < 0) return refuse(api::status::kBadRequest, "The map cannot be played with this nation");
        if (request.stars > *best) return refuse(api::status::kRefused, "The stars are more than those on record");
        const ScenarioRecord* map = call.content.scenario(request.map);
        if (map == nullptr || request.scenario != map->config.mapCampaign) {
            return refuse(api::status::kBadRequest, "The map is not of this campaign");
        }
        if (request.score < 0 ||
            request.score > call.content.highestScore(request.map, request.nation, request.stars)) {
            return refuse(api::status::kRefused, "The score is more than the map can yield");
        }
        return api::Done{.rows = store::offerHighscore(call.db, request) ? 1 : 0};
    });
}

Reply<api::HighscoreAnswer> serve(const Call& call, const api::GetHighscore& request) {
    return api::HighscoreAnswer{store::listHighscores(call.db, call.caller.userId, request.scenario)};
}

}  // namespace tarkon::server
