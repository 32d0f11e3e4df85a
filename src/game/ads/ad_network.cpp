/*
 * Plays a rewarded video inside the game, with a timer for the load and a card on the stage for
 * the video. `init` stores the listener and must come first, since the other calls report through
 * it. A load sets a flag, `show` uses it up and draws the card, and after the card's time the
 * reward is reported, followed by the closing.
 */
#include "game/ads/ad_network.hpp"

#include <array>
#include <utility>

#include "base/lifetime.hpp"
#include "game/app/graphics.hpp"
#include "game/app/loca.hpp"
#include "game/ui/theme.hpp"
#include "game/ui/waiting.hpp"

namespace tarkon {
namespace {

constexpr Millis kLoadTime = 300;
constexpr Millis kCardTime = 5000;
constexpr Size kPosterSize{252, 182};

struct Card {
    const char* poster;
    const char* tip;
};

constexpr std::array kCards = {Card{"assets/events/PE_starter_image.jpg", "video_tip_1"},
                               Card{"assets/events/FR_starter_image.jpg", "video_tip_2"},
                               Card{"assets/events/AF_starter_image.jpg", "video_tip_3"}};

class LocalAdNetwork : public AdNetwork {
public:
    LocalAdNetwork(platform::Stage& stage, const Loca& loca) : stage_(stage), loca_(loca) {}

    void init(Listener listener, const std::string& /*appID*/, bool /*testMode*/) override {
        listener_ = std::move(listener);
        // Even without a delay this goes through the scheduler, so the listener is not called from
        // inside `init`.
        later(0, [this] { listener_({AdPhase::init}); });
    }

    void load(std::string_view /*type*/, const std::string& /*unitID*/, bool /*hasUserConsent*/) override {
        later(kLoadTime, [this] {
            // Set before the listener is told, because a listener such as `AdHelper::adListener`
            // asks `isLoaded` at once.
            loaded_ = true;
            listener_({AdPhase::loaded});
        });
    }

    [[nodiscard]] bool isLoaded(std::string_view type) const override { return loaded_ && type == kRewardedVideo; }

    void show(std::string_view /*type*/) override {
        // While a card is up, a further call changes nothing and uses up no loaded video.
        if (card_) return;
        // One load pays for one showing. Without it the failure is reported later, not inside this
        // call, and `AdHelper` answers it with a delayed load.
        if (!std::exchange(loaded_, false)) return later(0, [this] { listener_({AdPhase::failed}); });
        // Takes the cards in turn: counts 0, 1, 2 and 3 give cards 0, 1, 2 and 0 again.
        drawCard(kCards.at(shown_++ % kCards.size()));
        card_.after(kCardTime, [this] {
            // The reward comes before the closing, so it is reported while the card still stands.
            listener_({AdPhase::reward});
            close();
        });
    }

private:
    void later(Millis delay, platform::Action action) {
        // The scheduler belongs to the stage and may outlive this object; the guard turns what
        // still waits into nothing once `lifetime_` is destroyed.
        stage_.scheduler().after(delay, lifetime_.guard(std::move(action)));
    }

    void drawCard(const Card& card) {
        card_ = stage_.top().newGroup({.name = "video"});
        UI::createBlockContext(card_, 1);
        // The texts and the bar are placed from the bounds of the poster as drawn, so they move
        // along with it.
        const Rect poster =
            card_.newImage({.file = card.poster, .at = stage_.center() - Point{0, 20}, .size = kPosterSize}).bounds();
        card_.newText({.text = loca_("video_headline"),
                       .at = {poster.center().x, poster.bottom - 19},
                       .font = HEADLINEFONT,
                       .fontSize = 13});
        card_.newText({.text = loca_(card.tip),
                       .at = {poster.center().x, poster.bottom + 16},
                       .width = poster.width(),
                       .fontSize = 9,
                       .align = Align::center,
                       .anchor = anchor::kTop});
        drawTimeBar({poster.left, poster.bottom + 6});
        // Calls `close` directly, which by itself reports no reward.
        card_.newImage({.file = "assets/buttons/close_red.png", .at = {stage_.width() - 18, 18}, .size = Size{22, 22}})
            .onPress([this] { close(); });
    }

    void drawTimeBar(Point at) const {
        card_.newRect({.at = at, .size = {kPosterSize.width, 3}, .fill = Color::grey(0.2), .anchor = anchor::kLeft});
        // Grows from 0 to the poster's width in the same `kCardTime` as the reward's timer, so the
        // full bar marks the reward. The left anchor keeps its start in place.
        card_.newRect({.at = at, .size = {0, 3}, .fill = theme::kBrass, .anchor = anchor::kLeft})
            .to({.time = kCardTime, .width = kPosterSize.width});
    }

    void close() {
        // The card goes first, so the listener hears of the closing when it is already removed.
        // `loaded_` needs no reset here, as `show` has cleared it.
        card_.remove();
        listener_({AdPhase::closed});
    }

    platform::Stage& stage_;
    const Loca& loca_;
    Listener listener_;
    Group card_;
    std::size_t shown_ = 0;
    bool loaded_ = false;
    Lifetime lifetime_;
};

}  // namespace

std::unique_ptr<AdNetwork> makeLocalAdNetwork(platform::Stage& stage, const Loca& loca) {
    return std::make_unique<LocalAdNetwork>(stage, loca);
}

}  // namespace tarkon
