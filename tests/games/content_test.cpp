// What every game's tables, drawings and sounds have to agree on.
#include <gmock/gmock.h>

#include <algorithm>

#include "frame/view.h"
#include "platform/display/figure.h"
#include "platform/display/text.h"
#include "tests/games/survey.h"

// Only declares the two functions of each game. The same list of games is expanded again at the
// end to make the test parameters, so the two uses stay in step.
#define DECLARE_GAME(name)     \
    namespace name {           \
    frame::Game game();        \
    platform::Assets assets(); \
    }
FOR_EVERY_GAME(DECLARE_GAME)

namespace {

using frame::Need;
using platform::Figure;
using support::GameRig;
using Kind = Need::Kind;
using Names = std::set<std::string>;

// Holds functions rather than a finished game, so each test builds its own and none sees what
// another one changed.
struct Content {
    const char* name;
    frame::Game (*game)();
    platform::Assets (*assets)();
};

// GoogleTest finds this by argument lookup, and the suite's name generator uses the text as the
// test's suffix. It therefore has to be unique and made of letters, digits and underscores.
void PrintTo(const Content& content, std::ostream* out) {
    *out << content.name;
}

// The holder is the nearest figure above that has a timeline, not simply the parent. In a clip
// that holds a plain group that holds a button, both the group and the button get the clip as
// holder. Figures outside any timeline get null.
void visitFigures(const Figure& figure, const Figure* holder,
                  const std::function<void(const Figure&, const Figure*)>& visit) {
    visit(figure, holder);
    for (const auto& child : figure.children) visitFigures(*child, figure.timeline ? &figure : holder, visit);
}

// Searches depth first through plain groups but stops at a child with its own timeline, since
// names inside that belong to that clip. The child's own name is still compared first. Null means
// no such child.
const Figure* childOf(const Figure& figure, std::string_view name) {
    for (const auto& child : figure.children) {
        if (child->attribute("name") == name) return child.get();
        if (const Figure* inside = child->timeline ? nullptr : childOf(*child, name)) return inside;
    }
    return nullptr;
}

// Empty for a figure without a clip attribute, which callers take as nothing to check.
std::string classOf(const Figure& figure, const frame::Settings& settings) {
    const std::string name(figure.attribute("clip").value_or(""));
    // The frame's drawings name the quit-to-menu button as the frame does; the game's library may name it its own way.
    return name == frame::framesQuitButton ? settings.quitButton : name;
}

class GameContent : public testing::TestWithParam<Content> {
protected:
    GameContent() { rig.play(); }

    // Every figure of the scenes and the screens, with the clip that holds it.
    void visitArt(const std::function<void(const Figure&, const Figure*)>& visit) {
        // Collects the controls, the three screens and the drawing of each scene before visiting.
        // The set compares pointers, so a drawing that several scenes share is visited once, and
        // it keeps the figures alive while references to them are passed around.
        frame::Drawings drawings(rig.root.assets, rig.root.art, game.scenes);
        std::set<std::shared_ptr<const Figure>> all{rig.root.art.figure("play.svg", "controls")};
        for (const char* screen : {"start", "inst", "cong"}) all.insert(rig.root.art.figure("screens.svg", screen));
        for (const std::string& label : support::sceneLabels(game)) all.insert(drawings.showing(label));
        for (const auto& drawing : all) visitFigures(*drawing, nullptr, visit);
    }

    // A class without an entry in the tables simply has no labels, so the check fails instead of
    // throwing.
    bool hasLabel(const std::string& className, const std::string& label) const {
        return game.clips.contains(className) &&
               std::ranges::count(game.clips.at(className).labels, label, &std::pair<std::string, int>::first) > 0;
    }

    // For the needs that do not depend on where a clip stands.
    void expectKnown(const Need& need) {
        const frame::Flags flags = game.allFlags();
        // Only the check of the need's own kind is run, so std::stoi sees nothing but the names of
        // items. A flag has to be listed exactly once: a duplicate fails just as a missing one
        // does.
        const std::map<Kind, std::function<bool()>> checks{
            {Kind::Flag, [&] { return std::ranges::count(flags, need.name) == 1; }},
            {Kind::Item, [&] { return game.items.contains(std::stoi(need.name)); }},
            {Kind::OfferedItem, [&] { return game.items.contains(std::stoi(need.name)); }},
            {Kind::Sound, [&] { return rig.root.sounds.has(need.name); }},
            {Kind::Scene, [&] { return rig.game.clip().frameOf(need.name).has_value(); }},
            {Kind::Answer, [&] { return game.answers.contains(need.name); }},
        };
        // An empty name stands for a field that the table leaves unused. Kinds without a check
        // here, such as Child or Label, depend on the drawing and are tested where the figure is
        // at hand.
        if (need.name.empty() || !checks.contains(need.kind)) return;
        EXPECT_TRUE(checks.at(need.kind)()) << "unknown name: " << need.name;
    }

