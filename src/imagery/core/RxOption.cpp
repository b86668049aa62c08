// SPDX-License-Identifier: GPL-3.0-or-later
#include "imagery/core/RxOption.h"

TRxOption::TRxOption(QObject* Owner)
    : QObject(Owner) {}

void TRxOption::SetChecked(bool Value) {
    // An unchanged state makes no announcement.
    if (Value == FChecked)
        return;
    FChecked = Value;
    Changed();
}

void TRxOption::SetValue(const QString& Value) {
    if (Value == FValue)
        return;
    FValue = Value;
    ValueChanged();
}

// Changed is virtual, so an override can replace the OnChange call.
void TRxOption::Changed() {
    if (OnChange)
        OnChange(this);
}

void TRxOption::ValueChanged() {
    if (OnValueChange)
        OnValueChange(this);
}
