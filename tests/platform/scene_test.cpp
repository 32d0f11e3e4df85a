/*
 * Checks the order in which a SceneManager creates, hides and destroys scenes and overlays, by
 * comparing a list of events with the expected one. Each scene is a probe that writes to the
 * shared list and runs optional functions passed as parameters, so a test can switch scenes from
 * inside create or hide. Time moves only when the driver advances it, which makes the ends of
 * effects and timers exact.
 */
#include "platform/scene.hpp"

#include "platform/stage_fixture.hpp"

namespace tarkon::platform {
namespace {

using testing::ElementsAre;

struct Script {
    std::function<void(Scene&)> onCreate;
    std::function<void(Scene&)> onHide;
};

/// Notes its life, and shows a button with its name.
class Probe : public Scene {
public:
    explicit Probe(std::vector<std::string>& events) : events_(events) {}

private:
    // The script comes last, so a script that leaves the scene does so with the button already
    // built.
    void create() override {
        note("create");
        view().newText({.text = name(), .at = {100, 100}}).onPress([this] { note("pressed"); });
        if (const auto& script = params<Script>().onCreate) script(*this);
    }
    // Runs twice for a scene that goes, first with will and then with did, and the script runs
    // both times.
    void hide(Phase phase) override {
        note(phase == Phase::will ? "will" : "did");
        if (const auto& script = params<Script>().onHide) script(*this);
    }
    void destroy() override { note("destroy"); }
    void note(const std::string& what) { events_.push_back(name() + ' ' + what); }

    std::vector<std::string>& events_;
};

class Scenes : public StageTest {
protected:
    Scenes() {
        for (const char* name : {"menu", "map", "info", "setup"}) scenes.define<Probe>(name, events);
        scenes.gotoScene("menu");
        // Drops the "menu create" of the line before, so each test starts with the menu shown and
        // an empty list.
        events.clear();
    }

    SceneManager& scenes = stage.scenes();
};

TEST_F(Scenes, AreBuiltAfreshAndMayBeLeftInsideCreate) {
    scenes.gotoScene("map", Script{.onCreate = [this](Scene& map) {
                         scenes.gotoScene("menu");
                         // The scene has been told to leave, but its view must last until create
                         // returns. Its hiding is noted only after "map create".
                         EXPECT_TRUE(map.view());
                     }});
    EXPECT_THAT(takeEvents(), ElementsAre("menu will", "menu did", "menu destroy", "map create", "map will", "map did",
                                          "map destroy", "menu create"));
    // An unknown name leaves the current scene in place and is reported as a problem.
    scenes.gotoScene("nowhere");
    EXPECT_TRUE(driver.sees("menu"));
    EXPECT_THAT(driver.takeProblems(), ElementsAre("Missing scene: nowhere"));
}

TEST_F(Scenes, TakeTheirTimersCallbacksAndOverlayWithThem) {
    Scene& menu = *scenes.current();
    menu.after(100, note("timer"));
    auto answer = menu.guard(note("answer"));
    // Tries to open another overlay while the parent is being left. No "setup create" may follow.
    scenes.showOverlay("info", {.params = Script{.onHide = [this](Scene&) { scenes.showOverlay("setup"); }}});
    menu.after(10, [&] {
        scenes.gotoScene("map");
        // The menu has already noted "destroy" here, but the object must outlive the timer
        // callback that is still running in it.
        events.push_back(menu.name() + " goes on");
    });
    driver.advance(1000);
    // The guarded callback is called after its scene has gone and must do nothing, like the timer
    // due at 100.
    answer();
    EXPECT_THAT(events, ElementsAre("info create", "info will", "info did", "info destroy", "menu will", "menu did",
                                    "menu destroy", "map create", "menu goes on"));
}

TEST_F(Scenes, LeaveNothingPaintedOnceTheNextHasBeenShown) {
    std::ignore = stage.capture();
    const std::size_t menuAlone = stage.textureMemory();
    scenes.gotoScene("map", Script{.onCreate = [](Scene& map) {
                         map.view().newImage({.file = "disc.png", .at = {200, 200}, .size = Size{200, 200}});
                     }});
    std::ignore = stage.capture();
    EXPECT_GT(stage.textureMemory(), menuAlone + 200 * 200 * 4);
    scenes.gotoScene("menu");
    // The old textures stay until the next scene has been painted; the capture below is what
    // releases them.
    EXPECT_GT(stage.textureMemory(), menuAlone) << "dropped before the menu was shown";
    std::ignore = stage.capture();
    EXPECT_EQ(stage.textureMemory(), menuAlone);
}

TEST_F(Scenes, AModalOverlayShieldsItsParentUntilItsEffectHasEnded) {
    scenes.showOverlay("info", {.effect = Effect::fromRight, .time = 200});
    EXPECT_EQ(scenes.overlay()->parent(), scenes.current());
    EXPECT_FALSE(driver.sees("menu"));
    driver.tap("info");
    // Even without its view the overlay must go through the full closing effect.
    scenes.overlay()->view().remove();
    scenes.hideOverlay(Effect::zoomInOutFade, 200);
    // A second call during the effect must neither cut it short nor note another "info will".
    scenes.hideOverlay();
    // One millisecond before the end the overlay still catches the tap; after the next one the
    // same point reaches the menu.
    driver.advance(199);
    driver.tapAt({100, 100});
    EXPECT_THAT(takeEvents(), ElementsAre("info create", "info pressed", "info will"));
    driver.advance(1);
    driver.tapAt({100, 100});
    EXPECT_THAT(events, ElementsAre("info did", "info destroy", "menu pressed"));
}

TEST_F(Scenes, ANewOverlayFirstHidesTheOldEvenInMidEffect) {
    for (const bool closing : {false, true}) {
        // The script calls hideOverlay from within the hiding itself, in both phases, which must
        // add no events.
        scenes.showOverlay("info", {.params = Script{.onHide = [this](Scene&) { scenes.hideOverlay(); }}});
        if (closing) scenes.hideOverlay(Effect::slideRight, 700);
        scenes.showOverlay("setup");
        driver.advance(1000);
        EXPECT_THAT(events, ElementsAre("info create", "info will", "info did", "info destroy", "setup create"));
        scenes.hideOverlay();
        events.clear();
    }
}

}  // namespace
}  // namespace tarkon::platform
