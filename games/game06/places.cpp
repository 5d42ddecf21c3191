// Where everything is in The Ember Vault, and the answer that its panel checks and its mural shows.
#include "games/game06/tables.h"

namespace game06 {

std::vector<frame::Scene> scenes() {
    return {
        // The hall of the fire gate. Each entry tries the gate again, in case its last knife was set while the hall
        // was left, or before the sword altar was complete.
        {22, "main1", {}, {}, solvefun},
        {26, "zoom1", "main1"},   // the warrior's tomb
        {28, "zoom3", "main1"},   // the sarcophagus
        {29, "zoom4", "main1"},   // the tripod brazier
        {30, "zoom5", "main1"},   // the weapon wall
        {31, "zoom6", "main1"},   // the left skull niche
        {32, "zoom7", "main1"},   // the fire gate, shut
        {33, "zoom8", "main1"},   // the sword altar
        {34, "zoom9", "main1"},   // the right skull niche
        {35, "zoom10", "main1"},  // the pillar levers
        {37, "zoom12", "main1"},  // the fire gate, open
        {38, "zoom13", "main1"},  // the inner vault

        // The side chambers.
        {23, "main2", "main1"},   // the ossuary
        {55, "zoom30", "main2"},  // its bone shelf
        {24, "main3", "main1"},   // the chamber of the first pillar
        {56, "zoom31", "main3"},  // the top of the risen pillar
        {25, "main4", "main1"},   // the chamber of the star pillar

        // The inner vault beyond the gate.
        {39, "zoom14", "zoom13"},  // the spear rack
        {40, "zoom15", "zoom13"},  // the broken idol
        {42, "zoom17", "zoom13"},  // the twin guardians
        {43, "zoom18", "zoom13"},  // the throne of the king
        {44, "zoom19", "zoom13"},  // the alcove behind the throne
        {45, "zoom20", "zoom13"},  // the bound stone
        {46, "zoom21", "zoom13"},  // the mural of the fire river
        {48, "zoom23", "zoom13"},  // the offering chest
        {49, "zoom24", "zoom13"},  // the listening face
        {50, "zoom25", "zoom13"},  // the fallen champion
        {51, "zoom26", "zoom13"},  // the sealed urn
        {52, "zoom27", "zoom13"},  // the sigil stone
        {53, "zoom28", "zoom13"},  // the diamond door
        {54, "zoom29", "zoom28"},  // the sanctum behind it
    };
}

frame::Answers answers() {
    return {
        // The five symbols in the order in which the fire river of the mural passes them, from its spring:
        // 1 flame, 2 eye, 3 serpent, 4 moon, 5 sun.
        {"order", {4, 1, 5, 3, 2}},
    };
}

}  // namespace game06
