#pragma once

#include <string_view>

#include "base/result.hpp"

namespace tarkon {

/// Fails with the message of the first rule that the address breaks. Passing does not make an address safe to put into
/// a mail header.
Result<> validateEmail(std::string_view mail);

}  // namespace tarkon
