// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wxform/DayControl.h"

#include "app/wxform/FormParts.h"
#include "controls/Colors.h"
#include "controls/GradientLabel.h"
#include "controls/Image.h"
#include "controls/nScrollBox.h"
#include "platform/Clock.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariant>

// Colours of the night look and of the day look's period name; DayTagColor is converted from a
// packed colour value by TColorToQColor, and BalloonColor fills the hint balloon.
const QColor TDayControl::NightColor(73, 73, 73);
const QColor TDayControl::NightTextColor(0xF0, 0xF0, 0xF0);
const QColor TDayControl::DayTagColor = TColorToQColor(15780518);
const QColor TDayControl::BalloonColor = TColorToQColor(0xFEF9F5);

namespace {

// Edge of the square condition picture; LayoutChildren also uses it as the top of the high and low
// row and to place the summary below the picture.
constexpr int PictureSide = 72;

const QString Weekdays[] = {QStringLiteral("Monday"),    QStringLiteral("Tuesday"),
                            QStringLiteral("Wednesday"), QStringLiteral("Thursday"),
                            QStringLiteral("Friday"),    QStringLiteral("Saturday"),
                            QStringLiteral("Sunday")};

// Builds one child label with an empty geometry, since LayoutChildren places every child
// afterwards; each child starts in navy Arial at the given pixel size.
TgLabel* ChildLabel(QWidget* parent, const char* name, const QString& caption, int pixels, bool bold,
                    TAlignment alignment) {
    TgLabel* label =
        NewLabel(parent, QString::fromLatin1(name), caption, QRect(), ArialFont(pixels, bold), clr::Navy);
    label->SetAlignment(alignment);
    return label;
}

} // namespace

TDayControl::TDayControl(QWidget* parent)
    : TnLabel(parent) {
    setFont(ArialFont(12));
    resize(114, 156);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    SetRoundCorners(true);
    SetRadius(14);
    SetBorderWidth(1);
    SetBevelKind(TBevelKind::bkSoft);
    SetBevelEdges(TBevelEdges(beLeft | beRight | beBottom));
    SetAlignment(TAlignment::taCenter);
    SetLayout(TTextLayout::tlBottom);
    setToolTip(QStringLiteral("Detail not available."));
    // Names the balloon class that TWxForm registers with its balloon hints, so this panel's hint
    // opens a TForecastBalloon instead of the plain balloon.
    setProperty("HintWindowClass", QStringLiteral("TForecastBalloon"));
    SetHintTimeOut(30000);
    SetHintMaxWidth(192);
    SetHintColor(BalloonColor);

    FImage = new TImage(this);
    FImage->setObjectName(QStringLiteral("FImage"));
    FImage->SetStretch(true);
    FDateText = ChildLabel(this, "FDateText", QString(), 19, true, TAlignment::taRightJustify);
    FDateText->SetFontColor(clr::White);
    FDateText->SetDropShadow(true);
    FOfWeek = ChildLabel(this, "FOfWeek", QStringLiteral("Today"), 15, true, TAlignment::taCenter);
    FOfWeek->SetTransparent(false);
    FOfWeek->SetLayout(TTextLayout::tlTop);
    FOfWeek->SetRoundCorners(TRoundCorners(rcBottom));
    FOfWeek->SetRadius(14);
    FOfWeek->SetDropShadow(true);
    FInfo = ChildLabel(this, "FInfo", QString(), 12, false, TAlignment::taCenter);
    FSummary = ChildLabel(this, "FSummary", QStringLiteral("Summary"), 12, false, TAlignment::taCenter);
    FSummary->SetWordWrap(true);
    FSummary->SetLayout(TTextLayout::tlTop);
    FHigh = ChildLabel(this, "FHigh", QStringLiteral("High"), 12, true, TAlignment::taLeftJustify);
    FLow = ChildLabel(this, "FLow", QStringLiteral("Low"), 12, true, TAlignment::taRightJustify);
    // The children let the mouse through, so hovering anywhere on the panel reaches the panel
    // itself and shows its hint.
    for (QWidget* child :
         {static_cast<QWidget*>(FImage), static_cast<QWidget*>(FDateText), static_cast<QWidget*>(FOfWeek),
          static_cast<QWidget*>(FInfo), static_cast<QWidget*>(FSummary), static_cast<QWidget*>(FHigh),
          static_cast<QWidget*>(FLow)})
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    LayoutChildren();
    // dayTextColor_ has to be set before SetNight(false), which writes it into the text labels;
    // the children must exist by then too, because SetNight touches FOfWeek and FDateText. With no
    // start time set yet, the date text stays empty.
    dayTextColor_ = SysColor::WindowText();
    SetNight(false);
}

