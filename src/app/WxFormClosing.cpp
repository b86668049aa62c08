/*
 * Handles closing the main window. A close while the window is visible and not yet marked as
 * ending first asks whether to minimize instead. Only a close that goes through stops the forecast
 * timer and emits Closed.
 */
#include "app/RefreshTimer.h"
#include "app/Startup.h"
#include "app/WxForm.h"
#include "data/IniFile.h"
#include "notices/MsgDialog.h"

#include <QCloseEvent>

bool TWxForm::FormCloseQuery() {
    if (!ClosingFlag && ApplicationVisible()) {
        // The question closes itself after 8000 ms; once it returns, the interval is set to 30000.
        MsgAutoCloseInterval = 8000;
        const int answer = ShowMsgDetail(
            this, QStringLiteral("While minimized, this program uses few System resources."),
            QStringLiteral("It will still provide Condition and Alert Information. Would you like to "
                           "minimize it?"),
            QStringLiteral("Skelder Interface"), QStringLiteral("Yes"), QStringLiteral("No"), 32);
        MsgAutoCloseInterval = 30000;
        // Any answer other than 2 hides the window and refuses the close.
        ClosingFlag = answer == 2;
        if (!ClosingFlag)
            HideApplication();
    }
    return ClosingFlag;
}

void TWxForm::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    ForecastTimer->SetEnabled(false);
    event->accept();
    emit Closed();
}

void TWxForm::EndSession() {
    ClosingFlag = true;
    close();
}

void TWxForm::FormDestroy() {
    if (destroyed_)
        return;
    destroyed_ = true;
    ForecastTimer->SetEnabled(false);
    Ini->UpdateFile();
    CleanCache();
}
