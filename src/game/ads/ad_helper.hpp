#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/ads/ad_network.hpp"
#include "game/app/graphics.hpp"
#include "game/app/settings.hpp"

namespace tarkon {

/// The button of a video offer. It is left alone once `object` has left the screen.
struct OfferButton {
    Object object;
    platform::Action activate;
    platform::Action deactivate;
};

/// Rewarded videos: keeps one loaded, lets the offer's button follow that, and reports the reward.
class AdHelper {
public:
    AdHelper(platform::Stage& stage, const Settings& settings, std::string platformName,
             std::unique_ptr<AdNetwork> network);
    AdHelper(const AdHelper&) = delete;
    AdHelper& operator=(const AdHelper&) = delete;
    ~AdHelper();

    /// The last callback counts. It outlives the scene: wrap it in the scene's `guard`.
    void startVelmoInit(platform::Action rewardCallback);
    /// A loaded video activates the button, and showing it deactivates it.
    void initButton(OfferButton button) { button_ = std::move(button); }
    /// Looks once a second, ten times at most, for a video that is ready, and then activates the button.
    void checkAdvertisment(OfferButton button);
    void showRewardedVideo();

private:
    void adListener(const AdEvent& event);
    void loadVideo(Millis delay);
    [[nodiscard]] std::string idIn(const std::map<std::string, std::string>& ids) const;

    platform::Stage& stage_;
    const Settings& settings_;
    std::string platformName_;
    std::unique_ptr<AdNetwork> network_;
    bool debugging_;
    bool rewardVideoReady_ = false;  ///< Whether a rewarded video is loaded: what the readiness poll waits for.
    Millis retryDelay_ = 0;
    platform::Action rewardCallback_;
    OfferButton button_;
    platform::Timer poll_;
    platform::Timer nextLoad_;
};

}  // namespace tarkon
