// Where everything is in The Tide Office, and the answers that its locks check and its clues show.
#include "games/game02/tables.h"

namespace game02 {

std::vector<frame::Scene> scenes() {
    return {
        {22, "main1"},                        // the front office
        {27, "zoom2", "main1"},               // visitors' book
        {28, "zoom3", "main1"},               // counter drawer
        {30, "zoom4", "main1", "Clue_saw2"},  // shell case
        {31, "zoom5", "main1"},               // tool chest
        {32, "zoom6", "main1"},               // specimen cabinet
        {34, "zoom7", "main1"},               // painting of the pilot house
        {35, "zoom8", "main1"},               // rope board
        {39, "zoom10", "main1"},              // tide-staff cabinet
        {59, "zoom33", "main1"},              // compass stand
        {60, "zoom34", "main1"},              // exit door and card reader

        {23, "main2", "main1"},                  // the chart room
        {24, "zoom9", "main2"},                  // chart table
        {25, "zoom11", "main2"},                 // tea corner
        {26, "zoom12", "main2"},                 // plan chest
        {29, "zoom13", "main2"},                 // chronometer case
        {33, "zoom14", "main2"},                 // signal-flag rack
        {36, "zoom15", "main2"},                 // echo sounder's computer
        {37, "zoom16", "main2", "Allclue_saw"},  // notice board
        {38, "zoom17", "main2"},                 // echo sounder's monitor
        {40, "zoom18", "main2"},                 // harbour master's door
        {41, "zoom19", "main2"},                 // key safe
        {42, "zoom20", "main2"},                 // clerk's terminal
        {58, "zoom21", "main2"},                 // lamp locker

        {43, "main4", "main2"},                // the harbour master's cabin
        {44, "main3", "main4", "Clue_saw15"},  // aquarium
        {49, "zoom22", "main4"},               // desk drawer
        {51, "zoom23", "main4"},               // wall safe
        {54, "zoom24", "main4"},               // cash register
        {55, "zoom25", "main4"},               // sea chest

        {46, "zoom1", "main4"},   // the tide vault
        {45, "zoom26", "zoom1"},  // fuse box
        {47, "zoom27", "zoom1"},  // sluice winch
        {48, "zoom28", "zoom1"},  // stone roundel
        {50, "zoom29", "zoom1"},  // oilskin locker
        {52, "zoom30", "zoom1"},  // spares cupboard
        {53, "zoom31", "zoom1"},  // tide computer
        {56, "zoom32", "zoom1"},  // its monitor
        {57, "main", "zoom1"},    // tide recorder
    };
}

frame::Answers answers() {
    return {
        {"lock1", {4, 2, 5, 3}},                  // how many gulls, boats, fish and crabs
        {"lock2", {3, 5, 2, 4}},                  // the kinds of shell, smallest first
        {"lock3", {3, 6, 2, 5}},                  // the hours of the four watches
        {"lock4", {4, 2, 5, 3}},                  // the lighthouse that sends each signal
        {"lock5", {5, 2, 6, 3}},                  // one digit from each group on the card
        {"lock6", {3, 5, 2, 4}},                  // the buoy missing from each mooring
        {"lock7", {3, 1, 2, 2, 3, 1, 1, 2, 3}},   // windows by rows: shut, half open, open
        {"lock8", {2, 5, 3, 4}},                  // tide at new, waxing, full and waning moon
        {"lock9", {4, 1, 2, 3, 2}},               // the course: north, east, south, west
        {"lock10", {2, 4, 1, 3, 2, 4, 4, 1, 3}},  // studs by rows: blank, level, upright, cross
        {"lock15", {2, 4, 3, 2}},                 // headings: up, right, down, left
        {"lock16", {4, 2, 6, 3}},                 // what hangs on each rope
        {"tiles", {5, 8, 1, 7, 2, 4, 3, 6}},      // each flag's place along the cord
        {"userName", "Marina Drake"},
        {"password", "270514"},
    };
}

}  // namespace game02
