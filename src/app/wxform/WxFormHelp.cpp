// SPDX-License-Identifier: GPL-3.0-or-later
// Help, the About box and the observation history.
#include "app/HistoryForm.h"
#include "app/SplashScreen.h"
#include "app/wxform/WxForm.h"

#include "notices/MsgDialog.h"
#include "services/core/WxService.h"
#include "setup/Help.h"
#include "setup/ModalSeam.h"

#include <QPushButton>

bool TWxForm::FormHelp(int command, qintptr data) {
    if (!Help::Available()) {
        ShowMsgDetail(this, QStringLiteral("The help pages are not installed."),
                      QStringLiteral("Nimbrel looks for them in ") + Help::Folder(), QStringLiteral("Help"),
                      QString(), QStringLiteral("btnHidden"), 48);
        return false;
    }
    if (command != 0 || data != 0)
        return false;
    if (Help::Open())
        return true;
    ShowMsgDetail(this, QStringLiteral("The help pages could not be opened."),
                  QStringLiteral("No web browser started for ") + Help::ContentsFile(),
                  QStringLiteral("Help"), QString(), QStringLiteral("btnHidden"), 48);
    return false;
}

// The About box is the splash screen run modally with its buttons; one still there from the start is taken
// over, and either way it is gone afterwards, so no later refresh waits for it.
void TWxForm::mAboutClick() {
    QPointer<TSplashScreen> about = splash_ ? splash_.data() : new TSplashScreen(this);
    splash_ = nullptr;
    about->hide();
    about->Rewind(40);
    about->btnClose->show();
    about->btnHelp->show();
    const int result = ExecModal(*about);
    if (about) {
        about->hide();
        about->deleteLater();
    }
    if (result == 1)
        FormHelp(0, 0);
}

void TWxForm::glHistoryClick() {
    const QString url = service_ ? service_->GetHistoryURL() : QString();
    if (url.isEmpty())
        return;
    THistoryForm history(url, this);
    ExecModal(history);
}
