/*
 * Sends taps, drags, wheel turns and keys through the driver and checks which objects answer, in
 * what order. Most tests stack 50 x 50 squares on one spot and let each handler note its name, so
 * the collected events show how far an input travelled. The later tests do the same for scroll
 * views, text fields and alerts, which take input over or keep it from what lies below.
 */
#include "platform/stage_fixture.hpp"
#include "platform/widgets.hpp"

namespace tarkon::platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Input : public StageTest {
protected:
    static constexpr Point kSpot{100, 100};

    // With its center at the spot, a square covers 25 units to every side, 75 to 125 by default.
    [[nodiscard]] static Shape square(const Group& parent, Point at = kSpot) {
        return parent.newRect({.at = at, .size = {50, 50}});
    }

    // Hands over and clears the events, so each call reports its own tap along with whatever was
    // noted since the last clearing.
    std::vector<std::string> eventsOfTap(Point at = kSpot) {
        driver.tapAt(at);
        return takeEvents();
    }
};

TEST_F(Input, GoesTopmostFirstUntilItIsHandled) {
    const Group group = layer.newGroup();
    group.onTap(note("group"));
    square(group).onTap([&] {
        events.emplace_back("below");
        // Returning false leaves the tap unhandled, so it goes on to the group that holds the
        // square.
        return false;
    });
    const Group upper = group.newGroup();
    const Shape blocker = square(upper);
    blocker.onTap(note("replaced"));
    // An object has one tap handler; setting another replaces it.
    blocker.onTap(note("blocker"));
    // Topmost, but without a handler it lets taps through.
    std::ignore = square(layer);

    // Nearly invisible still counts as visible. At an alpha of exactly 0, its own or its group's,
    // an object is passed over unless it is made hit-testable.
    blocker.setAlpha(0.01);
    EXPECT_THAT(eventsOfTap(), ElementsAre("blocker"));
    upper.setAlpha(0);
    EXPECT_THAT(eventsOfTap(), ElementsAre("below", "group"));
    upper.setAlpha(1);
    blocker.setAlpha(0);
    EXPECT_THAT(eventsOfTap(), ElementsAre("below", "group"));
    blocker.setHitTestable(true);
    EXPECT_THAT(eventsOfTap(), ElementsAre("blocker"));
    EXPECT_THAT(eventsOfTap({300, 300}), IsEmpty());
}

TEST_F(Input, IsShapedByMasksAndOutlines) {
    square(layer).onTap(note("square"));
    layer.newImage({.file = "sheet.png", .at = kSpot, .size = Size{50, 50}, .mask = Mask{"disc.png"}})
        .onTap(note("mask"));
    // The points are relative to `at`. The slanted edge is where x + y = 20, so (5, 5) is inside
    // and (12, 12) outside.
    layer.newPolygon({.points = {{0, 0}, {20, 0}, {0, 20}}, .at = kSpot}).onTap(note("triangle"));
    EXPECT_THAT(eventsOfTap(kSpot + Point{5, 5}), ElementsAre("triangle"));
    EXPECT_THAT(eventsOfTap(kSpot + Point{12, 12}), ElementsAre("mask"));
    // Within the 25 units of the square, but past the disc of the mask.
    EXPECT_THAT(eventsOfTap(kSpot + Point{17, 17}), ElementsAre("square"));
}

TEST_F(Input, TouchAndTapAreSeparateStreams) {
    square(layer).onTap(note("tap"));
    const Shape upper = square(layer);
    upper.onTouch([&](const TouchEvent& touch) {
        // With the focus, the touch keeps reaching this square after it has left it, so the drag
        // below still reports its end.
        if (touch.phase == TouchPhase::began) upper.takeFocus(touch);
        if (touch.phase == TouchPhase::ended) events.emplace_back("ended");
    });
    // A touch handler does not use up the tap, which goes on to the square below.
    EXPECT_THAT(eventsOfTap(), ElementsAre("ended", "tap"));
    driver.drag(kSpot, {400, 300});
    EXPECT_THAT(takeEvents(), ElementsAre("ended"));
    driver.pinch(kSpot, 10, 12);
    EXPECT_THAT(takeEvents(), ElementsAre("ended", "ended"));
}

TEST_F(Input, APressNeedsBothEndsAndItsTapReachesNothingElse) {
    square(layer).onTap(note("below"));
    const Shape button = square(layer);
    // The handler removes its own button and puts a new square under the finger. The same tap must
    // reach neither that one nor the square below.
    button.onPress([&] {
        button.remove();
        square(layer).onTap(note("successor"));
        events.emplace_back("pressed");
    });
    // One drag starts on the button and ends off it, the other the reverse; neither is a press.
    driver.drag(kSpot, {300, 100});
    driver.drag({300, 100}, kSpot);
    EXPECT_THAT(eventsOfTap(), ElementsAre("pressed"));
}

