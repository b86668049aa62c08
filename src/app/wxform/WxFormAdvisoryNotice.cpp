// SPDX-License-Identifier: GPL-3.0-or-later
// Announcing advisories: the history of what was announced, recognising new ones, and the announcement
// itself (balloon, restored window, page switch, sound, tray animation) until DurationTimer ends it.
#include "app/WaitProcessing.h"
#include "app/wxform/DateTexts.h"
#include "app/wxform/WxForm.h"
#include "app/wxform/WxFormTimes.h"

#include "art/TrayArt.h"
#include "controls/StripedList.h"
#include "controls/nControl.h"
#include "controls/nPageControl.h"
#include "data/IniFile.h"
#include "platform/Clock.h"
#include "platform/Logging.h"
#include "platform/ProgramFiles.h"
#include "platform/Sound.h"
#include "platform/TrayIcon.h"
#include "services/core/Alerts.h"
#include "services/core/WxService.h"

#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int AdvisoryPage = 1;
// Room for the advisories of a busy season; beyond it the oldest lines go first.
constexpr qsizetype HistoryBound = 500;

// The time text sits between a history line's first and last comma.
QString TimeTextOf(const QString& line) {
    const int first = int(line.indexOf(QLatin1Char(',')));
    const int last = int(line.lastIndexOf(QLatin1Char(',')));
    return first >= 0 && last > first ? line.mid(first + 1, last - first - 1) : QString();
}

// How the history names an advisory: "event,expiry,geocode city". One without expiry is recorded with the
// time it was recorded and known by its event and place whenever that was; otherwise it would be recorded,
// and announced, anew at every refresh.
struct HistoryKey {
    QString head; // "event,"
    QString tail; // ",geocode city"
    QString line; // the whole line; empty when the advisory never expires

    bool RecordedBy(const QString& entry) const {
        if (!line.isEmpty())
            return entry == line;
        return entry.size() > head.size() + tail.size() && entry.startsWith(head) && entry.endsWith(tail);
    }
    QString NewLine() const { return line.isEmpty() ? head + HistoryTimeText(platform::Now()) + tail : line; }
};

HistoryKey HistoryKeyOf(const TCustomAlertItem& item, const QString& city) {
    HistoryKey key{item.GetEvent() + QLatin1Char(','),
                   QLatin1Char(',') + item.GetGeocode(0) + QLatin1Char(' ') + city, QString()};
    if (!IsZeroDateTime(item.GetExpires()))
        key.line = key.head + HistoryTimeText(item.GetExpires()) + key.tail;
    return key;
}

QList<HistoryKey> KeysOf(const QList<const TCustomAlertItem*>& items, const QString& city) {
    QList<HistoryKey> keys;
    for (const TCustomAlertItem* item : items)
        keys.append(HistoryKeyOf(*item, city));
    return keys;
}

bool Recorded(const QStringList& history, const HistoryKey& key) {
    return std::any_of(history.cbegin(), history.cend(),
                       [&](const QString& line) { return key.RecordedBy(line); });
}

QIcon TrayFrameIcon(int frame) {
    QIcon icon;
    for (qreal ratio : {1.0, 2.0})
        icon.addPixmap(QPixmap::fromImage(art::TrayFrame(frame, art::TrayFrameSide, ratio)));
    return icon;
}

} // namespace

QList<const TCustomAlertItem*> TWxForm::ListedAdvisories() const {
    QList<const TCustomAlertItem*> listed;
    TAlerts* alerts = service_ ? service_->Alerts() : nullptr;
    if (!alerts)
        return listed;
    for (int row = 0; row < clbAdvisories->count(); ++row) {
        if (const TCustomAlertItem* item =
                alerts->Items(clbAdvisories->item(row)->data(Qt::UserRole).toInt()))
            listed.append(item);
    }
    return listed;
}

void TWxForm::UpdateHistory() {
    const QList<HistoryKey> listed =
        service_ ? KeysOf(ListedAdvisories(), service_->GetCityName()) : QList<HistoryKey>();
    const QDateTime dayAgo = platform::Now().addDays(-1);
    AdvisoryHistory.removeIf([&](const QString& line) {
        const QDateTime time = ParseHistoryTime(TimeTextOf(line));
        if (time.isValid())
            return time < dayAgo;
        // A comma in the event or the place hides the time: such a line lasts while its advisory is listed.
        return std::none_of(listed.cbegin(), listed.cend(),
                            [&](const HistoryKey& key) { return key.RecordedBy(line); });
    });
    for (const HistoryKey& key : listed) {
        if (!Recorded(AdvisoryHistory, key))
            AdvisoryHistory.append(key.NewLine());
    }
    if (AdvisoryHistory.size() > HistoryBound) {
        qCDebug(lcApp) << "advisory history full: the oldest" << AdvisoryHistory.size() - HistoryBound
                       << "lines go";
        AdvisoryHistory.remove(0, AdvisoryHistory.size() - HistoryBound);
    }
}

