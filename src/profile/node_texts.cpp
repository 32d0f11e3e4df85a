/*
 * Builds the text keys of campaign nodes and looks them up in the text table. Map nodes take their
 * texts from the map's own key and from `briefing.` keys, while offers, information nodes and
 * extra lines use `event.` keys. The check at the end builds the same keys without showing
 * anything, so a change to how a text is looked up must be repeated in `keysOf`.
 */
#include "profile/node_texts.hpp"

#include <fmt/core.h>

namespace tarkon {
namespace {

std::string briefingKey(const std::string& name) {
    return "briefing." + name;
}

std::string eventKey(const std::string& name) {
    return "event." + name;
}

std::vector<std::string> keysOf(const GameEventNode& node) {
    std::vector<std::string> keys;
    if (node.map.empty()) {
        if (!node.headlineText.empty()) keys.push_back(eventKey(node.headlineText));
        if (!node.contentText.empty()) keys.push_back(eventKey(node.contentText));
    } else {
        // The headline key of a map node is used bare, while its content key gets the briefing
        // prefix, just as `mapTexts` looks them up. An empty headline may go in, because the check
        // skips empty keys.
        keys = {node.map, briefingKey(node.map), node.headlineText};
        if (!node.contentText.empty()) keys.push_back(briefingKey(node.contentText));
    }
    for (const NodeTextLine& line : node.contentLines) {
        if (!line.text.empty()) keys.push_back(eventKey(line.text));
    }
    for (const auto& reward : {node.reward, node.extraReward}) {
        if (reward) keys.push_back(reward->campaignText);
    }
    return keys;
}

}  // namespace

NodeTexts resultTexts(const TextTable& loca, const GameEventNode& node) {
    return {loca(node.map), loca(briefingKey(node.map))};
}

NodeTexts mapTexts(const TextTable& loca, const GameEventNode& node) {
    NodeTexts texts = resultTexts(loca, node);
    // Uses `find` so that a key without a text leaves the map's own title in place instead of
    // blanking it.
    if (const std::string* headline = loca.find(node.headlineText)) texts.headline = *headline;
    if (const std::string* content = loca.find(briefingKey(node.contentText))) texts.contentText = *content;
    return texts;
}

NodeTexts eventTexts(const TextTable& loca, const GameEventNode& node) {
    return {loca(eventKey(node.headlineText)), loca(eventKey(node.contentText))};
}

std::string lineText(const TextTable& loca, const NodeTextLine& line) {
    return loca(eventKey(line.text));
}

std::vector<std::string> checkCampaignTexts(const GameEventTable& table, const TextTable& loca) {
    std::vector<std::string> faults;
    const auto check = [&](const std::string& place, const std::vector<std::string>& keys) {
        for (const std::string& key : keys) {
            // An empty key means that the node names no text, which is no fault.
            if (!key.empty() && loca.find(key) == nullptr)
                faults.push_back(fmt::format("{}: no text \"{}\"", place, key));
        }
    };
    check("config", {table.config.eventTitle, table.config.unlockMap, table.config.unlockCampaign});
    for (const GameEventNode& node : table.node) {
        if (node.status != NodeStatus::disabled) check(fmt::format("node {}", node.id), keysOf(node));
    }
    return faults;
}

}  // namespace tarkon
