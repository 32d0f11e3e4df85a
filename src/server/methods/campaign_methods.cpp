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

/// A result is taken whatever the node's lock: the battle has been fought, perhaps from a saved game.
Reply<api::RewardAnswer> recordResult(const Call& call, Profile& profile, const api::SetGameRound& request) {
    const Result<GameEventTable> table = call.content.findTable(request.scenario, request.map);
    if (!table) return refuse(api::status::kFailed, table.error());
    const GameEventNode* node = table->find(request.nodeID);
    if (node == nullptr || node->map.empty()) return refuse(api::status::kNotFound, "There is no such map");
    if (!contains(node->choosenNation, request.nation)) {
        return refuse(api::status::kBadRequest, "The map cannot be played with this nation");
    }

    const GameEventConfig& config = table->config;
    const int best = bestStars(profile.progress, config, *node, request.nation);
    if (request.stars > best) {
        payMapReward(profile.player, call.content.catalogue().npcGeneral, config, *node, request.stars, best);
        recordStars(profile.progress, config, *node, request.nation, request.stars);
        if (config.eventName != kTutorialCampaign) profile.player.basic.tutorial = false;
    }
    return rewardAnswer(profile.player);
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

Reply<api::Done> serve(const Call& call, const api::InsertHighscore& request) {
    if (request.scenario.size() > kLongestKey || request.map.size() > kLongestKey) {
        return refuse(api::status::kBadRequest, "The key is too long");
    }
    return checkStars(request.stars).map([&] {
        return api::Done{.rows = store::offerHighscore(call.db, request) ? 1 : 0};
    });
}

Reply<api::HighscoreAnswer> serve(const Call& call, const api::GetHighscore& request) {
    return api::HighscoreAnswer{store::listHighscores(call.db, call.caller.userId, request.scenario)};
}

}  // namespace tarkon::server