const TCustomAlertItem* TWxForm::NewAdvisory() const {
    for (const TCustomAlertItem* item : ListedAdvisories()) {
        if (!Recorded(AdvisoryHistory, HistoryKeyOf(*item, service_->GetCityName())))
            return item;
    }
    return nullptr;
}

bool TWxForm::IsNewAdvisory() {
    return NewAdvisory() != nullptr;
}

void TWxForm::NotifyAdvisories() {
    if (clbAdvisories->count() == 0 || DurationTimer->isActive())
        return;
    const TCustomAlertItem* newcomer = NewAdvisory();
    const bool fresh = newcomer != nullptr;
    if (fresh) {
        if (!ApplicationVisible()) {
            // The balloon names the advisory that is new, which need not be the one shown first.
            if (AlRestore)
                ShowApplication();
            else if (Ini->ReadBool(QStringLiteral("Options"), QStringLiteral("Notify"), true))
                ShowTrayBalloon(QStringLiteral("Nimbrel - Advisory"),
                                QStringLiteral("   ") + newcomer->GetHeadline(),
                                int(platform::TrayBalloonIcon::Warning), wxform::WarningBalloonMs);
        }
        if (AlSwitch) {
            DurationTimer->start();
            returnPage_ = currentPage_;
            ShowPage(1);
        }
    }
    if (AlSound && fresh != AlSoundAny)
        PlayAdvisorySound();
    if (AlAnimate) {
        StartTrayAnimation();
        DurationTimer->start();
    }
}

// "Wx" AlSoundFile: "*Alias*" names a desktop sound, anything else a wave file in the program's Sound folder.
void TWxForm::PlayAdvisorySound() {
    const QString name =
        Ini->ReadString(QStringLiteral("Wx"), QStringLiteral("AlSoundFile"), QStringLiteral("Warning"));
    if (name.contains(QLatin1Char('*'))) {
        const int last = int(name.lastIndexOf(QLatin1Char('*')));
        platform::PlaySoundAlias(name.mid(1, std::max(0, last - 1)));
    } else if (!platform::PlayProgramSound(name)) {
        // An advisory is still heard when its sound file is missing.
        platform::PlaySoundAlias(QStringLiteral("SystemExclamation"));
    }
    WaitProcessing(200);
}

void TWxForm::StartTrayAnimation() {
    AnimationCycles = 0;
    TrayIconAnimate(0);
    TrayAnimationTimer->start();
}

// The frames run four times; the last one stays until the announcement ends.
void TWxForm::TrayIconAnimate(int frame) {
    trayFrame_ = frame;
    tray_->SetIcon(TrayFrameIcon(frame));
    if (frame == art::TrayFrameCount - 1 && ++AnimationCycles > 3) {
        TrayAnimationTimer->stop();
        AnimationCycles = 0;
    }
}

void TWxForm::StopTrayAnimation() {
    TrayAnimationTimer->stop();
    trayFrame_ = -1;
    tray_->SetIcon(trayPicture_);
}

void TWxForm::DoDurationTimer(QObject* sender) {
    DurationTimer->stop();
    if (AlSwitch && sender == DurationTimer)
        ShowPage(returnPage_);
    // A frame in the tray goes however the options changed meanwhile.
    if (AlAnimate || trayFrame_ >= 0) {
        UpdateTrayIcon();
        StopTrayAnimation();
    }
}

void TWxForm::AlertMouseDown(QObject* sender) {
    if (DurationTimer->isActive())
        DoDurationTimer(sender);
}

// A press on the page control counts on its tabs and on the Advisory page; a press on another page, which
// reaches the page control when that page's control passes it on, does not.
bool TWxForm::eventFilter(QObject* watched, QEvent* event) {
    if (ImageryWheel(watched, event))
        return true;
    if (event->type() == QEvent::MouseButtonPress &&
        !ImageryTab->isAncestorOf(qobject_cast<QWidget*>(watched))) {
        const bool onOtherPage =
            watched == clPageControl1 && clPageControl1->ActivePageIndex() != AdvisoryPage &&
            clPageControl1->PageRect().contains(static_cast<QMouseEvent*>(event)->position().toPoint());
        QObject* sender = watched == mAdvisory->viewport()       ? mAdvisory
                          : watched == clbAdvisories->viewport() ? static_cast<QObject*>(clbAdvisories)
                                                                 : watched;
        if (!onOtherPage)
            Guarded([this, sender] { AlertMouseDown(sender); });
    }
    return QWidget::eventFilter(watched, event);
}
