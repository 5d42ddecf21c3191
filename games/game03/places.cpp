// Where everything is in The Five Rings, and the answers that its locks check and its clues show.
#include "games/game03/tables.h"

namespace game03 {

std::vector<frame::Scene> scenes() {
    return {
        {22, "main1"},            // the willow glade at dawn
        {23, "main2", "main1"},   // the toadstool hamlet at noon
        {24, "main5", "main1"},   // the sunset ruins
        {25, "zoom1", "main1"},   // the stump shrine with the leaf door
        {26, "zoom2", "main1"},   // the hollow log
        {27, "zoom3", "main1"},   // the root chest
        {28, "zoom4", "main1"},   // the pond's edge
        {29, "zoom5", "main1"},   // the picture stone
        {30, "zoom7", "main1"},   // the moon chest under the willow
        {31, "zoom8", "main1"},   // the flower wheels
        {32, "zoom10", "main1"},  // the nest in the willow
        {33, "zoom11", "main1"},  // the lantern niche
        {34, "zoom12", "main1"},  // the fairy ring
        {35, "zoom16", "main1"},  // the painted stone
        {36, "zoom17", "main1"},  // the girl of stone
        {37, "zoom22", "main1"},  // the stone table
        {38, "zoom23", "main1"},  // the fern pot by the path
        {39, "zoom24", "main1"},  // the fern pot by the pond

        {41, "main4", "main2"},   // the crystal grotto
        {42, "main6", "main2"},   // the mirror bridge at dusk
        {43, "zoom6", "main2"},   // the red house's niche
        {44, "zoom9", "main2"},   // the bird board on the well
        {45, "zoom13", "main2"},  // the lantern post
        {46, "zoom14", "main2"},  // the rose house's niche
        {47, "zoom15", "main2"},  // the fountain's niche
        {48, "zoom18", "main2"},  // the market cupboard
        {49, "zoom19", "main2"},  // the clock-house door
        {50, "zoom21", "main2"},  // the basket on the stall
        {51, "zoom25", "main2"},  // the window box
        {52, "zoom26", "main2"},  // the planter by the well
        {53, "zoom27", "main2"},  // the hatbox under the eaves

        {54, "zoom20", "main3"},  // the star niche of the shrine
        // Last, because a shrine whose rings are all in place ends the game as soon as it is shown.
        {40, "main3", "main2"},  // the moon shrine at night
    };
}

frame::Answers answers() {
    return {
        {"tiles", {4, 9, 1, 7, 10, 2, 6, 3, 8, 5}},  // the place of each piece of the fox under the moon
        {"cells", {3, 1, 2, 2, 3, 1, 2, 1, 3}},      // the flowers of the painted stone: sun 1, leaf 2, drop 3
        {"rotors", {4, 2, 3, 1}},                    // how many butterflies, fish, bells and frogs the hamlet has
        {"moons", {3, 1, 4, 2, 2, 4, 1, 3, 4, 2}},   // the ten nights of the moon note: dark, crescent, half, full
        {"charms", {2, 4, 1, 3, 3, 1, 4}},           // the torn note's two halves: acorn, leaf, toadstool, feather
        {"wheels", {3, 2, 4}},                       // the shadows the candle throws: sun, moon, star, cloud
    };
}

}  // namespace game03
