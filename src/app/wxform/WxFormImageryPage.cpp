// SPDX-License-Identifier: GPL-3.0-or-later
// The Imagery page's layout: the zoomable picture under its colour scale, the filter and image choosers, and
// the side panel with zoom, animation, options, refresh and the warning-colour legend.
#include "app/wxform/FormParts.h"
#include "app/wxform/WxForm.h"

#include "art/Buttons.h"
#include "art/ImageryArt.h"
#include "controls/CheckLabel.h"
#include "controls/Colors.h"
#include "controls/GradientLabel.h"
#include "controls/ImageButton.h"
#include "controls/ImageLabel.h"
#include "controls/nControl.h"
#include "imagery/widgets/ImgOptionForm.h"
#include "imagery/widgets/ZImage.h"
#include "setup/SetupCombos.h"

#include <QMouseEvent>
#include <QSlider>

namespace {

// White is the text colour of every caption built on this page; Shadow is the second colour handed
// to NewLabel for the group title and the button captions, while the legend rows pass White alone.
const QColor White(255, 255, 255);
const QColor Shadow(0, 0, 40);

// Builds one row of the warning legend as a 104 by 18 label at x 14 inside the group, with the
// given top. The margin of 22 keeps the bold caption clear of the 16 by 14 swatch painted in the
// row's colour. The art key is built from the caption, so each row's swatch has its own key.
TImageLabel* NewLegendLabel(QWidget* parent, const char* name, const QString& caption, const QColor& colour,
                            int top) {
    auto* label = new TImageLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(14, top, 104, 18);
    label->setFont(ArialFont(11, true));
    label->SetFontColor(White);
    label->SetMargin(22);
    label->SetLayout(TTextLayout::tlCenter);
    label->SetCaption(caption);
    label->SetPicture(TPicture::FromArt(
        QStringLiteral("warning-swatch-") + caption, QSize(16, 14),
        [colour](QPainter& painter, QSize size) { art::PaintWarningSwatch(painter, size, colour); }));
    return label;
}

// Builds an unnamed 56 by 16 caption at y 122, just under the image buttons placed at y 88, with
// centred bold white text; left is the caption's own x inside the group.
TgLabel* NewButtonCaption(QWidget* parent, const QString& caption, int left) {
    TgLabel* label =
        NewLabel(parent, QString(), caption, QRect(left, 122, 56, 16), ArialFont(11, true), White, Shadow);
    label->SetAlignment(TAlignment::taCenter);
    return label;
}

} // namespace

