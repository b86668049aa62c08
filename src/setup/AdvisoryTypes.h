// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/CheckList.h"

#include <QString>
#include <QStringList>
#include <vector>

// The advisory types the setup dialog lists under its Advisories node, one list per kind.
struct TAdvisoryTypeList {
    QString node;       // the tree node's text
    QString objectName; // the list's component name
    QStringList types;
};

const std::vector<TAdvisoryTypeList>& AdvisoryTypeLists();

// One kind's list as the dialog shows it: a heading row and every type ticked. Every type is announced, so
// the ticks are shown but neither change nor get stored.
class TAdvisoryTypeBox : public TclCheckListBox {
    Q_OBJECT
public:
    TAdvisoryTypeBox(const TAdvisoryTypeList& list, QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
