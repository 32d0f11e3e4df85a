/*
 * Checks the scene from its handles down to its pixels: transforms, timers and transitions, text
 * layout, drawing, and the caching of groups. Most tests build objects on the layer of StageTest,
 * move the stage's clock by hand, and compare collected events or the pixels of a capture. The
 * Leaps tests instead paint live frames with a limited allowance of time, to see what stands in
 * for pictures that are not painted yet. There a first rest() fills the caches, a change or leap
 * follows, and one liveFrame() shows the state in between.
 */
#include <chrono>
#include <thread>

#include "platform/display/node.hpp"
#include "platform/display/painter.hpp"
#include "platform/display/world.hpp"
#include "platform/stage_fixture.hpp"

namespace tarkon::platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Objects = StageTest;
using Time = StageTest;
using Texts = StageTest;
using Drawing = StageTest;

using namespace std::chrono_literals;

/// A cached map five screens wide, of 100 x 20 tiles, red in its left half and blue in its right, with a figure
/// above it on the blue.
class Leaps : public StageTest {
protected:
    // 100 columns of 24 make the map 2400 wide, with blue from x = 1200 on.
    static constexpr double kTile = 24;
    static constexpr Point kFigure{2200, 100};

    Leaps() {
        map.setCached(true);
        // Tiles are stored row by row, so the one at a column and row is `tiles[row * 100 +
        // column]`; a test below finds its tile that way.
        for (int cell = 0; cell < 100 * 20; ++cell) {
            const int column = cell % 100;
            const int row = cell / 100;
            const Point at{(column + 0.5) * kTile, (row + 0.5) * kTile};
            tiles.push_back(map.newImage(
                {.file = "sheet.png", .frame = cell % 100 < 50 ? 1 : 3, .at = at, .size = Size{kTile, kTile}}));
        }
        // The figure lies in a group of its own that is not cached, so it has no part in the map's
        // far picture.
        figures.newImage({.file = "disc.png", .at = kFigure, .size = Size{40, 40}});
    }

    /// A frame as the window draws it, with `spent` of the frame's time for painting gone before it begins.
    Screenshot liveFrame(std::chrono::milliseconds spent = 0ms) {
        detail::World& world = stage.world();
        detail::Allowance allowance;
        // Sleeping inside spend() charges the sleep to the allowance, as if earlier painting had
        // used it up. The tests pass 7 ms for a frame without time.
        allowance.spend([&] { std::this_thread::sleep_for(spent); });
        detail::Painter painter(world, detail::Quality::live, allowance, /*usesChunks=*/true);
        world.root->draw(painter, {.transform = world.toPixels(), .clip = detail::PixelRect::of(world.pixels)});
        // Drawing only gathers blits, and the painter knows afterwards whether it had to leave
        // something out; composite() then turns the blits into pixels.
        unfinished = painter.unfinished();
        detail::Bitmap bitmap(world.pixels);
        detail::composite(painter.blits(), detail::Canvas::of(bitmap), detail::kOpaqueBlack);
        return {bitmap.size, std::move(bitmap.pixels)};
    }

    /// Live frames, with time for each, until nothing is left to paint.
    Screenshot rest() {
        constexpr Millis kFrame = 1000.0 / 30;
        Screenshot shot = liveFrame();
        // The limit of 5 s keeps a picture that never gets done from hanging the test. In that
        // case the last frame is returned and `unfinished` stays true.
        for (const auto start = std::chrono::steady_clock::now();
             unfinished && std::chrono::steady_clock::now() - start < 5s;) {
            // Real time has to pass as well, since stage.advance() moves just the stage's own
            // clock and a file may still be being read.
            std::this_thread::sleep_for(1ms);
            stage.advance(kFrame);
            shot = liveFrame();
        }
        return shot;
    }

    /// The view moves at once to x, in the map's units.
    void leapTo(double x) {
        // Both groups move together, so the figure keeps its place on the map. A point at map x =
        // 2200 shows at 100 after leapTo(2100).
        for (const Group& group : {map, figures}) group.setX(-x);
    }

    // Made before `figures`, and so drawn below it.
    Group map = layer.newGroup();
    Group figures = layer.newGroup();
    std::vector<Image> tiles;
    // Set by each liveFrame(), for that frame alone.
    bool unfinished = false;
};

