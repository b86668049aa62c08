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
#include "data/IniFile.h"
#include "platform/Clock.h"
#include "platform/ProgramFiles.h"
#include "platform/Sound.h"
#include "platform/TrayIcon.h"
#include "services/core/WxService.h"

#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

// The time text sits between a history line's first and last comma.
QString TimeTextOf(const QString& line) {
    const int first = int(line.indexOf(QLatin1Char(',')));
    const int last = int(line.lastIndexOf(QLatin1Char(',')));
    return first >= 0 && last > first ? line.mid(first + 1, last - first - 1) : QString();
}

QIcon TrayFrameIcon(int frame) {
    QIcon icon;
    for (qreal ratio : {1.0, 2.0})
        icon.addPixmap(QPixmap::fromImage(art::TrayFrame(frame, art::TrayFrameSide, ratio)));
    return icon;
}

} // namespace

// "event,expiry,geocode city"; an advisory without expiry is recorded with the time it was recorded.
QString TWxForm::HistoryLine(int row, bool substituteZero) const {
    TAlerts* alerts = service_ ? service_->Alerts() : nullptr;
    const QListWidgetItem* entry = clbAdvisories->item(row);
    const TCustomAlertItem* item =
        alerts && entry ? alerts->Items(entry->data(Qt::UserRole).toInt()) : nullptr;
    if (!item)
        return QString();
    QDateTime expires = item->GetExpires();
    if (substituteZero && IsZeroDateTime(expires))
        expires = platform::Now();
    return item->GetEvent() + QLatin1Char(',') + HistoryTimeText(expires) + QLatin1Char(',') +
           item->GetGeocode(0) + QLatin1Char(' ') + service_->GetCityName();
}

void TWxForm::UpdateHistory() {
    const QDateTime dayAgo = platform::Now().addDays(-1);
    AdvisoryHistory.removeIf([&](const QString& line) {
        const QDateTime time = ParseHistoryTime(TimeTextOf(line));
        return time.isValid() && time < dayAgo;
    });
    TAlerts* alerts = service_ ? service_->Alerts() : nullptr;
    if (clbAdvisories->count() == 0 || !alerts || alerts->Count() == 0)
        return;
    for (int row = 0; row < clbAdvisories->count(); ++row) {
        const QString line = HistoryLine(row, true);
        if (!line.isEmpty() && !AdvisoryHistory.contains(line))
            AdvisoryHistory.append(line);
    }
}

// An advisory without expiry is known when its event, geocode and city were recorded at any time; otherwise
// it would be announced anew at every refresh.
bool TWxForm::IsNewAdvisory() {
    TAlerts* alerts = service_ ? service_->Alerts() : nullptr;
    if (!alerts || clbAdvisories->count() == 0)
        return false;
    if (AdvisoryHistory.isEmpty())
        return true;
    for (int row = 0; row < clbAdvisories->count(); ++row) {
        const QString line = HistoryLine(row, false);
        const TCustomAlertItem* item = alerts->Items(clbAdvisories->item(row)->data(Qt::UserRole).toInt());
        if (item && IsZeroDateTime(item->GetExpires())) {
            const QString event = line.section(QLatin1Char(','), 0, 0) + QLatin1Char(',');
            const QString place = QLatin1Char(',') + line.section(QLatin1Char(','), -1);
            const bool known =
                std::any_of(AdvisoryHistory.cbegin(), AdvisoryHistory.cend(),
                            [&](const QString& h) { return h.startsWith(event) && h.endsWith(place); });
            if (!known)
                return true;
        } else if (!AdvisoryHistory.contains(line)) {
            return true;
        }
    }
    return false;
}

void TWxForm::NotifyAdvisories() {
    if (clbAdvisories->count() == 0 || DurationTimer->isActive())
        return;
    const bool fresh = IsNewAdvisory();
    if (fresh) {
        if (!ApplicationVisible()) {
            if (AlRestore)
                ShowApplication();
            else if (Ini->ReadBool(QStringLiteral("Options"), QStringLiteral("Notify"), true))
                ShowTrayBalloon(QStringLiteral("Nimbrel - Advisory"), QStringLiteral("   ") + Headline,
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
    if (AlAnimate) {
        UpdateTrayIcon();
        StopTrayAnimation();
    }
}

void TWxForm::AlertMouseDown(QObject* sender) {
    if (DurationTimer->isActive())
        DoDurationTimer(sender);
}

bool TWxForm::eventFilter(QObject* watched, QEvent* event) {
    if (ImageryWheel(watched, event))
        return true;
    if (event->type() == QEvent::MouseButtonPress &&
        !ImageryTab->isAncestorOf(qobject_cast<QWidget*>(watched))) {
        QObject* sender = watched == mAdvisory->viewport()       ? mAdvisory
                          : watched == clbAdvisories->viewport() ? static_cast<QObject*>(clbAdvisories)
                                                                 : watched;
        Guarded([this, sender] { AlertMouseDown(sender); });
    }
    return QWidget::eventFilter(watched, event);
}
