/*
 * Shows short-lived pictures, numbers and texts over a cell. Each `showEffect` puts a new group on
 * the cell, fills it, and leaves it to a transition or animation whose completion removes it, so
 * no caller has to keep or clear it. Positions inside the group are relative to the cell's centre.
 */
#include "game/battle/map/effects.hpp"

#include <fmt/core.h>

namespace tarkon {
namespace {

constexpr const char* kExplosionSheet = "assets/sprite/explosion2.png";
constexpr Millis kExplosionTime = 1500;
constexpr Size kHitIconSize{18, 18};
constexpr Millis kFuelTime = 1000;
constexpr Millis kHammerRest = 300;
constexpr Millis kHammerTime = 1000;

/// An empty group on the cell, which shows after the delay, above all that began before it.
Group newEffect(const MapCanvas& canvas, Cell cell, Millis delay = 0) {
    Group effect = canvas.layers.UnitLayer.newGroup({.at = canvas.centerOf(cell)});
    // Other effects may be added to the layer during the wait, so a late one is brought to the
    // front when it appears.
    if (delay > 0) {
        effect.setVisible(false);
        effect.after(delay, [effect] {
            effect.setVisible(true);
            effect.toFront();
        });
    }
    return effect;
}

// Overwrites the `alpha` and `onComplete` of `motion`; the other settings are the caller's. The
// group is removed once the motion completes.
void fadeAway(const Group& effect, platform::TransitionOptions motion) {
    motion.alpha = 0;
    motion.onComplete = [effect] { effect.remove(); };
    effect.to(std::move(motion));
}

void rise(const Group& effect, double height, Millis time, Millis delay = 0) {
    fadeAway(effect, {.time = time, .delay = delay, .y = effect.y() - height});
}

void addNumber(const Group& effect, int number, Point at, double fontSize, Color color = kWhite) {
    // The sign is always written: 3 becomes "+3" and -7 becomes "-7".
    effect.newText({.text = fmt::format("{:+}", number),
                    .at = at,
                    .font = HEADLINEFONT,
                    .fontSize = fontSize,
                    .color = color,
                    .stroke = {0.7, kBlack},
                    .emboss = platform::Emboss{}});
}

std::string hitIcon(bool critical) {
    return fmt::format("assets/icons/{}_damage_icon.png", critical ? "critical" : "normal");
}

// Up to 4 is white, 5 to 9 is amber, and 10 or more is red.
Color damageColor(int damage) {
    constexpr int kLight = 4;
    constexpr int kHeavy = 9;
    return damage > kHeavy ? Color{1, 0, 0} : damage > kLight ? Color{1, 0.8, 0} : kWhite;
}

}  // namespace

void preloadEffects(platform::Stage& stage) {
    stage.preload(kExplosionSheet, stage.pictureSize(kExplosionSheet));
    // The same names and size that the hit effect uses, so that what is read here is what it asks
    // for.
    for (const bool critical : {false, true}) stage.preload(hitIcon(critical), kHitIconSize);
}

void showEffect(const MapCanvas& canvas, const cue::Hit& hit) {
    const Group effect = newEffect(canvas, hit.cell, hit.delay);
    effect.newImage({.file = hitIcon(hit.critical), .at = {-10, 0}, .size = kHitIconSize});
    // The number is shown as a loss but coloured by its size: a damage of 12 gives a red "-12".
    addNumber(effect, -hit.damage, {8, 0}, 13, damageColor(hit.damage));
    // The same delay that hides the group also holds back the motion; otherwise the hit would have
    // partly risen and faded before it appeared.
    rise(effect, 20, hit.duration, hit.delay);
}

void showEffect(const MapCanvas& canvas, const cue::Explosion& explosion) {
    const Group effect = newEffect(canvas, explosion.cell);
    // The group needs no hiding while it waits, because the picture is added only after the delay.
    // It plays once and then takes the whole group with it.
    effect.after(explosion.delay, [effect] {
        effect.newImage({.file = kExplosionSheet}).play({.time = kExplosionTime, .loops = 1}, [effect] {
            effect.remove();
        });
    });
}

void showEffect(const MapCanvas& canvas, const cue::Label& label) {
    const Group effect = newEffect(canvas, label.cell, label.delay);
    effect.newText({.text = label.text,
                    .font = "warisover.ttf",
                    .fontSize = canvas.style.fontSize + 7,
                    .color = {0.4, 0, 0},
                    .stroke = {0.9, {1, 0.95, 0.85}}});
    fadeAway(effect, {.time = label.duration, .delay = label.delay, .scale = 2});
}

void showEffect(const MapCanvas& canvas, const cue::Star& star) {
    const Group effect = newEffect(canvas, star.cell);
    effect.newImage({.file = "assets/icons/star_upgrade.png", .size = Size{25, 25}});
    rise(effect, 40, star.duration);
}

void showEffect(const MapCanvas& canvas, const cue::FuelChange& change) {
    const Group effect = newEffect(canvas, change.cell);
    effect.newImage({.file = "assets/icons/unit_supply_decrease.png", .size = Size{10, 12}});
    addNumber(effect, change.amount, {12, 0}, 10);
    rise(effect, 30, kFuelTime);
}

void showEffect(const MapCanvas& canvas, const cue::Hammer& hammer) {
    const Group effect = newEffect(canvas, hammer.cell);
    effect.newImage({.file = "assets/icon_hammer.png", .size = Size{30, 30}});
    // The hammer stands still for 300 ms and then rises and fades for 1000 ms, so it is gone after
    // 1300 ms.
    rise(effect, 40, kHammerTime, kHammerRest);
}

}  // namespace tarkon