TEST(ContentArea, FollowsTheDisplayInLandscape) {
    // Displays wider than 3:2 keep a height of 320 and gain width, narrower ones keep a width of
    // 480 and gain height, and fractions are dropped: 320 * 1920 / 1080 = 568.9 gives 568. A
    // portrait size counts as if turned.
    const std::pair<PixelSize, Size> cases[] = {{{1920, 1080}, {568, 320}},
                                                {{1080, 1920}, {568, 320}},
                                                {{2048, 1536}, {480, 360}},
                                                {{960, 640}, {480, 320}},
                                                {{2388, 1668}, {480, 335}}};
    for (const auto& [display, area] : cases) EXPECT_EQ(contentAreaFor(display), area) << display.width;
}

TEST_F(Objects, GroupsMultiplyTransformsAndMeasureWhatTheyHold) {
    const Group group = layer.newGroup({.at = {100, 50}});
    const Shape box = group.newRect({.at = {10, 0}, .size = {20, 10}});
    group.newImage({.file = "sheet.png", .at = {30, 5}, .anchor = anchor::kTopLeft});
    group.setScale(2);
    // The box's center goes to 100 + 2 * 10 = 120 and 50, and its size doubles to 40 x 20.
    EXPECT_EQ(box.stageBounds(), (Rect{100, 40, 140, 60}));
    // The size is in the group's own units, before its scale: the box spans 0 to 20 across and -5
    // to 5 down, the image 30 to 40 and 5 to 15.
    EXPECT_EQ(group.size(), Size(40, 20));
    group.setRotation(90);
    // A quarter turn sends the box's offset of (20, 0) to (0, 20), which is (100, 70) on the
    // stage.
    EXPECT_NEAR(box.localToStage({}).y, 70, 1e-9);
    EXPECT_NEAR(group.stageToLocal({100, 70}).x, 10, 1e-9);
}

TEST_F(Objects, AreHarmlessOnceRemovedAndAfterTheirStage) {
    const Group group = layer.newGroup();
    const Text text = group.newText({.text = "a"});
    const Timer timer = text.every(10, note("timer"));
    text.to({.x = 5, .onComplete = note("complete")});
    group.insert(layer);  // would be a cycle
    group.remove();
    group.remove();
    text.setText("b");
    // Handles to removed objects turn false, their timers and transitions end, and making
    // something in a removed group yields an empty handle.
    EXPECT_FALSE(text || timer.active() || group.newRect({}) || text.to({.x = 1}).active());
    driver.advance(1000);
    EXPECT_THAT(events, IsEmpty());

    Group orphan;
    Transition transition;
    {
        const Stage second;
        orphan = second.top().newGroup();
        transition = orphan.to({.x = 9});
        // An object of another stage is not taken in, which the child count of 0 confirms at the
        // end.
        layer.insert(orphan);
    }
    // The second stage is gone by now; its handles must take calls without touching it.
    orphan.setX(1);
    transition.cancel();
    EXPECT_FALSE(orphan);
    EXPECT_EQ(layer.childCount(), 0);
}

TEST_F(Time, TransitionsTakeStartValuesWhenTheirDelayEndsHoweverTimeIsCut) {
    // One step of 1000 ms must give the same values as 125 steps of 8 ms, so callbacks due inside
    // a long step have to see the state of their own moment.
    for (const Millis step : {1000.0, 8.0}) {
        const Group object = layer.newGroup();
        // Created first but starting at 500 ms, when the other transition has brought x to 100. It
        // therefore runs from 100 to 0, and a quarter of the way, at 600 ms, x is 75. Starting
        // from the x of its creation it would not move at all.
        object.to({.time = 400, .delay = 500, .x = 0, .onStart = note("start"), .onComplete = note("back")});
        object.to({.time = 500, .x = 100, .onComplete = note("there")});
        object.after(250, [&] { EXPECT_DOUBLE_EQ(object.x(), 50); });
        object.after(600, [&] { EXPECT_DOUBLE_EQ(object.x(), 75); });
        for (Millis time = 0; time < 1000; time += step) stage.advance(step);
        EXPECT_EQ(object.x(), 0);
        EXPECT_THAT(takeEvents(), ElementsAre("start", "there", "back"));
    }
}

