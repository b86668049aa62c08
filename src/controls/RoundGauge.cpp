// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/RoundGauge.h"

#include "controls/Colors.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The value arc is filled degree by degree; a segment reaches this far past its degree so that the last
// one ends where the third of its three radial lines would.
constexpr double kArcReach = 0.78;

// The room between a label's box and the inner end of its tick, and the smallest label text.
constexpr double kLabelGap = 2.0;
// ScaleLabels stops shrinking the label font at this size even if boxes still overlap, so a
// crowded dial can end with overlapping 7-pixel labels.
constexpr int kSmallestLabelPixels = 7;

// Compares each pair once, so n labels take n(n-1)/2 tests; an empty or one-label list returns
// false and leaves ScaleLabels at full size.
bool AnyOverlap(const std::vector<TRoundGauge::TScaleLabel>& labels) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            if (labels[i].box.intersects(labels[j].box))
                return true;
        }
    }
    return false;
}

} // namespace

TRoundGauge::TRoundGauge(QWidget* parent)
    : TCustomGauge(parent) {
    // DrawScale places the label rectangle it hands to the base item drawing this many pixels
    // inside the inner end of each tick.
    SetItemOffset(8);
}

void TRoundGauge::SetDegreeOffset(int value) {
    // The offset rotates the whole dial: PolarPointF and DrawArcSegment subtract it, and the
    // conical gradient starts from it.
    Assign(degreeOffset_, value);
}

TSlideRect TRoundGauge::GetSlideRect() const {
    TSlideRect rect = TCustomGauge::GetSlideRect();
    // An elliptic gauge spans the widget's full width less a margin on each side. For example,
    // width 200 and margin 5 give 190, so ScaleRadius is 95 - 5 = 90.
    if (Style() & gsElipse)
        rect.width = width() - 2 * Margin();
    return rect;
}

QPoint TRoundGauge::Centre() const {
    // Both coordinates come from the width, so the dial is centred horizontally and sits at the
    // top of a widget taller than it is wide. For example, width 200 gives (100, 101).
    return QPoint(width() / 2, width() / 2 + 1);
}

int TRoundGauge::AngleOf(int value) const {
    if (!Drawable())
        return 0;
    // This maps Min..Max linearly onto 0..SlideLength degrees, truncating toward zero. For
    // example, Min 0, Max 100, SlideLength 270 and value 50 give 135.
    return int(double(SlideLength()) * (value - Min()) / (Max() - Min()));
}

QPointF TRoundGauge::PolarPointF(double radius, double angle) const {
    // Screen y grows downward, so a larger angle turns clockwise. With offset 180, angle 0 gives
    // theta = -pi, a point left of centre. With offset 90, sin(-pi/2) = -1 puts it straight above.
    const double theta = (angle - degreeOffset_) * std::numbers::pi / 180.0;
    return QPointF(std::cos(theta) * radius + Centre().x(), std::sin(theta) * radius + Centre().y());
}

QPoint TRoundGauge::PolarPoint(double radius, double angle) const {
    const QPointF point = PolarPointF(radius, angle);
    // This truncates toward zero rather than rounding.
    return QPoint(int(point.x()), int(point.y()));
}

int TRoundGauge::ScaleSpacing() const {
    // This gives the degrees between neighbouring ticks. For example, SlideLength 270, Step 10 and
    // range 100 give 27.
    return Drawable() ? int(double(SlideLength()) * Step() / (Max() - Min())) : 0;
}

int TRoundGauge::ScaleRadius() const {
    return GetSlideRect().width / 2 - Margin();
}
int TRoundGauge::ArcRadius() const {
    return GetSlideRect().width / 2 - SlideX();
}

// The tip sits at radius size on the value's angle. The two base corners sit at radius size/8,
// 2*size degrees either side. For example, size 40 gives corners at radius 5, 80 degrees off the
// tip's ray.
QPolygon TRoundGauge::Needle() const {
    const int size = AlphaSize();
    if (size < 1 || !Drawable())
        return QPolygon();
    const int angle = AngleOf(Alpha());
    const double base = std::nearbyint(size / 8.0);
    return QPolygon(
        {PolarPoint(base, angle - 2 * size), PolarPoint(size, angle), PolarPoint(base, angle + 2 * size)});
}

