// SPDX-License-Identifier: GPL-3.0-or-later
// Switching between the Current, Advisory and Imagery pages, and the utility strip under the tabs.
#include "app/WaitProcessing.h"
#include "app/wxform/DateTexts.h"
#include "app/wxform/ServiceWatch.h"
#include "app/wxform/WxForm.h"

#include "controls/GradientLabel.h"
#include "controls/nControl.h"
#include "controls/nPageControl.h"
#include "imagery/core/CustomRxImage.h"
#include "platform/Clock.h"
#include "services/core/WxService.h"

namespace {

enum Page { PageCurrent, PageAdvisory, PageImagery };

// Advisories older than this (0.001 day) are fetched again when their page opens.
constexpr qint64 StaleAlertsMs = 86400;

} // namespace

// Switches to a page and runs the page's handling, also when it is shown already.
void TWxForm::ShowPage(int index) {
    if (clPageControl1->ActivePageIndex() == index)
        clPageControl1Change();
    else
        clPageControl1->SetActivePageIndex(index);
}

void TWxForm::clPageControl1Changing(int, bool&) {
    if (currentPage_ == PageImagery && service_)
        glService->SetCaption(QStringLiteral("From ") + service_->GetTitle());
}

void TWxForm::clPageControl1Change() {
    currentPage_ = clPageControl1->ActivePageIndex();
    const ServiceWatch service(*this);
    // Leaving the pictures stops their loop.
    if (currentPage_ != PageImagery && imageLoop_ && imageLoop_->Animating())
        StopAnimation();
    switch (currentPage_) {
    case PageCurrent:
        glForecastTime->show();
        glTitle->SetCaption(QStringLiteral("Current Conditions"));
        if (service.Same()) {
            glCurrentTime->SetCaption(service->GetObservationTime());
            const QString updated = ForecastUpdatedText(service->GetForecastTime());
            if (!updated.isEmpty())
                glForecastTime->SetCaption(updated);
        }
        break;
    case PageAdvisory:
        if (!service.Same() || !service->Alerts()) {
            clPageControl1->SetTabVisible(PageAdvisory, false);
            TabHideShow();
            break;
        }
        glForecastTime->hide();
        glTitle->SetCaption(QStringLiteral("Advisories"));
        WaitProcessing(1);
        if (service.Same() && service->Alerts() &&
            service->Alerts()->LastUpdate.msecsTo(platform::Now()) > StaleAlertsMs)
            UpdateAlerts();
        break;
    case PageImagery:
        glForecastTime->hide();
        glTitle->SetCaption(QStringLiteral("Imagery"));
        ShowImagery();
        break;
    default:
        break;
    }
}

// The utility strip fills the tab column from below the last tab down to the status bar.
void TWxForm::TabHideShow() {
    const int extent = clPageControl1->TabExtent();
    if (extent < 5)
        return;
    const int top = clPageControl1->y() + extent;
    nUtility->setGeometry(nUtility->x(), top, nUtility->width(), nStatus->y() - top + 2);
}