TEST_F(Time, TransitionsLoopAndStopByTag) {
    const Group object = layer.newGroup();
    object.to({.time = 100, .x = 10, .easing = Easing::continuousLoop, .iterations = kForever, .tag = "pulse"});
    object.to({.time = 100, .delay = 1050, .y = 8, .tag = "pulse", .onComplete = note("complete")});
    stage.advance(1025);
    // 1025 ms is 25 ms into the eleventh round. The loop goes out and back within its 100 ms, so x
    // is halfway out to 10.
    EXPECT_DOUBLE_EQ(object.x(), 5);
    EXPECT_EQ(object.position(), Point(5, 0));
    stage.advance(50);
    // At 1075 ms x is back at 5 on its return and y has done a quarter of its way to 8. Cancelling
    // leaves both where they are and does not call onComplete.
    stage.cancelTransitions("pulse");
    stage.advance(1000);
    EXPECT_EQ(object.position(), Point(5, 2));
    EXPECT_THAT(events, IsEmpty());
}

TEST(Easings, RunFromNothingToAllWithoutAJump) {
    // Walks the enum by number, so the easings between these two must stay contiguous.
    for (int index = static_cast<int>(Easing::inSine); index <= static_cast<int>(Easing::inOutBounce); ++index) {
        const auto easing = static_cast<Easing>(index);
        for (int step = 0; step < 1000; ++step) {
            // A thousandth of the time may change the value by 0.05 at most, which catches curves
            // whose pieces do not meet.
            ASSERT_NEAR(ease(easing, step / 1000.0), ease(easing, (step + 1) / 1000.0), 0.05) << index << ' ' << step;
        }
    }
    // 1 - 0.5^4 = 0.9375.
    EXPECT_DOUBLE_EQ(ease(Easing::outQuart, 0.5), 0.9375);
    EXPECT_NEAR(ease(Easing::outBounce, 1 / 2.75), 1, 1e-9);
    EXPECT_LT(ease(Easing::inOutBack, 0.1), 0);
}

TEST_F(Time, TimersRepeatAndNeverRunInsideTheCall) {
    layer.after(0, note("soon"));
    layer.to({.time = 0, .x = 1, .onComplete = note("instant")});
    layer.every(10, note("twice"), 2);
    // Declared ahead of the assignment so that the callback can cancel its own timer. This works
    // because the timer does not run inside every(), before the handle is stored.
    Timer endless;
    endless = layer.every(25, [&] {
        events.emplace_back("once");
        endless.cancel();
    });
    Millis counted = 0;
    int frames = 0;
    layer.onFrame([&](Millis elapsed) {
        counted += elapsed;
        ++frames;
    });
    // Even a delay or duration of 0 waits for the stage to advance.
    EXPECT_THAT(events, IsEmpty());
    stage.advance(1010);
    EXPECT_THAT(events, ElementsAre("soon", "instant", "twice", "twice", "once"));
    EXPECT_NEAR(counted, 1010, 1e-6);
    EXPECT_EQ(frames, 30);
}

TEST_F(Time, SpritesPlayTheirSequenceAndStayOnItsLastFrame) {
    const Image sprite = layer.newImage({.file = "sheet.png", .frame = 99});
    // A frame number past the end of the sheet is brought down to its last frame, 4.
    EXPECT_EQ(sprite.frame(), 4);
    // `time` covers one pass of two frames, so each shows for 50 ms. Looking every 55 ms, at 0,
    // 55, 110, 165 and 220, gives 2, 3, 2, 3 and then the frame it stays on.
    sprite.play({.first = 2, .count = 2, .time = 100, .loops = 2}, note("done"));
    // A running sequence is no transition and goes on.
    sprite.cancelTransitions();
    for (const int frame : {2, 3, 2, 3, 3}) {
        EXPECT_EQ(sprite.frame(), frame);
        stage.advance(55);
    }
    EXPECT_THAT(events, ElementsAre("done"));
}

