// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/CheckList.h"

#include "controls/CheckLabel.h"
#include "controls/Colors.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
// Per-item flags are kept in custom roles above Qt::UserRole, apart from Qt's own roles such as
// CheckStateRole.
constexpr int kHeaderRole = Qt::UserRole + 1;
constexpr int kDisabledRole = Qt::UserRole + 2;
} // namespace

TclCheckListBox::TclCheckListBox(QWidget* parent)
    : TclListBox(parent)
    , headerColor_(SysColor::HighlightText())
    , headerBackground_(SysColor::Highlight())
    , checkSize_(CheckBoxSize(this)) {
    SetTextColor1(SysColor::WindowText());
    SetTextColor2(SysColor::WindowText());
    // A row is at least 16 tall, or the box height plus 2 if that is more; a 13 box gives 15, so
    // 16.
    SetItemHeight(std::max(16, checkSize_.height() + 2));
}

// An invalid row reads as Unchecked; the state is stored as an int in CheckStateRole.
Qt::CheckState TclCheckListBox::State(int row) const {
    if (!ValidRow(row))
        return Qt::Unchecked;
    return Qt::CheckState(item(row)->data(Qt::CheckStateRole).toInt());
}

void TclCheckListBox::SetState(int row, Qt::CheckState state) {
    // Only writes when the state changes, which avoids a redundant setData on the item.
    if (ValidRow(row) && State(row) != state)
        item(row)->setData(Qt::CheckStateRole, int(state));
}

bool TclCheckListBox::Header(int row) const {
    return ValidRow(row) && item(row)->data(kHeaderRole).toBool();
}

void TclCheckListBox::SetHeader(int row, bool header) {
    if (!ValidRow(row))
        return;
    item(row)->setData(kHeaderRole, header);
    Qt::ItemFlags flags = item(row)->flags();
    // A header row loses ItemIsSelectable so it can't be selected; clearing the flag gives it
    // back.
    item(row)->setFlags(header ? flags & ~Qt::ItemIsSelectable : flags | Qt::ItemIsSelectable);
}

bool TclCheckListBox::ItemEnabled(int row) const {
    // The flag is stored inverted, so an item that never had the role set reads as enabled.
    return ValidRow(row) && !item(row)->data(kDisabledRole).toBool();
}

void TclCheckListBox::SetItemEnabled(int row, bool enabled) {
    if (ValidRow(row))
        item(row)->setData(kDisabledRole, !enabled);
}

void TclCheckListBox::SetHeaderColor(const QColor& value) {
    if (value == headerColor_)
        return;
    headerColor_ = value;
    viewport()->update();
}

void TclCheckListBox::SetHeaderBackgroundColor(const QColor& value) {
    if (value == headerBackground_)
        return;
    headerBackground_ = value;
    viewport()->update();
}

void TclCheckListBox::SetFlat(bool value) {
    if (value == flat_)
        return;
    flat_ = value;
    viewport()->update();
}

void TclCheckListBox::SetHasHeader(bool value) {
    // Only row 0 can be the list header, and with an empty list nothing happens.
    if (ValidRow(0))
        SetHeader(0, value);
}

QString TclCheckListBox::HeaderText() const {
    return ValidRow(0) ? item(0)->text() : QString();
}

void TclCheckListBox::SetHeaderText(const QString& value) {
    if (ValidRow(0))
        item(0)->setText(value);
}

// Counts headers that are directly followed by a non-header row. Example: rows H a b H H c have
// headers at 0, 3 and 4. Row 3 is followed by a header, so the result is 2. A header in the last
// row is not counted.
int TclCheckListBox::UpdateGroups() const {
    int groups = 0;
    for (int row = 0; row < count(); ++row) {
        if (Header(row) && row + 1 < count() && !Header(row + 1))
            ++groups;
    }
    return groups;
}

// A row's group is the number of headers at or before it, minus one, so rows before the first
// header get −1. In H a b H H c, a and b are group 0 and c is group 2; this numbering counts every
// header, which UpdateGroups does not. Each call scans from row 0.
int TclCheckListBox::GroupOf(int row) const {
    if (!ValidRow(row) || Header(row))
        return -1;
    int group = -1;
    for (int i = 0; i <= row; ++i) {
        if (Header(i))
            ++group;
    }
    return group;
}

