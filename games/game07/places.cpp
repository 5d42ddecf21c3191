// Where everything is in Wren Street, and the answers that its locks check and its clues show.
#include "games/game07/tables.h"

namespace game07 {

std::vector<frame::Scene> scenes() {
    return {
        // The parlour, with the front door.
        {22, "main1"},
        {29, "zoom4", "main1"},   // the clam shell on the mantelpiece
        {33, "zoom6", "main1"},   // the fruit dish on the table
        {34, "zoom7", "main1"},   // the sideboard
        {37, "zoom8", "main1"},   // the china cabinet
        {39, "zoom9", "main1"},   // the stove
        {40, "zoom13", "main1"},  // the cupboard under the stairs
        {41, "zoom14", "main1"},  // the long-case clock's face
        {42, "zoom15", "main1"},  // the long-case clock's waist
        {46, "zoom21", "main1"},  // the front door

        // The kitchen.
        {23, "main2", "main1"},
        {26, "zoom1", "main2"},   // the knife drawer
        {27, "zoom2", "main2"},   // the spirit stove
        {28, "zoom3", "main2"},   // the wall cupboard
        {30, "zoom5", "main2"},   // the bread bin
        {31, "zoom12", "main2"},  // the icebox
        {38, "zoom16", "main2"},  // the pantry hatch
        {43, "zoom18", "main2"},  // the boiler

        // The bedroom.
        {24, "main3", "main1"},
        {32, "zoom10", "main3"},  // the bed's headboard, once it has opened
        {35, "zoom11", "main3"},  // the chest at the bed's foot, once it has opened
        {36, "zoom17", "main3"},  // the lock on the footboard
        {44, "zoom19", "main3"},  // the dressing table
        {45, "zoom20", "main3"},  // the bedside table

        // The bathroom: small enough that everything in it is within reach.
        {25, "main4", "main1"},
    };
}

frame::Answers answers() {
    return {
        {"lock1", {4, 6}},              // stars and moons on the note in the toffee
        {"lock2", {7, 11, 3, 9}},       // the hours of the four clocks on the scroll
        {"lock3", {6, 5}},              // the hollows of the dish that stay empty, left to right
        {"lock4", {7, 4, 1, 6}},        // the number on the nail shaper, read in a mirror
        {"lock5", {2, 1, 2, 3}},        // the way to the bed on the heated paper
        {"lock6", {3, 1, 4, 2}},        // the nesting dolls, smallest first
        {"lock7", {5, 8, 3, 2}},        // the shapes above the clock's dials, through the key under the stairs
        {"lock8", {2, 5, 3, 6}},        // the cups on the shelf of the clue paper, left to right
        {"lock9", {2, 1, 3, 3, 2, 1}},  // what is frozen in each cell of the tray
        {"lock10", {3, 5, 2, 4}},       // the water in the boiler's four gauges
        {"lock11", {4, 1, 3, 2}},       // the kite that each animal flies
    };
}

}  // namespace game07