TEST_F(Texts, WrapAlignAndShrink) {
    const double word = stage.measure({.text = "Brücke"}).width;
    const Text text = layer.newText({.text = "Brücke Brücke-Brücke\nx", .at = {100, 100}, .width = word * 1.5});
    // With room for one and a half words, lines break at the space, after the hyphen and at the
    // line feed.
    EXPECT_EQ(text.lineCount(), 4);
    EXPECT_NEAR(text.height(), 4 * stage.measure({.text = "x"}).height, 1e-9);

    const Text fitted = layer.newText(
        {.text = "Brücke Brücke", .at = {300, 100}, .width = word * 1.5, .align = Align::right, .shrinkToFit = true});
    EXPECT_EQ(fitted.lineCount(), 1);
    // The shrunken text must still end at the right edge of its box.
    EXPECT_NEAR(driver.find("Brücke Brücke")->bounds.right, fitted.bounds().right, 1e-6);
    EXPECT_THAT(driver.layoutFaults(), IsEmpty());
    // Bytes that are not valid UTF-8, here a stray one and a sequence cut short, each measure like
    // a question mark.
    EXPECT_EQ(stage.measure({.text = "a\xFF\xC3"}), stage.measure({.text = "a??"}));
}

TEST_F(Texts, ThatAreCutOrOverlapAreFoundByTheDriver) {
    layer.newText({.text = "covered", .at = {200, 200}});
    // Hides "covered" from view, so its overlap with "one" and "two" is not reported.
    layer.newRect({.at = {200, 200}, .size = {60, 60}}).blockInput();
    layer.newText({.text = "one", .at = {200, 200}});
    layer.newText({.text = "two", .at = {203, 202}});
    // Centered 2 units from the right edge of a stage 480 wide, so its end falls outside.
    layer.newText({.text = "edge", .at = {478, 20}});
    layer.newText({.text = "two lines", .at = {50, 50}, .width = 22, .height = 12});
    EXPECT_THAT(driver.layoutFaults(),
                ElementsAre(R"("two" overlaps "one")", R"("edge" is cut off)", R"("two lines" overflows its box)"));
}

TEST_F(Drawing, CutsSheetsByTheirGridAndPicksTheVariantForTheShownSize) {
    for (int frame = 1; frame <= 4; ++frame) {
        // Widths of 33.3 put the borders between frames off whole pixels, where gaps or blending
        // would show.
        layer.newImage({.file = "sheet.png", .frame = frame, .at = {frame * 33.3, 20}, .size = Size{33.3, 25}});
    }
    layer.newImage({.file = "variants.png", .at = {20, 100}, .size = Size{4, 4}});
    layer.newImage({.file = "variants.png", .at = {60, 100}, .size = Size{12, 12}});
    const Screenshot shot = stage.capture();

    std::vector<std::uint32_t> colors;
    // Steps in half units across the row and notes each change of color, so a single blended pixel
    // at a border would add an entry.
    for (double x = 17; x < 149; x += 0.5) {
        if (colors.empty() || colors.back() != pixelAt(shot, {x, 20})) colors.push_back(pixelAt(shot, {x, 20}));
    }
    EXPECT_THAT(colors, ElementsAre(kRed, kGreen, kBlue, kBright)) << "a seam, or a neighbouring frame, shows";
    EXPECT_EQ(pixelAt(shot, {20, 100}), kRed);
    EXPECT_EQ(pixelAt(shot, {60, 100}), kBlue);
}

TEST_F(Drawing, AppliesOrderAlphaTintDesaturationMasksAndClips) {
    const Image raised = layer.newImage({.file = "sheet.png", .at = {10, 10}});
    layer.newRect({.at = {10, 10}, .size = {10, 10}});
    // Inserting an object again into its own parent brings it to the front, so red covers the
    // rectangle added after it.
    layer.insert(raised);
    // The alphas multiply: 0.5 * 0.5 * 255 rounds to 64, or 0x40.
    layer.newGroup({.alpha = 0.5}).newRect({.at = {30, 10}, .size = {10, 10}, .alpha = 0.5});
    layer.newImage({.file = "sheet.png", .frame = 4, .at = {50, 10}, .tint = {0, 1, 0}});
    layer.newImage({.file = "sheet.png", .at = {70, 10}, .desaturate = 1});
    // The point (103, 13) checked below is inside the square of this rectangle but beyond the disc
    // of its mask.
    layer.newRect({.at = {120, 30}, .size = {50, 50}, .mask = Mask{"disc.png"}});
    const Group clipped = layer.newGroup({.at = {200, 10}});
    const Shape inside = clipped.newRect({.size = {40, 10}});
    clipped.setClip(Rect{0, -5, 20, 5});
    // A snapshot keeps the look of its moment: it stays bright although the shape turns blue on
    // the next line.
    layer.newSnapshot(clipped, {-5, -5, 5, 5}, {300, 10});
    inside.setFill({0, 0, 1});

    const Screenshot shot = stage.capture();
    const std::pair<Point, std::uint32_t> cases[] = {
        {{10, 10}, kRed},   {{30, 10}, 0xFF404040}, {{50, 10}, kGreen}, {{70, 10}, 0xFF4C4C4C}, {{120, 30}, kBright},
        {{103, 13}, kDark}, {{195, 10}, kDark},     {{205, 10}, kBlue}, {{300, 10}, kBright}};
    for (const auto& [at, color] : cases) EXPECT_EQ(pixelAt(shot, at), color) << at.x;
}