TEST_F(Input, AScrollViewTakesOverDragsAndFollowsTheWheel) {
    const ScrollView view = newScrollView(layer, {.at = kSpot, .size = {160, 60}, .axis = ScrollAxis::horizontal});
    for (int index = 0; index < 10; ++index) {
        const Shape tile = square(view.content(), {25 + 50 * index, 30});
        tile.setName(fmt::format("tile{}", index));
        tile.onPress(note(tile.name()));
    }
    // Ten tiles of 50 make 500, less the view's width of 160.
    EXPECT_EQ(view.maxOffset(), 340);
    // The view spans 20 to 180, so this point would hit the fourth tile if clipping did not count.
    EXPECT_THAT(eventsOfTap({190, 100}), IsEmpty()) << "what is clipped takes no touch";

    driver.drag({150, 100}, {110, 100});
    EXPECT_NEAR(view.offset(), 40, 1e-9);
    driver.advance(1000);
    EXPECT_GT(view.offset(), 50) << "it glides on";
    // Pulling 370 to the right goes past the start, and the view settles at 0.
    driver.drag({30, 100}, {400, 100});
    driver.advance(1000);
    EXPECT_EQ(view.offset(), 0);
    // Drags that began on tiles must not press them.
    EXPECT_THAT(events, IsEmpty());

    // Two wheel steps move 300; two more would reach 600 and stop at the limit of 340.
    for (const double expected : {300, 340}) {
        driver.wheel(kSpot, -1);
        driver.wheel(kSpot, -1);
        driver.advance(1000);
        EXPECT_EQ(view.offset(), expected);
    }
    // At an offset of 340 this tile, at 50 to 100 in the content, is out of sight, and the tap by
    // name must reach it all the same.
    driver.tap("tile1");
    EXPECT_THAT(events, ElementsAre("tile1"));

    // Read afresh, as the tap by name may have moved the view.
    const double offset = view.offset();
    layer.newRect({.at = kSpot, .size = {300, 300}}).blockInput();
    driver.drag({150, 100}, {50, 100});
    driver.wheel(kSpot, -1);
    driver.advance(1000);
    EXPECT_EQ(view.offset(), offset);
}

TEST_F(Input, ATextFieldEditsByCharacterAndHasTheKeyboardToItself) {
    layer.onKey([&](const KeyEvent& event) {
        if (event.phase == KeyPhase::down) events.push_back(event.key);
    });
    const TextField name = newTextField(
        layer, {.placeholder = "Name", .at = kSpot, .maxLength = 5, .onSubmit = [&](const std::string& text) {
                    events.push_back(text);
                }});
    const TextField code = newTextField(layer, {.at = {100, 200}, .inputType = InputType::number, .name = "code"});
    // No field has the keyboard yet, so this text is lost.
    driver.type("lost");
    driver.tap("Name");
    driver.type("Köln€ und mehr");
    // The limit of 5 counts characters, not bytes; "ö" and "€" take several bytes in UTF-8.
    EXPECT_EQ(name.text(), "Köln€");
    // Removes "€", goes back to between "ö" and "l", and removes "ö". Pressing "a" is a key and
    // not text, so it adds nothing and, with the field in use, does not reach the layer either.
    for (const char* key : {"backspace", "left", "left", "backspace", "a"}) driver.press(key);
    driver.type("é");
    driver.press("enter");
    driver.press("a");
    // Enter submits and gives the keyboard back, so the "a" after it arrives at the layer.
    EXPECT_THAT(events, ElementsAre("Kéln", "a"));

    driver.tap("code");
    driver.type("1x2 3");
    // A tap elsewhere ends the editing, and the 4 is lost. Of the text before, the number field
    // kept just the digits.
    driver.tapAt({400, 300});
    driver.type("4");
    EXPECT_EQ(code.text(), "123");
}

TEST_F(Input, AnAlertBlocksAllBelowUntilItCloses) {
    square(layer).onPress(note("below"));
    // The press of escape belongs to the alert; its release, after the alert has closed, may reach
    // the layer.
    layer.onKey([&](const KeyEvent& event) { EXPECT_EQ(event.phase, KeyPhase::up); });
    const AlertOptions alert{.title = "Error", .buttons = {"No", "Yes"}, .onClose = [&](int button) {
                                 events.push_back(std::to_string(button));
                             }};
    stage.showAlert(alert);
    EXPECT_THAT(eventsOfTap(), IsEmpty());
    driver.tap("Yes");
    stage.showAlert(alert);
    driver.press("escape");
    // Buttons count from 1: "Yes" is 2, and escape answers with 1.
    EXPECT_THAT(takeEvents(), ElementsAre("2", "1"));
    EXPECT_THAT(eventsOfTap(), ElementsAre("below"));
}

}  // namespace
}  // namespace tarkon::platform
