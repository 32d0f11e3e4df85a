#pragma once

#include <stdexcept>

#include "scenario/catalogue_files.hpp"

namespace tarkon::test {

/// The catalogue that the game ships with, read once.
inline const Catalogue& gameCatalogue() {
    static const Result<Catalogue> kCatalogue = loadCatalogue(files::resourceFolder() / "content");
    if (!kCatalogue) throw std::runtime_error(kCatalogue.error());
    return *kCatalogue;
}

}  // namespace tarkon::test