void TRoundGauge::DrawBackground(QPainter& canvas) {
    // An ellipse is painted only for an elliptic style with TransparentBack set and Transparent
    // unset.
    if (!(Style() & gsElipse) || !TransparentBack() || Transparent())
        return;
    canvas.save();
    canvas.setPen(BackColor());
    canvas.setBrush(BackColor());
    canvas.drawEllipse(
        QRectF(rect().adjusted(Margin(), Margin(), -Margin(), -Margin())).adjusted(0.5, 0.5, -0.5, -0.5));
    canvas.restore();
}

// This fills the ring between ArcRadius and ArcRadius - SlideWidth, over the clockwise span
// from..to in scale degrees.
void TRoundGauge::DrawArcSegment(QPainter& canvas, double from, double to, const QBrush& brush) const {
    const QPointF centre = Centre();
    const double outer = ArcRadius();
    const double inner = outer - SlideWidth();
    QPainterPath path;
    // At 360 degrees or more the ring is made of two circles, and the odd-even rule leaves the
    // inner disc unfilled.
    if (to - from >= 360.0) {
        path.addEllipse(centre, outer, outer);
        path.addEllipse(centre, inner, inner);
        path.setFillRule(Qt::OddEvenFill);
    } else {
        // Qt measures angles counter-clockwise from 3 o'clock; the scale runs clockwise.
        const double start = -(from - degreeOffset_);
        const double sweep = -(to - from);
        // The path runs along the outer arc, then returns along the inner arc with the sweep
        // reversed. arcTo joins the current point to each arc's start, forming one radial edge,
        // and closeSubpath forms the other.
        path.arcMoveTo(QRectF(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer), start);
        path.arcTo(QRectF(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer), start, sweep);
        path.arcTo(QRectF(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner), start + sweep,
                   -sweep);
        path.closeSubpath();
    }
    canvas.fillPath(path, brush);
}

void TRoundGauge::DrawSlide(QPainter& canvas, const TSlideRect& rect) {
    if (!IsRound()) {
        TCustomGauge::DrawSlide(canvas, rect);
        return;
    }
    if (SlideLength() <= 0 || SlideWidth() <= 0)
        return;
    // Even a value at Min fills 0.78 degrees, since end is last + kArcReach.
    const int last = AngleOf(Value());
    const double end = last + kArcReach;
    if (!Gradient()) {
        DrawArcSegment(canvas, 0, end, QBrush(Color()));
        return;
    }
    // One conical gradient with a stop per whole degree gives each degree its blended colour without the
    // seams that separately antialiased segments would leave between them.
    QConicalGradient fill(QPointF(Centre()), degreeOffset_);
    // The stop at last + 1 gives the 0.78-degree tail past the last whole degree the same colour
    // as last. Every degree past last repeats that end colour.
    const int reach = std::min(last + 1, 360);
    fill.setColorAt(0.0, BlendColor(Color2(), Color(), std::min(360, last), last));
    for (int degree = reach; degree >= 0; --degree)
        fill.setColorAt(1.0 - degree / 360.0, BlendColor(Color2(), Color(), std::min(degree, last), last));
    DrawArcSegment(canvas, 0, end, QBrush(fill));
}

void TRoundGauge::DrawScale(QPainter& canvas, const TSlideRect& rect) {
    if (!IsRound()) {
        TCustomGauge::DrawScale(canvas, rect);
        return;
    }
    if (TikLength() == 0)
        return;
    // This equals ScaleRadius when rect is GetSlideRect, so ticks and LabelsInFont agree.
    const int r0 = rect.width / 2 - Margin();
    const int spacing = ScaleSpacing();
    // labels_ and labelFont_ are refreshed before the loop because DoDrawItem looks each value up
    // in them.
    labels_ = ScaleLabels(&labelFont_);
    canvas.save();
    // The loop is inclusive of both ends, so 0..100 with Step 10 draws 11 ticks.
    for (int i = 0; i <= (Max() - Min()) / Step(); ++i) {
        const int angle = i * spacing;
        canvas.setPen(QPen(TikColor(), 1.0, Qt::SolidLine, Qt::FlatCap));
        canvas.drawLine(PolarPointF(r0 - TikLength(), angle), PolarPointF(r0, angle));
        if (FontBold())
            canvas.drawLine(PolarPointF(r0 - TikLength(), angle + 0.75), PolarPointF(r0, angle + 0.75));
        const QPoint labelAt = PolarPoint(r0 - TikLength() - ItemOffset(), angle);
        DoDrawItem(canvas, Min() + i * Step(), QRect(labelAt, QPoint(rect.width, rect.length)));
    }
    canvas.restore();
}

