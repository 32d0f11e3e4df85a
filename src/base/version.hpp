#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/result.hpp"

namespace tarkon {

/// The parts of a version text such as "1.2.7.02", as they are written.
struct Version {
    std::string main;
    std::string sub;
    std::string minor;
    std::string fix;

    /// The parts as numbers, which order versions. A part counts by its leading digits.
    [[nodiscard]] std::array<int, 4> numbers() const;
};

/// `fix` is "0" for a text of three parts, and all the rest for one of more than four. Fails for fewer than three.
Result<Version> splitVersion(std::string_view text);

/// The parts joined by "_", which is how the change log names a version.
std::string convertVersion(const Version& version);

}  // namespace tarkon