TEST_F(Drawing, LetterboxesTheContentArea) {
    // Twice the stage's size, so it would spill into the side bars if drawing or taps were not
    // kept to the content area.
    layer.newRect({.at = stage.center(), .size = stage.size() * 2}).onTap(note("tap"));
    stage.resize({1200, 640});
    const Screenshot shot = stage.capture();
    // The stage of 480 x 320 doubles to 960 x 640, which leaves bars of 120 pixels on either side
    // of 1200.
    EXPECT_THAT((std::array{shot.pixels[119], shot.pixels[120], shot.pixels[1079], shot.pixels[1080]}),
                ElementsAre(kDark, kBright, kBright, kDark));
    EXPECT_EQ(stage.pixelToStage({120, 640}), Point(0, 320));
    driver.tapAt(stage.pixelToStage({60, 100}));
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Drawing, ClearsWhatOverlappingOpaqueTilesLeaveOpen) {
    layer.newRect({.at = {50, 50}, .size = {100, 100}, .fill = {1, 0, 0}});
    layer.newRect({.at = {110, 80}, .size = {60, 60}, .fill = {0, 1, 0}});
    layer.newRect({.at = {200, 50}, .size = {40, 100}, .fill = {0, 0, 1}});
    const Screenshot shot = stage.capture();
    // The dark points lie inside the box around all three rectangles but in none of them, so
    // clearing must not be skipped for that whole box.
    const std::pair<Point, std::uint32_t> cases[] = {{{10, 10}, kRed},   {{90, 60}, kGreen}, {{110, 105}, kGreen},
                                                     {{160, 60}, kDark}, {{50, 105}, kDark}, {{200, 90}, kBlue},
                                                     {{230, 50}, kDark}, {{130, 20}, kDark}};
    for (const auto& [at, color] : cases) EXPECT_EQ(pixelAt(shot, at), color) << at.x << ", " << at.y;
}

TEST_F(Drawing, GoesOnWithoutAPictureThatIsMissingDamagedOrOutsideTheFolder) {
    // This path leads back to a picture that exists, yet it is refused because it steps out of the
    // folder.
    const std::string outside = "../" + files::Path(pictures.folder()).filename().string() + "/disc.png";
    ASSERT_TRUE(files::write(pictures.folder() + "/dot@2x.png", "no picture"));
    for (const std::string& file :
         {std::string("none.png"), std::string("none.png"), outside, std::string("dot.png")}) {
        EXPECT_TRUE(layer.newImage({.file = file, .at = {20, 20}, .size = Size{20, 20}}));
    }
    EXPECT_EQ(pixelAt(stage.capture(), {20, 20}), kDark);
    // The picture asked for twice is reported once.
    EXPECT_THAT(driver.takeProblems(), ElementsAre("Missing picture: none.png", "Missing picture: " + outside,
                                                   testing::StartsWith("Damaged picture")));
}

