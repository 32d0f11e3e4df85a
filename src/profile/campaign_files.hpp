#pragma once

#include <map>
#include <string>

#include "base/files.hpp"
#include "base/result.hpp"
#include "profile/campaign.hpp"

namespace tarkon {

/// By file name without ".json", which is a conquest card's `eventMap` and any other graph's `eventName`. A file that
/// is unsound gives a failure that names it and leaves the others alone.
using CampaignFiles = std::map<std::string, Result<GameEventTable>, std::less<>>;

/// The graphs in `content`/campaign; none when there is no such folder.
CampaignFiles readCampaignFiles(const files::Path& content);

}  // namespace tarkon
