#pragma once

#include "scenario/findings.hpp"
#include "sim/commands.hpp"

namespace tarkon::sim {

/// Every picture, frame and sound that the content names is in the resource folder, and none is empty.
Findings checkResources(const Content& content, const files::Path& resources);

}  // namespace tarkon::sim