    void expectKnown(Kind kind, const std::vector<std::string>& names) {
        for (const std::string& name : names) expectKnown({kind, name});
    }

    void expectDrawnAsItBehaves(const Figure& figure, const Figure* holder) {
        const std::string name = classOf(figure, game.settings);
        // ASSERT_TRUE leaves this method only, before at() could throw; the visit then goes on
        // with the next figure.
        ASSERT_TRUE(game.clips.contains(name)) << "no behaviour for the class " << name;
        for (const Need& need : support::needsOf(game.clips.at(name))) {
            // Children are looked for in the drawing, labels in the tables. Kinds that do not
            // depend on the place pass here, as expectKnown covers them.
            const bool found = need.kind == Kind::Child         ? childOf(figure, need.name) != nullptr
                               : need.kind == Kind::Label       ? hasLabel(name, need.name)
                               : need.kind == Kind::HolderLabel ? hasLabel(classOf(*holder, game.settings), need.name)
                                                                : true;
            EXPECT_TRUE(found) << name << " lacks " << need.name;
        }
    }

    // The scenes that a scene leads to: by hotspots, the back arrow and jumps, and by pressing an item.
    Names exitsOf(const std::string& label, const support::SceneSurvey& found) const {
        Names exits;
        for (const std::string& button : found.buttons) {
            const auto& rows = game.settings.navigation.rows;
            // A button with a navigation row leads where the row says; one without a row is itself
            // named after its scene. Both scenes of a row count, whatever the state of its flag,
            // because either may be open at some time in the game.
            const auto row = std::ranges::find(rows, button, &frame::NavigationRow::name);
            exits.insert(row == rows.end() ? button : row->scene);
            if (row != rows.end() && !row->sceneOnceSet.empty()) exits.insert(row->sceneOnceSet);
        }
        for (const Need& need : needsIn(found)) {
            if (need.kind == Kind::Scene) exits.insert(need.name);
        }
        if (const frame::Scene* scene = game.scene(label)) {
            exits.insert(scene->back);
            // Views opened by pressing an item count as exits of each scene in the table, without
            // asking whether the player holds the item yet.
            for (const auto& [item, view] : game.settings.innerViewItems) {
                exits.insert(view.view);
                if (!view.viewOnceSet.empty()) exits.insert(view.viewOnceSet);
            }
        }
        return exits;
    }

    std::vector<Need> needsIn(const support::SceneSurvey& found) const {
        std::vector<Need> needs;
        for (const std::string& name : found.liveClasses) {
            // Live classes that have no behaviour in the tables add no needs.
            if (game.clips.contains(name)) needs = frame::joined({needs, support::needsOf(game.clips.at(name))});
        }
        return needs;
    }

    Names reachableFrom(const std::string& start, const std::map<std::string, support::SceneSurvey>& scenes) const {
        Names reached{start};
        // Works through a list of labels still to be opened. A label is added only when insert()
        // reports it as new, so a scene and the one its back arrow leads to do not send the search
        // round in circles.
        for (std::vector<std::string> open{start}; !open.empty();) {
            const std::string label = open.back();
            open.pop_back();
            // A name that was not surveyed, such as an empty one, stays in the result but leads no
            // further.
            if (!scenes.contains(label)) continue;
            for (const std::string& exit : exitsOf(label, scenes.at(label))) {
                if (reached.insert(exit).second) open.push_back(exit);
            }
        }
        return reached;
    }

