// The walkthrough file: what is refused, and what reaches the page. The games' own files show what is accepted.
#include <gmock/gmock.h>

#include <numeric>

#include "tools/walkthrough/page.h"

namespace walkthrough {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string opening = "# Game\nHere | Do it. | Done.\n";

TEST(Walkthrough, QuotedTextMayHoldEverySeparator) {
    const Move move =
        parse(opening + "  item 7: type a.b \"x; y: z => w\"; use 2,4-6 on c => page=g").chapters[0].steps[0].moves[0];
    EXPECT_EQ(move.place.item, 7);
    ASSERT_EQ(move.actions.size(), 2U);
    EXPECT_EQ(move.actions[0].text, "x; y: z => w");
    // A range includes both its ends, so 4-6 gives 4, 5 and 6.
    EXPECT_THAT(move.actions[1].numbers, ElementsAre(2, 4, 5, 6));
    EXPECT_EQ(move.goal->key, "page");
    EXPECT_EQ(move.goal->value, "g");
}

TEST(Walkthrough, AMistakeIsNamedWithItsLine) {
    for (const char* line :
         {"There | two cells", "  take a => flag", "  zoom1: => flag", "  zoom1: grab a => flag", "  zoom1: tap a",
          "  zoom1: use x on a => flag", "  zoom1: use 1 with a => flag", "  zoom1: dials a 0 => flag",
          "  zoom1: tiles a 2 2 => flag", "  zoom1: type a b => flag", "  zoom1: look => two flags", "  =>",
          "  zoom1: press Home => flag", "  zoom1: click a => flag", "  zoom1: order a => flag"}) {
        EXPECT_THAT([&] { parse(opening + line); }, testing::ThrowsMessage<Error>(HasSubstr("line 3:"))) << line;
    }
}

TEST(Walkthrough, KeysItemsToClickAndOrdersAreRead) {
    const Move move = parse(opening + "  zoom1: press Left; press 7; click 12,13; order pad.S 3 1 2 => lit")
                          .chapters[0]
                          .steps[0]
                          .moves[0];
    ASSERT_EQ(move.actions.size(), 4U);
    EXPECT_EQ(move.actions[0].text, "Left");
    EXPECT_EQ(move.actions[1].text, "7");
    EXPECT_THAT(move.actions[2].numbers, ElementsAre(12, 13));
    EXPECT_EQ(move.actions[3].clip, "pad.S");
    EXPECT_THAT(move.actions[3].numbers, ElementsAre(3, 1, 2));
}

TEST(Walkthrough, AStepMayNameTheKeysOfItsCountdown) {
    const Step step = parse(opening + "  countdown a b\n  zoom1: tap x => y").chapters[0].steps[0];
    // The countdown line belongs to the step but is no move, so one move is left to count.
    EXPECT_THAT(step.countdown, ElementsAre("a", "b"));
    EXPECT_EQ(step.moves.size(), 1U);
}

TEST(Walkthrough, ExchangesBringEveryTileHome) {
    std::vector<int> places{1, 2, 3, 4, 5};
    do {
        // The index is a place and the value the tile on it; entry 0 is a filler, as places count
        // from 1. Each tile starts on the place with its own number.
        std::vector<int> tileOn(places.size() + 1);
        std::iota(tileOn.begin(), tileOn.end(), 0);
        for (const auto& [first, second] : exchangesFor(places)) std::swap(tileOn[first], tileOn[second]);
        // A tile belongs on places[tile - 1]. For 2, 1, 3, 4, 5, exchanging places 1 and 2 is
        // enough: tile 1 then lies on 2 and tile 2 on 1.
        for (int tile = 1; tile <= 5; ++tile) ASSERT_EQ(tileOn[places[tile - 1]], tile);
    } while (std::next_permutation(places.begin(), places.end()));
}

TEST(WalkthroughPage, TellsAnswersAsTapsAndShowsMarkupAsText) {
    const std::string page =
        pageOf(parse("# <x>\n<x>\none\n\ntwo\n## <x>\n<x> | <x> | <x>&\n"
                     "  zoom1: dials secretClip 4 1; type field \"<x>\" => secretFlag"));
    // The page tells taps, one fewer than the number to dial: 4 becomes 3 and 1 becomes 0.
    EXPECT_THAT(page, HasSubstr("<kbd>3</kbd><kbd>0</kbd>"));
    EXPECT_THAT(page, HasSubstr("<p>&lt;x&gt; one</p>\n<p>two</p>"));
    EXPECT_THAT(page, HasSubstr("&lt;x&gt;&amp;"));
    EXPECT_THAT(page, Not(HasSubstr("<x>")));
    // The clip, and the goal's key, both begin with this word, so neither name may reach the page.
    EXPECT_THAT(page, Not(HasSubstr("secret")));
}

}  // namespace
}  // namespace walkthrough
