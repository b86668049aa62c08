#include "controls/CheckLabel.h"

#include "controls/Colors.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

QSize CheckBoxSize(const QWidget* widget) {
    const QStyle* style = widget ? widget->style() : QApplication::style();
    return QSize(style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget),
                 style->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, widget));
}

void DrawCheckBox(QPainter& painter, const QWidget* widget, const QRect& box, Qt::CheckState state,
                  bool enabled, bool flat) {
    QStyleOptionButton option;
    option.rect = box;
    option.state = enabled ? QStyle::State_Enabled : QStyle::State_None;
    option.state |= state == Qt::Checked            ? QStyle::State_On
                    : state == Qt::PartiallyChecked ? QStyle::State_NoChange
                                                    : QStyle::State_Off;
    if (widget)
        option.palette = widget->palette();
    else
        option.palette = QApplication::palette();
    painter.save();
    if (flat)
        painter.setClipRect(box.adjusted(2, 2, -2, -2));
    const QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, widget);
    painter.restore();
    if (flat) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(SysColor::BtnShadow());
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(1, 1, -2, -2));
        painter.restore();
    }
}

TgCheckLabel::TgCheckLabel(QWidget* parent)
    : TgLabel(parent) {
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
    AdjustBoundsBy(2 * boxWidth_);
}

QRect TgCheckLabel::BoxRect() const {
    const QRect client = rect();
    return QRect(client.left() + (boxWidth_ + 2) / 2, client.top() + (client.height() - boxHeight_) / 2,
                 boxWidth_, boxHeight_);
}

void TgCheckLabel::DrawBox(QPainter& painter) {
    const Qt::CheckState state = grayed_ ? Qt::PartiallyChecked : checked_ ? Qt::Checked : Qt::Unchecked;
    DrawCheckBox(painter, this, BoxRect(), state, isEnabled(), flat_);
}

void TgCheckLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintLabel(painter, 2 * boxWidth_); // the text moves right past the box
    DrawBox(painter);
}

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

void TgCheckLabel::KeyPressed(QChar key) {
    if (key == QLatin1Char(' '))
        SetChecked(!checked_);
    TgLabel::KeyPressed(key);
}
