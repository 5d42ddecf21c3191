// What each of The Ember Vault's clips does, by its class name in the drawings.
#include <array>

#include "frame/game_mc.h"
#include "frame/kinds.h"
#include "games/game06/tables.h"

namespace game06 {
namespace {

using namespace frame;

// --- The fire gate

// The gate check as a step of a clip.
Step tryTheGate() {
    return {[](const Thing& thing) { solvefun(thing.game); },
            needsOf(Need::Kind::Flag, {"i7_Hit", "i8_Hit", "dinksolved1", "sinksolved1", "kinksolved1", "gate_opend"})};
}

// A skull niche's socket, or one of the four skulls over the gate that show it: empty, then the skull ("a", where it
// rests), then the skull aflame once the gate is open ("b", its last frame).
Behaviour skullPiece(const std::string& flag, int rest, bool sounds) {
    Behaviour clip;
    clip.label("a", rest).label("b", rest + 1);
    clip.at(1, {stop(), jumpWhen({flag}, "a")});
    if (sounds) clip.at(3, {sound("skullfix")});
    return clip.at(rest, {stop(), jumpWhen({"gate_opend"}, lastFrame)}).at(rest + 1, {stop()});
}

// A part of the gate that opens when the check succeeds, and stands open ever after.
Behaviour gatePart(int last, const std::map<int, std::string>& sounds = {}) {
    return useAnimation("gate_opend", {.last = last, .sounds = sounds, .freesAt = Animation::unblocked});
}

// A knife holder of the altar: waiting, the knife going in (set by the knife rule), the knife in place.
Behaviour knifeHolder(const std::string& flag) {
    return Behaviour().at(1, {stop(), jumpWhen({flag}, 3)}).at(2, {stop()}).at(3, {stop()});
}

// The flare of a knife that goes home. It tries the gate, then leaves its holder with the knife in place.
Behaviour knifeFlare() {
    return Behaviour().at(37, {stop(), tryTheGate(), holdersHolderJump(3)});
}

// The slot of a knife holder, which glows up and dies down for as long as it is shown; a knife goes in only while
// it glows, from its frame 20 on.
Behaviour bladeSlotGlow() {
    return Behaviour().at(1, {loopForEver()});
}

// The message that a knife brings up while the skull niches are not both full. It is hidden until then.
Behaviour gateHint() {
    return Behaviour().at(1, {stop(), hide()});
}

Library gate() {
    return {
        {"Symbol63_61", gatePart(35)},                      // the curtain of fire, which sinks into the floor
        {"Symbol134_60", gatePart(24, {{2, "dooropen"}})},  // the iron grille, which rises
        {"Symbol134_266", gatePart(16)},                    // the dark passage, which lights up and leads on
        {"Symbol2copy7_99", knifeHolder("i7_Hit")},         // the altar's left knife holder
        {"Symbol2copy8_111", knifeHolder("i8_Hit")},        // its right knife holder
        {"Symbol64copy5_103", knifeFlare()},                // the flare of a knife going home
        {"bladeSlotGlow", bladeSlotGlow()},
        {"gateHint", gateHint()},
        // The flash of a star that is taken.
        {"sparkle", Behaviour().at(1, {stop()}).at(12, {goTo(1)})},

        // The skull sockets of the two niches, and the four skulls over the gate.
        {"Symbol133_48", skullPiece("dinkhit1", 24, true)},
        {"Symbol132_54", skullPiece("dinkhit2", 22, true)},
        {"Symbol133copy2_252", skullPiece("kinkhit1", 24, true)},
        {"Symbol133copy4_57", skullPiece("kinkhit1", 24, false)},
        {"Symbol132copy2_253", skullPiece("kinkhit2", 22, true)},
        {"Symbol132copy4_58", skullPiece("kinkhit2", 22, false)},
    };
}

// --- Boards and their pieces

// A sword altar: once both swords are in, the guardian's rune takes fire.
Behaviour swordAltar(int last) {
    return useAnimation("sinksolved1", {.last = last});
}

// A socket piece that drops into place with its sound.
Behaviour piece(const std::string& flag, int last, const std::string& soundName = {}) {
    std::map<int, std::string> sounds;
    if (!soundName.empty()) sounds[2] = soundName;
    return useAnimation(flag, {.last = last, .sounds = sounds, .freesAt = Animation::unblocked});
}

// An offer whose sparkle goes with the item.
Step offerWithSparkle(int item, const std::string& sparkle) {
    return inOrder({onceTaken(item, {hide(sparkle)}), offer(Offer{.item = item, .before = {hide(sparkle)}})});
}

Behaviour starBoard() {
    Behaviour clip;
    clip.at(1, {stop(), jumpWhen({"btn_clk2", "stone_came2", "yinksolved1"}, 14)});
    animate(clip, {.last = 14, .end = {offer(2)}});
    return clip;
}

Library boards() {
    Library library{
        {"Symbol55_236", swordAltar(19)},     // the sword altar, close up
        {"Symbol55copy_85", swordAltar(40)},  // the same, from across the hall
        // Its two slots, empty and then holding a sword.
        {"swordSlot1", socketPiece("sinkhit1", 2)},
        {"swordSlot2", socketPiece("sinkhit2", 2)},
        // The twin guardians, who take the javelins and hand over the crown.
        {"Symbol76_337", useAnimation("einksolved1", {.last = 39, .end = {offerWithSparkle(12, "sprk")}})},
        {"Symbol125copy_272", socketPiece("einkhit1", 20)},
        {"Symbol126copy_275", socketPiece("einkhit2", 20)},
        // The diamond door, which opens on the sanctum.
        {"Symbol108_296", useAnimation("binksolved1", {.last = 30, .sounds = {{16, "dooropen"}}})},
        // The star board on the second pillar, which gives a skull. It can only have been filled on the risen pillar.
        {"Symbol18copy_34", starBoard()},
    };
    const std::array diamonds{"Symbol109_297", "GY_298", "GYcopy_299", "GYcopy5_302", "GYcopy2_300", "GYcopy4_301"};
    for (int socket = 1; socket <= 6; ++socket) {
        library[diamonds[socket - 1]] = piece("binkhit" + std::to_string(socket), 12, "diamond");
    }
    const std::array stars{"Symbol32copy2_36", "Symbol32copy_38", "Symbol32copy3_39", "Symbol32copy4_40",
                           "Symbol32copy5_41"};
    for (int socket = 1; socket <= 5; ++socket) {
        library[stars[socket - 1]] = piece("yinkhit" + std::to_string(socket), 11, "starfix");
    }
    return library;
}

// --- The panel, the pillars, the jump levers and the containers

// The way out that the panel opens, the last animation before the end screen. Its last frame stops play at once, but
// the save is cleared only as the end screen follows: a game closed within that half second has kept its solved panel,
// so the escape runs again on its next visit to the sanctum and still reaches the end.
Behaviour escape() {
    const Step hideBackArrow{[](const Thing& thing) { thing.game.control("downbtn").setVisible(false); }};
    const Step stopPlay{[](const Thing& thing) { thing.game.removel(); }};
    const Step clear{[](const Thing& thing) { thing.game.sharedobj.clear(); }};
    Behaviour clip;
    clip.at(1, {stop(), jumpWhen({"order_clikd1"}, 57)}).at(2, {block(), hideBackArrow}).at(7, {sound("escapesound")});
    return clip.at(57, {stop(), block(), hideBackArrow, stopPlay, after(500, {clear, unblock(), gameJump("cong")})});
}

// A pillar that rises on the first view after its lever was pulled, and stands risen ever after.
Behaviour pillar(const std::string& lever, const std::string& risen, int last, bool sounds) {
    Behaviour clip;
    clip.at(1, {stop(), jumpWhen({lever, risen}, last), when({lever}, {unless(risen, {playFrom(2)})})});
    Animation rising{.last = last, .end = {write(risen)}};
    if (sounds) rising.sounds = {{4, "pillar"}};
    animate(clip, rising);
    return clip.label("end", last);
}

// The two levers `N1` and `N2`: each raises its pillar once, and takes the player there to see it.
Behaviour pillarLevers() {
    const auto lever = [](int number, const std::string& flag, const std::string& room) {
        const std::string name = "N" + std::to_string(number);
        return onClick(name, "clk_fun", {unless(flag, {disarm(name, "clk_fun"), write(flag), gameJump(room)})});
    };
    return Behaviour().at(1, {stop(), lever(1, "btn_clk1", "main3"), lever(2, "btn_clk2", "main4")});
}

Library mechanisms() {
    return {
        // The sanctum's panel, and the way out that it opens.
        {"Symbol113copy_367",
         clickOrderPanel(
             {.answer = "order", .solved = "order_clikd1", .buttons = 5, .success = {[](const Thing& panel) {
                                                                             panel.clip.holder().gotoAndPlay(2);
                                                                         }}})},
        {"Symbol112copy_366", escape()},
        // The pillar levers, and the same seen from across the hall.
        {"Symbol23_26", pillarLevers()},
        {"Symbol23copy2_223", Behaviour().at(1, {stop()})},
        // The first pillar, in its chamber and through the arch of the hall; the second, with the star board.
        {"Symbol16copy2_78", pillar("btn_clk1", "stone_came1", 32, false)},
        {"Symbol16copy_195", pillar("btn_clk1", "stone_came1", 14, true)},
        {"Symbol16copy2_30", pillar("btn_clk2", "stone_came2", 32, false)},
        {"Symbol16copy_202", pillar("btn_clk2", "stone_came2", 15, true)},
        // The sealed urn, close up and from the middle of the vault.
        {"Symbol104_320",
         container({"puz_solved1", {.last = 10, .freesAt = Animation::unblocked, .end = {offer(17)}}})},
        {"Symbol104copy_362",
         container({"puz_solved1", {.last = 10, .sounds = {{2, "stonemove"}}, .freesAt = 9, .end = {offer(17)}}})},
        // The sarcophagus, close up and from across the hall.
        {"Symbol18copy2_198",
         container({"puz_solved3", {.last = 15, .sounds = {{4, "slide"}}, .freesAt = 14, .end = {offer(1)}}})},
        {"Symbol18copy_81", container({"puz_solved3", {.last = 34, .freesAt = 33, .end = {offer(1)}}})},
        // The rope that the champion's sword cuts.
        {"Symbol121copy3_108", Behaviour().at(2, {sound("knifecut")}).at(22, {stop()})},
    };
}

// --- Pick-ups, hiders and use animations

// Shows the item until it is taken, and plays by itself.
Behaviour loopingHider(int item, const std::string& child = {}) {
    return Behaviour().at(1, {onceTaken(item, {hide(child)})});
}

Behaviour star(int item) {
    return pickUps({{.item = item, .before = {playChild("spark")}}});
}

Library looseItems() {
    Library library = pickUpsWithHiders({
        {3, "Symbol13copy_247", "Symbol13_96"},         // skulls
        {4, "Symbol14copy_249", "Symbol14_97"},         //
        {5, "Symbol54copy2_70", "Symbol54copy3_226"},   // swords
        {6, "Symbol9_68", "Symbol9copy6_224"},          //
        {7, "Symbol11_74", "Symbol11_211"},             // knives
        {8, "Symbol11copy2_256", "Symbol11copy3_180"},  //
        {9, "Symbol21_333"},                            // javelins
        {10, "Symbol22_350", "Symbol22copy2_328"},      //
        {11, "Symbol24_335"},                           // the champion's sword
        {13, "Symbol26_348"},                           // a diamond
        {19, "Symbol39_358"},                           // the idol's ear
        {20, "Symbol44_364"},                           // the sigil
    });
    struct Row {
        int item;
        const char* hotspot;
        const char* twin;
    };
    // The stars, with their sparkle; the last two stars' twins play by themselves.
    const std::vector<Row> stars{{21, "Symbol7copy9_203", "Symbol7copy5_16"},
                                 {22, "Symbol7copy11_258", "Symbol7copy2_214"},
                                 {23, "Symbol7copy2_205", "Symbol7copy6_23"},
                                 {24, "Symbol7copy3_207", "Symbol7copy7_24"},
                                 {25, "Symbol7copy10_209", "Symbol7copy8_25"}};
    for (const auto& [item, hotspot, twin] : stars) {
        library[hotspot] = star(item);
        library[twin] = (item < 24 ? itemHider(item, "oc") : loopingHider(item, "oc")).standingFor(hotspot);
    }
    // The things of the inner vault as seen from its middle.
    library["Symbol100copy2_355"] = loopingHider(15);
    library["Symbol107_316"] = loopingHider(9);
    library["Symbol111_269"] = loopingHider(11);
    library["Symbol136_318"] = loopingHider(19);
    library["Symbol137_319"] = loopingHider(20);
    // A diamond in the champion's upturned helmet, whose sparkle goes with it.
    const Step hideNestSparkle{[](const Thing& thing) { thing.clip.holder()["spk"].setVisible(false); }, {}, true};
    library["Symbol29_356"] =
        Behaviour().at(1, {onceTaken(15, {hideNestSparkle}), offer(Offer{.item = 15, .before = {hideNestSparkle}})});
    return library;
}

Library uses() {
    return {
        // The bound stone, which the champion's sword frees.
        {"Symbol92_285",
         useAnimation("i11_Hit",
                      {.last = 25, .sounds = {{2, "swordfix"}}, .freesAt = 24, .end = {offerWithSparkle(14, "spk")}})},
        // The king, crowned, whose throne opens; and the same from the middle of the vault.
        {"Symbol84copy4_340",
         useAnimation("i12_Hit",
                      {.last = 97, .sounds = {{4, "crown"}}, .freesAt = 96, .end = {onceTaken(13, {hide("sprk")})}})},
        {"Symbol84copy2_310",
         Behaviour().at(1, {stop(), jumpWhen({"i12_Hit"}, 56)}).at(56, {stop(), onceTaken(13, {hide("sprk")})})},
        // The listening face, given its ear; and the same from the middle of the vault.
        {"Symbol101_360",
         useAnimation("i19_Hit", {.last = 35, .sounds = {{19, "lightwave"}}, .freesAt = 34, .end = {offer(16)}})},
        {"Symbol101copy2_323", useAnimation("i19_Hit", {.last = 106, .end = {onceTaken(16, {hide("oc")})}})},
        // The sigil stone, given its sigil.
        {"Symbol105_292",
         useAnimation("i20_Hit",
                      {.last = 20, .sounds = {{2, "Symbolfix"}, {10, "slide"}}, .freesAt = 19, .end = {offer(18)}})},
        // The haze of the vault's light shafts, which clicks pass through.
        {"Symbol81_278",
         Behaviour().at(1, {takeInput(false), Step{[](const Thing& thing) { thing.clip.setMouseChildren(false); }}})},
    };
}

}  // namespace

void solvefun(GameMc& game) {
    if (!game.data().allSet({"i7_Hit", "i8_Hit", "dinksolved1", "sinksolved1", "kinksolved1"}) ||
        game.data().flag("gate_opend")) {
        return;
    }
    game.write("gate_opend");
    const Scenes& scenes = game.scenes();
    scenes.placed("F1").gotoAndPlay(2);
    scenes.placed("F2").gotoAndPlay(2);
    for (const char* skull : {"i1", "i2", "i3", "i4"}) scenes.placed(skull).gotoAndStop("b");
    scenes.placed("gate").gotoAndPlay(2);
}

Library clips() {
    return merged({gate, boards, mechanisms, looseItems, uses});
}

}  // namespace game06
