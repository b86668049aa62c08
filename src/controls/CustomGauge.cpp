// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/CustomGauge.h"

#include "controls/Colors.h"
#include "controls/GaugeArt.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

// The canvas font is 11-pixel Arial, so label sizes do not follow screen DPI. The default size is
// 100 by 200.
TCustomGauge::TCustomGauge(QWidget* parent)
    : TOverlayImage(parent) {
    QFont canvasFont(QStringLiteral("Arial"));
    canvasFont.setPixelSize(11);
    setFont(canvasFont);
    resize(100, 200);
}

// These setters go through Assign, which repaints only when the stored value actually changes.
void TCustomGauge::SetAlignment(TAlignment value) {
    Assign(alignment_, value);
}
void TCustomGauge::SetGradient(bool value) {
    Assign(gradient_, value);
}
void TCustomGauge::SetItemOffset(int value) {
    Assign(itemOffset_, value);
}
void TCustomGauge::SetPrefix(const QString& value) {
    Assign(prefix_, value);
}
void TCustomGauge::SetPostfix(const QString& value) {
    Assign(postfix_, value);
}
void TCustomGauge::SetSlideX(int value) {
    Assign(slideX_, value);
}
void TCustomGauge::SetSlideY(int value) {
    Assign(slideY_, value);
}
void TCustomGauge::SetSlideWidth(int value) {
    Assign(slideWidth_, value);
}
void TCustomGauge::SetSlideLength(int value) {
    Assign(slideLength_, value);
}
void TCustomGauge::SetTikLength(int value) {
    Assign(tikLength_, value);
}
void TCustomGauge::SetTiks(int value) {
    Assign(tiks_, value);
}
void TCustomGauge::SetMin(int value) {
    Assign(min_, value);
}
void TCustomGauge::SetMax(int value) {
    Assign(max_, value);
}
void TCustomGauge::SetStep(int value) {
    Assign(step_, value);
}
void TCustomGauge::SetAlpha(int value) {
    Assign(alpha_, value);
}
void TCustomGauge::SetBeta(int value) {
    Assign(beta_, value);
}
void TCustomGauge::SetBackColor(const QColor& value) {
    Assign(backColor_, value);
}
void TCustomGauge::SetColor(const QColor& value) {
    Assign(color_, value);
}
void TCustomGauge::SetColor2(const QColor& value) {
    Assign(color2_, value);
}
void TCustomGauge::SetColorA(const QColor& value) {
    Assign(colorA_, value);
}
void TCustomGauge::SetColorB(const QColor& value) {
    Assign(colorB_, value);
}
void TCustomGauge::SetTikColor(const QColor& value) {
    Assign(tikColor_, value);
}
void TCustomGauge::SetMargin(int value) {
    Assign(margin_, value);
}
void TCustomGauge::SetFontColor(const QColor& value) {
    Assign(fontColor_, value);
}

// Unlike the setters above, the marker sizes repaint on every call, even when the size is
// unchanged.
void TCustomGauge::SetAlphaSize(int value) {
    alphaSize_ = value;
    update();
}

void TCustomGauge::SetBetaSize(int value) {
    betaSize_ = value;
    update();
}

// The clamp accepts Min and Max in either order. The clamped value is written back into the
// mutable field, so later reads and marker maths see it.
int TCustomGauge::Value() const {
    value_ = std::clamp(value_, std::min(min_, max_), std::max(min_, max_));
    return value_;
}

void TCustomGauge::SetValue(int value) {
    // The test compares the raw request, so an out-of-range value that clamps to the current one
    // still repaints. A range collapsed onto the stored value ignores every request.
    if (value == value_ || (value_ == min_ && value_ == max_))
        return;
    value_ = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    update();
}

