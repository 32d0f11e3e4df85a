#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/inspection.hpp"
#include "platform/stage.hpp"

namespace tarkon::test {

/// Plays a stage as a player would, on virtual time, and paints only when asked for a picture. Whatever goes wrong
/// fails the running test, and so do the stage's problems (a missing picture) when the driver goes.
///
/// A `target` is an object's name, else a whole text, else a picture's file; of several, the topmost that is not
/// covered.
class Driver {
public:
    /// The stage must outlive the driver.
    explicit Driver(platform::Stage& stage) : stage_(stage) {}
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    /// Runs before every step of time, as the window's `poll` does: the place to deliver a server's answers.
    void onPoll(platform::Action poll) { poll_ = std::move(poll); }

    void advance(Millis time);
    /// Lets time pass until `done`; fails the test and returns false if `limit` is not enough.
    bool advanceUntil(const std::function<bool()>& done, Millis limit = 60'000);
    /// Lets time pass until a player could see `target`.
    bool waitFor(std::string_view target, Millis limit = 60'000);

    /// Waits up to five seconds for `target` to be within reach, scrolls it into view if need be, and taps its middle.
    bool tap(std::string_view target);
    bool tap(const platform::Object& object);
    void tapAt(platform::Point at);
    void drag(platform::Point from, platform::Point to, Millis time = 300);
    /// Two fingers about `center`, which go from one distance apart to another.
    void pinch(platform::Point center, double fromDistance, double toDistance);
    void moveMouse(platform::Point to);
    /// Positive notches turn the wheel away from the player.
    void wheel(platform::Point at, double notches);
    void keyDown(std::string key);
    void keyUp(std::string key);
    void press(const std::string& key);
    /// Types into the text field that has the keyboard.
    void type(std::string_view text);

    /// `target`, if it is on the screen and not covered.
    [[nodiscard]] std::optional<platform::Sighting> find(std::string_view target) const;
    [[nodiscard]] bool sees(std::string_view target) const { return find(target).has_value(); }
    /// Whether one of `texts()` contains `part`.
    [[nodiscard]] bool seesText(std::string_view part) const;
    /// The texts on the screen that are not covered, bottom to top.
    [[nodiscard]] std::vector<platform::Sighting> texts() const;
    /// One line for each of `texts()` that overflows its box, is cut by an edge other than a scroll view's, or overlaps
    /// another: `EXPECT_THAT(driver.layoutFaults(), IsEmpty())`. Texts within the groups `leftOut` are not judged,
    /// and nothing is judged against them.
    [[nodiscard]] std::vector<std::string> layoutFaults(const std::vector<platform::Group>& leftOut = {}) const;
    /// The scene, the overlay, and the texts and names within reach, for failure messages.
    [[nodiscard]] std::string describe() const;

    /// Writes build/screens/NAME.png.
    void screenshot(std::string_view name);
    /// Returns the stage's problems so far, which then no longer fail the test.
    std::vector<std::string> takeProblems();

private:
    using Match = std::function<bool(const platform::Sighting&)>;

    bool passTimeUntil(const std::function<bool()>& done, Millis limit);
    bool tapWhenInReach(const std::vector<Match>& matches, std::string_view description);

    platform::Stage& stage_;
    platform::Action poll_;
    std::size_t problemsTaken_ = 0;
};

}  // namespace tarkon::test
