// From SVG to pixels: reading drawings, keyframed motion and the renderer.
#include <gmock/gmock.h>

#include "platform/display/figure_reader.h"
#include "platform/display/motion.h"
#include "tests/platform/drawn_stage.h"

namespace {

using namespace platform;

constexpr std::uint32_t red = 0xFF0000;
constexpr std::uint32_t green = 0x00FF00;
constexpr std::uint32_t blue = 0x0000FF;

// Takes a copy, because the canvas is drawn over by the next rendering. The rows are read as one
// block without gaps, and the width is widened before the multiplication.
std::vector<std::uint32_t> pixelsOf(const Canvas& canvas) {
    return {canvas.pixels, canvas.pixels + static_cast<std::ptrdiff_t>(canvas.width) * canvas.height};
}

TEST(Drawing, CopiesOfAClipFromAnotherFileHaveFramesOfTheirOwnAndInheritTheirPaint) {
    support::DrawnStage device;
    // Both references lead to the same dial, one by way of the parent folder. Its first rectangle
    // has no fill of its own and takes the blue of the group around the reference.
    Clip& lock = device.show(
        R"(<g fill="#00f"><use href="../art/kit.svg#dial" data-name="N1"/><use href="kit.svg#dial" data-name="N2" x="100"/></g>
           <rect x="20" width="100" height="20" fill="#0f0"/>)",
        R"svg(<linearGradient id="paint"><stop stop-color="#f00"/></linearGradient>
           <g id="dial"><rect data-frames="1" width="50" height="50"/>
                        <rect data-frames="2" width="50" height="50" fill="url(#paint)"/></g>)svg");
    // Only the second copy moves on, so the first one still shows its blue frame. The red comes
    // from a gradient that is looked up in the dial's own file.
    lock["N2"].gotoAndStop(2);
    EXPECT_EQ(device.colourAt({30, 30}), blue);
    EXPECT_EQ(device.colourAt({130, 30}), red);
    EXPECT_EQ(device.colourAt({30, 10}), green);
}

TEST(Drawing, AMistakeIsReportedByName) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"(<use href="#gone"/>)", "gone"},
        {R"(<use href="lost.svg#a"/>)", "lost.svg"},
        {R"(<g id="twice"/><g id="twice"/>)", "twice"},
        {R"(<g data-motion="2-9 wobble"/>)", "wobble"},
        {R"(<g data-frames="9-2"/>)", "9-2"},
        {"\n<g>", "drawing.svg:2"},
    };
    for (const auto& [elements, name] : cases) {
        EXPECT_THAT([&elements = elements] { support::figureOf(elements); },
                    testing::ThrowsMessage<ArtError>(testing::HasSubstr(name)));
    }
}