// The newly set bits decide which shape wins. Going from vertical to vertical plus horizontal
// leaves only horizontal, because horizontal is the added bit. When no linear shape was added, a
// set ellipse bit clears both linear shapes.
void TCustomGauge::SetStyle(TGaugeStyles value) {
    if (value == style_)
        return;
    const TGaugeStyles old = style_;
    const TGaugeStyles added = value & ~old;
    style_ = value;
    if (added & gsVertical)
        style_ &= ~(TGaugeStyles(gsHorizontal) | gsElipse);
    else if (added & gsHorizontal)
        style_ &= ~(TGaugeStyles(gsVertical) | gsElipse);
    else if (style_ & gsElipse)
        style_ &= ~(TGaugeStyles(gsVertical) | gsHorizontal);

    // Only a change of the default-back bit acts here. Setting it makes the gauge transparent,
    // loads the class's back resource and turns on auto size. With the base class's empty resource
    // name the load fails, and the background stays as it was. Clearing the bit drops the
    // background and the transparency.
    if ((style_ & gsDefaultBack) && !(old & gsDefaultBack)) {
        SetTransparent(true);
        TPicture back;
        if (LoadResourcePicture(GetBackResource(), &back))
            SetBackground(back);
        SetAutoSize(true);
    } else if (!(style_ & gsDefaultBack) && (old & gsDefaultBack)) {
        SetBackground(TPicture());
        SetTransparent(false);
    }
    // This mirrors the back picture for the foreground. Clearing the bit removes the picture
    // entirely.
    if ((style_ & gsDefaultPicture) && !(old & gsDefaultPicture)) {
        TPicture fore;
        if (LoadResourcePicture(GetForeResource(), &fore))
            SetPicture(fore);
        SetAutoSize(true);
    } else if (!(style_ & gsDefaultPicture) && (old & gsDefaultPicture)) {
        ClearPicture();
    }
    update();
}

// The base layer is painted first in every phase. Phase 0 adds the background; phase 1 adds the
// slide, scale and markers only when the range and step allow drawing.
void TCustomGauge::PaintLayer(QPainter& canvas, int phase) {
    TOverlayImage::PaintLayer(canvas, phase);
    canvas.setFont(font());
    if (phase == 0) {
        DrawBackground(canvas);
    } else if (phase == 1 && Drawable()) {
        DrawGauge(canvas);
        DrawMarkers(canvas);
    }
}

void TCustomGauge::DoAlphaChange() {
    if (OnAlphaChange)
        OnAlphaChange(this);
}

void TCustomGauge::DoBetaChange() {
    if (OnBetaChange)
        OnBetaChange(this);
}

QString TCustomGauge::ItemText(int value) const {
    return prefix_ + QString::number(value) + postfix_;
}

// A set OnDrawItem handler replaces the default label drawing completely. By default the label is
// centred horizontally on the rect's left edge and vertically on its top.
void TCustomGauge::DoDrawItem(QPainter& canvas, int value, QRect rect) {
    if (OnDrawItem) {
        OnDrawItem(*this, canvas, value, rect);
        return;
    }
    const QString text = LabelText(value);
    const QFontMetrics metrics(font());
    const int textWidth = metrics.horizontalAdvance(text);
    int left = rect.left() - textWidth / 2;
    if (style_ & gsVertical) {
        // Centred on its point a wide label would reach back over its tick: it starts past the tick's end
        // and, where it can, ends inside the gauge.
        const int tickEnd = rect.left() - itemOffset_;
        // Because max is applied last, clearing the tick beats fitting inside the widget. With the
        // tick ending at 83, offset 4 and a 20-pixel label: rect.left is 87, the centred left is
        // 77, and the tick bound 85 wins.
        left = std::max(std::min(left, width() - textWidth - 2), tickEnd + 2);
    }
    const QPoint topLeft(left, rect.top() - metrics.height() / 2);
    // One extra pixel of width keeps the last glyph from touching the box edge under TextDontClip.
    DrawItemText(canvas, text, QRectF(topLeft, QSizeF(textWidth + 1, metrics.height())));
}

