// SPDX-License-Identifier: GPL-3.0-or-later
// Help, the About box and the observation history.
#include "app/HistoryForm.h"
#include "app/SplashScreen.h"
#include "app/wxform/WxForm.h"

#include "services/core/WxService.h"
#include "setup/Help.h"
#include "setup/ModalSeam.h"

#include <QPushButton>

bool TWxForm::FormHelp(int command, qintptr data) {
    // Only the contents are asked for; anything else is refused once help is known to be there.
    if (Help::Available() && (command != 0 || data != 0))
        return false;
    return Help::Show(this);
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