TEST_F(Drawing, OfACachedGroupFollowsEveryChangeInside) {
    const Group map = layer.newGroup({.at = {-33.3, 7.7}});
    const Group tiles = map.newGroup({.at = {3, 3}});
    std::vector<Image> pieces;
    for (int index = 0; index < 600; ++index) {
        const int row = index / 30;
        // Tiles are larger than their spacing of 21.3 x 17.1, so neighbors overlap and their
        // drawing order matters.
        pieces.push_back(tiles.newImage({.file = "sheet.png",
                                         .frame = 1 + index % 3,
                                         .at = {index % 30 * 21.3, row * 17.1},
                                         .size = Size{24, 19}}));
    }
    const Action changes[] = {
        [&] { pieces[97].setFrame(4); },
        [&] {
            pieces[98].moveBy({250, 100});
        },
        [&] { pieces[130].remove(); },
        [&] { pieces[131].setAlpha(0); },
        [&] { pieces[131].setAlpha(1); },
        [&] { pieces[200].toFront(); },
        [&] {
            tiles.newCircle({.at = {128, 128}, .radius = 30});
        },
        [&] {
            tiles.moveBy({5, 0});
        },
        [&] {
            map.moveBy({-140.4, -20});
        },
        [&] { map.setScale(0.8); },
    };
    stage.resize({720, 480});
    map.setCached(true);
    for (const Action& change : changes) {
        // Fills the cache with the state before the change; otherwise the next capture would paint
        // afresh and could not show a stale part.
        std::ignore = stage.capture();
        change();
        const Screenshot cached = stage.capture();
        map.setCached(false);
        // The same scene without the cache is the reference. Changes add up from round to round,
        // and the index names the one that failed.
        EXPECT_EQ(differingPixels(cached, stage.capture(), 2), 0) << "change " << &change - changes;
        map.setCached(true);
    }
}

TEST_F(Drawing, PaintsNothingOfWhatLiesOutsideTheView) {
    // The cells reach about 470 units to the right, so the whole group ends well left of the stage
    // until its x is set to 0.
    const Group beyond = layer.newGroup({.at = {-1000, 0}});
    for (int index = 0; index < 400; ++index) {
        const int row = index / 20;
        const Group cell = beyond.newGroup({.at = {index % 20 * 24.0, row * 16.0}});
        cell.newText({.text = std::to_string(index)});
        cell.newImage({.file = "sheet.png", .frame = 1 + index % 4, .size = Size{20 + index % 7, 14}});
    }
    const std::size_t empty = stage.textureMemory();
    std::ignore = stage.capture();
    EXPECT_EQ(stage.textureMemory(), empty);
    beyond.setX(0);
    std::ignore = stage.capture();
    EXPECT_GT(stage.textureMemory(), empty);
}

TEST_F(Drawing, LetGoOfTheFilesFirstAskedForSinceAPointAndOfNoOther) {
    detail::Pictures& pictures = stage.world().pictures;
    const auto held = [](const detail::Picture& picture) {
        return std::ranges::any_of(picture.variants, [](const auto& variant) { return variant.frames.valid(); });
    };
    detail::Picture& earlier = pictures.find("sheet.png");
    std::ignore = pictures.paintWhole(earlier, {10, 10});
    // The count of uses serves as a point in time. `earlier` is asked for again after it, but its
    // first use lies before, so its files stay.
    const std::uint64_t mark = pictures.uses();
    detail::Picture& later = pictures.find("disc.png");
    std::ignore = pictures.paintWhole(later, {40, 40});
    std::ignore = pictures.paintWhole(earlier, {10, 10});
    pictures.forgetFilesSince(mark);
    EXPECT_TRUE(held(earlier));
    EXPECT_FALSE(held(later));
}

TEST_F(Leaps, OfACachedGroupShowItsFarPictureAndPaintNothingInAFrameWithoutTime) {
    std::ignore = rest();
    const std::size_t painted = stage.textureMemory();
    leapTo(2100);
    const Screenshot leapt = liveFrame(7ms);
    // Unchanged texture memory shows that the frame painted nothing new.
    EXPECT_EQ(stage.textureMemory(), painted);
    // The figure, never painted before, waits for a frame with time; the blue of the map is there at once.
    const Point figure = kFigure - Point{2100, 0};
    for (const Point at : {Point{50, 160}, figure, Point{200, 200}}) {
        EXPECT_EQ(pixelAt(leapt, at), kBlue) << at.x << ", " << at.y;
    }
    EXPECT_EQ(pixelAt(leapt, {400, 160}), kDark) << "the map ends at 2400";

    const Screenshot rested = rest();
    EXPECT_EQ(pixelAt(rested, figure), kBright);
    // Once at rest, live frames must agree with a capture, up to a small difference in color.
    EXPECT_EQ(differingPixels(rested, stage.capture(), 2), 0);
}

