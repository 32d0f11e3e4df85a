/*
 * Checks the order in which delayed tasks run as time is advanced by hand, and that a task which
 * schedules itself again keeps its rhythm.
 */
#include "base/scheduler.hpp"

#include <string>

#include <gtest/gtest.h>

namespace tarkon {
namespace {

TEST(Scheduler, RunsByDeadlineThenByEntryAndNeverInsideTheCall) {
    Scheduler scheduler;
    std::string order;
    scheduler.after(1.5, [&] { order += 'c'; });
    scheduler.after(0, [&] {
        scheduler.after(-5, [&] { order += 'b'; });
        order += 'a';
    });
    scheduler.after(1.5, [&] { order += 'd'; });
    scheduler.cancel(scheduler.after(1, [&] { order += 'x'; }));
    EXPECT_EQ(order, "");
    scheduler.advance(1.25);
    EXPECT_EQ(order, "ab");
    scheduler.advance(0.25);
    EXPECT_EQ(order, "abcd");
}

TEST(Scheduler, ChainsDoNotDriftAndAnEndlessOneIsReported) {
    Scheduler scheduler;
    int ticks = 0;
    Scheduler::Task tick = [&] {
        ++ticks;
        scheduler.after(10, tick);
    };
    scheduler.after(10, tick);
    for (int frame = 0; frame < 10; ++frame) scheduler.advance(17);
    // Ten frames of 17 make 170, and ticks fall due at 10, 20 and so on to 170, hence 17. Counting
    // each delay from the frame's end would give one tick a frame, 10 in all.
    EXPECT_EQ(ticks, 17);
    EXPECT_FALSE(scheduler.drain(100));
}

}  // namespace
}  // namespace tarkon