// Every hyphen is replaced, including any in the prefix or postfix, not only the sign of the
// number.
QString TCustomGauge::LabelText(int value) const {
    QString text = ItemText(value);
    return text.replace(QLatin1Char('-'), QChar(0x2212));
}

void TCustomGauge::DrawItemText(QPainter& canvas, const QString& text, const QRectF& box) const {
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip;
    // A soft contrasting halo keeps a label legible where it crosses a plate, a tick or another label.
    const bool light = fontColor_.lightness() >= 128;
    // The halo is the same text drawn first at a 1-pixel down-right offset with alpha 150. It is
    // dark behind a light font and light behind a dark one.
    canvas.setPen(light ? QColor(0, 0, 0, 150) : QColor(255, 255, 255, 150));
    canvas.drawText(box.translated(1, 1), flags, text);
    canvas.setPen(fontColor_);
    canvas.drawText(box, flags, text);
}

// The slide scales only with a stretched, non-empty foreground picture. x and width are rounded
// while y and length are truncated. A 116-pixel-wide picture in a 232-pixel widget doubles slideX
// 46 to 92.
TSlideRect TCustomGauge::GetSlideRect() const {
    const TPicture& fore = Picture();
    if (fore.IsEmpty() || !Stretch() || fore.Width() <= 0 || fore.Height() <= 0)
        return {slideX_, slideY_, slideWidth_, slideLength_};
    const double fx = double(width()) / fore.Width();
    const double fy = double(height()) / fore.Height();
    return {int(std::nearbyint(fx * slideX_)), int(fy * slideY_), int(std::nearbyint(fx * slideWidth_)),
            int(fy * slideLength_)};
}

TSlideRect TCustomGauge::ValueRect() const {
    TSlideRect rect = GetSlideRect();
    if (!Drawable())
        return rect;
    // Drawable guarantees max_ > min_, so this division is safe. With the defaults (length 160,
    // value 50, range 0..100) the offset is 80: the filled part starts at y 100 and is 80 long.
    const int offset = int(double(rect.length) * (max_ - Value()) / (max_ - min_));
    rect.y += offset;
    rect.length -= offset;
    return rect;
}

void TCustomGauge::DrawGauge(QPainter& canvas) {
    const TSlideRect rect = GetSlideRect();
    const TSlideRect valueRect = ValueRect();
    DrawSlide(canvas, valueRect);
    DrawScale(canvas, rect);
    DrawExtra(canvas, valueRect);
}

void TCustomGauge::DrawSlide(QPainter& canvas, const TSlideRect& rect) {
    if (rect.length <= 0)
        return;
    // The height is length + 1 so the slide's bottom row is filled too. The gradient runs from
    // Color at the top to Color2 at the bottom.
    const QRect area(rect.x, rect.y, rect.width, rect.length + 1);
    if (!gradient_) {
        canvas.fillRect(area, color_);
        return;
    }
    QLinearGradient fill(0, area.top(), 0, area.bottom() + 1);
    fill.setColorAt(0, color_);
    fill.setColorAt(1, color2_);
    canvas.fillRect(area, fill);
}

void TCustomGauge::DrawScale(QPainter& canvas, const TSlideRect& rect) {
    // Only vertical gauges get a scale, and a zero tick length turns it off entirely.
    if (!(style_ & gsVertical) || tikLength_ == 0)
        return;
    // This is the pixel distance between labelled ticks. The defaults give 160 * 10 / 100 = 16,
    // and with 3 minor ticks each minor tick falls 16 / 4 = 4 pixels apart.
    const double major = double(rect.length) * step_ / (max_ - min_);
    const int spacing = int(major);
    if (spacing <= 0)
        return; // labels closer than a pixel cannot be drawn
    const int minor = int(major / (tiks_ + 1));
    const int tickStart = rect.x + rect.width;
    const int end = tickStart + tikLength_;
    // A bold font draws its major ticks two pixels high to match the heavier labels.
    const int lineHeight = FontBold() ? 2 : 1;
    int value = max_;
    // Labels run from Max downward, one step per spacing, and each label is placed ItemOffset past
    // the tick's end.
    for (int y = rect.y; y <= slideY_ + rect.length; y += spacing, value -= step_) {
        canvas.fillRect(QRect(tickStart, y, end - tickStart, lineHeight), tikColor_);
        DoDrawItem(canvas, value, QRect(QPoint(end + itemOffset_, y), QPoint(width(), height())));
        for (int i = 1; i <= tiks_ && minor > 0; ++i) {
            const int yi = y + i * minor;
            if (yi > slideY_ + rect.length)
                break;
            // Minor ticks use ColorB, are 8 pixels shorter than major ticks, and stop once they
            // pass the slide's end.
            canvas.fillRect(QRect(tickStart, yi, end - 8 - tickStart, 1), colorB_);
        }
    }
}

