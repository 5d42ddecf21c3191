// Where everything is in The Twelfth Floor.
//
// The place: an insurance office on the twelfth floor, at night. The ceiling lights are off; desk lamps, monitor glow
// and the city through the tall windows light it, cold blue outside and warm amber inside. A bomb is hidden under a
// floor hatch of the open-plan floor; its stage clock, a red seven-segment read-out, lies over every scene once a
// lever has started it.
//
// The rooms
//   main1  the open-plan floor: rows of desks, the reception counter, the vending machine, windows on the skyline.
//   main2  the manager's glass office: desk, whiteboard, frosted partition, safe, shelves, drinks cabinet.
//   main3  the break room: staff lockers, fuse board, light-switch bank, sink with a tea tray, microwave, rota board.
//   No door of these rooms leads to the lift lobby, and nothing is needed there, so it has no scene.
//
// The close-ups and what they hold
//   main1 zoom4   floor hatch between the desks: the bomb; the detector is dropped on the hatch in the room.
//   main1 zoom5   reception counter: the laptop, to pick up.
//   main1 zoom7   the counter's pedestal drawer: four-dial lock, gives the first mobile.
//   main1 zoom11  coat stand by the door: the cleaner's cloth, to pick up.
//   main1 zoom13  comms cabinet: five-dial lock, gives the detector.
//   main1 zoom15  vending machine with a missing release lever: the lever goes in (first clock).
//   main1 zoom17  lift-call panel with an empty red lamp socket: the red icon goes in (first clock).
//   main1 zoom20  filing cabinet: four-dial lock opened by the vending machine's prize slot, gives the red icon.
//   main1 zoom25  noticeboard: four-dial lock that wakes with the lift lamp, gives the third icon.
//   main1 zoom28  stationery cupboard: the key opens it, a clue paper inside.
//   main1 zoom29  mail trolley: the parcel (the box), to pick up.
//   main2 zoom2   desk phone with three speed-dial buttons: the three-button panel.
//   main2 zoom6   dusty whiteboard: the cloth wipes it and shows a bar chart.
//   main2 zoom8   frosted partition: the spray shows four clock faces drawn on the glass.
//   main2 zoom12  wall safe under the whiteboard: four-dial lock, gives the spray.
//   main2 zoom14  manager's desk drawer: four-dial lock, gives the knife.
//   main2 zoom18  bookshelf strongbox: three-dial lock, gives the first icon (first clock).
//   main2 zoom21  framed skyline poster, cut in tiles: the sliding puzzle, gives an icon and a clue paper.
//   main2 zoom23  intercom with an empty button socket: the button goes in; the stepper dial beside it (third clock).
//   main2 zoom27  drinks cabinet: four-dial lock, gives a teacup (third clock).
//   main3 zoom1   staff locker: four-dial lock, gives the T-shirt (second clock).
//   main3 zoom3   fuse board: the linked switches (second clock).
//   main3 zoom9   light-switch bank of twelve: the toggle board, gives the last mobile and the button (second clock).
//   main3 zoom10  taped-up courier box: the knife cuts it, a mobile and a clue paper inside.
//   main3 zoom16  microwave with its keypad lock: four-dial lock, gives a teacup (third clock).
//   main3 zoom19  staff rota board with three icon sockets: the icon board, gives a mobile (first clock).
//   main3 zoom22  kitchen drawer: two-dial lock, gives the key (third clock).
//   main3 zoom24  window sill: a locked cash tin (four dials, gives the lever; first clock) before the tower across
//                 the street, whose windows are the pattern that the poster's tiles must make.
//   main3 zoom26  sink and tea tray: the two teacups are poured out on the tray, which then slides aside.
//
// The inner views (opened from the bar)
//   iner1  the laptop's screen (its clue)        iner7   mobile 3, its back cover (the second lever's cover)
//   iner2  mobile 1, its back cover              iner8   the bomb's wires, where the cutter goes
//   iner3  mobile 2, its back cover (first lever's cover)    iner9   the T-shirt, spread out, where the knife cuts
//   iner4  the bomb's lever panel                iner10  mobile 4, its back cover (the third lever's cover)
//   iner5  clue paper 1 (the symbol key)         iner12  clue paper 3 (the parcel's code)
//   iner6  clue paper 2 (the tally)               iner13  the parcel, with its lid and four dials
//
// The locks, and how each clue is read. Each lock carries, over its dials, a small picture of the thing that holds
// its clue. A lock or board of a timed stage has beside it a lamp with that picture, dark (a lock's dials in shadow)
// until it is awake: that stage running and its clue found; it also bears the knob of the lever that starts the stage:
// a green ball for lever I, a yellow triangle for lever II, a violet square for lever III.
//   pedestal drawer (4 dials)  a laptop: the sticky note on the laptop's bezel gives the PIN.
//   comms cabinet (5 dials)    a blue mobile: a label under the first mobile's back.
//   wall safe (4 dials)        a bar chart: the wiped whiteboard's four bars, each read in squares.
//   desk drawer (4 dials)      its dials are clock faces: the four clocks that the spray shows on the partition.
//   strongbox (3 dials)        a star, a moon and a sun: the first clue paper turns each symbol into a digit.
//   cash tin (4 dials)         tally marks, painted on its lid: the second clue paper's four tallies, in order.
//   filing cabinet (4 dials)   a ticket: the vending machine, its lever back in, prints one, red-striped like it.
//   noticeboard key box (4)    a little lift panel: with its red lamp in, the lift panel lights four floors in turn.
//   staff locker (4 dials)     a bolt: the digits that the fuse board's four lamps show once lit.
//   drinks cabinet (4 dials)   a speaker grille: the intercom's message, one digit a press.
//   microwave (4 dials)        a kettle and two opposed arrows: the time mirrored in the kettle beside it.
//   kitchen drawer (2 dials)   its dials are dice: the two dice under the tray once the teacups are poured out.
//   parcel (4 dials)           a clue paper: the third paper's code.
//   levers I to III            each mobile's back shows its lever, by its knob, and the notch it must stand on; the
//                              rota board and the switch bank show their mobiles through a window.
//   light switches             the T-shirt's patch, cut open, shows an arrow for each switch.
//   The poster's windows slide along the tracks drawn between them; the tower across the street, seen from the break
//   room's window, shows which are lit and which dark, and where the three gaps lie.
#include "games/game08/tables.h"