// Each resize places the children again, so their rectangles follow the panel's current width and
// height.
void TDayControl::resizeEvent(QResizeEvent* event) {
    TnLabel::resizeEvent(event);
    LayoutChildren();
}

// Places the children by fixed offsets from the panel's edges. At the default 114 by 156: picture
// at x 21, y 4; day of the month at x 58; period name on the bottom 20 rows from y 136; info just
// above from y 118; summary from y 87.
void TDayControl::LayoutChildren() {
    const int w = width();
    const int h = height();
    FImage->setGeometry((w - PictureSide) / 2, 4, PictureSide, PictureSide);
    FDateText->setGeometry(w - 56, 4, 48, 24);
    FOfWeek->setGeometry(0, h - 20, w, 20);
    FInfo->setGeometry(0, h - 20 - 18, w, 18);
    FSummary->setGeometry(7, PictureSide + 15, w - 16, 32);
    // High and low share one rectangle; their left and right alignment puts the high at the row's
    // left end and the low at its right end.
    FHigh->setGeometry(8, PictureSide, w - 24, 18);
    FLow->setGeometry(8, PictureSide, w - 24, 18);
}

// The tag colour is the period name's font colour; SetNight overwrites it on every switch between
// day and night.
QColor TDayControl::TagColor() const {
    return FOfWeek->FontColor();
}

void TDayControl::SetTagColor(const QColor& value) {
    FOfWeek->SetFontColor(value);
}

QString TDayControl::Summary() const {
    return FSummary->Caption();
}
void TDayControl::SetSummary(const QString& value) {
    FSummary->SetCaption(value);
}
QString TDayControl::High() const {
    return FHigh->Caption();
}
void TDayControl::SetHigh(const QString& value) {
    FHigh->SetCaption(value);
}
QString TDayControl::Low() const {
    return FLow->Caption();
}
void TDayControl::SetLow(const QString& value) {
    FLow->SetCaption(value);
}
QString TDayControl::Info() const {
    return FInfo->Caption();
}
void TDayControl::SetInfo(const QString& value) {
    FInfo->SetCaption(value);
}

// At night the new colour is only stored; the next SetNight(false) applies it.
void TDayControl::SetDayTextColor(const QColor& value) {
    dayTextColor_ = value;
    if (!night_)
        SetTextColor(value);
}

// Covers the panel's own caption and four labels; the period name and the date text keep their own
// colours.
void TDayControl::SetTextColor(const QColor& value) {
    textColor_ = value;
    SetFontColor(value);
    for (TgLabel* label : {FInfo, FSummary, FHigh, FLow})
        label->SetFontColor(value);
}

// Repaints at once; an empty picture makes paintEvent draw only the label.
void TDayControl::SetBackgroundPicture(const TPicture& picture) {
    background_ = picture;
    update();
}

