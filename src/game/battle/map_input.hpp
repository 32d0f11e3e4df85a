#pragma once

#include <functional>
#include <map>
#include <vector>

#include "game/battle/camera.hpp"

namespace tarkon {

/// Steers the camera by fingers, wheel, screen edges and keys.
class MapInput {
public:
    struct Options {
        Object touchPad;  ///< Under everything that takes touches of its own.
        Object mousePad;  ///< Above the HUD, which lies on the edges that scroll.
        Size screen;
        bool pinches = true;
        std::function<bool()> checkUserInput;  ///< Whether mouse and keys count now.
    };

    MapInput(Camera& camera, Options options);
    MapInput(const MapInput&) = delete;
    MapInput& operator=(const MapInput&) = delete;

private:
    void touch(const platform::TouchEvent& event);
    void moveFinger(int finger, Point to);
    [[nodiscard]] Point centerOfFingers() const;
    void mouse(const platform::MouseEvent& event);
    [[nodiscard]] std::vector<Direction> edgesAt(Point at) const;
    bool key(const platform::KeyEvent& event);

    Camera& camera_;
    Options options_;
    std::map<int, Point> fingers_;
    double wheel_ = 0;              ///< A touchpad turns it by fractions of a notch.
    std::vector<Direction> edges_;  ///< Those that the pointer lies on.
};

}  // namespace tarkon
