/*
 * Finds objects on a stage, sends it input and moves its virtual time. A target becomes a list of
 * matches in order of precedence, which topmost tries against a fresh inspection of the stage.
 * Waiting goes through passTimeUntil, which stays silent on a timeout; its callers report the
 * failure, with describe() telling what was in reach. Taps, drags and pinches end with advance(0),
 * so that a poll and a stage step follow the input.
 */
#include "support/driver.hpp"

#include <algorithm>

#include <gtest/gtest.h>

#include "base/files.hpp"
#include "platform/scene.hpp"
#include "platform/widgets.hpp"

namespace tarkon::test {
namespace {

using namespace platform;
using Match = std::function<bool(const Sighting&)>;

// Also the longest step while a poll is set, so the poll runs at least this often in virtual time.
constexpr Millis kStep = 50;
constexpr Millis kPatience = 5000;
constexpr int kGestureSteps = 10;

/// How far letters may reach over an edge or into each other unnoticed.
constexpr double kLeeway = 0.75;

// Only the middle of the visible part counts, because that is where a tap lands. An object with a
// covered middle is out of reach even if its edges show.
bool inReach(const Sighting& sighting) {
    return !sighting.shown.empty() && !covered(sighting.object, sighting.shown.center());
}

/// In the order of precedence.
std::vector<Match> matchesFor(std::string_view target) {
    // The matches hold a view of the target, not a copy, so they must not outlive the caller's
    // string.
    return {[target](const Sighting& each) { return each.name == target; },
            [target](const Sighting& each) { return each.text == target; },
            [target](const Sighting& each) { return each.file == target; }};
}

// The condition is tested along with each match, so an object with the right name that is covered
// gives way to a visible one with the right text. The sightings run bottom to top, hence the
// search from the back.
std::optional<Sighting> topmost(const Stage& stage, const std::vector<Match>& matches, const Match& condition) {
    const std::vector<Sighting> all = inspect(stage);
    for (const Match& match : matches) {
        const auto found = std::find_if(all.rbegin(), all.rend(),
                                        [&](const Sighting& each) { return match(each) && condition(each); });
        if (found != all.rend()) return *found;
    }
    return std::nullopt;
}

bool inOpenScrollView(const Sighting& sighting) {
    return sighting.scrollView && !covered(sighting.scrollView, sighting.scrollView.stageBounds().center());
}

/// Scrolling explains a cut only along the axis on which it can bring the rest into view.
bool isCut(const Sighting& text) {
    const bool across = text.bounds.width() - text.shown.width() > kLeeway;
    const bool down = text.bounds.height() - text.shown.height() > kLeeway;
    const ScrollView view(text.scrollView.node());
    // A view with nothing to scroll excuses no cut. In a vertical view that does scroll, a text
    // cut at its lower edge passes, but one cut at its side is a fault.
    if (view.maxOffset() <= 0) return across || down;
    return view.axis() == ScrollAxis::vertical ? across : down;
}

}  // namespace

Driver::~Driver() {
    for (const std::string& problem : takeProblems()) ADD_FAILURE() << problem;
}

std::vector<std::string> Driver::takeProblems() {
    const std::vector<std::string>& all = stage_.problems();
    // Moves the mark to the end and returns what lies behind the old one: with 3 taken of 5, the
    // last two are returned and the mark becomes 5. This relies on the stage's list only growing.
    return {all.begin() + static_cast<std::ptrdiff_t>(std::exchange(problemsTaken_, all.size())), all.end()};
}

void Driver::advance(Millis time) {
    // The body runs at least once, so advance(0) still polls and steps the stage. With a poll, 120
    // ms go by as 50, 50 and 20; without one, in a single step.
    do {
        const Millis step = poll_ ? std::min(time, kStep) : time;
        if (poll_) poll_();
        stage_.advance(step);
        time -= step;
    } while (time > 0);
}

bool Driver::passTimeUntil(const std::function<bool()>& done, Millis limit) {
    // The condition is tested before any time passes and once more after the last step. Time goes
    // in whole steps, so a limit of 120 waits 150 ms.
    for (Millis waited = 0; !done(); waited += kStep) {
        if (waited >= limit) return false;
        advance(kStep);
    }
    return true;
}

bool Driver::advanceUntil(const std::function<bool()>& done, Millis limit) {
    if (passTimeUntil(done, limit)) return true;
    ADD_FAILURE() << "Waited " << limit << " ms in vain. " << describe();
    return false;
}

bool Driver::waitFor(std::string_view target, Millis limit) {
    if (passTimeUntil([&] { return sees(target); }, limit)) return true;
    ADD_FAILURE() << '"' << target << "\" did not appear. " << describe();
    return false;
}

bool Driver::tap(std::string_view target) {
    return tapWhenInReach(matchesFor(target), target);
}

bool Driver::tap(const Object& object) {
    // Only what has a name, a text or a file is sighted.
    if (object.name().empty()) object.setName("the object to tap");
    // Matches the object itself, so others of the same name cannot be tapped in its place.
    return tapWhenInReach({[&](const Sighting& each) { return each.object == object; }}, object.name());
}

bool Driver::tapWhenInReach(const std::vector<Match>& matches, std::string_view description) {
    std::optional<Sighting> found;
    const auto reached = [&] {
        if ((found = topmost(stage_, matches, inReach))) return true;
        // Reached only when nothing can be tapped directly. The scroll view must be uncovered
        // itself, or scrolling it would not help the player. The second search is needed because
        // revealing the object changes where it is shown.
        const auto scrolledAway = topmost(stage_, matches, inOpenScrollView);
        if (scrolledAway) ScrollView(scrolledAway->scrollView.node()).reveal(scrolledAway->object);
        return scrolledAway && (found = topmost(stage_, matches, inReach));
    };
    if (!passTimeUntil(reached, kPatience)) {
        ADD_FAILURE() << "Cannot tap \"" << description << "\". " << describe();
        return false;
    }
    tapAt(found->shown.center());
    return true;
}

void Driver::tapAt(Point at) {
    stage_.touch(TouchPhase::began, at);
    stage_.touch(TouchPhase::ended, at);
    advance(0);
}

void Driver::drag(Point from, Point to, Millis time) {
    stage_.touch(TouchPhase::began, from);
    for (int step = 1; step <= kGestureSteps; ++step) {
        // Time passes before each move, so a drag of 300 ms makes ten moves 30 ms apart.
        advance(time / kGestureSteps);
        stage_.touch(TouchPhase::moved, from + (to - from) * step / kGestureSteps);
    }
    stage_.touch(TouchPhase::ended, to);
    advance(0);
}

void Driver::pinch(Point center, double fromDistance, double toDistance) {
    const auto touchWithBoth = [&](TouchPhase phase, double distance) {
        // The ids tell the two fingers apart. They stay level and equally far from the centre:
        // halfway from 100 to 200, each is 75 away. No time passes between the moves.
        stage_.touch(phase, center - Point{distance / 2, 0}, 1);
        stage_.touch(phase, center + Point{distance / 2, 0}, 2);
    };
    touchWithBoth(TouchPhase::began, fromDistance);
    for (int step = 1; step <= kGestureSteps; ++step) {
        touchWithBoth(TouchPhase::moved, fromDistance + (toDistance - fromDistance) * step / kGestureSteps);
    }
    touchWithBoth(TouchPhase::ended, toDistance);
    advance(0);
}

void Driver::moveMouse(Point to) {
    // Unlike a tap, this does not advance the stage; nor do wheel, keyDown and keyUp. The caller
    // decides when time goes on.
    stage_.mouse({.at = to});
}

void Driver::wheel(Point at, double notches) {
    stage_.mouse({.at = at, .scroll = {0, notches}});
}

void Driver::keyDown(std::string key) {
    stage_.key({std::move(key), KeyPhase::down});
}

void Driver::keyUp(std::string key) {
    stage_.key({std::move(key), KeyPhase::up});
}

void Driver::press(const std::string& key) {
    keyDown(key);
    keyUp(key);
    advance(0);
}

void Driver::type(std::string_view text) {
    while (!text.empty()) {
        // Sends one UTF-8 character at a time: bytes of the form 10xxxxxx belong to the character
        // before them, so the two bytes of "ü" go together.
        std::size_t length = 1;
        while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
        stage_.type(text.substr(0, length));
        text.remove_prefix(length);
    }
}

std::optional<Sighting> Driver::find(std::string_view target) const {
    return topmost(stage_, matchesFor(target), inReach);
}

bool Driver::seesText(std::string_view part) const {
    const Match contains = [part](const Sighting& each) { return each.text.find(part) != std::string::npos; };
    return topmost(stage_, {contains}, inReach).has_value();
}

std::vector<Sighting> Driver::texts() const {
    std::vector<Sighting> all = inspect(stage_);
    std::erase_if(all, [](const Sighting& each) { return each.text.empty() || !inReach(each); });
    return all;
}

std::vector<std::string> Driver::layoutFaults(const std::vector<platform::Group>& leftOut) const {
    std::vector<std::string> faults;
    std::vector<Sighting> all = texts();
    std::erase_if(all, [&leftOut](const Sighting& text) {
        // Looks through all groups around the text, so leaving out a panel leaves out whatever is
        // nested in it.
        for (platform::Group around = text.object.parent(); around.exists(); around = around.parent()) {
            if (std::ranges::find(leftOut, around) != leftOut.end()) return true;
        }
        return false;
    });
    for (auto text = all.begin(); text != all.end(); ++text) {
        if (text->overflows) faults.push_back('"' + text->text + "\" overflows its box");
        if (isCut(*text)) faults.push_back('"' + text->text + "\" is cut off");
        // Compares with the texts beneath only, so each pair is judged once and the upper text is
        // named first.
        for (auto below = all.begin(); below != text; ++below) {
            // The same text twice is its own shadow.
            if (text->text != below->text && text->shown.grown(-kLeeway).overlaps(below->shown)) {
                faults.push_back('"' + text->text + "\" overlaps \"" + below->text + '"');
            }
        }
    }
    return faults;
}

std::string Driver::describe() const {
    const SceneManager& scenes = stage_.scenes();
    std::string description =
        "Scene \"" + scenes.currentName() + "\", overlay \"" + scenes.overlayName() + "\". In reach:";
    for (const Sighting& each : inspect(stage_)) {
        if ((each.name.empty() && each.text.empty()) || !inReach(each)) continue;
        if (!each.name.empty()) description += " <" + each.name + '>';
        if (!each.text.empty()) description += " \"" + each.text + '"';
    }
    return description;
}

void Driver::screenshot(std::string_view name) {
    // Made canonical first, since parent_path only cuts off the last part: of "x/.." it would
    // leave "x".
    const files::Path build = std::filesystem::weakly_canonical(files::resourceFolder()).parent_path();
    const Result<> written = stage_.capture().writePng(build / "screens" / (std::string(name) + ".png"));
    if (!written) ADD_FAILURE() << written.error();
}

}  // namespace tarkon::test
