// SPDX-License-Identifier: GPL-3.0-or-later
// The tray icon, its menu and its balloons.
#include "app/wxform/WxForm.h"
#include "app/wxform/WxFormTimes.h"

#include "app/wxform/FlagScope.h"

#include "controls/GradientLabel.h"
#include "data/IniFile.h"
#include "platform/Logging.h"
#include "platform/TrayIcon.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

// While the announcement's animation holds the tray, the picture waits for its end.
void TWxForm::SetTrayPicture(const QIcon& icon) {
    trayPicture_ = icon;
    if (trayFrame_ < 0)
        tray_->SetIcon(icon);
}

void TWxForm::ShowTrayBalloon(const QString& title, const QString& text, int kind, int ms) {
    tray_->ShowBalloon(title, text, platform::TrayBalloonIcon(kind), ms);
}

void TWxForm::TrayIconClick(Qt::MouseButton button) {
    if (trayClickGuard_ || button != Qt::LeftButton || ApplicationVisible())
        return;
    FlagScope guard(this, trayClickGuard_);
    tray_->CancelBalloons();
    ShowApplication();
    UpdateForecast();
}

// The user started the program again, most likely to see it: the window comes into view and to the front;
// coming back from the tray, it refreshes the forecast as a click on the tray icon does.
void TWxForm::ShowAtAnotherStart() {
    const bool wasInView = ApplicationVisible();
    if (!wasInView)
        tray_->CancelBalloons();
    ShowApplication();
    qCDebug(lcApp) << "another start of the program asked for the window; in view:" << ApplicationVisible();
    if (wasInView || trayClickGuard_)
        return;
    FlagScope guard(this, trayClickGuard_);
    UpdateForecast();
}

void TWxForm::TrayIconMouseMove() {
    QTimer::singleShot(TrayHoverDelay, this, [this] {
        if (MenuOpen || ApplicationVisible() ||
            !Ini->ReadBool(QStringLiteral("Options"), QStringLiteral("Notify"), true))
            return;
        ShowTrayBalloon(QStringLiteral("Nimbrel - Temp: ") + glTemperature->Caption() +
                            QStringLiteral(" Humidty: ") + glHumidity->Caption(),
                        QStringLiteral("      ") + glWind->Caption(),
                        int(platform::TrayBalloonIcon::Information), wxform::ConditionsBalloonMs);
    });
}

// The menu's flag also ends when it closes without a choice, or the tray's notices would stop for good.
void TWxForm::PopupMenuPopup() {
    MenuOpen = true;
    mMinMax->setText(ApplicationVisible() ? QStringLiteral("Minimize") : QStringLiteral("Restore"));
    connect(
        PopupMenu, &QMenu::aboutToHide, this, [this] { MenuOpen = false; }, Qt::SingleShotConnection);
}

void TWxForm::MinMaxClick() {
    if (ApplicationVisible())
        HideApplication();
    else
        ShowApplication();
    MenuOpen = false;
}

void TWxForm::mSetupClick() {
    OpenSetup(1);
    MenuOpen = false;
}

// Exit ends the program also while a dialog of the start-up waits for an answer.
void TWxForm::mExitClick() {
    EndSession();
}
