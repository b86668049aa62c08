// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wxform/RefreshTimer.h"

#include <QPointer>

RefreshTimer::RefreshTimer(QObject* parent)
    : QObject(parent) {
    // Single-shot: each tick is started again only by Schedule after the handler returns, so ticks
    // cannot overlap.
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &RefreshTimer::Tick);
}

void RefreshTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    Schedule();
}

void RefreshTimer::SetInterval(int ms) {
    // Intervals below 1 ms become 1; the next tick is recomputed at once from the last one.
    interval_ = std::max(1, ms);
    Schedule();
}

int RefreshTimer::RemainingTime() const {
    if (!enabled_ || running_)
        return -1;
    if (!sinceLastTick_.isValid())
        return 0;
    return int(std::clamp<qint64>(interval_ - sinceLastTick_.elapsed(), 0, std::numeric_limits<int>::max()));
}

void RefreshTimer::CountAsTick() {
    sinceLastTick_.start();
    Schedule();
}

// The due time is the interval minus the time since the last tick, never below 0; with 60000 ms
// and 45000 elapsed the timer fires in 15000. Before any tick it fires at once.
void RefreshTimer::Schedule() {
    if (!enabled_ || running_) {
        timer_.stop();
        return;
    }
    qint64 due = 0;
    if (sinceLastTick_.isValid())
        due = std::max<qint64>(0, interval_ - sinceLastTick_.elapsed());
    timer_.start(int(std::min<qint64>(due, std::numeric_limits<int>::max())));
}

void RefreshTimer::Tick() {
    if (!enabled_ || running_)
        return;
    running_ = true;
    // The handler may destroy this timer; in that case nothing here may be touched again.
    QPointer<RefreshTimer> self(this);
    if (OnTimer)
        OnTimer();
    if (!self)
        return;
    running_ = false;
    sinceLastTick_.start();
    Schedule();
}