TEST_F(Leaps, OfACachedGroupFindItsFarPictureInStepWithWhatChangedOutOfView) {
    std::ignore = rest();
    // Ten by ten tiles turn green far to the right, out of view.
    for (const Image& tile : tiles) {
        const Point at = tile.position();
        if (at.x > 1900 && at.x < 2140 && at.y > 180 && at.y < 420) tile.setFrame(2);
    }
    // The change lies out of view, but the far picture has to take it in before the leap shows it.
    std::ignore = rest();
    leapTo(1800);
    const Screenshot leapt = liveFrame(7ms);
    EXPECT_EQ(pixelAt(leapt, {220, 300}), kGreen);
    EXPECT_EQ(pixelAt(leapt, {50, 100}), kBlue);
}

TEST_F(Leaps, OfACachedGroupKeepWhatChangedInViewUntilItsNewPictureIsRead) {
    std::ignore = rest();
    // The tile under `at`, on the red half, becomes a picture whose file has not been read.
    const Point at{100, 100};
    Image& tile = tiles[static_cast<std::size_t>(at.y / kTile) * 100 + static_cast<std::size_t>(at.x / kTile)];
    // Read before remove(), after which the handle no longer leads to the tile.
    const Point center = tile.position();
    tile.remove();
    tile = map.newImage({.file = "variants.png", .at = center, .size = Size{kTile, kTile}});

    const Screenshot changed = liveFrame();
    EXPECT_TRUE(unfinished);
    EXPECT_EQ(pixelAt(changed, at), kRed) << "the frame waited for the file";
    EXPECT_EQ(pixelAt(rest(), at), kBlue);
}

TEST_F(Leaps, LeaveWhatWasNeverPaintedToAFrameWithTimeWhileItsLastPaintingStandsIn) {
    leapTo(2100);
    const Point at = kFigure - Point{2100, 0} + Point{0, 100};
    // Positions in `figures` are map units, so 2100 is added to make the sign appear at `at` after
    // the leap.
    const Image sign = figures.newImage({.file = "sheet.png", .at = at + Point{2100, 0}, .size = Size{40, 40}});
    EXPECT_EQ(pixelAt(rest(), at), kRed);

    // A new look, in a frame whose time for painting is gone: the last one stays until a frame has time.
    sign.setFrame(2);
    EXPECT_EQ(pixelAt(liveFrame(7ms), at), kRed);
    EXPECT_TRUE(unfinished);
    EXPECT_EQ(pixelAt(rest(), at), kGreen);

    // Without a last painting nothing stands in, even where the view did not leap.
    const Point beside = at + Point{100, 0};
    figures.newImage({.file = "sheet.png", .frame = 4, .at = beside + Point{2100, 0}, .size = Size{40, 40}});
    // The blue is the map below, showing through where the new image will be.
    EXPECT_EQ(pixelAt(liveFrame(7ms), beside), kBlue);
    EXPECT_TRUE(unfinished);
    EXPECT_EQ(pixelAt(rest(), beside), kBright);

    // Nor does a frame wait for a file that has not been read.
    const Point further = at + Point{0, 70};
    figures.newImage({.file = "dot.png", .at = further + Point{2100, 0}, .size = Size{40, 40}});
    EXPECT_EQ(pixelAt(liveFrame(), further), kBlue) << "the frame waited for the file";
    EXPECT_TRUE(unfinished);
    EXPECT_NE(pixelAt(rest(), further), kBlue);
}

TEST_F(Drawing, ShowsOneOfEverything) {
    drawSampler();
    driver.advance(2000);
    // The same 3:2 shape as the stage, so the picture has no bars.
    stage.resize({1620, 1080});
    driver.screenshot("platform_sampler");
    EXPECT_THAT(driver.layoutFaults(), IsEmpty());
    stage.showAlert(
        {.title = "Alert!", .message = "Application or URL can't be reached.", .buttons = {"Cancel", "OK"}});
    driver.screenshot("platform_alert");
    EXPECT_THAT(driver.layoutFaults(), IsEmpty());
}

}  // namespace
}  // namespace tarkon::platform