std::vector<TRoundGauge::TScaleLabel> TRoundGauge::LabelsInFont(const QFont& font) const {
    std::vector<TScaleLabel> labels;
    if (!Drawable() || TikLength() == 0)
        return labels;
    const QFontMetricsF metrics(font);
    // The label boxes end kLabelGap pixels inside the ticks' inner end.
    const double tickEnd = ScaleRadius() - TikLength() - kLabelGap;
    for (int i = 0; i <= (Max() - Min()) / Step(); ++i) {
        const int value = Min() + i * Step();
        const QString text = LabelText(value);
        // The ink of the text, not its line: digits and signs stand on the baseline and reach cap height.
        const QSizeF size(metrics.tightBoundingRect(text).width(), metrics.capHeight());
        const int angle = i * ScaleSpacing();
        // How far the box reaches along its ray from its centre.
        const double theta = (angle - degreeOffset_) * std::numbers::pi / 180.0;
        // This is the half-extent of an axis-aligned box projected onto the ray. For a 20 by 8
        // box, a horizontal ray gives 10 and a vertical ray gives 4. Placing the centre at tickEnd
        // - reach brings the box's edge to tickEnd along the ray.
        const double reach =
            std::abs(std::cos(theta)) * size.width() / 2 + std::abs(std::sin(theta)) * size.height() / 2;
        // The clamp centres a box wider than the remaining radius on the dial centre.
        const QPointF centre = PolarPointF(std::max(0.0, tickEnd - reach), angle);
        labels.push_back({value, text, QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size)});
    }
    return labels;
}

std::vector<TRoundGauge::TScaleLabel> TRoundGauge::ScaleLabels(QFont* used) const {
    QFont font = this->font();
    std::vector<TScaleLabel> labels = LabelsInFont(font);
    // This shrinks one pixel at a time while any boxes overlap. If the font's size was set in
    // points, pixelSize() is -1, so the loop never runs and the labels keep the full font.
    for (int pixels = font.pixelSize() - 1; AnyOverlap(labels) && pixels >= kSmallestLabelPixels; --pixels) {
        font.setPixelSize(pixels);
        labels = LabelsInFont(font);
    }
    if (used)
        *used = font;
    return labels;
}

void TRoundGauge::DoDrawItem(QPainter& canvas, int value, QRect rect) {
    const auto label = std::find_if(labels_.cbegin(), labels_.cend(),
                                    [value](const TScaleLabel& l) { return l.value == value; });
    // The base drawing is used when an OnDrawItem handler is set, the gauge is linear, or no label
    // has this value.
    if (OnDrawItem || !IsRound() || label == labels_.cend()) {
        TCustomGauge::DoDrawItem(canvas, value, rect);
        return;
    }
    const QFontMetricsF metrics(labelFont_);
    // Subtracting the ink's left bearing puts the ink, not the advance origin, at the box's left
    // edge. The box's bottom is the baseline because the box is one cap height tall.
    const QPointF baseline(label->box.left() - metrics.tightBoundingRect(label->text).left(),
                           label->box.bottom());
    canvas.save();
    canvas.setFont(labelFont_);
    DrawItemText(canvas, label->text,
                 QRectF(baseline.x(), baseline.y() - metrics.ascent(),
                        metrics.horizontalAdvance(label->text) + 1, metrics.height()));
    canvas.restore();
}

void TRoundGauge::DrawAlpha(QPainter& canvas, const TSlideRect& rect) {
    if (!IsRound()) {
        TCustomGauge::DrawAlpha(canvas, rect);
        return;
    }
    const QPolygon needle = Needle();
    if (needle.isEmpty())
        return;
    canvas.save();
    canvas.setPen(QPen(ColorA().darker(140), 0.75, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    canvas.setBrush(ColorA());
    canvas.drawPolygon(needle);
    canvas.restore();
}

void TRoundGauge::DrawBeta(QPainter& canvas, const TSlideRect& rect) {
    // A round dial draws no Beta marker.
    if (!IsRound())
        TCustomGauge::DrawBeta(canvas, rect);
}

void TRoundGauge::DrawMarkers(QPainter& canvas) {
    if (!IsRound()) {
        TCustomGauge::DrawMarkers(canvas);
        return;
    }
    // On a round dial only the needle is drawn.
    DrawAlpha(canvas, GetSlideRect());
}
