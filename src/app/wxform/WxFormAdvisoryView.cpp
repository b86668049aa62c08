// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the advisories: the list, the advisory shown in full and following its link.
#include "app/wxform/AdvisoryText.h"
#include "app/wxform/DateTexts.h"
#include "app/wxform/WxForm.h"

#include "controls/GradientLabel.h"
#include "controls/StripedList.h"
#include "controls/nPageControl.h"
#include "platform/Logging.h"
#include "services/core/WxService.h"

#include <QPlainTextEdit>
#include <QUrl>

namespace {

// Headlines of this length or longer are cut to this many characters and followed by "..."; see
// ShowAdvisory.
constexpr int HeadlineLength = 53;
const QString NoLink = QStringLiteral("No Advisory Link");

// A zero date shows "0", the same text the labels are reset to, so an undated advisory shows the
// same as a cleared page.
QString DateTimeOrZero(const QDateTime& value) {
    return IsZeroDateTime(value) ? QStringLiteral("0") : SystemDateTimeText(value);
}

} // namespace

void TWxForm::ClearAdvisory() {
    // Signals are blocked so that clearing the list does not raise currentRowChanged and run
    // clbAdvisoriesClick.
    clbAdvisories->blockSignals(true);
    clbAdvisories->clear();
    clbAdvisories->blockSignals(false);
    mAdvisory->clear();
    advisoryText_.clear();
    glEffective->SetCaption(QStringLiteral("0"));
    glExpires->SetCaption(QStringLiteral("0"));
    glAlertLink->SetCaption(NoLink);
}

void TWxForm::ShowAlerts() {
    ClearAdvisory();
    // Without a service, alerts is null: the page is cleared, its tab 1 is hidden and no advisory
    // is shown.
    TAlerts* alerts = service_ ? service_->Alerts() : nullptr;
    // The page must be there before an announcement switches to it.
    clPageControl1->SetTabVisible(1, alerts != nullptr);
    TabHideShow();
    if (alerts && alerts->Count() > 0) {
        clbAdvisories->blockSignals(true);
        for (int i = 0; i < alerts->Count(); ++i) {
            const TCustomAlertItem* item = alerts->Items(i);
            clbAdvisories->AddItem(item->GetEvent());
            // Each row keeps the index of its alert; clbAdvisoriesClick reads it back to fetch the
            // same item.
            clbAdvisories->item(i)->setData(Qt::UserRole, i);
            if (i == 0) {
                // The first alert is shown directly and its row selected while signals are still
                // blocked, so clbAdvisoriesClick does not show it a second time.
                ShowAdvisory(item->GetHeadline(), item->GetDescription(), item->GetWeb(), alerts->GetSent(),
                             item->GetEffective(), item->GetExpires());
                clbAdvisories->setCurrentRow(0);
            }
        }
        clbAdvisories->blockSignals(false);
    } else if (alerts) {
        // An empty alert set still fills the page: a fixed message, the set's references as the
        // link, its sent time, and null dates.
        ShowAdvisory(QString(), QStringLiteral("There are no active watches, warnings or advisories."),
                     alerts->GetReferences(), alerts->GetSent(), QDateTime(), QDateTime());
    }
    // This runs on every path, including when there is no alert set at all.
    NotifyAdvisories();
}

void TWxForm::ShowAdvisory(const QString& headline, const QString& description, const QString& link,
                           const QDateTime& sent, const QDateTime& effective, const QDateTime& expires) {
    if (!service_)
        return;
    // The "Last Updated" caption is changed only while page 1 is the current page.
    if (currentPage_ == 1)
        glCurrentTime->SetCaption(QStringLiteral("Last Updated on ") + SentText(sent));
    glEffective->SetCaption(DateTimeOrZero(effective));
    glExpires->SetCaption(DateTimeOrZero(expires));
    Headline = headline;
    // Example: a 60-character headline becomes its first 53 characters plus "...", 56 in all. A
    // headline of exactly 53 characters also gets the dots, because the test is >=.
    if (headline.isEmpty())
        glHeadline->SetCaption(QStringLiteral("INFORMATION"));
    else if (headline.size() >= HeadlineLength)
        glHeadline->SetCaption(headline.left(HeadlineLength) + QStringLiteral("..."));
    else
        glHeadline->SetCaption(headline);
    // The raw description is kept in advisoryText_, while the box shows it reflowed by
    // ReflowParagraphs.
    advisoryText_ = description;
    mAdvisory->setPlainText(ReflowParagraphs(description));
    // Everything before the first "h" is dropped, which removes any text ahead of an "http"
    // address. With no "h" at all, indexOf gives -1, which is clamped to 0, so the whole link is
    // kept.
    if (link.isEmpty())
        glAlertLink->SetCaption(NoLink);
    else
        glAlertLink->SetCaption(link.mid(std::max<qsizetype>(0, link.indexOf(QLatin1Char('h')))));
}

void TWxForm::clbAdvisoriesClick() {
    TAlerts* alerts = service_ ? service_->Alerts() : nullptr;
    // Nothing changes when the list is empty, when the service has no alerts or when no row is
    // current.
    if (clbAdvisories->count() == 0 || !alerts || alerts->Count() == 0 || !clbAdvisories->currentItem())
        return;
    const int i = clbAdvisories->currentItem()->data(Qt::UserRole).toInt();
    const TCustomAlertItem* item = alerts->Items(i);
    if (!item)
        return;
    ShowAdvisory(item->GetHeadline(), item->GetDescription(), item->GetWeb(), alerts->GetSent(),
                 item->GetEffective(), item->GetExpires());
}

// The link comes from the feed: only a web address is handed to the desktop, never a file or a program.
QString TWxForm::AdvisoryLink() const {
    const QString caption = glAlertLink->Caption();
    if (caption == NoLink)
        return QString();
    const QUrl url(caption);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
        !url.host().isEmpty())
        return caption;
    qCDebug(lcApp) << "advisory link is no web address, not opened:" << caption.left(200);
    return QString();
}

void TWxForm::glAlertLinkClick() {
    const QString link = AdvisoryLink();
    // An empty result, whether from "No Advisory Link" or from a refused address, opens nothing.
    if (!link.isEmpty())
        OpenDocument(link);
}
