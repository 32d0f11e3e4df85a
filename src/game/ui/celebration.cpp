/*
 * Shows a reward over the whole screen: a background, an input blocker, and a centred layer with
 * dust, an optional ring and the picture. After a pause the picture grows from a point, and its
 * completion callback adds the texts. A touch fades the layer out and then removes the whole
 * group, after which a follow-up action may run.
 */
#include "game/ui/celebration.hpp"

#include "base/numbers.hpp"
#include "game/app/app.hpp"
#include "game/ui/background.hpp"
#include "game/ui/cost_button.hpp"
#include "game/ui/unit_pictures.hpp"
#include "game/ui/waiting.hpp"

namespace tarkon::UI {
namespace {

constexpr double kPictureSize = 125;
constexpr double kRingSize = 275;
constexpr double kTextDistance = 122;  ///< Of header and footer from the centre.
// The dust, the ring and the picture share this pause and kGrowTime, so they appear together, and
// the texts follow after 500 + 500 = 1000 ms.
constexpr Millis kPause = 500;
constexpr Millis kGrowTime = 500;
constexpr Millis kFadeTime = 250;

platform::EmitterOptions dustCloud() {
    return {.file = "assets/particle/dust.png",
            .maxParticles = 852,
            .lifespan = {9.25, 8.91},
            .angle = {263.77, 286.54},
            .speed = {91, 270},
            .radialAcceleration = {205.96, 490.73},
            .tangentialAcceleration = {-320.47, 127.29},
            .startSize = {32.64, 13.53},
            .finishSize = {41.21, 26.71},
            .startRotation = {241.24, 151.51},
            .finishRotation = {188.89, 122.47},
            .startColor = {{1, 1, 1, 0.41}, {0, 0, 0, 0.92}},
            .finishColor = {{0, 0, 0, 0.47}, {0, 0, 0, 0.9}},
            .alpha = 0};
}

// The first option that is set wins, in the order unit, general, currency, own drawing. With none
// set the picture stays empty, but the texts still follow.
void drawReward(const App& app, const Group& picture, const SuccessEffectOptions& options) {
    if (options.showUnit) {
        displayUnitPic(app.catalogue, picture, {.artId = *options.showUnit, .size = kPictureSize});
    } else if (options.showGeneral) {
        picture.newImage({.file = theme::kPortraitSheet, .frame = *options.showGeneral, .size = Size{100, 120}});
    } else if (!options.showCurrency.empty()) {
        picture.newImage({.file = premiumIcon(options.showCurrency), .size = Size{kPictureSize, kPictureSize}});
    } else if (options.showPicture) {
        options.showPicture(picture);
    }
}

void growFromAPoint(const Object& object, Action onGrown = {}) {
    object.setScale(0.01);
    object.setAlpha(0);
    object.to({.time = kGrowTime,
               .delay = kPause,
               .scale = 1,
               .alpha = 1,
               .easing = platform::Easing::inExpo,
               .onComplete = std::move(onGrown)});
}

void drawTexts(const Group& layer, const SuccessEffectOptions& options) {
    // Leaves 40 free on each side of the screen.
    const double width = layer.stage()->width() - 80;
    if (!options.headerText.empty()) {
        const Text header = createLabel(layer, {.text = options.headerText,
                                                .at = {0, -kTextDistance},
                                                .width = width,
                                                .fontSize = 15,
                                                .color = theme::kHeadline,
                                                .shadow = true});
        // The lines follow the measured text, not the width allowed for it: they reach 30 past it
        // on both sides and, with the header at -122, lie at -135 and -109.
        const Rect band = Rect::around(header.position(), {header.textSize().width + 60, 26});
        for (const double y : {band.top, band.bottom}) createLine(layer, {band.left, y}, {band.right, y});
    }
    // A copy, because the options are const and the final font size is filled in below. With a
    // counter the footer opens at its start value and footerText is not used.
    std::optional<CounterOptions> count = options.footerAnimation;
    const Text footer = createLabel(layer, {.text = count ? showSeperator(count->startPoint) : options.footerText,
                                            .at = {0, kTextDistance},
                                            .width = width,
                                            .font = options.footerStroke ? "warisover.ttf" : HEADLINEFONT,
                                            .fontSize = options.footerTextFontSize,
                                            .shadow = true});
    if (count) {
        count->fontSizeFinal = options.footerTextFontSize + 5;
        showCounterAnimation(footer, *count);
    }
}

}  // namespace

Group showSuccessEffect(App& app, const Group& container, const SuccessEffectOptions& options) {
    Group celebration = container.newGroup({.name = "celebration"});
    createBackground(celebration, {.image = "assets/background/background4.jpg"});
    const Shape blocker = createBlockContext(celebration, 0.85);

    // The origin is the middle of the screen, so the distances of the texts count from there.
    const Group layer = celebration.newGroup({.at = app.stage.center()});
    layer.newEmitter(dustCloud()).to({.time = kGrowTime, .delay = kPause, .alpha = 0.5});
    if (options.showBackgroundRing) {
        growFromAPoint(layer.newImage({.file = theme::kGlowRing, .size = Size{kRingSize, kRingSize}}));
    }
    const Group picture = layer.newGroup({.name = "reward"});
    drawReward(app, picture, options);
    // Layer and options are captured by value, because the callback runs after this function has
    // returned.
    growFromAPoint(picture, [layer, options] { drawTexts(layer, options); });

    const auto closeAndThen = [=](const Action& next) -> Action {
        return [=] {
            // Input is cut off before the fade begins, so a second touch within those 250 ms does
            // not start the closing again.
            blocker.blockInput();
            layer.setInputEnabled(false);
            // Just this layer fades; the background and the blocker disappear when the group is
            // removed. The next action comes last, so a scene change starts with the celebration
            // already gone.
            layer.to({.time = kFadeTime, .alpha = 0, .onComplete = [=] {
                          celebration.remove();
                          if (next) next();
                      }});
        };
    };
    // An empty action means closing and nothing more, which is why `next` is tested before the
    // call.
    blocker.onPress(closeAndThen({}));
    if (options.showVersus) picture.onPress(closeAndThen([&app] { app.gotoScene(viewVersus); }));
    return celebration;
}

}  // namespace tarkon::UI
