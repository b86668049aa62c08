// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WaitProcessing.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

void WaitProcessing(int ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (ms <= 0)
        return;
    const QDeadlineTimer deadline(ms, Qt::PreciseTimer);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents,
                                        int(std::max<qint64>(1, deadline.remainingTime())));
    }
}
