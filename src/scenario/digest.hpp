#pragma once

#include <string>

#include "rules/state/scenario.hpp"

namespace tarkon {

/// Sixteen hexadecimal digits that fingerprint a record: battles that went alike end with the same digest.
std::string digestOf(const ScenarioRecord& record);

}  // namespace tarkon
