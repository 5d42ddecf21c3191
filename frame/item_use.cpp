// Drags items from their slots, applies the rule that a drop meets, fills sockets, and opens and closes inner views.
#include "frame/item_use.h"

#include <algorithm>
#include <utility>

#include "frame/game_mc.h"

namespace frame {
namespace {

using platform::Clip;
using platform::Millis;
using platform::On;
using platform::Rect;

// Linear search; an empty list holds nothing, so a rule or socket without items matches no drop.
bool holds(const std::vector<int>& items, int item) {
    return std::ranges::find(items, item) != items.end();
}

}  // namespace

// The handlers keep references to the bar's slots, so those slots must stay at their addresses
// while bound. The return scene and item are cleared first, so nothing from an earlier run can
// decide where an inner view closes to.
void ItemUse::begin() {
    lastFrame.clear();
    lastobj = 0;
    for (containermc& slot : game_.bar().slots()) {
        slot.clip.on(On::Press, "downFun", [this, &slot] { downFun(slot); });
        slot.clip.on(On::PressEnd, "upFun1", [this] { upFun1(); });
        // The tap of a click item: its steps follow the item from slot to slot as the bar closes its gaps.
        slot.clip.on(On::Click, "clickItem", [this, &slot] { tapClickItem(slot); });
    }
    game_.clip().on(On::Release, "upFun", [this] { upFun(); });
    innerWindowFunc();
}

// Ends a drag through upFun1 before the handlers go, so that no slot stays lifted or away from
// home, and forgets a pressed click item.
void ItemUse::release() {
    upFun1();
    armedClick_ = 0;
    for (containermc& slot : game_.bar().slots()) {
        slot.clip.off(On::Press, "downFun");
        slot.clip.off(On::Click, "clickItem");
    }
    game_.clip().off(On::Release, "upFun");
}

// Takes used-up items out before the start hook runs, so the hook meets a bar without them.
void ItemUse::innerWindowFunc() {
    for (const UsedUpCheck& check : game_.settings().usedUpChecks) {
        if (check.onStart && game_.data().allSet(check.flags)) game_.bar().visiblefalse(check.item);
    }
    if (const Hook& hook = game_.settings().hooks.startOfPlay) hook(game_);
}

// Sorts a press by the item in the slot: inner view first, then click item, then the game's own
// hook, and a drag only when none of these claims it.
void ItemUse::downFun(containermc& slot) {
    const Settings& settings = game_.settings();
    const int item = slot.picture();
    if (const auto view = settings.innerViewItems.find(item); view != settings.innerViewItems.end()) {
        const InnerView& opens = view->second;
        // With an inner view already open the press does nothing, but it still returns below, so
        // such an item is never dragged.
        if (!game_.scenes().inInnerView()) {
            openInnerView(slot, game_.data().flag(opens.flag) ? opens.viewOnceSet : opens.view);
        }
        return;
    }
    if (settings.clickItems.contains(item)) {
        armedClick_ = item;
        return;
    }
    // A hook that returns true has dealt with the press, and no drag starts.
    if (settings.hooks.slotPress && settings.hooks.slotPress(game_, item)) return;
    globalMc = &slot;
    slot.clip.setLifted(true);
    slot.clip.startDrag();
    // The launcher pauses a game by setting `pausevar`, without a call.
    slot.clip.on(On::Frame, "endOnPause", [this] {
        // upFun1 also takes this handler off, so it lives only as long as the drag.
        if (game_.pausevar) upFun1();
    });
}

void ItemUse::tapClickItem(const containermc& slot) {
    // The armed item is cleared whatever follows, so one press yields one action at most. If item
    // 5 was pressed but the slot shows item 7 by the time of the click, nothing runs.
    const int item = std::exchange(armedClick_, 0);
    if (item == 0 || item != slot.picture() || !slot.placed) return;
    game_.settings().clickItems.at(item)(game_);
}

// Clearing globalMc first makes a second call harmless: it finds no slot and returns. An upFun
// that comes after it likewise tries no rule.
void ItemUse::upFun1() {
    containermc* slot = std::exchange(globalMc, nullptr);
    if (!slot) return;
    slot->clip.off(On::Frame, "endOnPause");
    slot->clip.stopDrag();
    slot->clip.setLifted(false);
    slot->clip.setPosition(slot->home);
}

void ItemUse::upFun() {
    if (!globalMc) return;
    // The item and the drop area are read before upFun1, which empties globalMc and moves the clip
    // home; read later, the area would be that of the home position.
    const int item = globalMc->picture();
    const Rect drop = globalMc->clip.stageBounds();
    upFun1();
    if (game_.pausevar) return;
    // The order of the rules matters: the first one that accepts the drop ends the search, while a
    // refusal, even one that showed a hint, lets later rules try.
    for (const Rule& rule : game_.game().rules) {
        if (tryRule(rule, item, drop)) return;
    }
}

// A rule's own child name wins over the game's default, even when it is empty; an empty name means
// the target itself.
const Clip& ItemUse::hitClipOf(const Clip& target, const std::optional<std::string>& own) const {
    const std::string& child = own.value_or(game_.settings().hitChild);
    return child.empty() ? target : target[child];
}

bool ItemUse::tryRule(const Rule& rule, int item, const Rect& drop) {
    const auto isMet = [this](const ClipState& state) {
        const Clip& clip = game_.scenes().placed(state.clip);
        if (clip.removed()) return false;
        // The floor of 1 turns a frame result of 0 into "frame 1 or later".
        if (state.orLater) return clip.currentFrame() >= std::max(1, state.at.frameIn(clip));
        return state.at.isShownBy(clip);
    };
    // A rule whose flag is set is spent, which is what keeps it from applying twice.
    if (rule.scene != game_.clip().currentLabel() || !holds(rule.items, item) || game_.data().flag(rule.flag)) {
        return false;
    }
    const bool gated = !game_.data().allSet(rule.gates);
    // Such a hint appears before target and position are tested, so a drop anywhere in the scene
    // brings it up.
    if (gated && rule.hintAnywhere) {
        showHint(rule.hint);
        return false;
    }
    if (!isMet(rule.target) || !std::ranges::all_of(rule.also, isMet)) return false;
    Clip& target = game_.scenes().placed(rule.target.clip);
    // Boards write their own flags, so the rule's flag and effect below are not used for them.
    // While gated they refuse without a hint.
    if (rule.sockets) return !gated && trySockets(*rule.sockets, target, item, drop, rule.hitChild);
    if (!hitClipOf(target, rule.hitChild).stageBounds().overlaps(drop)) return false;
    if (gated) {
        showHint(rule.hint);
        return false;
    }

    // A reusable item only has its slot hidden and is not taken out of the bar.
    if (game_.settings().reusableItems.contains(item)) {
        game_.bar().slotOf(item)->clip.setVisible(false);
    } else {
        game_.bar().visiblefalse(item);
    }
    // The flag is written before the effect runs, so the effect's steps already find it set.
    game_.write(rule.flag);
    if (game_.settings().useBlocksMouse && !rule.leavesMouse) game_.data().enablefalse(&target);
    rule.effect.run({game_, target, true});
    return true;
}

// Fills at most one socket per drop. Sockets count from 1 and `fitting` from 0, so socket 3 takes
// the items in fitting[2].
bool ItemUse::trySockets(const Sockets& sockets, Clip& board, int item, const Rect& drop,
                         const std::optional<std::string>& hitChild) {
    const std::size_t count = sockets.fitting.size();
    for (std::size_t number = 1; number <= count; ++number) {
        const std::string flag = sockets.flagOf(number);
        Clip& piece = board[sockets.nameOf(number)];
        const Clip& aim = sockets.aim == Sockets::Aim::Socket     ? piece
                          : sockets.aim == Sockets::Aim::HitChild ? hitClipOf(board, hitChild)
                                                                  : board;
        if (game_.data().flag(flag)) continue;
        if (!holds(sockets.fitting[number - 1], item) || !aim.stageBounds().overlaps(drop)) {
            // Filled in order, the first empty socket is the only one that takes a piece.
            if (sockets.inOrder) return false;
            continue;
        }
        game_.bar().visiblefalse(item);
        game_.write(flag);
        piece.setVisible(true);
        if (sockets.piecesPlay) piece.gotoAndPlay(2);
        // The new piece's flag is already written here, so the last piece completes the board in
        // the same drop. Explicit flags replace the numbered family when there are some.
        if (sockets.flags.empty() ? checkvariables(static_cast<int>(count), sockets.family)
                                  : game_.data().allSet(sockets.flags)) {
            completeBoard(sockets, board);
        }
        return true;
    }
    return false;
}

// A count of 0 is never complete; a count of 3 needs the family's flags 1 to 3.
bool ItemUse::checkvariables(int count, const std::string& family) const {
    return count > 0 && game_.data().allSet(numbered(family, 1, count));
}

// The solved flag is written at once, not after the 500 ms wait, so it holds even while the board
// stands still. The inline case writes no flag here and only stops the board at the start frame.
void ItemUse::completeBoard(const Sockets& sockets, Clip& board) {
    const int start = sockets.completion.frameIn(board);
    if (!sockets.playsWhenFull) {
        game_.write(sockets.solved);
        return;
    }
    switch (game_.settings().boardCompletion) {
        case BoardCompletion::After500ms:
            game_.write(sockets.solved);
            board.after(Millis(500), [&board, start] { board.gotoAndPlay(start); });
            break;
        case BoardCompletion::AtOnce:
            game_.write(sockets.solved);
            board.gotoAndPlay(start);
            break;
        case BoardCompletion::InlineAfter300ms:
            board.after(Millis(300), [&board, start] { board.gotoAndStop(start); });
            break;
    }
}

// Example: with a time of 1000 ms and refusals at 0 and 400 ms, the box goes at 1000 ms, 600 ms
// after the second.
void ItemUse::showHint(const std::string& name) {
    Clip& hint = game_.scenes().placed(name);
    hint.setVisible(true);
    // Each refusal has a wait of its own, and the first to end hides the box.
    hint.after(Millis(game_.settings().hintBoxTime), [&hint] { hint.setVisible(false); });
}

void ItemUse::openInnerView(containermc& slot, const std::string& view) {
    // The label must be read before gotoAndStop changes it, since it is the way back.
    lastFrame = game_.clip().currentLabel();
    lastobj = slot.picture();
    slot.clip.setVisible(false);
    game_.clip().gotoAndStop(view);
}

void ItemUse::backArrow() {
    for (const UsedUpCheck& check : game_.settings().usedUpChecks) {
        if (check.onBack && game_.data().allSet(check.flags)) game_.bar().visiblefalse(check.item);
    }
}

void ItemUse::forgetReturn() {
    lastFrame.clear();
    lastobj = 0;
}

// The slot is shown again before the checks, and only the item that was opened can be removed
// here.
void ItemUse::closeInnerView() {
    if (containermc* opened = game_.bar().slotOf(lastobj)) opened->clip.setVisible(true);
    for (const UsedUpCheck& check : game_.settings().usedUpChecks) {
        if (check.onClose && check.item == lastobj && game_.data().allSet(check.flags)) {
            game_.bar().visiblefalse(check.item);
        }
    }
    leaveInnerView();
}

void ItemUse::leaveInnerView() {
    // An inner view that a hotspot led to has no return scene of its own.
    game_.clip().gotoAndStop(lastFrame.empty() ? game_.data().currentlabel : lastFrame);
}

}  // namespace frame
