#pragma once

#include "base/text_table.hpp"
#include "rules/state/tables.hpp"
#include "server/store/profiles.hpp"

namespace tarkon::server {

/// What a player starts with.
Profile newProfile(const Catalogue& catalogue, Language language, store::Time now);

}  // namespace tarkon::server
