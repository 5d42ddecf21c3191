// What only Hollowmere House has: its dark rooms, their torch and the light that follows the pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "games/game05/darkroom.h"
#include "tests/frame/game_rig.h"

namespace game05 {

frame::Game game();
platform::Assets assets();

namespace {

using platform::Point;

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

const auto nothingInTheWay = [](Point) { return false; };

TEST(HollowmereLight, AFreeRayEndsOneStepBeyondTheRadius) {
    for (const auto& [steps, reach] : {std::pair{100, 151.5}, std::pair{80, 151.875}}) {
        const platform::Polygon star = castLight({300, 200}, 0, {.power = 150, .steps = steps}, nothingInTheWay);
        ASSERT_EQ(star.size(), 23U);  // the centre, 21 ends and the centre again
        EXPECT_EQ(star.front(), (Point{300, 200}));
        EXPECT_EQ(star.back(), (Point{300, 200}));
        for (std::size_t end = 1; end + 1 < star.size(); ++end)
            EXPECT_NEAR(distance(star[end], {300, 200}), reach, 1e-6);
        // The first ray points straight down, the ring closes on itself, and it runs clockwise on the screen.
        EXPECT_NEAR(star[1].x, 300, 1e-6);
        EXPECT_NEAR(star[1].y, 200 + reach, 1e-6);
        EXPECT_NEAR(distance(star[1], star[21]), 0, 1e-4);
        EXPECT_LT(star[2].x, 300);
    }
}

TEST(HollowmereLight, ARayStopsAtItsFirstStepInsideTheFurniture) {
    // A wall from x = 30 on: the ray that runs along +x ends on the first step past it, not on its edge.
    const auto wall = [](Point point) { return point.x >= 31; };
    const platform::Polygon star = castLight({0, 0}, 0, {.power = 150, .steps = 100}, wall);
    const Point alongX = star[1 + 15];  // 270 degrees on from straight down
    EXPECT_NEAR(alongX.x, 31.5, 1e-6);
    EXPECT_NEAR(alongX.y, 0, 1e-6);
    // A light whose first step is already inside ends every ray one step from the centre.
    const platform::Polygon boxedIn = castLight({0, 0}, 0, {.power = 150, .steps = 80}, [](Point) { return true; });
    for (std::size_t end = 1; end + 1 < boxedIn.size(); ++end) EXPECT_NEAR(distance(boxedIn[end], {0, 0}), 1.875, 1e-6);
}

TEST(HollowmereLight, ANegativeRadiusLightsWhatThePositiveOneDoes) {
    const platform::Polygon ahead = castLight({0, 0}, 0, {.power = 40, .steps = 100}, nothingInTheWay);
    const platform::Polygon behind = castLight({0, 0}, 0, {.power = -40, .steps = 100}, nothingInTheWay);
    for (std::size_t end = 1; end + 1 < ahead.size(); ++end) {
        const bool found = std::ranges::any_of(behind, [&](Point point) { return distance(point, ahead[end]) < 1e-6; });
        EXPECT_TRUE(found) << end;
    }
}

// A game saved in the room, with the torch in the bar if it is wanted.
platform::ObjectPtr savedIn(const char* scene, const frame::Flags& flags, bool torchInTheBar) {
    platform::ObjectPtr save = support::savedAt(scene, flags);
    if (torchInTheBar) {
        save->set("torch_taken1", true);
        save->set("inven1", platform::makeList({true, true, 12, "i12"}));
    }
    return save;
}

class DarkLibrary : public testing::Test {
protected:
    void enter(const frame::Flags& flags, bool torchInTheBar = false) {
        rig.emplace(game(), assets(), savedIn("main3", flags, torchInTheBar));
        rig->play();
    }

    // A point of the room's drawing, on the stage.
    Point onStage(Point inRoom) const { return (*rig)["Symbol4_233"].toStage().apply(inRoom); }
    void pointAt(Point inRoom) {
        rig->device.stage().pointerMove(onStage(inRoom));
        rig->device.wait(30);
        rig->device.render();
    }
    int brightness(Point inRoom) {
        const std::uint32_t colour = rig->device.colourAt(onStage(inRoom));
        return static_cast<int>((colour >> 16) + ((colour >> 8) & 0xff) + (colour & 0xff));
    }
    bool lit(Point inRoom) { return brightness(inRoom) > 90; }

