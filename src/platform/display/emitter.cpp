/*
 * Simulates and paints a particle emitter on demand. `draw` first has `catchUp` cover the clock
 * time since the last draw in short steps; each `step` spawns, moves and retires particles. The
 * survivors are then drawn from one shared bitmap that is scaled, turned and tinted for each
 * particle. A live drawing also asks for another frame, which keeps the motion going.
 */
#include "platform/display/emitter.hpp"

#include "platform/display/painter.hpp"
#include "platform/display/world.hpp"

namespace tarkon::platform::detail {
namespace {

constexpr double kLongestStep = 1.0 / 30;
constexpr double kShortestLifespan = 0.01;

}  // namespace

EmitterNode::EmitterNode(World& world, const EmitterOptions& options)
    : Node(world), options_(options), picture_(&world.pictures.find(options.file)), simulatedUntil_(world.clock.now()) {
    place(*this, options);
}

Rect EmitterNode::extent() const {
    return Rect::around({}, world().size * 4);
}

// Spreads evenly around the value: 10 with a variance of 2 gives 8 for a fraction of 0 and 10 for
// 0.5.
double EmitterNode::drawn(Varied<double> range) {
    return range.value + range.variance * (2 * random_.fraction() - 1);
}

Color EmitterNode::drawn(const Varied<Color>& range) {
    const auto channel = [&](double Color::*part) {
        return std::clamp(drawn(Varied<double>{range.value.*part, range.variance.*part}), 0.0, 1.0);
    };
    return {channel(&Color::r), channel(&Color::g), channel(&Color::b), channel(&Color::a)};
}

// The draws run in the order written, so reordering them changes which particles a given seed
// yields.
EmitterNode::Particle EmitterNode::newParticle() {
    const double angle = radians(drawn(options_.angle));
    return {.velocity = Point{std::cos(angle), std::sin(angle)} * drawn(options_.speed),
            .radialAcceleration = drawn(options_.radialAcceleration),
            .tangentialAcceleration = drawn(options_.tangentialAcceleration),
            .lifespan = std::max(drawn(options_.lifespan), kShortestLifespan),
            .startSize = std::max(drawn(options_.startSize), 0.0),
            .finishSize = std::max(drawn(options_.finishSize), 0.0),
            .startRotation = drawn(options_.startRotation),
            .finishRotation = drawn(options_.finishRotation),
            .startColor = drawn(options_.startColor),
            .finishColor = drawn(options_.finishColor)};
}

void EmitterNode::step(double seconds) {
    // With at most 100 particles and a lifespan of 2 seconds, 50 fall due per second, or 1.67 in a
    // step of 1/30: one is born and 0.67 carries over.
    particlesDue_ += seconds * options_.maxParticles / std::max(options_.lifespan.value, kShortestLifespan);
    for (; particlesDue_ >= 1; --particlesDue_) {
        // A particle that falls due while the emitter is full is dropped, not saved for later.
        if (std::ssize(particles_) < options_.maxParticles) particles_.push_back(newParticle());
    }
    for (Particle& particle : particles_) {
        const double distance = std::hypot(particle.at.x, particle.at.y);
        // A newborn sits exactly at the origin, where there is no outward direction and the
        // division would be by zero.
        const Point outward = distance > 0 ? particle.at / distance : Point{};
        const Point acceleration = options_.gravity + outward * particle.radialAcceleration +
                                   Point{-outward.y, outward.x} * particle.tangentialAcceleration;
        particle.velocity = particle.velocity + acceleration * seconds;
        particle.at = particle.at + particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifespan; });
}

/// Nothing older than the longest life can still be seen.
void EmitterNode::catchUp() {
    const Millis now = world().clock.now();
    // The mark moves to now even when the time below is cut short: after 10 seconds unseen, with a
    // lifespan of 1 and a variance of 0.5, just 1.5 seconds are simulated.
    const double elapsed = (now - std::exchange(simulatedUntil_, now)) / 1000;
    double left = std::min(elapsed, options_.lifespan.value + options_.lifespan.variance);
    while (left > 0) {
        step(std::min(left, kLongestStep));
        left -= kLongestStep;
    }
}

void EmitterNode::draw(Painter& painter, const View& view) {
    catchUp();
    if (painter.quality() == Quality::live) painter.askForFrame();
    const double usualSize = std::max(options_.startSize.value, options_.finishSize.value) * world().toPixels().a;
    const PixelSize pixels = wholePixels({usualSize, usualSize});
    if (!bitmap_ || bitmap_->size != pixels) bitmap_ = share(world().pictures.paintWhole(*picture_, pixels));

    // Maps the bitmap to a unit square centred on the origin, so that size and turn act about the
    // particle's middle.
    const Affine centered = Affine::scaleThenMove(1.0 / pixels.width, 1.0 / pixels.height, {-0.5, -0.5});
    for (const Particle& particle : particles_) {
        const double share = particle.age / particle.lifespan;
        const double size = std::lerp(particle.startSize, particle.finishSize, share);
        const double turn = std::lerp(particle.startRotation, particle.finishRotation, share);
        const Color color = mix(particle.startColor, particle.finishColor, share);
        painter.drawBitmap(bitmap_, view.transform * Affine::scaleTurnMove(size, size, turn, particle.at) * centered,
                           view.clip, color.withAlpha(color.a * view.alpha), options_.additive);
    }
}

}  // namespace tarkon::platform::detail
