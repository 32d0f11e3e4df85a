#include "game/ui/counters.hpp"

#include <algorithm>

namespace tarkon {
namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;
constexpr Color kRising = Color::hex(0x6fdc5a);

}  // namespace

std::string convertTime(const Loca& loca, std::int64_t seconds, TimeOptions options) {
    seconds = std::max<std::int64_t>(seconds, 0);
    if (seconds >= kDay) return fmt::format("{} {}", (seconds - 1) / kDay + 1, loca("time_day"));
    std::string minutes = fmt::format("{:02}:{:02}", seconds % kHour / kMinute, seconds % kMinute);
    if (seconds < kHour && !options.forceHour) return minutes;
    if (options.showHour) return fmt::format("{:02} {}", seconds / kHour, loca("time_hour"));
    return fmt::format("{:02}:{}", seconds / kHour, minutes);
}

Millis incrementScore(const Text& counter, const PulseOptions& options) {
    const double startSize = counter.fontSize();
    counter.setColor(kRising);
    counter.setText(std::to_string(options.startValue + options.amount));
    counter.to({.time = 2 * options.duration,
                .fontSize = startSize + options.addSize,
                .easing = platform::Easing::continuousLoop,
                .onComplete = [counter] { counter.setColor(kWhite); }});
    return 2 * options.duration;
}

}  // namespace tarkon
