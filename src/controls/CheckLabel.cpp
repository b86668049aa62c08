// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/CheckLabel.h"

#include "controls/Colors.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

// Always 13 × 13; the widget argument is ignored.
QSize CheckBoxSize(const QWidget*) {
    return QSize(13, 13);
}

void DrawCheckBox(QPainter& painter, const QWidget*, const QRect& box, Qt::CheckState state, bool enabled,
                  bool flat) {
    // The painter state is saved and restored, so antialiasing and the pens and brushes set here
    // don't leak to the caller.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Moving the frame in by half a pixel puts a 1-pixel pen on pixel centres, so the lines stay
    // crisp.
    const QRectF frame = QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor border = enabled ? QColor(84, 100, 124) : QColor(160, 164, 170);
    if (flat) {
        painter.setPen(QPen(SysColor::BtnShadow(), 1.0));
        painter.setBrush(enabled ? QColor(255, 255, 255) : SysColor::BtnFace());
        painter.drawRect(frame.adjusted(1, 1, -1, -1));
    } else {
        // The gradient ends at bottom() + 1 because QRect::bottom() is the last pixel row.
        QLinearGradient fill(0, box.top(), 0, box.bottom() + 1);
        fill.setColorAt(0, enabled ? QColor(255, 255, 255) : QColor(236, 236, 236));
        fill.setColorAt(1, enabled ? QColor(218, 228, 242) : QColor(214, 214, 214));
        painter.setPen(QPen(border, 1.0));
        painter.setBrush(fill);
        painter.drawRoundedRect(frame, 2.5, 2.5);
    }
    const QColor mark = enabled ? QColor(22, 70, 150) : QColor(150, 150, 150);
    // The mark area is 3 pixels inside the box; a 13-pixel box leaves 7 × 7. The tick goes from
    // the left middle down to 38% across the bottom, then up to the top right. Its pen is max(1.6,
    // 13/7 ≈ 1.86) wide. Unchecked draws no mark.
    const QRectF inner = QRectF(box).adjusted(3, 3, -3, -3);
    if (state == Qt::Checked) {
        QPainterPath tick;
        tick.moveTo(inner.left(), inner.center().y() + inner.height() * 0.05);
        tick.lineTo(inner.left() + inner.width() * 0.38, inner.bottom() - inner.height() * 0.05);
        tick.lineTo(inner.right(), inner.top() + inner.height() * 0.05);
        painter.setPen(
            QPen(mark, std::max(1.6, box.width() / 7.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tick);
    } else if (state == Qt::PartiallyChecked) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(enabled ? QColor(120, 140, 170) : QColor(170, 170, 170));
        painter.drawRoundedRect(inner.adjusted(0.5, 0.5, -0.5, -0.5), 1, 1);
    }
    painter.restore();
}

TgCheckLabel::TgCheckLabel(QWidget* parent)
    : TgLabel(parent) {
    // The box size is cached before AdjustBounds runs, since AdjustBounds reads boxWidth_.
    const QSize box = CheckBoxSize(this);
    boxWidth_ = box.width();
    boxHeight_ = box.height();
    AdjustBounds();
}

void TgCheckLabel::SetChecked(bool value) {
    Assign(checked_, value);
}
void TgCheckLabel::SetGrayed(bool value) {
    Assign(grayed_, value);
}
void TgCheckLabel::SetFlat(bool value) {
    Assign(flat_, value);
}

void TgCheckLabel::DoCheck() {
    if (OnCheck)
        OnCheck(this);
}

void TgCheckLabel::AdjustBounds() {
    // Passes twice the box width, the same offset paintEvent gives PaintLabel for the text.
    AdjustBoundsBy(2 * boxWidth_);
}

QRect TgCheckLabel::BoxRect() const {
    const QRect client = rect();
    // The box's left edge is (boxWidth_ + 2)/2 in, which is 7 for a 13-wide box, and it is centred
    // vertically.
    return QRect(client.left() + (boxWidth_ + 2) / 2, client.top() + (client.height() - boxHeight_) / 2,
                 boxWidth_, boxHeight_);
}

void TgCheckLabel::DrawBox(QPainter& painter) {
    // Grayed takes priority over checked and shows the partial mark.
    const Qt::CheckState state = grayed_ ? Qt::PartiallyChecked : checked_ ? Qt::Checked : Qt::Unchecked;
    DrawCheckBox(painter, this, BoxRect(), state, isEnabled(), flat_);
}

void TgCheckLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The label is painted first so the box lands on top of it.
    PaintLabel(painter, 2 * boxWidth_); // the text moves right past the box
    DrawBox(painter);
}

// The press counts only when it falls strictly inside a box starting boxWidth_/2 from the left;
// for 13 that means 6 < x < 19. Only this path calls DoCheck. The base handler always gets the
// press, toggled or not.
void TgCheckLabel::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const int left = boxWidth_ / 2;
    const int top = (height() - boxHeight_) / 2;
    if (isEnabled() && event->button() == Qt::LeftButton && at.x() > left && at.x() < left + boxWidth_ &&
        at.y() > top && at.y() < top + boxHeight_) {
        SetChecked(!checked_);
        DoCheck();
    }
    TgLabel::mousePressEvent(event);
}

// Space toggles even when the widget is disabled, and does not call DoCheck, so OnCheck doesn't
// fire.
void TgCheckLabel::KeyPressed(QChar key) {
    if (key == QLatin1Char(' '))
        SetChecked(!checked_);
    TgLabel::KeyPressed(key);
}
