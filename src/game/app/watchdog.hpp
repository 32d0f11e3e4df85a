#pragma once

#include <functional>

#include "base/lifetime.hpp"
#include "base/scheduler.hpp"

namespace tarkon {

class App;

/// From the end of one probe of the watchdog to the next.
inline constexpr Millis CONNECTION_DELAY = 30'000;

/// The game cannot be played offline: whenever a probe fails, the connect screen takes the place of any other. Only
/// a mission's result stays, so that it can still be reported.
class Watchdog {
public:
    explicit Watchdog(App& app) : app_(app) {}

    /// Probes for the rest of the run.
    void start();
    /// Probes once, without blocking, and notes the outcome in the session.
    void checkConnection(std::function<void(bool connected)> then = {});

private:
    App& app_;
    Lifetime lifetime_;
};

}  // namespace tarkon
