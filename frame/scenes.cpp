// Labels the game's frames, shows each scene, records its entry, and follows the hotspots and the back arrow.
#include "frame/scenes.h"

#include <algorithm>

#include "frame/module_root.h"
#include "platform/display/notation.h"

namespace frame {
namespace {

using platform::Clip;
using platform::On;

// The match is anywhere in the name, so both "zoom3" and "bzoom3" count. `zoomFun` therefore looks
// for a table row first, and treats a name as a close-up's own label when no row has it.
bool isCloseUp(std::string_view name) {
    return name.find("zoom") != std::string_view::npos;
}

}  // namespace

Scenes::Scenes(GameMc& game) : game_(game), drawings_(game.root().assets, game.root().art, game.game().scenes) {}

// The scripts keep references to the scenes in `game`, not copies, so that table must stay in
// place and unchanged for as long as the clip can run them.
void Scenes::addFrames() {
    Clip& clip = game_.clip();
    const Game& game = game_.game();
    for (const Scene& scene : game.scenes) {
        clip.setLabel(scene.label, scene.frame);
        clip.addFrameScript(scene.frame, [this, &scene] { enterScene(scene); });
    }
    for (const auto& [label, frame] : game.otherLabels) {
        clip.setLabel(label, frame);
        // A label may share its frame with a scene. It then gets no script of its own, and
        // entering the frame runs `enterScene`.
        if (std::ranges::count(game.scenes, frame, &Scene::frame) > 0) continue;
        // The capture refers to the label stored in `otherLabels`, which outlives this loop.
        clip.addFrameScript(frame, [this, &label = label] { enterView(label); });
    }
}

void Scenes::prepare() {
    drawings_.keepNear(game_.data().currentlabel, game_.clip()["screen"], openableViews());
}

// The dresser and the click listener go in before the jump at the end, because the frame it enters
// places the first scene, whose clips need both.
void Scenes::begin() {
    backFrame.clear();
    game_.control("downbtn").setButtonMode(true);
    game_.control("closeBtn").setButtonMode(true);
    game_.control("view").setDresser([this](Clip& clip) { dressClip(clip); });
    // One listener on the game clip serves all hotspots by the target's name, so scenes can be
    // replaced without binding anything again.
    game_.clip().on(On::Click, "zoomFun", [this](const platform::Event& event) { zoomFun(event.target.name()); });
    const auto& choose = game_.settings().hooks.resumeScene;
    game_.clip().gotoAndStop(choose ? choose(game_) : game_.data().currentlabel);
}

void Scenes::release() {
    game_.clip().off(On::Click, "zoomFun");
}

void Scenes::jump(std::string_view label, const Clip& by) {
    // Handed over before the frame changes: entering the new frame calls `show`, which lifts a
    // mouse block whose owner has gone with the old scene.
    game_.data().handOverBlock(by);
    game_.clip().gotoAndStop(label);
}

// The first name is looked for at any depth in the window, each later one as a child of the clip
// before it. For "CAnim.C1" that is the live CAnim, then its C1. Needs a shown scene, since
// liveness is asked of `view_`.
Clip& Scenes::placed(std::string_view path) const {
    Clip& window = game_.control("view");
    const auto names = platform::split(path, ".");
    Clip* found = nullptr;
    window.visit([&](Clip& clip) {
        // One drawing can hold several scenes with clips of the same name. The first live match is
        // kept and later ones are passed over.
        if (!found && !names.empty() && clip.name() == names[0] && view_->isLive(clip)) found = &clip;
    });
    for (std::size_t i = 1; found && i < names.size(); ++i) found = found->child(names[i]);
    return found ? *found : window[""];
}

std::vector<std::string> Scenes::openableViews() const {
    std::vector<std::string> views;
    for (const auto& [item, view] : game_.settings().innerViewItems) {
        if (game_.bar().slotOf(item)) views.push_back(game_.data().flag(view.flag) ? view.viewOnceSet : view.view);
    }
    return views;
}

// Call it after `show`, as `placed` searches the drawing now in the window. Rows without a live
// clip there, and rows that lead nowhere, are left out.
std::vector<std::string> Scenes::scenesAhead() const {
    std::vector<std::string> scenes;
    for (const NavigationRow& row : game_.settings().navigation.rows) {
        if (placed(row.name).removed()) continue;
        if (const std::string& scene = destinationOf(row); !scene.empty()) scenes.push_back(scene);
    }
    return scenes;
}

void Scenes::readSoon(int item) {
    const auto& views = game_.settings().innerViewItems;
    if (const auto view = views.find(item); view != views.end()) {
        const InnerView& opens = view->second;
        drawings_.readSoon(game_.data().flag(opens.flag) ? opens.viewOnceSet : opens.view,
                           game_.control("view")["scene"]);
    }
}

bool Scenes::inInnerView() const {
    return game_.clip().currentLabel().starts_with("iner");
}

// Before the first `show` there is no view, and the call does nothing.
void Scenes::showAgain() {
    if (view_) game_.clip().reenterFrame();
}

void Scenes::show(const std::string& label, bool backArrow) {
    Clip& window = game_.control("view");
    // The exit hook runs while the old scene's clips still exist. On the first entry the window
    // holds no scene, so the hook is skipped.
    if (const Hook& exit = game_.settings().hooks.sceneExit; exit && window.child("scene")) exit(game_);
    window["scene"].remove();
    // Follows the removal, since until then the old scene's clips still own their blocks.
    game_.data().liftOrphanedBlock();
    game_.control("downbtn").setVisible(backArrow);
    game_.control("closeBtn").setVisible(inInnerView());
    // `view_` must change before the drawing is placed, because `dressClip` asks it about the
    // clips being placed.
    view_.emplace(drawings_.showing(label), label);
    view_->placeIn(window, window.localBounds()).setName("scene");
}

// A clip can be shown without being live, as when a close-up's drawing also shows part of the
// room. Such a clip gets no hotspot button, and its text field takes no mouse.
void Scenes::dressClip(Clip& clip) {
    if (!view_->shows(clip)) clip.setVisible(false);
    const bool live = view_->isLive(clip);
    if (live && isHotspot(clip.name())) clip.setButtonMode(true);
    if (!live && clip.editable()) clip.setMouseEnabled(false);
    if (clip.attribute("hover")) clip.setStill(false);
    if (clip.attribute("answer")) showAnswer(clip, game_.game().answers);
    dress({game_, clip, live}, game_.library());
}

void Scenes::enterScene(const Scene& scene) {
    // An unrecorded scene leaves `currentlabel`, the save record and `backFrame` alone, so play
    // still resumes at the last recorded scene.
    if (!scene.recorded) {
        show(scene.label, false);
        Clip& shown = game_.control("view")["scene"];
        drawings_.keepNear(scene.label, shown, openableViews(), scenesAhead());
        shown.start();
        // Starting the clips may already have led to another scene. This one's clip is then
        // removed, and its entry hook must not run on its successor.
        if (scene.onEntry && !shown.removed()) scene.onEntry(game_);
        return;
    }
    show(scene.label, !scene.back.empty());
    // Set before the clips start and the entry hook runs: scene loops, which such hooks check, are
    // chosen by `currentlabel`.
    game_.data().currentlabel = scene.label;
    game_.sharedobj.data->set("labelname", scene.label);
    if (!scene.back.empty() || game_.settings().markedRoomFrames) game_.writeSaveMark();
    // A scene without a target leaves the earlier one in place. Views that show the back arrow set
    // no target themselves and rely on it.
    if (!scene.back.empty()) backFrame = scene.back;
    if (!scene.clue.empty()) game_.write(scene.clue);

    Clip& shown = game_.control("view")["scene"];
    drawings_.keepNear(scene.label, shown, openableViews(), scenesAhead());
    shown.start();
    if (scene.onEntry && !shown.removed()) scene.onEntry(game_);
}

// `currentlabel` stays as it was, so resuming and scene loops still go by the last recorded scene.
// Inner views get the close button in place of the back arrow.
void Scenes::enterView(const std::string& label) {
    show(label, !inInnerView());
    for (const FlagOnlyView& view : game_.settings().flagOnlyViews) {
        if (view.label == label && game_.data().allSet(view.onceSet)) game_.write(view.flag);
    }
}

// Null when no row has the name. The pointer leads into the settings' own table and holds until
// its rows change.
const NavigationRow* Scenes::rowFor(std::string_view name) const {
    const auto& rows = game_.settings().navigation.rows;
    const auto row = std::ranges::find(rows, name, &NavigationRow::name);
    return row == rows.end() ? nullptr : &*row;
}

// In the extended table, "bzoom3" leads to "zoom3" until `i2_Hit` is set, and to "zoom4" from then
// on.
const std::string& Scenes::destinationOf(const NavigationRow& row) const {
    return game_.data().flag(row.flag) ? row.sceneOnceSet : row.scene;
}

bool Scenes::isHotspot(std::string_view name) const {
    return rowFor(name) || isCloseUp(name) || name == "clstn";
}

// The order of the tests decides. "bzoom3" also contains "zoom", but its row is found first and
// leads to "zoom3" or "zoom4". With `clstn` off in the table, that name falls through to an
// ordinary row, if there is one.
void Scenes::zoomFun(const std::string& name) {
    const Settings& settings = game_.settings();
    const NavigationSound& sounds = settings.navigationSound;
    if (name == "downbtn") {
        if (settings.hooks.backArrow) settings.hooks.backArrow(game_);
        game_.itemUse().backArrow();
        navigate(backFrame, sounds.rows);
    } else if (name == "closeBtn") {
        game_.sound().playsound(sounds.rows);
        game_.itemUse().closeInnerView();
    } else if (name == "clstn" && game_.settings().navigation.clstn) {
        game_.sound().playsound(sounds.rows);
        game_.itemUse().leaveInnerView();
    } else if (const NavigationRow* row = rowFor(name)) {
        // The step comes before the destination is worked out, so a flag that it sets already
        // counts for this click.
        if (row->step) row->step(game_);
        const std::string& sound = row->silent ? "" : row->sound.value_or(sounds.rows);
        const std::string& scene = destinationOf(*row);
        // `navigate` returns without a sound when the label has no frame, so a row without a scene
        // plays its own sound here.
        if (scene.empty() && row->sound) game_.sound().playsound(sound);
        navigate(scene, sound);
    } else if (isCloseUp(name)) {
        if (settings.hooks.closeUp) settings.hooks.closeUp(game_);
        navigate(name, sounds.closeUps);
    }
}

void Scenes::navigate(const std::string& label, std::string_view sound) {
    // A click whose label has no frame is dropped without sound or movement.
    if (!game_.clip().frameOf(label)) return;
    // Coming from outside, an earlier return target no longer applies. Going from one inner view
    // to another keeps it.
    if (label.starts_with("iner") && !inInnerView()) game_.itemUse().forgetReturn();
    game_.sound().playsound(sound);
    game_.clip().gotoAndStop(label);
}

}  // namespace frame
