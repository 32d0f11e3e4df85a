/*
 * Runs a Window over the stage of the fixture and checks when it draws, what it shows and what it
 * hears. Most tests use SDL's dummy video driver with the software renderer and read the pixels
 * back; two start an X server of their own for the accelerated renderer and for real input.
 * Pictures are often compared with stage.capture() after caching is switched off, as the
 * reference. Stage time moves by advance or run, whereas background reading takes real time and is
 * awaited with a deadline.
 */
#include "platform/window.hpp"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/services/child_process.hpp"
#include "platform/stage_fixture.hpp"
#include "platform/widgets.hpp"
#include "support/temp_folder.hpp"

namespace tarkon::platform {
namespace {

using namespace std::chrono_literals;

class Windows : public StageTest {
protected:
    // The variable must be set before the window opens, as SDL reads it when its video part
    // starts. A failed ASSERT leaves only this function, so tests wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    void open(const char* videoDriver, Renderer renderer) {
        ::setenv("SDL_VIDEODRIVER", videoDriver, 1);
        auto opened = Window::open({.title = "Test", .size = stage.pixels(), .renderer = renderer});
        ASSERT_TRUE(opened) << opened.error();
        window = std::move(*opened);
    }

    /// Opens the window on a display of its own, which it just fills.
    void openOnXvfb(Renderer renderer) {
        const auto program = findProgram("Xvfb");
        ASSERT_TRUE(program) << "Xvfb is not installed";
        // With -displayfd 1 the server picks a free display number itself and writes it to its
        // standard output once it is ready. Reading that line thus also waits for the start.
        xvfb = ChildProcess::spawn({*program, {"-displayfd", "1", "-screen", "0", "960x640x24", "-noreset"}}).value();
        const auto display = xvfb->readLine(30'000);
        ASSERT_TRUE(display);
        ::setenv("DISPLAY", (':' + *display).c_str(), 1);
        open("x11", renderer);
    }

    /// Presents frames until all that was put off has been painted.
    void settle() {
        // Ends only after about thirty presents in a row that drew nothing, as each drawn frame
        // starts the count again. Stage time stands still here, so anything that depends on it
        // needs an advance beforehand.
        for (int quiet = 0; quiet < 30; ++quiet) {
            if (window->present(stage)) quiet = 0;
        }
    }

    // Declared before the window and so destroyed after it: the display must outlast the window
    // that is open on it.
    std::unique_ptr<ChildProcess> xvfb;
    std::unique_ptr<Window> window;
};

TEST_F(Windows, DrawNoFrameWhileNothingVisibleMoves) {
    ASSERT_NO_FATAL_FAILURE(open("dummy", Renderer::software));
    const Shape box = layer.newRect({.at = {50, 50}, .size = {20, 20}});
    // Moves for ever, but far outside the view. The group below plays behind an alpha of zero, and
    // the timer sets a position the box already has, so none of the three may cause a frame.
    layer.newCircle({.at = {-500, 50}, .radius = 9}).to({.time = 50, .y = 90, .iterations = kForever});
    layer.newGroup({.alpha = 0}).newImage({.file = "sheet.png"}).play({.time = 20});
    layer.every(10, [box] { box.setX(50); });
    layer.after(150, [this, box] {
        // Only the first frame may have been drawn by now. The real move on the next line adds the
        // second.
        events.push_back(std::to_string(window->framesDrawn()));
        box.setY(60);
    });
    layer.after(400, [this] { stage.quit(); });
    window->run(stage);
    EXPECT_THAT(events, testing::ElementsAre("1"));
    EXPECT_EQ(window->framesDrawn(), 2);
}

TEST_F(Windows, LogTheTimesOfEveryFrameShownAndOfNoOther) {
    ASSERT_NO_FATAL_FAILURE(open("dummy", Renderer::software));
    const test::TempFolder folder;
    ASSERT_TRUE(window->logFrames(folder / "frames.txt"));
    const Shape box = layer.newRect({.at = {50, 50}, .size = {20, 20}});
    layer.every(40, [box] { box.setX(box.x() + 1); });
    layer.after(300, [this] { stage.quit(); });
    window->run(stage);
    const int drawn = window->framesDrawn();
    EXPECT_FALSE(window->logFrames(folder / "missing" / "frames.txt"));
    // Closing the window first makes sure that the log is complete before it is read.
    window.reset();

    std::ifstream file(folder / "frames.txt");
    std::string line;
    ASSERT_TRUE(std::getline(file, line));
    EXPECT_THAT(line, testing::StartsWith("#"));
    int lines = 0;
    double lastShown = 0;
    for (; std::getline(file, line); ++lines) {
        std::istringstream numbers(line);
        double shown = 0, sinceLast = 0, round = 0, thread = 0;
        // Each line after the heading must hold four numbers; the fourth is only required to be
        // there.
        ASSERT_TRUE(numbers >> shown >> sinceLast >> round >> thread) << line;
        EXPECT_GE(shown, lastShown);
        EXPECT_GE(sinceLast, 0);
        EXPECT_GE(round, 0);
        lastShown = shown;
    }
    EXPECT_EQ(lines, drawn);
    // A move every 40 ms for 300 ms allows about seven frames, so more than three leaves room for
    // a slow machine.
    EXPECT_GT(lines, 3);
}

TEST_F(Windows, ReportThatThereIsNoDisplayRatherThanDrawUnseen) {
    // Any one of these could lead to a display or a driver, so all three have to go.
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) ::unsetenv(name);
    const auto opened = Window::open({.title = "Test", .size = stage.pixels()});
    ASSERT_FALSE(opened);
    EXPECT_THAT(opened.error(), testing::StartsWith("There is no display"));
}

TEST_F(Windows, WakeForAnotherThread) {
    ASSERT_NO_FATAL_FAILURE(open("dummy", Renderer::software));
    // Unwoken, these rounds would take a quarter of a second each.
    int rounds = 0;
    std::jthread waker;
    window->run(stage, [&] {
        if (++rounds == 40) return stage.quit();
        // Assigning to the jthread joins the one before, so no two of them run at once.
        waker = std::jthread([this] { window->wake(); });
    });
    // Forty unwoken rounds would take 40 * 250 = 10,000 ms, twice the limit.
    EXPECT_LT(stage.now(), 5000);
}

TEST_F(Windows, ComeToRestOnTheExactPictureAfterMovingAndZooming) {
    ASSERT_NO_FATAL_FAILURE(open("dummy", Renderer::software));
    drawSampler();
    layer.children().back().remove();  // The particles never rest.
    const Text label = stage.top().newText({.text = "Zoom", .at = {300, 300}});
    layer.setCached(true);
    layer.to({.time = 300, .x = -40, .scale = 1.3});
    label.to({.time = 400, .x = 200, .scale = 3});
    // Twelve steps of 40 ms make 480 ms, which takes both transitions, of 300 and 400 ms, past
    // their ends.
    for (int frame = 0; frame < 12; ++frame) {
        window->present(stage);
        stage.advance(40);
    }
    // The chunks are painted afresh once the zoom has come to rest for a moment.
    window->present(stage);
    stage.advance(300);
    settle();
    const Screenshot shown = window->readPixels();
    // Without the cache the capture paints the layer directly and serves as the reference for what
    // the window showed.
    layer.setCached(false);
    EXPECT_EQ(differingPixels(shown, stage.capture(), 2), 0);
}

TEST_F(Windows, PaintAPictureFirstShownLargeFromItsCoarserFileWhileTheFinerIsRead) {
    ASSERT_NO_FATAL_FAILURE(open("dummy", Renderer::software));
    // Small enough for the plain file, in which the picture is red; its finer file is blue.
    layer.newImage({.file = "variants.png", .at = {20, 20}, .size = Size{4, 4}, .desaturate = 1});
    settle();
    const Point middle{200, 150};
    // At two pixels per unit this one covers 64 pixels a side, against 8 for the first, and so
    // calls for the finer file.
    layer.newImage({.file = "variants.png", .at = middle, .size = Size{32, 32}});
    window->present(stage);
    // The very first frame must already show the picture, in the red of the coarser file, rather
    // than leave a hole.
    EXPECT_EQ(pixelAt(window->readPixels(), middle), kRed);

    const auto start = std::chrono::steady_clock::now();
    while (pixelAt(window->readPixels(), middle) != kBlue && std::chrono::steady_clock::now() - start < 5s) {
        window->present(stage);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(pixelAt(window->readPixels(), middle), kBlue);
}

TEST_F(Windows, KeepOnlyAHiddenGroupThatIsToStayPaintedPainted) {
    ASSERT_NO_FATAL_FAILURE(open("dummy", Renderer::software));
    const Group hidden = layer.newGroup();
    hidden.newImage({.file = "disc.png", .at = {100, 100}, .size = Size{100, 100}});
    const Group kept = layer.newGroup();
    kept.newImage({.file = "disc.png", .at = {300, 100}, .size = Size{150, 150}});
    for (const Group& group : {hidden, kept}) group.setVisible(false);
    kept.keepPainted();
    // The picture is read in the background first.
    const auto start = std::chrono::steady_clock::now();
    while (stage.textureMemory() == 0 && std::chrono::steady_clock::now() - start < 5s) {
        window->present(stage);
        std::this_thread::sleep_for(1ms);
    }
    settle();
    // 150 units at two pixels each are 300 pixels a side, 360,000 bytes in all. The other group
    // would add 200 * 200 * 4 = 160,000 if it were painted too.
    constexpr std::size_t kKeptBytes = 300 * 300 * sizeof(std::uint32_t);
    EXPECT_EQ(stage.textureMemory(), kKeptBytes);

    kept.setVisible(true);
    settle();
    // Showing the group must use the texture it already has, so the memory stays the same.
    EXPECT_EQ(stage.textureMemory(), kKeptBytes);
    EXPECT_EQ(pixelAt(window->readPixels(), {300, 100}), kBright);
}

TEST_F(Windows, ShowNoGapInACachedGroupWhileItZoomsOut) {
    ASSERT_NO_FATAL_FAILURE(open("dummy", Renderer::software));
    // Puts the origin of the group in the middle of the stage, so that it zooms about that point.
    layer.setPosition(stage.center());
    layer.setCached(true);
    for (int cell = 0; cell < 30 * 30; ++cell) {
        // Columns and rows run from -15 to 14, so the cells reach at least 725 units from the
        // origin. At scale 0.41 half the width of the stage takes 240 / 0.41 = 585 of them, so the
        // cells still fill the view.
        const Point at{(cell % 30 - 15) * 50, (cell / 30 - 15) * 50};
        layer.newImage({.file = "sheet.png", .frame = 2, .at = at, .size = Size{50, 50}});
    }
    // The repeated scales add frames in which the zoom pauses.
    for (const double scale : {1.0, 0.93, 0.8, 0.8, 0.57, 0.41, 0.41}) {
        layer.setScale(scale);
        window->present(stage);
        EXPECT_EQ(std::ranges::count(window->readPixels().pixels, kGreen), 960 * 640) << scale;
    }
}

TEST_F(Windows, ShowNoGapInACachedGroupThatLeapsAndComeToRestOnWhatChangedMeanwhile) {
    ASSERT_NO_FATAL_FAILURE(open("dummy", Renderer::software));
    layer.setCached(true);
    constexpr int kSide = 80;
    std::vector<Image> cells;
    for (int cell = 0; cell < kSide * kSide; ++cell) {
        const int column = cell % kSide;
        const int row = cell / kSide;
        const Point at{column * 50.0, row * 50.0};
        cells.push_back(layer.newImage({.file = "sheet.png", .frame = 2, .at = at, .size = Size{50, 50}}));
    }
    // Lets stage time pass after the frame, so that chunks put off during a movement become due,
    // and then paints them.
    const auto rest = [this] {
        window->present(stage);
        stage.advance(300);
        settle();
    };
    rest();
    // Each leap lands far from all that was painted around the view, where cells have changed since the first frame.
    for (const Point to : {Point{-2500, -2000}, Point{-400, -3300}, Point{-3000, -300}}) {
        // The cell near the middle of the view after the leap. For the first leap (240 + 2500) /
        // 50 = 54.8 and (160 + 2000) / 50 = 43.2, cut to column 54 and row 43.
        const Point middle = (stage.center() - to) / 50;
        // Changes the cell from green to red while it is still out of view, so an old painting of
        // it would be wrong.
        cells[static_cast<int>(middle.y) * kSide + static_cast<int>(middle.x)].setFrame(1);
        layer.setPosition(to);
        window->present(stage);
        // Only gaps count in this first frame, where the black ground would show through. Whether
        // the changed cell is up to date is checked after the rest.
        EXPECT_EQ(std::ranges::count(window->readPixels().pixels, kDark), 0) << to.x << ", " << to.y;
        rest();
        const Screenshot shown = window->readPixels();
        layer.setCached(false);
        EXPECT_EQ(differingPixels(shown, stage.capture(), 2), 0) << to.x << ", " << to.y;
        // Turns the cache back on and lets it fill, so the next leap again starts from a painted
        // group.
        layer.setCached(true);
        rest();
    }
}

TEST_F(Windows, DrawTheSameWithTheAcceleratedRenderer) {
#ifdef TARKON_SANITIZE
    GTEST_SKIP() << "The graphics driver does not free its memory.";
#endif
    ASSERT_NO_FATAL_FAILURE(openOnXvfb(Renderer::accelerated));
    // Had the window fallen back to the software renderer, the comparison below would say nothing
    // about the accelerated one.
    ASSERT_TRUE(window->accelerated());
    drawSampler();
    // Gives the emitter time to fill the air with particles. Time then stands still, so window and
    // capture show the same moment.
    stage.advance(2000);
    settle();
    // A graphics card samples turned pictures by its own rounding. A single wrong letter would be a hundred pixels.
    EXPECT_LT(differingPixels(window->readPixels(), stage.capture(), 8), 25);
}

TEST_F(Windows, HearARealClickWheelTurnAndKey) {
    ASSERT_NO_FATAL_FAILURE(openOnXvfb(Renderer::software));
    const Shape box = layer.newRect({.at = {100, 50}, .size = {10, 10}});
    box.onTap(note("tap"));
    box.onMouse([this](const MouseEvent& mouse) {
        if (mouse.scroll.y != 0) events.push_back(fmt::format("wheel {}", mouse.scroll.y));
    });
    box.onKey([this](const KeyEvent& event) {
        if (event.key == "left" && event.phase == KeyPhase::down) events.push_back(event.key);
    });
    newTextField(layer, {.at = {200, 200}, .onSubmit = [this](const std::string& text) {
                             events.push_back(text);
                             stage.quit();
                         }});
    // Ends the run if the input never arrives, so that the test fails instead of hanging.
    layer.after(30'000, [this] { stage.quit(); });

    const auto xdotool = findProgram("xdotool");
    ASSERT_TRUE(xdotool) << "xdotool is not installed";
    // Positions are in pixels, two to a unit: 200, 100 hits the box at 100, 50, and 400, 400 the
    // text field at 200, 200. Button 4 is a wheel turn upwards. The handle must live through the
    // run, as destroying it would end the program.
    const auto hand = ChildProcess::spawn({*xdotool,
                                           {"mousemove", "200", "100", "click", "1", "click", "4", "key", "Left",
                                            "mousemove", "400", "400", "click", "1", "key", "H", "i", "Return"}});
    window->run(stage);
    EXPECT_THAT(events, testing::ElementsAre("tap", "wheel 1", "left", "Hi"));
}

}  // namespace
}  // namespace tarkon::platform
