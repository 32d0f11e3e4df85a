/*
 * Plays a tap-counting screen and a small overlay to pin down how screens, overlays and routes
 * work together: when the screen is dimmed or blocked, when taps reach it again, and which names a
 * route accepts. The fixture registers both under their names and opens the screen, so each test
 * begins with viewCounter on show. The later tests use the same start for hints, time and score
 * texts, and rewarded videos.
 */
#include <gmock/gmock.h>

#include "game/app/return_screen.hpp"
#include "game/app/screen.hpp"
#include "game/ui/counters.hpp"
#include "support/playthrough.hpp"

namespace tarkon::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr ScreenName<> viewCounter{"viewCounter"};
constexpr OverlayName<CellOverlayParams> popupCell{"popupCell"};

/// Counts the taps that reach it.
class ViewCounter : public Screen<> {
public:
    using Screen::Screen;

    void refreshCounters() override { ++refreshes; }

    int taps = 0;
    int refreshes = 0;

private:
    void create() override {
        // The rectangle spans the whole stage, so a tap anywhere counts unless something above
        // catches it.
        view().newRect({.at = stage().center(), .size = stage().size()}).onPress([this] { ++taps; });
    }
};

class PopupCell : public Overlay<CellOverlayParams> {
public:
    using Overlay::Overlay;

private:
    void create() override {
        view().newText({.text = fmt::format("{}/{}", params().localX, params().localY), .at = stage().center()});
    }
};

class ScreenProtocol : public testing::Test {
protected:
    ScreenProtocol() {
        define<ViewCounter>(app, viewCounter);
        define<PopupCell>(app, popupCell);
        // Has to follow the definitions, because the screen is opened by its name.
        game.open(viewCounter);
    }

    // The cast to a reference throws if another screen is on show, so a test that has strayed
    // fails here.
    ViewCounter& screen() { return dynamic_cast<ViewCounter&>(app.screen()); }
    double dim() { return screen().blockContext().alpha(); }

    Playthrough game;
    // Members are initialised in the order of their declaration, so `game` has to stand above this
    // reference.
    App& app = game.app();
};

TEST_F(ScreenProtocol, TheScreenStaysDimmedThroughAChainOfOverlaysAndIsFreeAfterIt) {
    game.open(popupCell, {3, 4});
    followRoute(app, route::ToCellOverlay{popupCell, {5, 6}});
    EXPECT_TRUE(game.waitFor("5/6"));
    EXPECT_EQ(dim(), BlockContext::kDimmed);

    // The dialog lives inside the overlay's view. Closing it empties the handle but leaves the
    // overlay, which still dims the screen and keeps the tap from it.
    const Group dialog = game.stage.scenes().overlay()->view().newGroup();
    followRoute(app, route::Close{}, dialog);
    EXPECT_FALSE(dialog);
    EXPECT_EQ(dim(), BlockContext::kDimmed);
    game.tapAt({10, 10});
    EXPECT_EQ(screen().taps, 0);

    followRoute(app, route::HideOverlay{});
    game.advance(700);
    game.tapAt({10, 10});
    EXPECT_EQ(screen().taps, 1);
    EXPECT_EQ(screen().refreshes, 2);
}

TEST_F(ScreenProtocol, AnUnseenBlockerCatchesTapsUntilADialogCloses) {
    screen().blockContext().block();
    game.tapAt({10, 10});
    EXPECT_EQ(screen().taps, 0);
    // Even closing an empty group lifts the blocker, though no overlay was ever open.
    followRoute(app, route::Close{}, screen().view().newGroup());
    game.tapAt({10, 10});
    EXPECT_EQ(screen().taps, 1);
}

TEST_F(ScreenProtocol, ANameFromTheServerLeadsOnlyToAMenuScreen) {
    followRoute(app, route::ToScreen{"viewReload"});
    EXPECT_EQ(game.screenName(), "viewReload");
    // The name is defined, but as an overlay, so the route ends at viewWelcome and leaves one
    // error naming it.
    followRoute(app, route::ToScreen{"popupCell"});
    EXPECT_EQ(game.screenName(), "viewWelcome");
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("popupCell")));
}

TEST_F(ScreenProtocol, AHintIsDueOncePerDevice) {
    EXPECT_TRUE(app.takeHint("viewCounter_1"));
    game.restart();
    // Asked of the app after the restart, so the taken hint must have been stored outside the
    // running app.
    EXPECT_FALSE(game.app().takeHint("viewCounter_1"));
}

TEST_F(ScreenProtocol, TimesAndCountersAreShownAsThePlayerReadsThem) {
    EXPECT_EQ(convertTime(app.loca, 59), "00:59");
    EXPECT_EQ(convertTime(app.loca, 3599, {.forceHour = true}), "00:59:59");
    EXPECT_EQ(convertTime(app.loca, 3600), "01:00:00");
    EXPECT_EQ(convertTime(app.loca, 7200, {.showHour = true}), "02 h");
    EXPECT_EQ(convertTime(app.loca, 86'400), "1 d");
    // Days are rounded up: 86'400 seconds are exactly one, and a single second more reads as two,
    // even with forceHour.
    EXPECT_EQ(convertTime(app.loca, 86'401, {.forceHour = true}), "2 d");

    const Text counter = screen().view().newText({.fontSize = 9});
    EXPECT_EQ(incrementScore(counter, {.startValue = 10, .amount = 5}), 1000);
    // Halfway through the returned 1000 the text already shows 10 + 5 = 15 in a font grown to
    // about 17; after the second half the size is back at 9.
    game.advance(500);
    EXPECT_EQ(counter.text(), "15");
    EXPECT_NEAR(counter.fontSize(), 17, 0.5);
    game.advance(500);
    EXPECT_EQ(counter.fontSize(), 9);
    EXPECT_EQ(counter.color(), kWhite);
}

TEST_F(ScreenProtocol, OnlyAVideoThatIsSeenOutIsRewarded) {
    int rewards = 0;
    bool active = false;
    const OfferButton button{screen().view(), [&active] { active = true; }, [&active] { active = false; }};
    app.adHelper.initButton(button);
    app.adHelper.startVelmoInit([&rewards] { ++rewards; });

    for (const Language language : kLanguages) {
        app.loca.choose(language);
        ASSERT_TRUE(game.advanceUntil([&] { return active; }, 1000));
        app.adHelper.showRewardedVideo();
        EXPECT_FALSE(active);
        game.advance(2000);
        game.picture("video");
        game.tap("assets/buttons/close_red.png");
    }
    // Leaves time for a late reward, since each video in the loop was closed early and none of
    // them may pay.
    game.advance(10'000);
    EXPECT_EQ(rewards, 0);

    app.adHelper.showRewardedVideo();
    game.advance(10'000);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(game.sees("video"));
}

}  // namespace
}  // namespace tarkon::test
