// SPDX-License-Identifier: GPL-3.0-or-later
// The Print button: the advisory shown goes to the print preview; the other pages cannot be printed.
#include "app/print/PrintPreview.h"
#include "app/wxform/WxForm.h"

#include "controls/GradientLabel.h"
#include "controls/StripedList.h"
#include "notices/MsgDialog.h"
#include "setup/ModalSeam.h"

#include <QPlainTextEdit>

namespace {

constexpr int AdvisoryPage = 1;
constexpr int InformationType = 64;
const QString PreviewCaption = QStringLiteral("Print Preview");
// The separator entry between the parts of the printed advisory: it prints as an empty line.
const QString Separator = QStringLiteral("\n\r");

} // namespace

// The event, its dates and the advisory's text as the memo holds it.
QStringList TWxForm::PrintLines() const {
    const int row = std::max(0, clbAdvisories->currentRow());
    QStringList lines{Separator,
                      clbAdvisories->item(row)->text(),
                      Separator,
                      QStringLiteral("Effective Date: ") + glEffective->Caption(),
                      QStringLiteral("  Expires Date: ") + glExpires->Caption(),
                      Separator};
    lines += AdvisoryText().split(QLatin1Char('\n'));
    return lines;
}

void TWxForm::iBtnPrintMouseUp() {
    const auto tell = [this](const QString& message) {
        ShowMsg(this, message, PreviewCaption, QString(), QStringLiteral("btnHidden"), InformationType);
    };
    if (currentPage_ != AdvisoryPage) {
        tell(currentPage_ == 0 ? QStringLiteral("Current Conditions and Forecast printing is not available.")
                               : QStringLiteral("Weather Imagery printing is not available."));
        return;
    }
    if (clbAdvisories->count() == 0) {
        tell(QStringLiteral("There are no Alert, Advisories or Watches to Print."));
        return;
    }
    QPointer<TPrintPreview> preview = new TPrintPreview(this);
    preview->SetLines(PrintLines());
    ExecModal(*preview);
    if (preview)
        preview->deleteLater();
}