TEST(Drawing, AReadOfTheTextAloneLeavesOutTheShapesButNotWhatClipsTheText) {
    // A shape far from the text, one that a reference still finds, and text that a clip path cuts to its left half.
    const Assets assets{{"art/drawing.svg", R"svg(<svg><defs><rect id="block" width="10" height="10"/>
        <clipPath id="half"><rect x="100" y="0" width="40" height="100"/></clipPath></defs>
        <rect x="600" y="600" width="50" height="50"/><use href="#block" x="500" y="500"/>
        <text x="100" y="50" font-size="40" clip-path="url(#half)">WWWW</text></svg>)svg"}};
    support::DrawnStage device;
    const Rect all = device.stage().root().add(Art(assets).figure("drawing.svg")).localBounds();
    const Rect text = device.stage().root().add(readTextOnly(assets, "drawing.svg")).localBounds();
    // The full drawing reaches to 650 because of its far rectangle. The text alone must stay
    // within the clip path from 100 to 140, with one unit of tolerance, and must not be empty.
    EXPECT_GT(all.x + all.width, 640);
    EXPECT_GT(text.width, 20);
    EXPECT_LE(text.x + text.width, 141);
    EXPECT_GE(text.x, 99);
}

TEST(Motion, ValuesRunFromStepToStepAboutThePivot) {
    // The steps follow one another, and each starts from where the one before it ended. The second
    // argument is the pivot for the turn.
    const Motion motion("2-4 appear; 4-8 x=40 linear; 8-12 y=10 times=1; 12-14 turn", {100, 0});
    EXPECT_EQ(motion.lastFrame(), 14);
    EXPECT_EQ(motion.at(1).alpha, 0);
    EXPECT_EQ(motion.at(4).alpha, 1);
    // One of the four frames from 4 to 8 has passed, so a quarter of 40 is reached.
    EXPECT_EQ(motion.at(5).matrix.e, 10);
    // With times=1 the value goes out and comes back within its step: 10 in the middle at frame
    // 10, and 0 again at frame 12.
    EXPECT_EQ(motion.at(10).matrix.f, 10);
    EXPECT_EQ(motion.at(12).matrix.f, 0);
    // Frame 99 gives the last state. The point lies 10 to the right of the pivot. The quarter turn
    // puts it 10 below, and the shift of 40 carries the pivot to 140, which makes (140, 10).
    const Point turned = motion.at(99).matrix.apply(Point{110, 0});
    EXPECT_NEAR(turned.x, 140, 1e-9);
    EXPECT_NEAR(turned.y, 10, 1e-9);
}

TEST(Renderer, AMagnifiedPictureLandsOnTheRightPixelInAnyWindow) {
    support::DrawnStage device({.width = 1913, .height = 707});
    Clip& room = device.show(R"(<rect x="1100" y="600" width="20" height="20" fill="#f00"/>)");
    // The translation applies first, so the left edge lands at (1100 - 1000) * 5.37 = 537. The two
    // points checked lie 1.5 to either side of it.
    room.setPlacement(Matrix::scaling(5.37, 5.37) * Matrix::translation(-1000, -550));
    EXPECT_EQ(device.colourAt({535.5, 300}), 0U);
    EXPECT_EQ(device.colourAt({538.5, 300}), red);
}

TEST(Renderer, RedrawsOnlyWhatChangedAndComesToRestOnTheSamePixelsAsAFreshPicture) {
    support::DrawnStage device;
    Clip& room = device.show(R"(<rect width="1280" height="720" fill="#00f"/>
        <g data-name="door"><circle data-motion="1-9 x=33.3 rotate=20" cx="200" cy="200" r="40" fill="#f00"/></g>
        <rect data-name="key" x="600" y="100" width="30" height="30" fill="#0f0"/>
        <rect y="190" width="1280" height="9" fill="#fff" fill-opacity=".5"/>)");
    room.setStill(true);
    room["door"].setStill(false);
    device.renderFully();
    // Nothing has changed since the full rendering, so the second one reports an empty area.
    EXPECT_TRUE(device.render().empty());

    // Without this stop the door would loop, and the loop below would never end.
    room["door"].addFrameScript(9, [&] { room["door"].stop(); });
    room["door"].play();
    while (device.stage().busy()) {
        device.wait(34);
        // The area redrawn in each step must stay near the moving circle: less than 40,000 of the
        // 921,600 units of the full picture.
        EXPECT_LT(device.render().area(), 200 * 200);
    }
    room["key"].setVisible(false);  // one of several pictures on a plate
    device.renderFully();
    const auto piecemeal = pixelsOf(device.canvas());
    // A new renderer has no earlier picture to build on, so it draws everything afresh. Any trace
    // that the step-by-step redrawing left behind would show as a difference.
    Renderer().render(device.stage(), device.canvas());
    EXPECT_TRUE(piecemeal == pixelsOf(device.canvas()));
}

TEST(Renderer, AMaskHidesAllButALiftedClip) {
    support::DrawnStage device;
    Clip& column = device.show(R"(<rect data-name="slot" width="100" height="100" fill="#f00"/>)");
    // The triangle keeps the points where x + y is below 100, so (30, 30) shows and (80, 80) does
    // not.
    column.setMask(Polygon{{0, 0}, {100, 0}, {0, 100}});
    device.stage().root().add().fillPolygon({{0, 0}, {20, 0}, {20, 20}, {0, 20}}, green);
    EXPECT_EQ(device.colourAt({10, 10}), green);
    EXPECT_EQ(device.colourAt({30, 30}), red);
    EXPECT_EQ(device.colourAt({80, 80}), 0U);
    // Lifted, the slot escapes the mask of its parent and also comes to lie above the green
    // square, which was added later.
    column["slot"].setLifted(true);
    EXPECT_EQ(device.colourAt({10, 10}), red);
    EXPECT_EQ(device.colourAt({80, 80}), red);
}

// A blind that rolls down is one raster under a growing mask.
TEST(Renderer, APictureRasterisedWhileMostlyMaskedShowsAllOfItselfWhenUnmasked) {
    support::DrawnStage device;
    Clip& window = device.show(R"(<rect data-name="blind" x="100" y="100" width="200" height="300" fill="#f00"/>)");
    // Only 20 of the blind's 300 units show at first. If the raster held just that strip, the
    // point at y = 350 would stay empty once the mask has grown.
    window.setMask(Polygon{{0, 0}, {400, 0}, {400, 120}, {0, 120}});
    EXPECT_EQ(device.colourAt({200, 110}), red);
    EXPECT_EQ(device.colourAt({200, 350}), 0U);
    window.setMask(Polygon{{0, 0}, {400, 0}, {400, 720}, {0, 720}});
    EXPECT_EQ(device.colourAt({200, 350}), red);
}

TEST(Text, ShrinksToItsWidth) {
    support::DrawnStage device;
    Clip& label = device.show(R"(<text data-name="t" x="500" y="100" font-size="40" text-anchor="middle"
                                       data-width="200" data-lines="2"/>)")["t"];
    // One word too long to be wrapped, a text for more than two lines, and one that runs from
    // right to left.
    for (const char* text : {"Donaudampfschifffahrtsgesellschaft", "a good many words that need more than two lines",
                             "اضغط على الأشياء لتلتقطها وتفحصها"}) {
        label.setText(text);
        const Rect box = label.stageBounds();
        // Guards against shrinking too far. The width of 200 about x = 500 allows 400 to 600, and
        // the limits below add a tolerance of two.
        EXPECT_GT(box.width, 120) << text;
        EXPECT_GE(box.x, 398) << text;
        EXPECT_LE(box.right(), 602) << text;
    }
}

}  // namespace
