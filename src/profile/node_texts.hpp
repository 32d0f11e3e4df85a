#pragma once

#include <string>
#include <vector>

#include "base/text_table.hpp"
#include "profile/campaign.hpp"

/// The texts that a campaign's keys stand for. A key without a text gives an empty one.
namespace tarkon {

struct NodeTexts {
    std::string headline;
    std::string contentText;
};

/// The title and the briefing of the node's map.
NodeTexts resultTexts(const TextTable& loca, const GameEventNode& node);

/// The same, unless the node names others.
NodeTexts mapTexts(const TextTable& loca, const GameEventNode& node);

/// Of an offer or an information node, from the section `event`.
NodeTexts eventTexts(const TextTable& loca, const GameEventNode& node);

std::string lineText(const TextTable& loca, const NodeTextLine& line);

/// One line for each key of the graph that has no text.
std::vector<std::string> checkCampaignTexts(const GameEventTable& table, const TextTable& loca);

}  // namespace tarkon
