/*
 * Turns the events of an ad network into a loop that keeps a rewarded video at hand. The init
 * event starts the first load, a closed video starts the next at once, and a failure starts one
 * after a growing delay. Buttons learn of a ready video in two ways: the one from `initButton` is
 * switched by events, while the one from `checkAdvertisment` polls the flag that those events set.
 */
#include "game/ads/ad_helper.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "game/ui/tooltip.hpp"

namespace tarkon {
namespace {

constexpr Millis kPollRate = 1000;
constexpr int kPollCount = 10;
constexpr Millis kFirstRetry = 1000;
constexpr Millis kSlowestRetry = 60'000;

}  // namespace

AdHelper::AdHelper(platform::Stage& stage, const Settings& settings, std::string platformName,
                   std::unique_ptr<AdNetwork> network)
    : stage_(stage),
      settings_(settings),
      platformName_(std::move(platformName)),
      network_(std::move(network)),
      debugging_(settings.DEBUG == DebugLevel::on || settings.DEBUG == DebugLevel::ad) {}

// The callbacks of both timers capture `this`, so neither may fire once the helper is gone.
AdHelper::~AdHelper() {
    poll_.cancel();
    nextLoad_.cancel();
}

void AdHelper::startVelmoInit(platform::Action rewardCallback) {
    rewardCallback_ = std::move(rewardCallback);
    // The listener is bound to this object, which is why the helper can be neither copied nor
    // moved.
    network_->init(std::bind_front(&AdHelper::adListener, this), idIn(settings_.ads.appID), settings_.debugging());
}

void AdHelper::checkAdvertisment(OfferButton button) {
    // There is one poll at a time: a new offer replaces the one before.
    poll_.cancel();
    const auto look = [this, activate = std::move(button.activate)] {
        if (!rewardVideoReady_) return;
        // Ends the polling at the first success, so `activate` runs once for an offer.
        poll_.cancel();
        activate();
    };
    poll_ = button.object.every(kPollRate, look, kPollCount);
}

void AdHelper::showRewardedVideo() {
    network_->show(kRewardedVideo);
    if (button_.object) button_.deactivate();
}

void AdHelper::adListener(const AdEvent& event) {
    if (debugging_) {
        const std::string line = fmt::format("{}: {}", event.type, wordOf(event.phase));
        log::info("{}", line);
        UI::showInfoTooltip(stage_.top(), {.text = line, .delay = 0, .fade = true});
    }
    const bool isVideo = event.type == kRewardedVideo;
    switch (event.phase) {
        case AdPhase::init: return loadVideo(0);
        case AdPhase::loaded:
            // The event alone is not enough: the network must confirm that it holds a rewarded
            // video.
            if (!isVideo || !network_->isLoaded(kRewardedVideo)) return;
            rewardVideoReady_ = true;
            retryDelay_ = 0;
            if (button_.object) button_.activate();
            return;
        case AdPhase::closed: rewardVideoReady_ = false; return loadVideo(0);
        case AdPhase::failed:
            if (!isVideo) return;
            rewardVideoReady_ = false;
            // Doubles the wait within its bounds. After a success the delay is 0, so the first
            // failure is lifted to 1000 ms; then come 2000, 4000 and so on to 32000, and 64000 is
            // cut to 60000.
            retryDelay_ = std::clamp(2 * retryDelay_, kFirstRetry, kSlowestRetry);
            return loadVideo(retryDelay_);
        case AdPhase::reward:
            // A copy, since it may initialise the adapter again.
            if (const platform::Action reward = rewardCallback_) reward();
            return;
        case AdPhase::clicked: return;
    }
}

void AdHelper::loadVideo(Millis delay) {
    // Drops a load that still waits, so that a retry and a load after closing do not both run.
    nextLoad_.cancel();
    nextLoad_ = stage_.top().after(
        delay, [this] { network_->load(kRewardedVideo, idIn(settings_.ads.rewardedVideoID), false); });
}

std::string AdHelper::idIn(const std::map<std::string, std::string>& ids) const {
    // Debugging takes the "debug" entry whatever the platform; a missing entry gives the text
    // "false", not an empty one.
    const auto id = ids.find(debugging_ ? "debug" : platformName_);
    return id != ids.end() ? id->second : "false";
}

}  // namespace tarkon
