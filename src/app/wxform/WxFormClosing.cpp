// SPDX-License-Identifier: GPL-3.0-or-later
// Closing: the minimize question, the end of the session and the clean-up at destruction.
#include "app/Startup.h"
#include "app/UiSnapshot.h"
#include "app/wxform/RefreshTimer.h"
#include "app/wxform/WxForm.h"
#include "app/wxform/WxFormTimes.h"
#include "data/IniFile.h"
#include "imagery/widgets/GifObject.h"
#include "imagery/widgets/ImgOptionForm.h"
#include "notices/MsgDialog.h"
#include "platform/TrayIcon.h"
#include "setup/WxSetupDlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QTimer>

bool TWxForm::FormCloseQuery() {
    // The question is asked only while the application is visible and no close has been decided
    // yet; otherwise the current ClosingFlag is returned unchanged.
    if (!ClosingFlag && ApplicationVisible()) {
        // The question gets its own auto-close interval, and the usual interval is put back right
        // after it.
        MsgAutoCloseInterval = wxform::MinimizeQuestionMs;
        const int answer = ShowMsgDetail(
            this, QStringLiteral("While minimized, this program uses few System resources."),
            QStringLiteral("It will still provide Condition and Alert Information. Would you like to "
                           "minimize it?"),
            QStringLiteral("Skelder Interface"), QStringLiteral("Yes"), QStringLiteral("No"), 32);
        MsgAutoCloseInterval = wxform::DialogAutoCloseMs;
        // Only answer 2 closes the program; any other answer hides the application and the close
        // is refused.
        ClosingFlag = answer == 2;
        if (!ClosingFlag)
            HideApplication();
    }
    return ClosingFlag;
}

void TWxForm::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        // Ignoring the event keeps the window alive, hidden if the user chose to minimize.
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
    emit Closed();
}

void TWxForm::FormClose() {
    StopAnimation();
    FreeImageLoop();
    if (imgOptionForm_)
        imgOptionForm_->hide();
    if (busy_)
        busy_->Stop();
    ForecastTimer->SetEnabled(false);
}

// Dialogs waiting for an answer (the service picker, setup, a message) are closed first: the end will not
// wait for them.
void TWxForm::EndSession() {
    // The flag is set first so that the close below skips the minimize question in FormCloseQuery.
    ClosingFlag = true;
    // At most eight nested dialogs are closed, each pass taking whichever modal dialog is now on
    // top. The loop stops early once none is left.
    for (int i = 0; i < 8; ++i) {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            break;
        // The setup dialog is ended through its own Abandon rather than by reject.
        if (auto* setup = qobject_cast<TWxSetupDlg*>(dialog))
            setup->Abandon();
        else
            dialog->reject();
    }
    close();
}

void TWxForm::FormDestroy() {
    // The flag makes every call after the first do nothing.
    if (destroyed_)
        return;
    destroyed_ = true;
    snapshot_.reset();
    FreeImageLoop();
    FreeService();
    for (RefreshTimer* timer : {CurrentTimer, AlertTimer, ForecastTimer, InsetTimer})
        timer->SetEnabled(false);
    DurationTimer->stop();
    TrayAnimationTimer->stop();
    tray_->SetVisible(false);
    // The settings file is written after the service is freed and the timers are stopped.
    Ini->UpdateFile();
    CleanCache();
}
