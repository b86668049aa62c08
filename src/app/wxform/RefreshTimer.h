// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

// A refresh timer with the program's semantics: enabling it the first time ticks at once; re-enabling it
// after its interval has run out ticks at once; a new interval counts from the last tick; and a tick never
// overlaps the previous one, even when its handler waits inside a nested event loop. The interval is measured
// from the end of the last tick. Ticks run on the thread that owns the timer.
class RefreshTimer : public QObject {
    Q_OBJECT
public:
    explicit RefreshTimer(QObject* parent = nullptr);

    std::function<void()> OnTimer;

    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    void SetInterval(int ms);
    int Interval() const { return interval_; }
    // True while the handler runs.
    bool Running() const { return running_; }

    // Milliseconds until the next tick, or -1 when none is due (disabled or inside a tick).
    int RemainingTime() const;

    // The work of a tick was just done without the timer (a click, setup's follow-ups): the interval starts
    // again from now, and enabling the timer does not repeat the work at once.
    void CountAsTick();

private:
    void Schedule();
    void Tick();

    QTimer timer_;
    QElapsedTimer sinceLastTick_;
    int interval_ = 60000;
    bool enabled_ = false;
    bool running_ = false;
};