// The legend strip ends at y 26 and the picture starts at y 28, so the colour scale sits right
// above the image. The combos start at x 434, just right of the picture's 6 + 420 = 426. The event
// filter loop runs last so that it reaches every widget created above it; a widget added to the
// page later gets no filter.
void TWxForm::BuildImageryPage() {
    QWidget* page = ImageryTab;
    ImageLegend = new TImage(page);
    ImageLegend->setObjectName(QStringLiteral("ImageLegend"));
    ImageLegend->setGeometry(6, 4, 420, 22);
    ImageLegend->SetPicture(
        TPicture::FromArt(QStringLiteral("radar-legend"), ImageLegend->size(),
                          [](QPainter& painter, QSize size) { art::PaintRadarLegend(painter, size); }));

    FWxImage = new TZImage(page);
    FWxImage->setObjectName(QStringLiteral("FWxImage"));
    FWxImage->setGeometry(6, 28, 420, 362);
    // The zoom range 0 to 10 and the start level 3 match ZoomBar's range and value in
    // BuildImageryGroup; change both together or the slider and the picture disagree.
    FWxImage->zMin = 0;
    FWxImage->zMax = 10;
    FWxImage->SetZoom(3);
    FWxImage->Proportional = true;
    FWxImage->DblClickEnable = true;
    FWxImage->UseMouseWheel = true;
    FWxImage->HintNoShow = 0;
    FWxImage->setToolTip(
        QStringLiteral("Mouse Wheel:       Zoom In/Zoom Out\nDrag Left Mouse:   Pan Image\nDrag "
                       "Right Mouse: Define Zomm Area"));
    // The wheel handlers get the handled flag by reference, so the form's handler decides whether
    // the wheel event is consumed.
    FWxImage->OnZoomChange = [this](TZImage*) { FWxImageZoomChange(); };
    FWxImage->OnMouseWheelDown = [this](TZImage*, bool& handled) { FWxImageMouseWheelDown(handled); };
    FWxImage->OnMouseWheelUp = [this](TZImage*, bool& handled) { FWxImageMouseWheelUp(handled); };

    dbFilters = new TSetupLookupCombo(page);
    dbFilters->setObjectName(QStringLiteral("dbFilters"));
    dbFilters->setGeometry(434, 6, 128, 24);
    dbFilters->setFont(ArialFont(12));
    dbFilters->setToolTip(QStringLiteral("Group of Images"));
    // Close-up goes through Guarded, so a std::exception raised while choosing a filter becomes a
    // message box and does not leave the event loop; the drop-down handler of dblImages is called
    // directly.
    dbFilters->OnCloseUp = [this](TDropDownCombo*) { Guarded([this] { dbFiltersCloseUp(); }); };

    dblImages = new TSetupLookupCombo(page);
    dblImages->setObjectName(QStringLiteral("dblImages"));
    dblImages->setGeometry(434, 34, 128, 24);
    dblImages->setFont(ArialFont(12));
    dblImages->setMaxVisibleItems(10);
    dblImages->SetListFields({QStringLiteral("Name"), QStringLiteral("State")});
    dblImages->setToolTip(QStringLiteral("Image"));
    dblImages->OnDropDown = [this](TDropDownCombo*) { dblImagesDropDown(); };
    dblImages->OnCloseUp = [this](TDropDownCombo*) { Guarded([this] { dblImagesCloseUp(); }); };

    BuildImageryGroup();

    // The bottom strip spans the full 568 width at y 395, under both the picture, which ends at 28
    // + 362 = 390, and the group, which ends at 64 + 326 = 390.
    ilBottomEdge = NewLabel(page, QStringLiteral("ilBottomEdge"), QString(), QRect(0, 395, 568, 16),
                            ArialFont(11), White);
    ilBottomEdge->SetTransparent(false);
    ilBottomEdge->SetColor2(SysColor::BtnShadow());

    // The options form is created once here with the window as its parent, before any Options
    // click can use it.
    imgOptionForm_ = new TImgOptionForm(this);

    // The page's wheel turns zoom the picture, wherever the pointer is on it.
    ImageryTab->installEventFilter(this);
    // findChildren searches recursively, so widgets inside ImageryGroup are covered too. FWxImage
    // is left out because it already zooms on the wheel through UseMouseWheel.
    for (QWidget* part : ImageryTab->findChildren<QWidget*>()) {
        if (part != FWxImage)
            part->installEventFilter(this);
    }
}