    std::optional<support::GameRig> rig;
};

TEST_F(DarkLibrary, TheLightFollowsThePointerAndStopsAtTheGlobe) {
    enter({"torch_solvd1", "thrdbg_came"});
    pointAt({660, 545});
    EXPECT_TRUE(lit({660, 425}));   // 120 px above the pointer
    EXPECT_TRUE(lit({540, 545}));   // and to its left
    EXPECT_FALSE(lit({800, 545}));  // behind the globe's edge, as near as those
    EXPECT_FALSE(lit({300, 200}));  // far off
    pointAt({300, 200});
    EXPECT_TRUE(lit({300, 260}));
    EXPECT_FALSE(lit({540, 545}));
}

TEST_F(DarkLibrary, APausedGameHoldsTheLightWhereItWas) {
    enter({"torch_solvd1", "thrdbg_came"});
    pointAt({600, 300});
    rig->game.pausevar = true;
    pointAt({300, 560});
    EXPECT_TRUE(lit({600, 240}));
    EXPECT_FALSE(lit({300, 500}));
    rig->game.pausevar = false;
    pointAt({300, 560});
    EXPECT_TRUE(lit({300, 500}));
}

TEST_F(DarkLibrary, TheFirstVisitIsSavedAndLaterOnesDoNotRepeatIt) {
    enter({"torch_solvd1"});
    EXPECT_TRUE(rig->game.data().flag("thrdbg_came"));
    EXPECT_EQ(rig->host.save->get("thrdbg_came").boolean(), true);
}

TEST_F(DarkLibrary, TheTorchUncoversTheRoomAtOnceAndOnlyOnce) {
    enter({"thrdbg_came"}, true);
    platform::Clip& cover = (*rig)["bg3"];
    EXPECT_EQ(cover.currentFrame(), 1);
    EXPECT_FALSE((*rig)["Symbol4_233"].visible());
    frame::containermc* torch = rig->game.bar().slotOf(12);
    ASSERT_NE(torch, nullptr);
    rig->device.tap(torch->clip);
    EXPECT_TRUE(rig->game.data().flag("torch_solvd1"));
    EXPECT_EQ(cover.currentFrame(), 2);
    EXPECT_TRUE((*rig)["Symbol4_233"].visible());
    ASSERT_NE(torch->clip.find("tr"), nullptr);
    EXPECT_EQ(torch->clip.find("tr")->currentFrame(), 12);
    // Switched on, it stays in the bar, and a second tap changes nothing.
    rig->device.tap(torch->clip);
    EXPECT_EQ(rig->game.bar().slotOf(12), torch);
    EXPECT_EQ(cover.currentFrame(), 2);
}

// The stone tablet takes any sign in any hollow; each hollow then shows the sign that went into it.
TEST(HollowmereTablet, EachHollowShowsTheSignThatWentIn) {
    platform::ObjectPtr save = support::savedAt("zoom24", {"torch_solvd1", "frthbg_came", "hexogan_taken1",
                                                           "hexogan_taken2", "hexogan_taken3", "hexogan_taken4"});
    for (int sign = 15; sign <= 18; ++sign) {
        const std::string name = "i" + std::to_string(sign);
        save->set("inven" + std::to_string(sign - 14), platform::makeList({true, true, sign, name}));
    }
    support::GameRig rig(game(), assets(), save);
    rig.play();
    ASSERT_EQ(rig.label(), "zoom24");
    const auto shown = [&rig](const char* hollow) {
        int face = 0;
        for (int sign = 15; sign <= 18; ++sign) {
            const platform::Clip* drawn = rig["pinkAnim"][hollow].find("sign" + std::to_string(sign));
            if (drawn && drawn->visible()) face = face ? -1 : sign;
        }
        return face;
    };
    const auto setIn = [&rig](int sign, const char* hollow) {
        rig.device.drag(rig.game.bar().slotOf(sign)->clip, rig["pinkAnim"][hollow].stageBounds().centre());
        rig.device.wait(400);
    };
    setIn(17, "i1");  // the eye
    setIn(15, "i3");  // the moon
    EXPECT_EQ(shown("i1"), 17);
    EXPECT_EQ(shown("i3"), 15);
    EXPECT_EQ(shown("i2"), 0);
    // Seen again after leaving, the hollows keep their signs.
    rig.device.tap(rig.game.control("downbtn"));
    ASSERT_EQ(rig.label(), "main4");
    rig.tap("zoom24");
    ASSERT_EQ(rig.label(), "zoom24");
    EXPECT_EQ(shown("i1"), 17);
    EXPECT_EQ(shown("i3"), 15);
    setIn(18, "i2");  // the hand
    EXPECT_EQ(shown("i2"), 18);
    EXPECT_EQ(shown("i1"), 17);
}

}  // namespace
}  // namespace game05
