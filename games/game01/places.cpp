// Where everything is in Kestrel Ridge, and the answers that its locks check and its clues show.
#include "games/game01/tables.h"

namespace game01 {

std::vector<frame::Scene> scenes() {
    return {
        // The yard.
        {22, "main1"},
        {31, "zoom6", "main1"},   // the station door
        {38, "zoom13", "main1"},  // the woodpile
        {44, "zoom19", "main1"},  // the wheelbarrow
        {45, "zoom20", "main1"},  // the post hatch from outside
        {78, "zoom53", "main1"},  // the weather box
        {80, "zoom55", "main1"},  // the rescue; only the computer leads here

        // The camp by the lake.
        {23, "main2", "main1"},
        {30, "zoom5", "main2"},   // the canoe
        {39, "zoom14", "main2"},  // the honeycomb
        {46, "zoom21", "main2"},  // the fire ring
        {47, "zoom22", "main2"},  // the tent
        {61, "zoom36", "main2"},  // the jetty

        // The foot of the cliff.
        {24, "main3", "main1"},
        {29, "zoom4", "main3"},   // the mine cart
        {37, "zoom12", "main3"},  // the cairn
        {40, "zoom15", "main3"},  // the bear
        {48, "zoom23", "main3"},  // the hollow log
        {54, "zoom29", "main3"},  // the ledge
        {62, "zoom37", "main3"},  // the road barrier

        // The summit.
        {25, "main4", "main3"},
        {55, "zoom30", "main4"},               // the drift of leaves
        {56, "zoom31", "main4", "Clue_saw1"},  // the wind mast
        {58, "zoom33", "main4", "Clue_saw3"},  // the rain gauge
        {63, "zoom38", "main4"},               // the nest
        {66, "zoom41", "main4"},               // the winch
        {67, "zoom42", "main4"},               // the telescope
        {73, "zoom48", "main4"},               // the toolbox
        {77, "zoom52", "main4"},               // the box that aims the dish

        // The workshop.
        {26, "zoom1", "main1"},
        {35, "zoom10", "zoom1"},               // the vice
        {36, "zoom11", "zoom1"},               // the tool wall
        {41, "zoom16", "zoom1"},               // the oilskin
        {42, "zoom17", "zoom1"},               // the climbing gear
        {49, "zoom24", "zoom1"},               // the sawhorse
        {50, "zoom25", "zoom1"},               // the paint shelf
        {60, "zoom35", "zoom1"},               // the grindstone
        {64, "zoom39", "zoom1"},               // the sledge
        {68, "zoom43", "zoom1"},               // the sacks
        {74, "zoom49", "zoom1"},               // the drain
        {76, "zoom51", "zoom1", "Clue_saw5"},  // the postman's map

        // The keeper's quarters.
        {27, "zoom2", "zoom6"},
        {32, "zoom7", "zoom2"},                // the key case
        {33, "zoom8", "zoom2"},                // the inner door
        {34, "zoom9", "zoom2"},                // the table
        {43, "zoom18", "zoom2"},               // the stove
        {51, "zoom26", "zoom2"},               // the bunk
        {52, "zoom27", "zoom2"},               // the bookshelf
        {57, "zoom32", "zoom2", "Clue_saw2"},  // the moon calendar
        {69, "zoom44", "zoom2"},               // the clockwork
        {70, "zoom45", "zoom2"},               // the post hatch from inside
        {72, "zoom47", "zoom2"},               // the harmonium

        // The radio room.
        {28, "zoom3", "zoom2"},
        {53, "zoom28", "zoom3"},               // the roller chart
        {59, "zoom34", "zoom3", "Clue_saw4"},  // the clock
        {65, "zoom40", "zoom3"},               // the dynamo
        {71, "zoom46", "zoom3"},               // the music cabinet
        {75, "zoom50", "zoom3"},               // the transmitter
        {79, "zoom54", "zoom3"},               // the computer
    };
}

frame::Answers answers() {
    return {
        {"fourDials", {4, 3, 5, 2}},       // pennants, moon phase, rain mark, hour
        {"threeDials", {3, 5, 2}},         // the postman's stops: fish, bridge, tent
        {"sixDials", {3, 5, 2, 4, 1, 3}},  // the tune, as lines of the stave from the bottom
        {"dish", {5}},                     // the ray that meets the satellite, from the left
        {"password", "7294"},              // in Morse on the roller chart
        {"mailCode", "KR47"},              // in mirror writing on the letter
        {"mailAddress", "sos@peak.test"},
        {"mailChoice", {3}},  // the helicopter
    };
}

}  // namespace game01
