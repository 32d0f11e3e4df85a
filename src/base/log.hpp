#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

/// The console. Safe to use from any thread.
namespace tarkon::log {

enum class Level { info, error };

using Sink = std::function<void(Level, std::string_view line)>;

/// Sends all further lines to `sink` and returns the sink it replaces. The empty sink is standard error.
Sink redirect(Sink sink);

void write(Level level, std::string_view line);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace tarkon::log