    // Has to stay above the reference below: members are built in the order of declaration, and
    // the reference is bound to the game inside the rig.
    GameRig rig{GetParam().game(), GetParam().assets()};
    const frame::Game& game = rig.root.game;
};

TEST_P(GameContent, EveryNameInTheTablesResolves) {
    const frame::Settings& settings = game.settings;
    for (const auto& [name, behaviour] : game.clips) {
        SCOPED_TRACE(name);
        for (const Need& need : support::needsOf(behaviour)) expectKnown(need);
    }
    for (const frame::Scene& scene : game.scenes) {
        expectKnown({Kind::Scene, scene.back});
        expectKnown({Kind::Flag, scene.clue});
        // The count includes the scene itself, so 1 means that no other scene uses its frame.
        EXPECT_EQ(std::ranges::count(game.scenes, scene.frame, &frame::Scene::frame), 1) << scene.label;
    }
    for (const frame::Rule& rule : game.rules) {
        expectKnown({Kind::Scene, rule.scene});
        expectKnown(Kind::Flag, frame::joined({rule.gates, {rule.flag}}));
        for (const int item : rule.items) expectKnown({Kind::Item, std::to_string(item)});
        // Sockets are optional, and their flags are read only when the rule has them.
        if (!rule.sockets) continue;
        expectKnown(Kind::Flag, rule.sockets->allFlags());
        expectKnown({Kind::Flag, rule.sockets->solved});
    }
    for (const auto& [item, view] : settings.innerViewItems) {
        expectKnown({Kind::Scene, view.view});
        // The second view matters only together with a flag, so without one it is not looked up.
        if (!view.flag.empty()) {
            expectKnown({Kind::Flag, view.flag});
            expectKnown({Kind::Scene, view.viewOnceSet});
        }
    }
    for (const auto& [item, flags] : settings.reusableItems) {
        expectKnown({Kind::Item, std::to_string(item)});
        expectKnown(Kind::Flag, flags);
    }
    for (const frame::UsedUpCheck& check : settings.usedUpChecks) {
        expectKnown({Kind::Item, std::to_string(check.item)});
        expectKnown(Kind::Flag, check.flags);
    }
    for (const auto& [item, click] : settings.clickItems) expectKnown({Kind::Item, std::to_string(item)});
    for (const frame::NavigationRow& row : settings.navigation.rows) {
        SCOPED_TRACE(row.name);
        expectKnown({Kind::Scene, row.scene});
        expectKnown({Kind::Scene, row.sceneOnceSet});
        expectKnown({Kind::Flag, row.flag});
        // A row without a sound of its own becomes an empty name, which is skipped.
        expectKnown({Kind::Sound, row.sound.value_or("")});
    }
    for (const frame::SceneLoop& loop : settings.sceneLoops) {
        SCOPED_TRACE(loop.sound);
        expectKnown({Kind::Sound, loop.sound});
        expectKnown({Kind::Flag, loop.stopFlag});
        for (const std::string& scene : loop.scenes) expectKnown({Kind::Scene, scene});
    }
    expectKnown({Kind::Flag, settings.countdownFreezeFlag});
    for (const auto& [name, value] : game.countersWhenAbsent) EXPECT_TRUE(game.counters.contains(name)) << name;
    for (const std::string& name : game.countersAsText) {
        // The test for presence comes first because at() throws on an unknown name. Beyond being
        // known, the counter has to hold an integer.
        EXPECT_TRUE(game.counters.contains(name) && std::holds_alternative<int>(game.counters.at(name))) << name;
    }
    for (const frame::FlagOnlyView& view : settings.flagOnlyViews) {
        expectKnown({Kind::Scene, view.label});
        expectKnown({Kind::Flag, view.flag});
    }
    expectKnown(Kind::Sound,
                {"soundBg", settings.buttonSound, settings.navigationSound.rows, settings.navigationSound.closeUps});
    // The key is the number of the picture: key 7 needs a figure "item7" in items.svg.
    for (const auto& [picture, item] : game.items) {
        EXPECT_NO_THROW(rig.root.art.figure("items.svg", "item" + std::to_string(picture))) << picture;
    }
}

TEST_P(GameContent, TheDrawingsHoldWhatTheTablesExpect) {
    Names drawn;
    visitArt([&](const Figure& figure, const Figure* holder) {
        // Each class found is remembered for the reverse check after the visit. The class soundMc
        // is left out, so it needs no entry in the tables.
        if (const std::string name = classOf(figure, game.settings); !name.empty() && name != "soundMc") {
            drawn.insert(name);
            expectDrawnAsItBehaves(figure, holder);
        }
        for (const char* attribute : {"camera", "live", "only", "except"}) {
            for (const auto scene : platform::split(figure.attribute(attribute).value_or(""))) {
                expectKnown({Kind::Scene, std::string(scene)});
            }
        }
        if (const auto answer = figure.attribute("answer")) {
            // The empty shared pointer makes a handle that does not own the figure, which still
            // belongs to its drawing. The clip is removed again before the visit goes on.
            platform::Clip& clue = rig.device.stage().root().add({std::shared_ptr<void>(), &figure});
            EXPECT_TRUE(showAnswer(clue, game.answers)) << "no such answer: " << *answer;
            clue.remove();
        }
        // Languages count from 1 up to and including languageCount. A figure without a phrase
        // never enters the loop.
        for (int language = 1; figure.attribute("phrase") && language <= contract::languageCount; ++language) {
            const std::string word(contract::LanguageArray[language]);
            const std::string text = rig.root.phrases.text(*figure.attribute("phrase"), word);
            EXPECT_NE(text, "") << *figure.attribute("phrase") << " in " << word;
            EXPECT_EQ(platform::missingGlyphs(text, figure.text.value_or(platform::TextStyle()), word), 0)
                << *figure.attribute("phrase") << " in " << word;
        }
    });
    rig.device.stage().finishEvent();
    // The other direction: a behaviour has to be drawn under its own name or under the name it
    // stands for.
    for (const auto& [name, behaviour] : game.clips) {
        EXPECT_TRUE(drawn.contains(name) || drawn.contains(behaviour.standsFor)) << name << " is drawn nowhere";
    }
}

TEST_P(GameContent, EverySceneIsACameraOnOneDrawingOnly) {
    std::map<std::string, Names> drawingsOf;
    for (const auto& [name, text] : rig.root.assets) {
        if (!name.starts_with("art/") || !name.ends_with(".svg")) continue;
        // substr(4) drops the folder, so "art/room.svg" is opened as "room.svg".
        for (const frame::Camera& camera : frame::camerasOf(*rig.root.art.figure(name.substr(4)))) {
            drawingsOf[camera.scene].insert(name);
        }
    }
    for (const std::string& label : support::sceneLabels(game)) {
        // Looking up a label that has no camera creates an empty set, so a forgotten scene fails
        // with size 0 and a doubled one with 2.
        EXPECT_EQ(drawingsOf[label].size(), 1U)
            << label << " is a camera on " << testing::PrintToString(drawingsOf[label]);
    }
}

TEST_P(GameContent, TheDrawingsAvoidWhatIsSlowToRender) {
    for (const auto& [name, text] : rig.root.assets) {
        // The leading space matters: " opacity=" finds that attribute but leaves "fill-opacity="
        // alone.
        for (const char* slow : {" opacity=", " filter=", " mask=", " style=", "<pattern", "<image", "<style"}) {
            EXPECT_FALSE(name.ends_with(".svg") && text.find(slow) != std::string_view::npos) << name << ":" << slow;
        }
    }
}

TEST_P(GameContent, EverySceneIsReachedAndLeftEveryItemOfferedAndEveryButtonEasyToTap) {
    const auto scenes = support::survey(rig);
    // The exits form a graph that is used both ways: each scene must be reached from the first one
    // and, inner views aside, must itself lead on to "cong".
    const Names reached = reachableFrom(game.settings.firstScene, scenes);
    EXPECT_TRUE(reached.contains("cong"));
    Names offered;
    for (const auto& [label, found] : scenes) {
        SCOPED_TRACE(label);
        EXPECT_TRUE(reached.contains(label));
        // An inner view is left by its close button.
        EXPECT_TRUE(label.starts_with("iner") || reachableFrom(label, scenes).contains("cong"));
        EXPECT_THAT(found.complaints, testing::IsEmpty());
        for (const Need& need : needsIn(found)) {
            if (need.kind == Kind::OfferedItem) offered.insert(need.name);
            // A neighbour has to be live in the same scene as the clip that needs it, so it is
            // checked scene by scene.
            EXPECT_TRUE(need.kind != Kind::Neighbour || found.liveNames.contains(need.name)) << need.name;
        }
    }
    for (const auto& [picture, item] : game.items) {
        EXPECT_TRUE(offered.contains(std::to_string(picture))) << "nothing offers item " << picture;
    }
    for (const frame::Rule& rule : game.rules) {
        std::vector<std::string> named{rule.target.clip, rule.hint};
        for (const frame::ClipState& also : rule.also) named.push_back(also.clip);
        for (const std::string& path : named) {
            // A path such as "a.b" is split into "a" and "b", and each name has to be live in the
            // rule's scene. How they nest is not compared.
            for (const auto name : platform::split(path, ".")) {
                EXPECT_TRUE(scenes.at(rule.scene).liveNames.contains(std::string(name)))
                    << name << " in " << rule.scene;
            }
        }
    }
}

// Turns the name into both the text and the namespace; the trailing comma lets the expansions
// follow one another in the list.
#define CONTENT_OF(name) Content{#name, name::game, name::assets},
INSTANTIATE_TEST_SUITE_P(EveryGame, GameContent, testing::ValuesIn(std::vector{FOR_EVERY_GAME(CONTENT_OF)}),
                         testing::PrintToStringParamName());

}  // namespace
