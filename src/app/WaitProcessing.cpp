// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WaitProcessing.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

namespace {

// Ends a local loop when the watched window hides.
class HideWatch : public QObject {
public:
    explicit HideWatch(QEventLoop& loop)
        : loop_(loop) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide)
            loop_.quit();
        return false;
    }

private:
    QEventLoop& loop_;
};

} // namespace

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

void WaitUntilHidden(QWidget* window) {
    QPointer<QWidget> watched = window;
    // A hide event also comes with minimizing, so the loop asks again whether the window is really gone.
    while (watched && watched->isVisible()) {
        QEventLoop loop;
        HideWatch watch(loop);
        watched->installEventFilter(&watch);
        QObject::connect(watched, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec();
        if (watched)
            watched->removeEventFilter(&watch);
    }
}
