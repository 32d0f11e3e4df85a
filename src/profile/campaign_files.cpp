/*
 * Loads the campaign graphs from disk, keeping a table or a failure under each file's name.
 */
#include "profile/campaign_files.hpp"

#include "base/json.hpp"

namespace tarkon {
namespace {

Result<GameEventTable> readGraph(const files::Path& file) {
    const auto text = files::read(file);
    if (!text) return failure("cannot be read");
    // A misspelt key is an error here instead of a setting that silently has no effect.
    auto table = json::parse<GameEventTable>(*text, {.rejectUnknownKeys = true});
    if (!table) return table;
    const GameEventConfig& config = table->config;
    // A card goes by its map: with `eventMap` "a" and `eventName` "b", the file must be a.json.
    const std::string& name = config.eventMap.empty() ? config.eventName : config.eventMap;
    if (name != file.stem()) return failure("the file must be named {}.json", name);
    return table;
}

}  // namespace

CampaignFiles readCampaignFiles(const files::Path& content) {
    CampaignFiles graphs;
    std::error_code error;
    // With `error` passed in, a missing folder gives an empty loop instead of an exception.
    for (std::filesystem::directory_iterator at(content / "campaign", error), end; at != end; at.increment(error)) {
        if (at->path().extension() != ".json") continue;
        const std::string name = at->path().stem();
        auto table = readGraph(at->path());
        if (!table) table = failure("campaign/{}.json: {}", name, table.error());
        graphs.emplace(name, std::move(table));
    }
    return graphs;
}

}  // namespace tarkon
