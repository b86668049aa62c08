// SPDX-License-Identifier: GPL-3.0-or-later
// The header's service link and the About key.
#include "app/wxform/WxForm.h"

#include "controls/GradientLabel.h"
#include "controls/Image.h"
#include "imagery/core/CustomRxImage.h"
#include "services/core/WxService.h"

#include <QKeyEvent>

// The page of the service that belongs to what is shown: the conditions page, the advisory's own link or the
// image's page.
void TWxForm::ServiceOpenURL() {
    QString target;
    if (currentPage_ == 0 && service_)
        target = service_->GetCurrentPageURL();
    else if (currentPage_ == 1)
        target = AdvisoryLink();
    else if (currentPage_ == 2 && imageLoop_)
        target = imageLoop_->GetLinkURL();
    if (!target.isEmpty())
        OpenDocument(target);
}

void TWxForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        Guarded([this] { mAboutClick(); });
        return;
    }
    QWidget::keyPressEvent(event);
}
