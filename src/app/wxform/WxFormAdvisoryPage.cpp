// SPDX-License-Identifier: GPL-3.0-or-later
// The Advisory page: the list of advisories for the area and the one shown in full.
#include "app/wxform/FormParts.h"
#include "app/wxform/WxForm.h"

#include "art/Symbols.h"
#include "controls/Colors.h"
#include "controls/GradientLabel.h"
#include "controls/Image.h"
#include "controls/StripedList.h"
#include "controls/nControl.h"
#include "controls/nPageControl.h"

#include <QPainter>
#include <QPlainTextEdit>

namespace {

const QColor White(255, 255, 255);
const QColor Shadow(0, 0, 40);
const QColor LinkColor(180, 210, 255);

} // namespace

void TWxForm::BuildAdvisoryPage() {
    QWidget* page = AdvisoryTab;
    // The left column's backdrop, 212 wide and 395 tall. The title, the list and the picture panel
    // sit inside it at x 6 with a width of 200, and alBottomEdge starts at y 395, just below it.
    glAdvisories1 = NewLabel(page, QStringLiteral("glAdvisories1"), QString(), QRect(0, 0, 212, 395),
                             ArialFont(11), White);
    glAdvisories1->SetTransparent(false);
    glAdvisories1->SetVertical(false);
    glAdvisories1->SetColor2(SysColor::BtnShadow());

    // The rounded-top title bar ends at y 30 (6 + 24), exactly where the list begins, so the two
    // read as one box.
    gLabel7 = NewLabel(page, QStringLiteral("gLabel7"), QStringLiteral("For Your AREA"), QRect(6, 6, 200, 24),
                       ArialFont(14, true), clr::Navy, White);
    gLabel7->SetTransparent(false);
    gLabel7->SetAlignment(TAlignment::taCenter);
    gLabel7->SetRoundCorners(TRoundCorners(rcTop));
    gLabel7->SetRadius(12);
    gLabel7->SetColor2(SysColor::BtnHighlight());

    clbAdvisories = new TclListBox(page);
    clbAdvisories->setObjectName(QStringLiteral("clbAdvisories"));
    clbAdvisories->setGeometry(6, 30, 200, 178);
    clbAdvisories->SetItemHeight(16);
    clbAdvisories->setFont(ArialFont(12, true));
    // currentRowChanged also fires when the row is set from code. ClearAdvisory and ShowAlerts
    // block the list's signals while they clear or fill it, so only a row chosen by the user
    // reaches clbAdvisoriesClick.
    connect(clbAdvisories, &QListWidget::currentRowChanged, this,
            [this] { Guarded([this] { clbAdvisoriesClick(); }); });

    glAdvisories2 = NewLabel(page, QStringLiteral("glAdvisories2"), QString(), QRect(6, 214, 200, 174),
                             ArialFont(11), White);
    glAdvisories2->SetTransparent(false);
    glAdvisories2->SetRoundCorners(TRoundCorners(rcLeft | rcRight | rcTop | rcBottom));
    glAdvisories2->SetRadius(16);
    glAdvisories2->SetColor(SysColor::BtnHighlight());
    // The picture is a child of glAdvisories2, so its position is relative to that panel. A
    // 128-pixel square in a 200 by 174 panel is centred at (200 - 128) / 2 = 36 and (174 - 128) /
    // 2 = 23.
    Image1 = new TImage(glAdvisories2);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(36, 23, 128, 128);
    Image1->SetStretch(true);
    // The warning sign alone: the tray's animation frames carry a ripple behind it that means nothing here.
    Image1->SetPicture(TPicture::FromArt(
        QStringLiteral("advisory-sign"), QSize(128, 128), [](QPainter& painter, QSize size) {
            painter.setRenderHint(QPainter::Antialiasing);
            // The art is drawn in art::symbols::Units on each axis. Scaling by size over Units
            // maps it onto whatever size is asked for, here 128 by 128.
            painter.scale(qreal(size.width()) / art::symbols::Units,
                          qreal(size.height()) / art::symbols::Units);
            art::symbols::WarningTriangle(painter, QRectF(4, 5, 24, 22), QColor(0xFF, 0xE0, 0x6B),
                                          QColor(0xE8, 0x80, 0x00));
        }));

    const QFont caption = ArialFont(12, true);
    // The captions end at x 294 and their values start at 296, so each right-aligned caption sits
    // against its value.
    glStartTime = NewLabel(page, QStringLiteral("glStartTime"), QStringLiteral("Effective: "),
                           QRect(220, 8, 74, 20), caption, White, Shadow);
    glStartTime->SetAlignment(TAlignment::taRightJustify);
    // The starting "0" is the same text that ClearAdvisory and DateTimeOrZero write when there is
    // no date.
    glEffective = NewValueLabel(page, QStringLiteral("glEffective"), QStringLiteral("0"),
                                QRect(296, 8, 266, 20), ArialFont(12));
    gLabel12 = NewLabel(page, QStringLiteral("gLabel12"), QStringLiteral("Expires: "), QRect(220, 32, 74, 20),
                        caption, White, Shadow);
    gLabel12->SetAlignment(TAlignment::taRightJustify);
    glExpires = NewValueLabel(page, QStringLiteral("glExpires"), QStringLiteral("0"), QRect(296, 32, 266, 20),
                              ArialFont(12));

    // The label is 34 tall with word wrap, so a long address breaks onto a second line instead of
    // being cut off.
    glAlertLink = NewLabel(page, QStringLiteral("glAlertLink"), QStringLiteral("No Advisory Link"),
                           QRect(220, 56, 342, 34), ArialFont(12), LinkColor, Shadow);
    glAlertLink->SetWordWrap(true);
    // An address is shown as it is: its "&" (between query pairs) marks no shortcut, and a line breaks only
    // between its parts.
    glAlertLink->SetShowAccelChar(false);
    glAlertLink->SetBreakAfter(QStringLiteral("/?&#"));
    glAlertLink->setCursor(Qt::PointingHandCursor);
    glAlertLink->OnClick = [this](TgLabel*) { Guarded([this] { glAlertLinkClick(); }); };
    // It looks like a link, underlined; the pointer lights it up instead of making it bold, which would
    // widen it and wrap it anew under the pointer.
    QFont underlined = glAlertLink->font();
    underlined.setUnderline(true);
    glAlertLink->setFont(underlined);
    glAlertLink->OnMouseEnter = [](TgLabel* link) { link->SetFontColor(White); };
    glAlertLink->OnMouseLeave = [](TgLabel* link) { link->SetFontColor(LinkColor); };

    // The headline bar sits between the link, which ends at y 90, and the text box, which starts
    // at y 136. ShowAdvisory shortens long headlines before they reach it.
    glHeadline = NewLabel(page, QStringLiteral("glHeadline"), QStringLiteral("INFORMATION"),
                          QRect(220, 92, 342, 38), ArialFont(12, true), clr::Navy, White);
    glHeadline->SetTransparent(false);
    glHeadline->SetAlignment(TAlignment::taCenter);
    glHeadline->SetRoundCorners(TRoundCorners(rcLeft | rcRight));
    glHeadline->SetRadius(20);
    glHeadline->SetWordWrap(true);
    glHeadline->SetMargin(10);
    glHeadline->SetColor2(SysColor::BtnHighlight());

    // The box is read-only: its text is written only by ShowAdvisory and ClearAdvisory, and this
    // starting message stays until one of them runs.
    mAdvisory = new QPlainTextEdit(page);
    mAdvisory->setObjectName(QStringLiteral("mAdvisory"));
    mAdvisory->setGeometry(220, 136, 342, 252);
    mAdvisory->setReadOnly(true);
    // With the bar always on, the text area keeps the same width whether or not an advisory
    // overflows, so lines do not reflow when a long one arrives.
    mAdvisory->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mAdvisory->setFont(ArialFont(12));
    mAdvisory->setPlainText(QStringLiteral("No Current Advisory. . ."));

    // A 16-pixel strip across the page's full 568 width, below the column. SpreadWindowColor gives
    // it the window colour, as it does glAdvisories1.
    alBottomEdge = NewLabel(page, QStringLiteral("alBottomEdge"), QString(), QRect(0, 395, 568, 16),
                            ArialFont(11), White);
    alBottomEdge->SetTransparent(false);
    alBottomEdge->SetColor2(SysColor::BtnShadow());

    // A press on the page, the list or the text ends an announcement where it is.
    for (QObject* watched :
         {static_cast<QObject*>(clPageControl1), static_cast<QObject*>(AdvisoryTab),
          static_cast<QObject*>(mAdvisory->viewport()), static_cast<QObject*>(clbAdvisories->viewport())})
        watched->installEventFilter(this);
}
