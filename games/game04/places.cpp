// Where everything is in Emberhold, and the answers that its locks check and its clues show.
#include "games/game04/tables.h"

#include "frame/game_mc.h"

namespace game04 {

std::vector<frame::Scene> scenes() {
    const frame::Hook checkFire = [](frame::GameMc& game) { game.sound().checkLoop("firehit"); };
    const frame::Hook hideHint = [](frame::GameMc& game) { game.scenes().placed("textbox1").setVisible(false); };
    return {
        // The ember court.
        {22, "main1"},
        {27, "zoom6", "main1", "Clue_saw1"},    // the banner over the gate
        {31, "zoom2", "main1"},                 // the chopping block
        {32, "zoom4", "main1"},                 // the plastered niche
        {30, "zoom5", "zoom4", "count_clue1"},  // the carving behind the plaster
        {33, "zoom3", "main1"},                 // the bell rack
        {34, "zoom7", "main1"},                 // the chained key
        {35, "zoom8", "main1"},                 // the strongbox
        {37, "zoom9", "main1"},                 // the emblem chest
        {39, "zoom11", "main1"},                // the well
        {42, "zoom13", "main1"},                // the lantern
        {43, "zoom15", "main1"},                // the planter
        {47, "zoom17", "main1"},                // the fountain
        {49, "zoom18", "main1"},                // the gatehouse cabinet
        {61, "zoom19", "main1"},                // the plinth

        // The store hall.
        {23, "main2", "main1"},
        {28, "zoom10", "main2"},  // the great wheel
        {36, "zoom12", "main2"},  // the tiled panel
        {38, "zoom14", "main2"},  // the floor grate
        {40, "zoom16", "main2"},  // the iron shutter
        {41, "zoom20", "main2"},  // the floor lever
        {44, "zoom21", "main2"},  // the turning stone
        {45, "zoom23", "main2"},  // the wall lever and the pillar
        {46, "zoom24", "main2"},  // the lamp niche
        {48, "zoom25", "main2"},  // the sign chest
        {59, "zoom26", "main2"},  // the arrow box

        // The gun gallery.
        {29, "main3", "main1"},
        {50, "zoom33", "main3", "Clue_saw7"},  // the fountain relief
        {51, "zoom27", "main3"},               // the cannon's muzzle
        {52, "zoom29", "main3"},               // the cannon's breech
        {53, "zoom30", "main3"},               // the iron door
        {25, "zoom31", "zoom30"},              // the fire beyond its grille
        {54, "zoom28", "main3"},               // the gauge box
        {55, "zoom32", "main3"},               // the lever pair
        {56, "zoom34", "main3"},               // the sluice box
        {57, "zoom36", "main3"},               // the three valves
        {58, "zoom37", "main3"},               // the moon box
        {62, "zoom39", "main3"},               // the shot rack

        // The fire hall.
        {24, "main4", "main1", {}, checkFire},
        {26, "zoom35", "main4", {}, hideHint},  // the wardens' ledge
        {60, "zoom38", "main4"},                // the sign door
        {63, "zoom41", "main4"},                // the fire pit
        {66, "zoom1", "main4"},                 // the cistern

        // The cistern.
        {64, "zoom40", "zoom1"},                // the sluice mouth
        {65, "zoom43", "zoom1"},                // the steps into the water
        {67, "zoom42", "zoom1", {}, hideHint},  // the boy in the net
        {68, "zoom44", "zoom1"},                // the sluice box's twin
    };
}

frame::Answers answers() {
    return {
        {"bells", {3, 1, 4, 2}},               // the rings carved under each bell
        {"valves", {2, 5, 3}},                 // the arrows drawn beside each valve
        {"emblems", {4, 2, 5, 3}},             // flames, waves, moons and keys on the banner
        {"signs", {3, 5, 6, 2}},               // the signs in the great wheel's window at its third stop
        {"arrows", {2, 3, 2, 1}},              // the path on the tiled panel, from its start
        {"moons", {3, 5, 2, 4}},               // the moons under the floor grate, left to right
        {"lantern", {5, 2, 6, 3}},             // the lantern's signs, read through the paper's key
        {"gauges", {4, 1, 3, 2}},              // how high each tube glows in the red lamp's light
        {"sluice", {3, 1, 2, 2, 3, 1, 1, 2}},  // the jets of the fountain relief: low, middle, high
    };
}

}  // namespace game04
