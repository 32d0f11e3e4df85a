#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/words.hpp"

namespace tarkon {

namespace platform {
class Stage;
}
class Loca;

inline constexpr std::string_view kRewardedVideo = "rewardedVideo";

enum class AdPhase { init, loaded, closed, clicked, failed, reward };
constexpr auto wordsOf(AdPhase) {
    return words("init", "loaded", "closed", "clicked", "failed", "reward");
}

struct AdEvent {
    AdPhase phase = AdPhase::init;
    std::string type{kRewardedVideo};
};

/// An advertising network. It answers with events, never inside a call.
class AdNetwork {
public:
    using Listener = std::function<void(const AdEvent&)>;

    virtual ~AdNetwork() = default;

    virtual void init(Listener listener, const std::string& appID, bool testMode) = 0;
    virtual void load(std::string_view type, const std::string& unitID, bool hasUserConsent) = 0;
    [[nodiscard]] virtual bool isLoaded(std::string_view type) const = 0;
    virtual void show(std::string_view type) = 0;
};

/// A network that contacts nobody. Its "video" is a poster that stays for a few seconds; whoever sees it out is
/// rewarded.
std::unique_ptr<AdNetwork> makeLocalAdNetwork(platform::Stage& stage, const Loca& loca);

}  // namespace tarkon
