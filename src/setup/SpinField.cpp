// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/SpinField.h"

#include <QLineEdit>
#include <algorithm>

TSpinField::TSpinField(QWidget* parent)
    : QAbstractSpinBox(parent) {
    // Read-only so typing cannot change the number; only stepBy does.
    lineEdit()->setReadOnly(true);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setAccelerated(false);
    setKeyboardTracking(false);
}

void TSpinField::SetLimits(int min, int max, int step) {
    min_ = min;
    // A max below min is raised to min, and a step under 1 becomes 1: SetLimits(10, 5, 0) gives
    // 10..10 in steps of 1.
    max_ = std::max(min, max);
    step_ = std::max(1, step);
    update();
}

void TSpinField::SetDigits(int digits) {
    digits_ = std::max(1, digits);
    updateGeometry();
}

QString TSpinField::Text() const {
    return lineEdit()->text();
}

void TSpinField::SetText(const QString& text) {
    lineEdit()->setText(text);
    update();
}

int TSpinField::Value() const {
    // Trimmed before parsing; toInt yields 0 for empty or non-numeric text.
    return Text().trimmed().toInt();
}

void TSpinField::stepBy(int steps) {
    // With limits 0..99 and step 1, the text "05" stepped down gives 4, shown as "04"; the text
    // "150" stepped either way clamps to 99.
    const int value = std::clamp(Value() + steps * step_, min_, max_);
    const QString text = QStringLiteral("%1").arg(value, digits_, 10, QLatin1Char('0'));
    // A step up at 99 rebuilds "99", and the equal text means no signal is sent.
    if (text == Text())
        return;
    SetText(text);
    emit TextChanged(text);
}

QAbstractSpinBox::StepEnabled TSpinField::stepEnabled() const {
    if (!isEnabled())
        return StepNone;
    // Either way a step moves the value towards its limit; a text outside the limits is brought back in.
    StepEnabled enabled = StepNone;
    if (Value() != max_)
        enabled |= StepUpEnabled;
    if (Value() != min_)
        enabled |= StepDownEnabled;
    return enabled;
}

QSize TSpinField::sizeHint() const {
    QSize hint = QAbstractSpinBox::sizeHint();
    // The width fits one more zero than Digits (two digits measure "000") plus 36 pixels; the
    // height stays the base class's.
    const int textWidth = fontMetrics().horizontalAdvance(QString(digits_ + 1, QLatin1Char('0')));
    hint.setWidth(textWidth + 36);
    return hint;
}