QRect TclCheckListBox::CheckRect(int row) const {
    const QRect rowRect = visualItemRect(item(row));
    // In right-to-left layout the check column sits at the row's right end. right() is inclusive,
    // hence the +1, and the box is centred in that column.
    const int left =
        layoutDirection() == Qt::RightToLeft ? rowRect.right() - CheckWidth() + 1 : rowRect.left();
    return QRect(left + (CheckWidth() - checkSize_.width()) / 2,
                 rowRect.top() + (rowRect.height() - checkSize_.height()) / 2, checkSize_.width(),
                 checkSize_.height());
}

// The selection flag is ignored, and the base is always asked for unselected colours. Header rows
// take the header colours, and disabled rows or a disabled list get gray text.
QPair<QColor, QColor> TclCheckListBox::RowColors(int row, bool) const {
    if (Header(row))
        return {headerBackground_, headerColor_};
    auto colors = TclListBox::RowColors(row, false);
    if (!isEnabled() || !ItemEnabled(row))
        colors.second = SysColor::GrayText();
    return colors;
}

void TclCheckListBox::DoBeforeDrawItem() {
    if (BeforeDrawItem)
        BeforeDrawItem(this);
}

void TclCheckListBox::DrawRow(QPainter& painter, int row, const QRect& rect, QStyle::State state) {
    // The hook runs before RowColors is read, so colour changes it makes apply to this row.
    DoBeforeDrawItem();
    const auto [background, text] = RowColors(row, state & QStyle::State_Selected);
    painter.fillRect(rect, background);
    QRect area = rect;
    if (!Header(row)) {
        const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
        // Same placement as CheckRect, but worked out from the rectangle handed to this call.
        const QRect box(
            rightToLeft ? rect.right() - CheckWidth() + 1 + (CheckWidth() - checkSize_.width()) / 2
                        : rect.left() + (CheckWidth() - checkSize_.width()) / 2,
            rect.top() + (rect.height() - checkSize_.height()) / 2, checkSize_.width(), checkSize_.height());
        DrawCheckBox(painter, this, box, State(row), isEnabled() && ItemEnabled(row), flat_);
        if (rightToLeft)
            area.setRight(area.right() - CheckWidth());
        else
            area.setLeft(area.left() + CheckWidth());
    }
    // Text goes in `area`, which leaves out the check column on non-header rows.
    if (ValidRow(row))
        DrawRowText(painter, row, area, text, Header(row));
    // The focus rectangle goes round the text area only, and never on headers.
    if ((state & QStyle::State_HasFocus) && !Header(row)) {
        painter.setPen(QPen(SysColor::Highlight(), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    }
}

int TclCheckListBox::RowWidth(int row) const {
    const int width = TclListBox::RowWidth(row);
    // The check column's width is added only when HScrollBar() is true.
    return HScrollBar() ? width + CheckWidth() : width;
}

// Checked becomes Unchecked, and anything else (including PartiallyChecked) becomes Checked. When
// groups are on and a row gets checked, every other checked row in its group is cleared, like
// radio buttons. Rows in group −1 are exempt, and unchecking leaves the others alone. OnClickCheck
// fires only after the guard passes.
void TclCheckListBox::ClickCheck(int row) {
    if (!ValidRow(row) || Header(row) || !ItemEnabled(row) || !isEnabled())
        return;
    const bool checking = State(row) != Qt::Checked;
    SetState(row, checking ? Qt::Checked : Qt::Unchecked);
    const int group = GroupOf(row);
    if (checking && headerGroups_ && group >= 0) {
        for (int other = 0; other < count(); ++other) {
            if (other != row && GroupOf(other) == group && Checked(other))
                SetChecked(other, false);
        }
    }
    if (OnClickCheck)
        OnClickCheck(this, row);
}

void TclCheckListBox::mousePressEvent(QMouseEvent* event) {
    // The row under the pointer is found before the base handler runs. The base then updates
    // selection and the current row before any toggle.
    const QPoint at = event->position().toPoint();
    const QModelIndex index = indexAt(at);
    TclListBox::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && index.isValid()) {
        const QRect rowRect = visualRect(index);
        // The hit area is the whole check column across the row's full height, not just the box.
        const bool inCheck = layoutDirection() == Qt::RightToLeft ? at.x() > rowRect.right() - CheckWidth()
                                                                  : at.x() < rowRect.left() + CheckWidth();
        if (inCheck)
            ClickCheck(index.row());
    }
}

void TclCheckListBox::keyPressEvent(QKeyEvent* event) {
    // Space on a valid current row is consumed even when ClickCheck ignores it, as on a header;
    // other keys go to the base class.
    if (event->key() == Qt::Key_Space && ValidRow(currentRow())) {
        ClickCheck(currentRow());
        return;
    }
    TclListBox::keyPressEvent(event);
}
