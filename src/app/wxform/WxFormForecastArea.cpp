// SPDX-License-Identifier: GPL-3.0-or-later
// The forecast area of the Current page: the strip of day panels and the inset with the worded forecast.
#include "app/wxform/FormParts.h"
#include "app/wxform/WxForm.h"

#include "art/NamedPictures.h"
#include "controls/Colors.h"
#include "controls/GradientLabel.h"
#include "controls/Image.h"
#include "controls/nControl.h"
#include "controls/nScrollBox.h"
#include "controls/nTabControl.h"

#include <QPainter>
#include <QScrollBar>

namespace {

constexpr int ForecastTop = 236;
constexpr int ForecastHeight = 175;
constexpr int SpacerWidth = 8;
constexpr int DetailMargin = 8;

} // namespace

void TWxForm::BuildForecastArea() {
    nForecast = new TnControl(CurrentTab);
    nForecast->setObjectName(QStringLiteral("nForecast"));
    nForecast->setGeometry(0, ForecastTop, 568, ForecastHeight);

    nForecasts = new TnScrollBox(nForecast);
    nForecasts->setObjectName(QStringLiteral("nForecasts"));
    // A slim bar in a sunken groove, so the strip's scroll bar reads as one on the light gradient.
    nForecasts->horizontalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:horizontal { height: 12px; margin: 1px 2px; background: rgba(0, 0, 64, 40);"
        " border: 1px solid rgba(0, 0, 64, 90); border-radius: 5px; }"
        "QScrollBar::handle:horizontal { background: rgba(0, 0, 128, 170); border: 1px solid rgba(255, 255, "
        "255, 150); border-radius: 4px; min-width: 40px; margin: 1px; }"
        "QScrollBar::handle:horizontal:hover { background: rgba(0, 0, 160, 210); }"
        "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { width: 0; }"
        "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal { background: none; }"));

    InsetSpacer = new QWidget(nForecast);
    InsetSpacer->setObjectName(QStringLiteral("InsetSpacer"));

    nInset = new TnTabControl(nForecast);
    nInset->setObjectName(QStringLiteral("nInset"));
    nInset->SetRoundCorners(true);
    nInset->SetRadius(16);
    nInset->SetVertical(false);
    nInset->SetBorderWidth(2);
    nInset->SetBevelKind(TBevelKind::bkSoft);
    nInset->SetTabText(QStringLiteral("Hide"));
    nInset->resize(InsetClosedWidth, ForecastHeight - 8);
    nInset->OnTabClick = [this](TnTabControl*, TnLabel*) { Guarded([this] { nInsetTabClick(); }); };

    InsetImage = new TImage(nInset);
    InsetImage->setObjectName(QStringLiteral("InsetImage"));
    InsetImage->setGeometry(0, 0, 0, 0);

    glDetail = NewLabel(nInset, QStringLiteral("glDetail"), QString(),
                        QRect(DetailMargin, DetailMargin, 172, 161), ArialFont(13, true), clr::Navy);
    glDetail->SetWordWrap(true);
    glDetail->SetLayout(TTextLayout::tlTop);
    glDetail->SetDropShadow(true);

    InsetScrollBar = new QScrollBar(Qt::Vertical, nInset);
    InsetScrollBar->setObjectName(QStringLiteral("InsetScrollBar"));
    InsetScrollBar->setSingleStep(8);
    InsetScrollBar->setPageStep(12);
    InsetScrollBar->hide();
    connect(InsetScrollBar, &QScrollBar::valueChanged, this, [this] { InsetScrollBarChange(); });

    // Holds the sheen that every day panel lays over itself.
    iDayEdge = new TImage(nForecast);
    iDayEdge->setObjectName(QStringLiteral("iDayEdge"));
    iDayEdge->hide();
    const QString edge = QStringLiteral("DAYEDGE.PNG");
    iDayEdge->SetPicture(
        TPicture::FromArt(edge, art::NamedPictureSize(edge), [edge](QPainter& painter, QSize size) {
            painter.drawImage(QRect(QPoint(0, 0), size), art::NamedPicture(edge, PaintRatio(painter)));
        }));
    LayoutForecastArea();
}

// The inset keeps its width at the right; the spacer sits left of it and the strip takes the rest.
void TWxForm::LayoutForecastArea() {
    const int w = nForecast->width();
    const int h = nForecast->height();
    const int insetWidth = nInset->isHidden() ? 0 : nInset->width();
    nInset->setGeometry(w - insetWidth - 4, 4, insetWidth, h - 8);
    // The inset's pull tab stands out left of it: the spacer is wide enough that the tab never covers a day.
    const TnLabel* tab = nInset->Tab();
    const int tabReach = tab ? nInset->x() - nInset->TabPosition().x() + 2 : 0;
    const int spacerWidth = std::max(SpacerWidth, tabReach);
    const int spacer = nInset->isHidden() ? w : nInset->x() - spacerWidth;
    InsetSpacer->setGeometry(spacer, 0, spacerWidth, h);
    nForecasts->setGeometry(6, 0, spacer - 6, h);
}
