// The helper threads that rasterise side by side: order, the bound on pieces made ahead, and real parallel work.
#include "platform/display/workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

namespace platform {
namespace {

// One run of the order test: how many helper threads to start, how many pieces to ask for, and the
// largest lead allowed.
struct Case {
    int helpers;
    std::size_t count;
    std::size_t ahead;
};

TEST(Workers, UseEveryPieceOnceInOrderAndMakeNoMoreThanTheirLeadAhead) {
    // The runs cover no helpers at all, a lead longer than the whole job (3 pieces, 8 ahead) and a
    // job with no pieces.
    for (const Case run : {Case{0, 5, 1}, Case{1, 40, 2}, Case{3, 200, 8}, Case{3, 3, 8}, Case{2, 0, 4}}) {
        Workers workers(run.helpers);
        std::vector<std::atomic<int>> made(run.count);
        std::atomic<std::size_t> usedSoFar = 0;
        std::atomic<std::size_t> mostAhead = 0;
        std::vector<std::size_t> used;
        workers.inOrder(
            run.count, run.ahead,
            [&](std::size_t index) {
                ++made[index];
                // Counts the pieces begun but not yet used, this one included: making index 4
                // after 3 uses gives 4 + 1 - 3 = 2. A piece is used only after it is made, so the
                // subtraction cannot wrap below zero.
                const std::size_t lead = index + 1 - usedSoFar;
                // Raises the shared maximum without a lock. A failed exchange reloads `seen`, so
                // the loop ends once this lead is stored or another thread has stored one at least
                // as large.
                for (std::size_t seen = mostAhead; lead > seen && !mostAhead.compare_exchange_weak(seen, lead);) {
                }
            },
            [&](std::size_t index) {
                EXPECT_EQ(made[index], 1) << index;
                // A plain vector with no lock: this holds only while pieces are used one at a
                // time.
                used.push_back(index);
                ++usedSoFar;
            });
        std::vector<std::size_t> expected(run.count);
        for (std::size_t index = 0; index < run.count; ++index) expected[index] = index;
        EXPECT_EQ(used, expected) << run.helpers << " helpers";
        EXPECT_LE(mostAhead, run.ahead) << run.helpers << " helpers";
        for (const auto& times : made) EXPECT_EQ(times, 1);
    }
}

TEST(Workers, MakeTwoPiecesAtOnceWithOneHelper) {
    Workers workers(1);
    std::atomic<int> inside = 0;
    std::atomic<bool> together = false;
    workers.inOrder(
        2, 2,
        [&](std::size_t) {
            ++inside;
            // The deadline keeps a lone piece from spinning forever when no second one joins it.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (inside < 2 && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
            if (inside == 2) together = true;
        },
        [](std::size_t) {});
    EXPECT_TRUE(together);
}

}  // namespace
}  // namespace platform
