#pragma once

#include "base/files.hpp"
#include "base/result.hpp"
#include "rules/state/tables.hpp"

namespace tarkon {

/// Reads the six files of `contentFolder`/tables, each a list of records. A failure names the file and the place.
///
/// "units.json" says nothing twice. A later model stands after the one that it replaces and gives only what differs
/// from it; only `basic`, `research`, `science`, `available` and `replace` are never handed on. A first model without
/// `alliance` is open to every nation.
Result<Catalogue> loadCatalogue(const files::Path& contentFolder);

}  // namespace tarkon