QPolygon TCustomGauge::LinearMarker(int value, int size) const {
    if (size == 0 || !Drawable())
        return QPolygon();
    const TSlideRect rect = GetSlideRect();
    // This uses the same position formula as ValueRect. The value is not clamped, so a marker
    // outside Min..Max lies beyond the slide.
    const int c = int(double(rect.length) * (max_ - value) / (max_ - min_));
    const bool right = alignment_ == TAlignment::taRightJustify;
    // Right alignment places the marker against the slide's right edge, otherwise left of the
    // slide. Anchoring size above the value line centres a 2*size-high marker on it.
    const QPoint anchor =
        right ? QPoint(rect.x + rect.width, rect.y + c - size) : QPoint(rect.x - size, rect.y + c - size);
    if (style_ & gsArrow) {
        if (right)
            return QPolygon(
                {anchor + QPoint(size, 0), anchor + QPoint(0, size), anchor + QPoint(size, 2 * size)});
        return QPolygon({anchor, anchor + QPoint(size, size), anchor + QPoint(0, 2 * size)});
    }
    // A bar spans size/2 to 1.5*size below the anchor. With size 6 that is 3 pixels above the
    // value line to 3 below, and the bar is 4*size wide.
    const int top = anchor.y() + size / 2;
    const int bottom = anchor.y() + int(std::nearbyint(1.5 * size));
    if (right)
        return QPolygon(QRect(QPoint(anchor.x() - 3 * size, top), QPoint(anchor.x() + size, bottom)));
    return QPolygon(QRect(QPoint(anchor.x() - size, top), QPoint(anchor.x() + 3 * size, bottom)));
}

void TCustomGauge::DrawLinearMarker(QPainter& canvas, int value, int size, const QColor& color) {
    const QPolygon marker = LinearMarker(value, size);
    if (marker.isEmpty())
        return;
    // The save and restore keep the pen, brush and render hints local to this marker.
    canvas.save();
    if (style_ & gsArrow) {
        canvas.setPen(QPen(color.darker(130), 0.8));
        canvas.setBrush(color);
        canvas.drawPolygon(marker);
    } else {
        // Bars are drawn without antialiasing. The rect is shrunk by one pixel so its outline
        // stays within the polygon's bounds.
        canvas.setRenderHint(QPainter::Antialiasing, false);
        canvas.setPen(SysColor::BtnShadow());
        canvas.setBrush(color);
        canvas.drawRect(marker.boundingRect().adjusted(0, 0, -1, -1));
    }
    canvas.restore();
}

void TCustomGauge::DrawAlpha(QPainter& canvas, const TSlideRect&) {
    DrawLinearMarker(canvas, alpha_, alphaSize_, colorA_);
}
void TCustomGauge::DrawBeta(QPainter& canvas, const TSlideRect&) {
    DrawLinearMarker(canvas, beta_, betaSize_, colorB_);
}

// Beta is drawn before Alpha, so Alpha lies on top where the two overlap.
void TCustomGauge::DrawMarkers(QPainter& canvas) {
    const TSlideRect rect = GetSlideRect();
    DrawBeta(canvas, rect);
    DrawAlpha(canvas, rect);
}
