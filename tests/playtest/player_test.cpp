// The player is only worth something if it fails when a game cannot be finished as told.
#include "tests/playtest/player.h"

#include <gmock/gmock.h>

namespace playtest {
namespace {

using testing::HasSubstr;
using walkthrough::Verb;

// Each test spoils a freshly read walkthrough of game 1, plays it on a new app and checks the
// words with which the player gives up. The edits go through the reference into solution that
// firstStepThat returns, or straight to its chapters, so complaint plays the spoilt version. An
// empty complaint means that the game was finished after all, which fails every test here.
class PlayerTest : public testing::Test {
protected:
    walkthrough::Step& firstStepThat(Verb verb) {
        for (walkthrough::Chapter& chapter : solution.chapters) {
            for (walkthrough::Step& step : chapter.steps) {
                // Only the first action of the first move counts, and a step without moves makes
                // at throw.
                if (step.moves.at(0).actions.at(0).verb == verb) return step;
            }
        }
        throw std::logic_error("the walkthrough has no such step");
    }

    std::string complaint() {
        App app(1);
        Spectator nobody;
        try {
            Player(app, nobody).play(solution);
        } catch (const Stuck& stuck) {
            return stuck.what();
        }
        return "";
    }

    walkthrough::Walkthrough solution = walkthroughOf(1);
};

TEST_F(PlayerTest, NamesTheStepWithAWrongAnswer) {
    walkthrough::Step& step = firstStepThat(Verb::Dials);
    std::vector<int>& answer = step.moves[0].actions[0].numbers;
    answer.assign(answer.size(), 1);
    EXPECT_THAT(complaint(), AllOf(HasSubstr(step.where), HasSubstr("the goal is not reached")));
}

TEST_F(PlayerTest, NoticesAMissingItem) {
    firstStepThat(Verb::Take).moves.clear();
    EXPECT_THAT(complaint(), HasSubstr("not in the bar"));
}

TEST_F(PlayerTest, FindsNoWayThroughALockedDoor) {
    // This has to be a copy, since the next line destroys the chapters that a reference would
    // point into.
    const walkthrough::Step last = solution.chapters.back().steps.back();
    solution.chapters = {{.steps = {last}}};
    EXPECT_THAT(complaint(), HasSubstr("no way leads to"));
}

TEST_F(PlayerTest, IsNotContentBeforeTheEndScreen) {
    solution.chapters.pop_back();
    EXPECT_THAT(complaint(), HasSubstr("the game is not"));
}

}  // namespace
}  // namespace playtest