using frame::Answers;

namespace game08 {

std::vector<frame::Scene> scenes() {
    return {
        {22, "main1"},            // the open-plan floor
        {30, "zoom4", "main1"},   // floor hatch: the bomb
        {31, "zoom5", "main1"},   // reception counter: the laptop
        {33, "zoom7", "main1"},   // the counter's pedestal drawer
        {37, "zoom11", "main1"},  // coat stand: the cloth
        {39, "zoom13", "main1"},  // comms cabinet
        {41, "zoom15", "main1"},  // vending machine
        {43, "zoom17", "main1"},  // lift-call panel
        {46, "zoom20", "main1"},  // filing cabinet
        {51, "zoom25", "main1"},  // noticeboard
        {54, "zoom28", "main1"},  // stationery cupboard
        {55, "zoom29", "main1"},  // mail trolley: the parcel

        {23, "main2"},            // the manager's glass office
        {28, "zoom2", "main2"},   // desk phone
        {32, "zoom6", "main2"},   // whiteboard
        {34, "zoom8", "main2"},   // frosted partition
        {38, "zoom12", "main2"},  // wall safe
        {40, "zoom14", "main2"},  // desk drawer
        {44, "zoom18", "main2"},  // bookshelf strongbox
        {47, "zoom21", "main2"},  // skyline poster: the sliding puzzle
        {49, "zoom23", "main2"},  // intercom and stepper dial
        {53, "zoom27", "main2"},  // drinks cabinet

        {24, "main3"},            // the break room
        {27, "zoom1", "main3"},   // staff locker
        {29, "zoom3", "main3"},   // fuse board
        {35, "zoom9", "main3"},   // light-switch bank
        {36, "zoom10", "main3"},  // taped-up courier box
        {42, "zoom16", "main3"},  // microwave
        {45, "zoom19", "main3"},  // staff rota board
        {48, "zoom22", "main3"},  // kitchen drawer
        {50, "zoom24", "main3"},  // window sill: cash tin
        {52, "zoom26", "main3"},  // sink and tea tray
    };
}

// Dial positions count from 1: a digit dial shows 0 on its first position, a clock dial one o'clock, a dice dial one
// pip, a lever its top notch.
Answers answers() {
    return {
        {"laptop", {4, 9, 2, 7}},       // 3 8 1 6 on the laptop's login screen
        {"cabinet", {3, 8, 5, 1, 10}},  // 2 7 4 0 9 under the first mobile's back
        {"safe", {5, 3, 8, 6}},         // the whiteboard's bars, in squares: 4 2 7 5
        {"clocks", {3, 9, 6, 11}},      // the hours of the four clocks on the partition
        {"symbols", {6, 3, 9}},         // the strongbox's star, moon and sun through the symbol key: 5 2 8
        {"tallies", {3, 7, 4, 5}},      // the tally marks of the second paper: 2 6 3 4
        {"ticket", {8, 2, 10, 5}},      // the vending machine's ticket: 7 1 9 4
        {"floors", {7, 4, 9, 3}},       // the floors that the lift panel lights, in turn: 6 3 8 2
        {"fuses", {2, 6, 10, 8}},       // the digits on the four fuse lamps: 1 5 9 7
        {"intercom", {9, 5, 7, 4}},     // the intercom's message: 8 4 6 3
        {"microwave", {2, 10, 4, 6}},   // 19:35, as the kettle mirrors the microwave's clock
        {"dice", {5, 3}},               // the two dice under the tray
        {"box", {5, 2, 8, 3}},          // 4 1 7 2 on the third paper
        {"lever1", {3}},                // each lever's notch, as its mobile's back shows it
        {"lever2", {2}},
        {"lever3", {4}},
        {"switches", {2, 1, 2, 2, 1, 1, 2, 1, 2, 1, 1, 2}},  // the T-shirt's print: 2 is a switch down
    };
}

}  // namespace game08
