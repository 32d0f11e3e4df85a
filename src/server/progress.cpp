/*
 * Stars are kept in a table of sections and map keys, and a map open to several nations has a key
 * for each of them. `recordStars` writes under one key, while `bestStars` also looks under the
 * plain key that a map used when it had a single nation. `listResults` runs `bestStars` over the
 * loaded campaigns to list what the player has achieved.
 */
#include "server/progress.hpp"

#include <algorithm>

namespace tarkon::server {
namespace {

const std::string& sectionOf(const GameEventConfig& config) {
    // The reference points into `config`, which must outlive its use.
    return config.eventMap.empty() ? config.eventName : config.eventMap;
}

std::string keyWithNation(const GameEventNode& node, NationId nation) {
    return fmt::format("{}_{}", node.map, nation);
}

}  // namespace

int bestStars(const api::CampaignProgress& progress, const GameEventConfig& config, const GameEventNode& node,
              NationId nation) {
    const auto section = progress.find(sectionOf(config));
    if (section == progress.end()) return 0;
    const auto starsUnder = [&section](const std::string& key) {
        const auto entry = section->second.find(key);
        return entry == section->second.end() ? 0 : entry->second;
    };
    // When a map gains further nations, the stars under its plain key stay with the first.
    const bool isFirstNation = !node.choosenNation.empty() && node.choosenNation.front() == nation;
    // With 3 stars under the plain key and 1 under its own, the first nation gets 3; another
    // nation sees only its own key.
    return std::max(starsUnder(keyWithNation(node, nation)), isFirstNation ? starsUnder(node.map) : 0);
}

void recordStars(api::CampaignProgress& progress, const GameEventConfig& config, const GameEventNode& node,
                 NationId nation, int stars) {
    // This overwrites without comparing, so a lower result replaces a higher one under the same
    // key. A missing section is created.
    progress[sectionOf(config)][node.choosenNation.size() > 1 ? keyWithNation(node, nation) : node.map] = stars;
}

ProgressList listResults(const api::CampaignProgress& progress, const CampaignFiles& campaigns) {
    ProgressList results;
    for (const auto& [name, table] : campaigns) {
        if (!table) continue;
        for (const GameEventNode& node : table->node) {
            for (const NationId nation : node.choosenNation) {
                // The result carries the event's name even where the stars are stored under
                // `eventMap`.
                const ScenarioProgress result{.user_scenario = table->config.eventName,
                                              .user_map = node.map,
                                              .user_nation = nation,
                                              .user_stars = bestStars(progress, table->config, node, nation)};
                // Maps without stars are left out, and a result met again in another table is
                // listed once.
                if (result.user_stars > 0 && !contains(results, result)) results.push_back(result);
            }
        }
    }
    return results;
}

}  // namespace tarkon::server
