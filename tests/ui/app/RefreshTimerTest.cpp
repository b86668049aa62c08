// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wxform/RefreshTimer.h"
#include "app/WaitProcessing.h"

#include <QTest>
#include <gtest/gtest.h>

// The first SetEnabled(true) fires OnTimer at once rather than after a full interval; after that
// tick the next one is a whole interval away, so more than 50000 of the 60000 ms remain.
TEST(RefreshTimer, FirstEnableTicksAtOnce) {
    RefreshTimer timer;
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    timer.SetInterval(60000);
    timer.SetEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks == 1; }, 1000));
    EXPECT_GT(timer.RemainingTime(), 50000);
}

TEST(RefreshTimer, ReEnablingAfterTheIntervalRanOutTicksAtOnce) {
    RefreshTimer timer;
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    timer.SetInterval(100);
    timer.SetEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks == 1; }, 1000));
    timer.SetEnabled(false);
    // Disabled for 250 ms, which is longer than the 100 ms interval, so the interval has run out
    // and re-enabling makes the tick due at once (at most 5 ms left); the count staying 1 shows a
    // disabled timer does not tick.
    WaitProcessing(250);
    EXPECT_EQ(ticks, 1);
    timer.SetEnabled(true);
    EXPECT_LE(timer.RemainingTime(), 5);

    // Re-enabled before the interval ran out: the tick waits for the rest of it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks == 2; }, 1000));
    // The second tick has just happened, so disabling and re-enabling straight away keeps the rest
    // of the new 60000 ms interval instead of ticking again.
    timer.SetInterval(60000);
    timer.SetEnabled(false);
    timer.SetEnabled(true);
    EXPECT_GT(timer.RemainingTime(), 50000);
}

TEST(RefreshTimer, ANewIntervalCountsFromTheLastTick) {
    RefreshTimer timer;
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    timer.SetInterval(600000);
    timer.SetEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks == 1; }, 1000));
    // 100 ms after the tick, a new 1000 ms interval counts from that tick and leaves about 900 ms;
    // the bounds 700 to 910 allow for event-loop slack.
    WaitProcessing(100);
    timer.SetInterval(1000);
    EXPECT_LE(timer.RemainingTime(), 910);
    EXPECT_GE(timer.RemainingTime(), 700);
}

TEST(RefreshTimer, WorkDoneWithoutTheTimerCountsAsItsTick) {
    RefreshTimer timer;
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    timer.SetInterval(300);
    // CountAsTick marks the work as done now, so even the first enable waits the full 300 ms (at
    // least 250 left) instead of ticking at once.
    timer.CountAsTick();
    timer.SetEnabled(true); // enabled the first time, yet the work was just done
    EXPECT_GE(timer.RemainingTime(), 250);
    WaitProcessing(150);
    EXPECT_EQ(ticks, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks == 1; }, 1000));

    // A running timer starts its interval again.
    timer.SetInterval(60000);
    WaitProcessing(50);
    // 50 ms into the 60000 ms interval, CountAsTick starts the interval over, leaving more than
    // 59900 ms rather than about 59950 minus elapsed time.
    timer.CountAsTick();
    EXPECT_GT(timer.RemainingTime(), 59900);
}

TEST(RefreshTimer, ATickNeverOverlapsItselfInsideANestedLoop) {
    RefreshTimer timer;
    int ticks = 0;
    int depth = 0;
    int deepest = 0;
    timer.OnTimer = [&] {
        ++ticks;
        deepest = std::max(deepest, ++depth);
        // The nested event loop lasts 120 ms, far longer than the 10 ms interval, so the timer
        // falls due again inside it; deepest staying 1 over three ticks shows a tick is never
        // entered while one is still running.
        WaitProcessing(120); // like a download waiting on the network
        --depth;
    };
    timer.SetInterval(10);
    timer.SetEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 3000));
    EXPECT_EQ(deepest, 1);
}

TEST(RefreshTimer, DeletedInsideItsOwnTickIsNoCrash) {
    auto* timer = new RefreshTimer;
    bool ran = false;
    timer->OnTimer = [&] {
        ran = true;
        // The timer is destroyed from inside its own callback; the test passes if returning from
        // OnTimer does not crash.
        delete timer;
    };
    // No interval is set; as the first enable it ticks at once, which reaches the callback that
    // deletes the timer.
    timer->SetEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ran; }, 1000));
}
