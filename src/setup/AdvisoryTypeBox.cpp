// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/AdvisoryTypeBox.h"

// list_ is a reference to the caller's list, so the list must outlive the box.
TAdvisoryTypeBox::TAdvisoryTypeBox(const TAdvisoryTypeList& list, QWidget* parent)
    : TclCheckListBox(parent)
    , list_(list) {
    setObjectName(list.objectName);
    AddItem(list.node + QStringLiteral(" shown and announced"));
    // Row 0 is this heading; SetHidden, Hidden and SetAllChecked all start at row 1, so it is
    // never treated as a type.
    SetHeader(0, true);
    for (const QString& type : list.types)
        AddItem(type);
    // An empty hidden list ticks every type.
    SetHidden({});
}

void TAdvisoryTypeBox::SetHidden(const QStringList& hidden) {
    // Matching is by row text, so a hidden name that is not in the list is simply ignored.
    for (int row = 1; row < count(); ++row)
        SetChecked(row, !hidden.contains(item(row)->text()));
    viewport()->update();
}

QStringList TAdvisoryTypeBox::Hidden() const {
    QStringList hidden;
    for (int row = 1; row < count(); ++row) {
        if (!Checked(row))
            hidden.append(item(row)->text());
    }
    return hidden;
}

void TAdvisoryTypeBox::SetAllChecked(bool checked) {
    for (int row = 1; row < count(); ++row)
        SetChecked(row, checked);
    viewport()->update();
}
