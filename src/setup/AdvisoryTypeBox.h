// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/CheckList.h"
#include "services/core/AdvisoryTypes.h"

// One kind's list as the dialog shows it: a heading row, then every type with a tick when its advisories are
// shown and announced.
class TAdvisoryTypeBox : public TclCheckListBox {
    Q_OBJECT
public:
    TAdvisoryTypeBox(const TAdvisoryTypeList& list, QWidget* parent = nullptr);

    const TAdvisoryTypeList& List() const { return list_; }
    // Ticks every type but the hidden ones.
    void SetHidden(const QStringList& hidden);
    // The unticked types, in the list's order.
    QStringList Hidden() const;
    void SetAllChecked(bool checked);

private:
    const TAdvisoryTypeList& list_;
};