// The edge picture covers the panel inside its rounded outline, with the outline's soft edge.
void TDayControl::paintEvent(QPaintEvent* event) {
    TnLabel::paintEvent(event);
    if (background_.IsEmpty())
        return;
    QPainter painter(this);
    const qreal ratio = PaintRatio(painter);
    // The picture goes into an offscreen layer at the painter's device pixel ratio first, so the
    // corners can be erased from it without touching the panel already painted beneath.
    QImage layer((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    {
        QPainter clip(&layer);
        background_.Draw(clip, rect());
        // What lies outside the outline (the corners) is wiped; only painted pixels take part in a
        // composition.
        QPainterPath corners;
        // Odd-even filling of the full rectangle plus the rounded one covers only the four corner
        // pieces outside the rounded outline, whose corner radius is half of Radius().
        corners.setFillRule(Qt::OddEvenFill);
        corners.addRect(QRectF(rect()));
        corners.addRoundedRect(QRectF(rect()), Radius() / 2.0, Radius() / 2.0);
        clip.setRenderHint(QPainter::Antialiasing);
        // DestinationOut with an opaque brush makes the covered pixels transparent, antialiased
        // along the curve for a soft edge.
        clip.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        clip.fillPath(corners, Qt::black);
    }
    painter.drawImage(QPoint(0, 0), layer);
}

QString TDayControl::PeriodName(const QDateTime& start, const QDateTime& now) {
    const QDate today = now.date();
    const QDate day = start.date();
    // True only when the start lies more than a millisecond before 17:00: a start at 16:00 gives
    // 3,600,000 and counts as daytime, one at 17:00 gives 0 and counts as evening.
    const bool beforeEvening = start.time().msecsTo(QTime(17, 0)) > 1;
    // A start on a day earlier than now is "Overnight" whatever its hour.
    if (day < today)
        return QStringLiteral("Overnight");
    if (day == today)
        return beforeEvening ? QStringLiteral("Today") : QStringLiteral("Tonight");
    // Evening starts after today are "Night" whatever the day, so only daytime starts get
    // "Tomorrow" or a weekday name.
    if (!beforeEvening)
        return QStringLiteral("Night");
    if (day == today.addDays(1))
        return QStringLiteral("Tomorrow");
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, matching the table's order; a daytime
    // start on a Thursday two or more days ahead picks Weekdays[3].
    return Weekdays[day.dayOfWeek() - 1];
}

// Only the listed days take "st", "nd" or "rd"; 11, 12 and 13 fall to the default, so 12 gives
// "12th" while 22 gives "22nd".
QString TDayControl::Ordinal(int day) {
    switch (day) {
    case 1:
    case 21:
    case 31:
        return QString::number(day) + QStringLiteral("st");
    case 2:
    case 22:
        return QString::number(day) + QStringLiteral("nd");
    case 3:
    case 23:
        return QString::number(day) + QStringLiteral("rd");
    default:
        return QString::number(day) + QStringLiteral("th");
    }
}

// The name is worked out against the clock at the moment of the call and is not refreshed later by
// this method.
void TDayControl::SetDateTime(const QDateTime& value) {
    dateTime_ = value;
    FOfWeek->SetCaption(PeriodName(value, platform::Now()));
    // "Tonight", "Night" and "Overnight" contain "ight"; "Today", "Tomorrow" and the weekday names
    // do not.
    SetNight(FOfWeek->Caption().contains(QLatin1String("ight")));
}

// Searches only the nearest TnScrollBox among the ancestors; returns -1 when there is none or when
// this panel is not one of its items.
int TDayControl::PanelIndex() const {
    for (QWidget* up = parentWidget(); up; up = up->parentWidget()) {
        if (auto* box = qobject_cast<TnScrollBox*>(up)) {
            for (int i = 0; i < box->ItemCount(); ++i) {
                if (box->Item(i) == this)
                    return i;
            }
            break;
        }
    }
    return -1;
}

void TDayControl::SetNight(bool value) {
    night_ = value;
    // The second gradient colour is shared by the panel, its client area and the period name's
    // background.
    const QColor second = night_ ? NightColor : SysColor::BtnFace();
    SetClientColor2(second);
    SetColor2(second);
    FOfWeek->SetColor(second);
    if (night_) {
        SetTextColor(NightTextColor);
        SetTagColor(SysColor::BtnHighlight());
        FDateText->SetShadowColor(QColor(128, 128, 128));
        // At night the day of the month shows only on the panel at index 1 named "Tonight"; every
        // other night panel shows no date.
        const bool tonight = PanelIndex() == 1 && FOfWeek->Caption() == QLatin1String("Tonight");
        FDateText->SetCaption(tonight ? Ordinal(dateTime_.date().day()) : QString());
    } else {
        SetTextColor(dayTextColor_);
        SetTagColor(DayTagColor);
        // By day the date's shadow takes the period name's second colour, and the date shows
        // whenever a valid start time was set.
        FDateText->SetShadowColor(FOfWeek->Color2());
        FDateText->SetCaption(dateTime_.isValid() ? Ordinal(dateTime_.date().day()) : QString());
    }
}
