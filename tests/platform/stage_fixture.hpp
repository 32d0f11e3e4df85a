#pragma once

#include <array>
#include <cmath>

#include <gmock/gmock.h>

#include "support/driver.hpp"
#include "support/test_pictures.hpp"

namespace tarkon::platform {

inline constexpr std::uint32_t kRed = 0xFFFF0000;
inline constexpr std::uint32_t kGreen = 0xFF00FF00;
inline constexpr std::uint32_t kBlue = 0xFF0000FF;
inline constexpr std::uint32_t kBright = 0xFFFFFFFF;
inline constexpr std::uint32_t kDark = 0xFF000000;

/// A stage of 480 x 320 units at two pixels each, with a sheet of four plain frames, a round mask and a soft dot.
class StageTest : public testing::Test {
protected:
    static std::string furnish(test::TestPictures& folder) {
        folder.add({.name = "sheet", .frame = {10, 10}, .columns = 2, .rows = 2, .scale = 3}, [](int frame, Point) {
            return std::array{kRed, kGreen, kBlue, kBright}[frame - 1];
        });
        folder.add({.name = "disc", .frame = {40, 40}},
                   [](int, Point at) { return std::hypot(at.x - 20, at.y - 20) < 20 ? kBright : kDark; });
        folder.add({.name = "dot", .frame = {16, 16}, .scale = 2}, [](int, Point at) {
            return static_cast<std::uint32_t>(std::max(0.0, 255 - 32 * std::hypot(at.x - 8, at.y - 8))) << 24 |
                   0xFFFFFF;
        });
        folder.add({.name = "variants", .frame = {8, 8}, .scale = 1}, [](int, Point) { return kRed; });
        folder.add({.name = "variants", .frame = {8, 8}, .scale = 4}, [](int, Point) { return kBlue; });
        return folder.folder();
    }

    [[nodiscard]] std::uint32_t pixelAt(const Screenshot& shot, Point at) const {
        return shot.pixels.at(static_cast<int>(at.y * 2) * shot.size.width + static_cast<int>(at.x * 2));
    }

    /// A function that notes `entry` in `events`.
    Action note(const std::string& entry) {
        return [this, entry] { events.push_back(entry); };
    }

    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    /// One of everything that can be drawn.
    void drawSampler() const;

    std::vector<std::string> events;
    test::TestPictures pictures;
    Stage stage{{.pixels = {960, 640}, .resourceFolder = furnish(pictures)}};
    test::Driver driver{stage};
    Group layer = stage.top().newGroup();
};

/// The number of pixels in which a channel differs by more than `tolerance`.
int differingPixels(const Screenshot& one, const Screenshot& other, int tolerance = 0);

}  // namespace tarkon::platform