// The side panel is a rounded 128 by 326 box at x 434, y 64, just under the second combo, which
// ends at 34 + 24 = 58; all positions below are relative to this box.
void TWxForm::BuildImageryGroup() {
    ImageryGroup = new TnControl(ImageryTab);
    ImageryGroup->setObjectName(QStringLiteral("ImageryGroup"));
    ImageryGroup->setGeometry(434, 64, 128, 326);
    ImageryGroup->SetRoundCorners(true);
    ImageryGroup->SetRadius(14);
    ImageryGroup->SetVertical(true);

    gLabel11 = NewLabel(ImageryGroup, QStringLiteral("gLabel11"), QStringLiteral("ZOOM Level"),
                        QRect(0, 6, 128, 18), ArialFont(12, true), White, Shadow);
    gLabel11->SetAlignment(TAlignment::taCenter);
    ZoomBar = new QSlider(Qt::Horizontal, ImageryGroup);
    ZoomBar->setObjectName(QStringLiteral("ZoomBar"));
    ZoomBar->setGeometry(8, 26, 112, 28);
    // The range and start value mirror FWxImage's zMin, zMax and SetZoom(3). The value is set
    // before the connect below, so setting it does not run ZoomBarChange during construction.
    ZoomBar->setRange(0, 10);
    // A page step of 1 makes a click on the groove move the zoom by exactly one level.
    ZoomBar->setPageStep(1);
    ZoomBar->setValue(3);
    ZoomBar->setTickPosition(QSlider::TicksBelow);
    ZoomBar->setTickInterval(1);
    ZoomBar->setToolTip(QStringLiteral("Mouse Wheel: +/- Zoom\nLeft Mouse:     +/- Zoom"));
    connect(ZoomBar, &QSlider::valueChanged, this, [this] { Guarded([this] { ZoomBarChange(); }); });

    Animate = new TgCheckLabel(ImageryGroup);
    Animate->setObjectName(QStringLiteral("Animate"));
    Animate->SetAutoSize(false);
    Animate->SetTransparent(true);
    Animate->setFont(ArialFont(12, true));
    Animate->SetFontColor(White);
    Animate->SetLayout(TTextLayout::tlCenter);
    Animate->setGeometry(18, 60, 100, 22);
    Animate->SetCaption(QStringLiteral("   Animate"));
    Animate->setToolTip(QStringLiteral("Play the image's loop"));
    // The check handler runs through Guarded, like every button and combo on this page.
    Animate->OnCheck = [this](TgCheckLabel*) { Guarded([this] { AnimateCheck(); }); };

    iBtnImgOptions = NewImageButton(ImageryGroup, QStringLiteral("iBtnImgOptions"), QStringLiteral("Options"),
                                    &buttonImages_, art::ButtonImageOptions, QPoint(22, 88));
    iBtnImgRefresh = NewImageButton(ImageryGroup, QStringLiteral("iBtnImgRefresh"), QStringLiteral("Refresh"),
                                    &buttonImages_, art::ButtonRefresh, QPoint(74, 88));
    // Only a left-button release runs the handler; other buttons are ignored.
    iBtnImgOptions->OnMouseUp = [this](TImageButton*, QMouseEvent* event) {
        if (event->button() == Qt::LeftButton)
            Guarded([this] { ImgOptionsMouseUp(); });
    };
    iBtnImgRefresh->OnMouseUp = [this](TImageButton*, QMouseEvent* event) {
        if (event->button() == Qt::LeftButton)
            Guarded([this] { ImgRefreshMouseUp(); });
    };
    NewButtonCaption(ImageryGroup, QStringLiteral("Options"), 10);
    NewButtonCaption(ImageryGroup, QStringLiteral("Refresh"), 62);

    // The four legend rows are 20 pixels apart, at tops 148, 168, 188 and 208, each 18 tall, so a
    // 2-pixel gap separates them.
    imgTornado =
        NewLegendLabel(ImageryGroup, "imgTornado", QStringLiteral("Tornado"), art::TornadoColour, 148);
    imgHazardous =
        NewLegendLabel(ImageryGroup, "imgHazardous", QStringLiteral("Hazardous"), art::SevereColour, 168);
    imgFlood = NewLegendLabel(ImageryGroup, "imgFlood", QStringLiteral("Flood"), art::FloodColour, 188);
    imgMarine = NewLegendLabel(ImageryGroup, "imgMarine", QStringLiteral("Marine"), art::MarineColour, 208);

    // The 70 by 70 picture at x 29 is centred in the 128-wide group, since 29 + 70 + 29 = 128, and
    // it ends at 306, inside the group's 326.
    ImageryAd = new TImage(ImageryGroup);
    ImageryAd->setObjectName(QStringLiteral("ImageryAd"));
    ImageryAd->setGeometry(29, 236, 70, 70);
    ImageryAd->SetPicture(
        TPicture::FromArt(QStringLiteral("radar-scope"), ImageryAd->size(),
                          [](QPainter& painter, QSize size) { art::PaintRadarScope(painter, size); }));
}
