#pragma once

#include "profile/api/account.hpp"
#include "profile/campaign.hpp"
#include "profile/campaign_files.hpp"

/// The record of best stars, read through the campaign graphs. No stars means no result.
namespace tarkon::server {

int bestStars(const api::CampaignProgress& progress, const GameEventConfig& config, const GameEventNode& node,
              NationId nation);

void recordStars(api::CampaignProgress& progress, const GameEventConfig& config, const GameEventNode& node,
                 NationId nation, int stars);

/// One result for each map and nation that has one; within a campaign in the order of its nodes.
ProgressList listResults(const api::CampaignProgress& progress, const CampaignFiles& campaigns);

}  // namespace tarkon::server
