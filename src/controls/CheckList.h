// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/StripedList.h"

// A striped check list with header rows. With `HeaderGroups`, the rows between two headers form a group in
// which checking one row by clicking unchecks the others (radio behaviour).
class TclCheckListBox : public TclListBox {
    Q_OBJECT
public:
    explicit TclCheckListBox(QWidget* parent = nullptr);

    Qt::CheckState State(int row) const;
    void SetState(int row, Qt::CheckState state);
    bool Checked(int row) const { return State(row) == Qt::Checked; }
    void SetChecked(int row, bool checked) { SetState(row, checked ? Qt::Checked : Qt::Unchecked); }
    bool Header(int row) const;
    void SetHeader(int row, bool header);
    bool ItemEnabled(int row) const;
    void SetItemEnabled(int row, bool enabled);

    QColor HeaderColor() const { return headerColor_; }
    void SetHeaderColor(const QColor& value);
    QColor HeaderBackgroundColor() const { return headerBackground_; }
    void SetHeaderBackgroundColor(const QColor& value);
    bool Flat() const { return flat_; }
    void SetFlat(bool value);
    bool HasHeader() const { return ValidRow(0) && Header(0); }
    void SetHasHeader(bool value);
    QString HeaderText() const;
    void SetHeaderText(const QString& value);
    bool HeaderGroups() const { return headerGroups_; }
    void SetHeaderGroups(bool value) { headerGroups_ = value; }

    // Counts the groups (runs of rows after a header); the group of a row, -1 before the first header and
    // for header rows.
    virtual int UpdateGroups() const;
    virtual int GroupOf(int row) const;
    int CheckWidth() const { return checkSize_.width() + 4; }
    QRect CheckRect(int row) const; // the box of a row, viewport coordinates

    QPair<QColor, QColor> RowColors(int row, bool selected) const override;
    void DrawRow(QPainter& painter, int row, const QRect& rect, QStyle::State state) override;
    int RowWidth(int row) const override;

    // Toggles a row as a click on its box does (radio behaviour included).
    void ClickCheck(int row);

    std::function<void(TclCheckListBox*)> BeforeDrawItem;
    std::function<void(TclCheckListBox*, int row)> OnClickCheck;

protected:
    virtual void DoBeforeDrawItem();
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor headerColor_;
    QColor headerBackground_;
    bool flat_ = false;
    bool headerGroups_ = false;
    QSize checkSize_;
};
