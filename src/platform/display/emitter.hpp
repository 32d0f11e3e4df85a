/*
 * Declares a display node that keeps a list of particles and the clock time they have been
 * simulated to, so that drawing can first bring them up to date.
 */
#pragma once

#include <vector>

#include "base/random.hpp"
#include "platform/display/node.hpp"
#include "platform/render/bitmap.hpp"
#include "platform/render/pictures.hpp"

namespace tarkon::platform::detail {

/// Moves its particles only when it is drawn, so an emitter that nobody looks at costs nothing.
class EmitterNode : public Node {
public:
    EmitterNode(World& world, const EmitterOptions& options);

    [[nodiscard]] Rect box() const override { return {}; }
    [[nodiscard]] Rect extent() const override;
    void draw(Painter& painter, const View& view) override;

private:
    struct Particle {
        Point at;
        Point velocity;
        double radialAcceleration = 0;
        double tangentialAcceleration = 0;
        double age = 0;
        double lifespan = 0;
        double startSize = 0;
        double finishSize = 0;
        double startRotation = 0;
        double finishRotation = 0;
        Color startColor;
        Color finishColor;
    };

    void catchUp();
    void step(double seconds);
    Particle newParticle();
    double drawn(Varied<double> range);
    Color drawn(const Varied<Color>& range);

    EmitterOptions options_;
    Picture* picture_;
    SharedBitmap bitmap_;
    // The seed is fixed, so emitters with equal options that are drawn at the same moments of
    // their lives show the same particles.
    Random random_{1};
    std::vector<Particle> particles_;
    Millis simulatedUntil_;
    // Fraction of a particle carried from one step to the next, below 1 after each step.
    double particlesDue_ = 0;
};

}  // namespace tarkon::platform::detail
