#pragma once

#include <string>
#include <utility>

#include <fmt/core.h>
#include <tl/expected.hpp>

namespace tarkon {

/// A value, or a message fit to show that says why there is none.
template <class Value = void>
using Result = tl::expected<Value, std::string>;

/// The failed `Result` of any type: `return failure("no map named {}", name);`
template <class... Args>
[[nodiscard]] tl::unexpected<std::string> failure(fmt::format_string<Args...> format, Args&&... args) {
    return tl::unexpected<std::string>(fmt::format(format, std::forward<Args>(args)...));
}

/// Hands a failure on as a `Result` of another type: `if (!text) return failure(text);`
template <class Value>
[[nodiscard]] tl::unexpected<std::string> failure(const Result<Value>& failed) {
    return tl::unexpected<std::string>(failed.error());
}

}  // namespace tarkon
