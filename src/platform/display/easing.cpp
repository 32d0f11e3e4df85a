/*
 * Maps a progress from 0 to 1 to its eased share. `ease` settles the looping, linear and end-point
 * cases itself, then finds the family's curve and its form by division and remainder, and gets the
 * other two forms by mirroring that curve. The families in `kCurves` and the values of `Form` must
 * therefore keep the order of `Easing`.
 */
#include <array>
#include <cmath>
#include <numbers>

#include "platform/transition.hpp"

namespace tarkon::platform {
namespace {

using std::numbers::pi;

double back(double t) {
    constexpr double kOvershoot = 1.70158;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

double elastic(double t) {
    constexpr double kPeriod = 0.3;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / kPeriod);
}

/// Four arcs, each a quarter as high as the next.
double bounce(double t) {
    const double x = (1 - t) * 2.75;
    const auto arc = [x](double middle, double halfWidth) {
        return halfWidth * halfWidth - (x - middle) * (x - middle);
    };
    return std::max({arc(0, 1), arc(1.5, 0.5), arc(2.25, 0.25), arc(2.625, 0.125)});
}

/// The "in" curve of each family, in the order of `Easing`.
constexpr std::array<double (*)(double), 10> kCurves{
    [](double t) { return 1 - std::cos(t * pi / 2); },
    [](double t) { return t * t; },
    [](double t) { return t * t * t; },
    [](double t) { return t * t * t * t; },
    [](double t) { return t * t * t * t * t; },
    [](double t) { return std::exp2(10 * (t - 1)); },
    [](double t) { return 1 - std::sqrt(1 - t * t); },
    back,
    elastic,
    bounce,
};

enum class Form { in, out, inOut };
constexpr int kForms = 3;

}  // namespace

double ease(Easing easing, double progress) {
    const double t = std::clamp(progress, 0.0, 1.0);
    if (easing == Easing::continuousLoop) return 1 - std::abs(2 * t - 1);
    // The ends return early because some curves miss them: the exponential one gives 2^-10, about
    // 0.001, at 0.
    if (easing == Easing::linear || t == 0 || t == 1) return t;

    // An easing 4 places after `inSine` gives 4 / 3 = 1 and 4 % 3 = 1: the second curve, t * t, in
    // its out form.
    const int index = static_cast<int>(easing) - static_cast<int>(Easing::inSine);
    const auto curve = kCurves.at(index / kForms);
    const auto form = static_cast<Form>(index % kForms);
    if (form == Form::in) return curve(t);
    if (form == Form::out) return 1 - curve(1 - t);
    return t < 0.5 ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

}  // namespace tarkon::platform
