// Where everything is in Hollowmere House, and the answers that its locks check and its clues show.
#include "frame/game_mc.h"
#include "games/game05/tables.h"

namespace game05 {
namespace {

// The ticking of the owl clock is heard only in its close-up, and the laughter only at the mirror.
void checkClock(frame::GameMc& game) {
    game.sound().checkLoop("clock");
}

void checkLaughter(frame::GameMc& game) {
    game.sound().checkLoop("ghostlaugh");
}

void sighWhileTheRopeHolds(frame::GameMc& game) {
    if (!game.data().flag("i14_Hit")) game.sound().playsound("femaleghost");
}

}  // namespace

std::vector<frame::Scene> scenes() {
    return {
        // The parlour.
        {22, "main1"},
        {26, "zoom1", "main1", {}, checkLaughter},   // the mirror alcove
        {28, "zoom3", "main1"},                      // the paint cupboard
        {29, "zoom4", "main1"},                      // the writing desk
        {30, "zoom5", "main1"},                      // the easel
        {31, "zoom6", "main1"},                      // the candle chest
        {32, "zoom7", "main1"},                      // the corner cabinet
        {33, "zoom8", "main1"},                      // the dumbwaiter
        {34, "zoom9", "main1"},                      // the water butt
        {35, "zoom10", "main1"},                     // the rocking chair
        {50, "zoom25", "zoom1"},                     // the little chest of drawers
        {51, "zoom26", "zoom1"},                     // the gramophone
        {52, "zoom27", "zoom1", {}, checkLaughter},  // the mirror

        // The entrance hall, where the night begins.
        {23, "main2", "main1", {}, checkClock},
        {27, "zoom2", "main2"},                   // the hall table
        {36, "zoom11", "main2", {}, checkClock},  // the owl clock
        {37, "zoom12", "main2"},                  // the console
        {38, "zoom13", "main2"},                  // the pedestal
        {39, "zoom14", "main2"},                  // the sideboard
        {53, "zoom28", "main2"},                  // the front door
        {54, "zoom29", "main2"},                  // the umbrella stand
        {55, "zoom30", "main2"},                  // the owl's portrait

        // The library, dark.
        {24, "main3", "main2"},
        {40, "zoom15", "main3"},  // the desk
        {42, "zoom17", "main3"},  // the side table
        {46, "zoom21", "main3"},  // the specimen case
        {48, "zoom23", "main3"},  // the reading corner
        {56, "zoom31", "main3"},  // the fireplace
        {57, "zoom32", "main3"},  // the shelves

        // The cellar, dark.
        {25, "main4", "main1"},
        {41, "zoom16", "main4"},                             // the fuse box
        {43, "zoom18", "main4", {}, sighWhileTheRopeHolds},  // the rope
        {44, "zoom19", "main4"},                             // the fallen sack
        {45, "zoom20", "main4"},                             // the television
        {47, "zoom22", "main4"},                             // the tin bath
        {49, "zoom24", "main4"},                             // the stone tablet
    };
}

frame::Answers answers() {
    return {
        {"paints", {4, 7, 2, 6, 3}},  // the paint shop's number in the newspaper
        {"candles", {3, 5, 2, 4}},    // the candles in the painted house's four windows
        {"blade", {2, 5, 4, 3}},      // the signs on the washed axe's blade
        {"owl", {8, 3, 5}},           // the time at which the owl clock stopped
        {"screen", {2, 3, 4, 3}},     // the arrows that the television shows, one after another
        {"moths", {3, 1, 5, 2, 4}},   // the moths of the case, by size
    };
}

}  // namespace game05
