/*
 * Passes each console line to one replaceable sink, or to standard error while that sink is empty.
 */
#include "base/log.hpp"

#include <cstdio>
#include <mutex>

namespace tarkon::log {
namespace {

std::mutex sinkMutex;
Sink activeSink;

}  // namespace

Sink redirect(Sink sink) {
    const std::scoped_lock lock(sinkMutex);
    return std::exchange(activeSink, std::move(sink));
}

void write(Level level, std::string_view line) {
    // Held while the sink runs, so a sink must not call `write` or `redirect` itself: the mutex is
    // not recursive.
    const std::scoped_lock lock(sinkMutex);
    if (activeSink) {
        activeSink(level, line);
    } else {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

}  // namespace tarkon::log
