// Makes the steps of every behaviour: playing, jumping, showing, sounds, flags, items, clicks and conditions.
#include "frame/blocks.h"

#include <algorithm>

#include "frame/game_mc.h"

namespace frame {
namespace {

using platform::Clip;
using platform::On;
using Kind = Need::Kind;

Clip& childOrSelf(const Thing& thing, const std::string& child) {
    return child.empty() ? thing.clip : thing.clip[child];
}

// Marked as a look, so hiding and showing also work in far views.
Step setVisible(const std::string& child, bool visible) {
    return {[=](const Thing& thing) { childOrSelf(thing, child).setVisible(visible); }, needsOf(Kind::Child, {child}),
            true};
}

Step flyToBar(int item) {
    return {[=](const Thing& thing) { thing.game.bar().clickFunction(item, thing.game.takenFlag(item)); },
            {{Kind::OfferedItem, std::to_string(item)}}};
}

}  // namespace

// Empty names are dropped, so callers can pass an optional child, label or gate as it is.
std::vector<Need> needsOf(Kind kind, const std::vector<std::string>& names) {
    std::vector<Need> needs;
    for (const std::string& name : names) {
        if (!name.empty()) needs.push_back({kind, name});
    }
    return needs;
}

Step stop() {
    return {[](const Thing& thing) { thing.clip.stop(); }, {}, true};
}

Step playOn() {
    return {[](const Thing& thing) { thing.clip.play(); }};
}

Step loopForEver() {
    return {[](const Thing& thing) {
        thing.clip.setLoopsForEver(true);
        thing.clip.play();
    }};
}

// Not a look, unlike goTo: a far view is never set playing by it.
Step playFrom(const Spot& spot) {
    return {[=](const Thing& thing) { thing.clip.gotoAndPlay(spot.frameIn(thing.clip)); },
            needsOf(Kind::Label, {spot.label})};
}

Step goTo(const Spot& spot) {
    return {[=](const Thing& thing) { thing.clip.gotoAndStop(spot.frameIn(thing.clip)); },
            needsOf(Kind::Label, {spot.label}), true};
}

Step jumpWhen(const Flags& flags, const Spot& spot) {
    return when(flags, {goTo(spot)});
}

Step hide(const std::string& child) {
    return setVisible(child, false);
}

Step show(const std::string& child) {
    return setVisible(child, true);
}

Step takeInput(bool enabled) {
    return {[=](const Thing& thing) { thing.clip.setMouseEnabled(enabled); }};
}

Step handCursor() {
    return {[](const Thing& thing) { thing.clip.setButtonMode(true); }};
}

Step write(const std::string& flag) {
    return {[=](const Thing& thing) { thing.game.write(flag); }, {{Kind::Flag, flag}}};
}

Step clearFlag(const std::string& flag) {
    return {[=](const Thing& thing) { thing.game.write(flag, false); }, {{Kind::Flag, flag}}};
}

Step block() {
    return {[](const Thing& thing) { thing.game.data().enablefalse(&thing.clip); }};
}

Step unblock() {
    return {[](const Thing& thing) { thing.game.data().enabletrue(); }};
}

Step sound(const std::string& name) {
    return {[=](const Thing& thing) { thing.game.sound().playsound(name); }, needsOf(Kind::Sound, {name})};
}

Step checkLoop(const std::string& name) {
    return {[=](const Thing& thing) { thing.game.sound().checkLoop(name); }, needsOf(Kind::Sound, {name})};
}

// Puts together the whole life of an item lying in a scene. Once taken, its child is hidden, in
// far views too. Otherwise, if the gate flag is set or there is none, the child becomes a button
// that sends the item to the bar. The gate is tested when the step runs and not at the tap, so a
// gate that opens later takes effect only when the step runs again.
Step offer(const Offer& offer) {
    const Steps flight{flyToBar(offer.item), hide(offer.child), inOrder(offer.afterwards)};
    // Disarming comes first: during `before` and the delay the item does not count as taken yet,
    // so a second tap would start a second flight.
    const Step take = onClick(offer.child, "takeFun1",
                              {disarm(offer.child, "takeFun1"), inOrder(offer.before), sound("itemcollect"),
                               offer.delay > 0 ? after(offer.delay, flight) : inOrder(flight)});
    const auto isOffered = [item = offer.item, gate = offer.gate](const Thing& thing) {
        return !thing.game.bar().isTaken(item) && (gate.empty() || thing.game.data().flag(gate));
    };
    return inOrder(
        {onceTaken(offer.item, {hide(offer.child)}), guarded(isOffered, needsOf(Kind::Flag, {offer.gate}), {take})});
}

Step offer(int item) {
    return offer(Offer{.item = item});
}

Step removeItem(int item) {
    return {[=](const Thing& thing) { thing.game.bar().visiblefalse(item); }, {{Kind::Item, std::to_string(item)}}};
}

// The item is used up once all the flags listed for it are set; until then it is shown in the bar
// again. An item with this step needs its entry in `reusableItems`, because at() throws without
// one.
Step returnReusable(int item) {
    return {[=](const Thing& thing) {
                if (thing.game.data().allSet(thing.game.settings().reusableItems.at(item))) {
                    thing.game.bar().visiblefalse(item);
                } else {
                    thing.game.bar().visibletrue(item);
                }
            },
            {{Kind::Item, std::to_string(item)}}};
}

Step playByName(const std::string& name) {
    return {[=](const Thing& thing) { thing.game.scenes().placed(name).gotoAndPlay(2); }, {{Kind::Neighbour, name}}};
}

Step playChild(const std::string& child) {
    return {[=](const Thing& thing) { thing.clip[child].gotoAndPlay(2); }, {{Kind::Child, child}}};
}

Step playChildOnce(const std::string& child) {
    return {[=](const Thing& thing) {
                Clip& button = thing.clip[child];
                // The label "rest" doubles as the mark that the stop script is already bound, so
                // repeated calls add it only once. The child plays on from where it stands and
                // halts when it comes round to frame 1.
                if (!button.frameOf("rest")) {
                    button.setLabel("rest", 1);
                    button.addFrameScript(1, [&button] { button.stop(); });
                }
                button.play();
            },
            {{Kind::Child, child}}};
}

Step parentJump(const Spot& spot) {
    return {[=](const Thing& thing) {
                Clip& holder = thing.clip.holder();
                // Moves the holder only forward: on frame 5, a jump to 3 is ignored. Several
                // children can thus each ask for a frame in any order, and the holder ends on the
                // furthest. A missing label gives 0 and never passes.
                if (const int frame = spot.frameIn(holder); frame > holder.currentFrame()) holder.gotoAndStop(frame);
            },
            needsOf(Kind::HolderLabel, {spot.label}), true};
}

// Unlike parentJump, this moves back as well as forward.
Step holdersHolderJump(const Spot& spot) {
    return {[=](const Thing& thing) {
                Clip& holder = thing.clip.holder().holder();
                holder.gotoAndStop(spot.frameIn(holder));
            },
            {},
            true};
}

Step sendTo(const std::string& path, const Spot& spot, bool plays) {
    return {[=](const Thing& thing) {
                Clip& clip = thing.game.scenes().placed(path);
                if (plays) {
                    clip.gotoAndPlay(spot.frameIn(clip));
                } else {
                    // The need below names only the first part of the path: "safe.door" needs
                    // "safe", and a path without a dot is taken whole.
                    clip.gotoAndStop(spot.frameIn(clip));
                }
            },
            {{Kind::Neighbour, path.substr(0, path.find('.'))}}};
}

// The operation is looked up by the holder's class at run time and acts on the holder, not on the
// calling clip. If the class or the operation is absent, nothing happens.
Step callHolder(const std::string& operation) {
    return {[=](const Thing& thing) {
        Clip& holder = thing.clip.holder();
        const auto entry = thing.game.library().find(holder.className());
        if (entry == thing.game.library().end() || !entry->second.operations.contains(operation)) return;
        entry->second.operations.at(operation).run({thing.game, holder, thing.live});
    }};
}

Step gameJump(const std::string& scene) {
    return {[=](const Thing& thing) { thing.game.scenes().jump(scene, thing.clip); }, {{Kind::Scene, scene}}};
}

// The base of all conditional and grouped steps. It passes on the needs of its inner steps, so
// that nested names can still be checked. It is a look as soon as one inner step is; in a far view
// Step::run then still filters each one, so of {write, hide} only the hiding happens.
Step guarded(std::function<bool(const Thing&)> condition, std::vector<Need> needs, const Steps& steps) {
    for (const Step& step : steps) needs.insert(needs.end(), step.needs.begin(), step.needs.end());
    return {[condition = std::move(condition), steps](const Thing& thing) {
                // Tested once, before the first step, so a step that changes a flag does not cut
                // off those after it.
                if (!condition(thing)) return;
                for (const Step& step : steps) {
                    // An earlier step may have removed the clip; the remaining ones must then not
                    // touch it.
                    if (!thing.clip.removed()) step.run(thing);
                }
            },
            std::move(needs), std::ranges::any_of(steps, &Step::looks)};
}

Step inOrder(const Steps& steps) {
    return guarded([](const Thing&) { return true; }, {}, steps);
}

Step when(const Flags& flags, const Steps& steps) {
    return guarded([=](const Thing& thing) { return thing.game.data().allSet(flags); }, needsOf(Kind::Flag, flags),
                   steps);
}

Step unless(const std::string& flag, const Steps& steps) {
    return guarded([=](const Thing& thing) { return !thing.game.data().flag(flag); }, {{Kind::Flag, flag}}, steps);
}

// Runs while at least one flag is missing: with two flags, having just one set is enough to run.
// An empty list never runs.
Step unlessAll(const Flags& flags, const Steps& steps) {
    return guarded([=](const Thing& thing) { return !flags.empty() && !thing.game.data().allSet(flags); },
                   needsOf(Kind::Flag, flags), steps);
}

// Goes by Bar::isTaken, so it already holds while the item is still flying.
Step onceTaken(int item, const Steps& steps) {
    return guarded([=](const Thing& thing) { return thing.game.bar().isTaken(item); },
                   {{Kind::Item, std::to_string(item)}}, steps);
}

// The result is not a look, even if the inner steps are, so a delayed hide never happens in a far
// view. The inner steps run through inOrder, which skips them if the clip is gone by then.
Step after(int millis, const Steps& steps) {
    const Step later = inOrder(steps);
    return {[=](const Thing& thing) { thing.clip.after(platform::Millis(millis), [=] { later.run(thing); }); },
            later.needs};
}

// This step only arms the button; conditions inside `steps` are tested at each click, not when the
// frame is reached. Not being a look, it leaves far views without click handlers.
Step onClick(const std::string& child, const std::string& handler, const Steps& steps) {
    const Step clicked = inOrder(steps);
    return {[=](const Thing& thing) { arm(childOrSelf(thing, child), handler, [=] { clicked.run(thing); }); },
            joined({clicked.needs, needsOf(Kind::Child, {child})})};
}

// The handler name must be the one given to onClick, since the click is unbound by name.
Step disarm(const std::string& child, const std::string& handler) {
    return {[=](const Thing& thing) {
        Clip& button = childOrSelf(thing, child);
        button.setButtonMode(false);
        button.off(On::Click, handler);
    }};
}

// While a gate is closed, a click changes nothing and the button stays armed, so a later click can
// still succeed. Then the flag is written before `steps` run, so conditions among them already see
// it set, and the disarming keeps a second click from repeating them.
Step openOnClick(const std::string& child, const std::string& handler, const std::string& flag, const Steps& steps,
                 const Flags& gates) {
    return onClick(child, handler, {when(gates, {write(flag), disarm(child, handler), inOrder(steps)})});
}

}  // namespace frame
