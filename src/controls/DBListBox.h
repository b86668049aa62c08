// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/StripedList.h"
#include "data/DataSource.h"

#include <QPointer>

// A striped list filled from one field of a table, through a data source: one row per record of the
// table's view (so a filtered table lists only the records that pass), each item "text=record number".
// Picking a row makes that record the table's current one.
class TclDBListBox : public TclListBox {
    Q_OBJECT
public:
    explicit TclDBListBox(QWidget* parent = nullptr);

    TDataSource* DataSource() const { return source_; }
    void SetDataSource(TDataSource* source);
    QString DataField() const { return field_; }
    void SetDataField(const QString& field);
    // Whether a table is linked.
    bool LinkActive() const;
    TTable* Table() const;

    // Passed on to the linked table.
    bool SetFilter(const QString& text, QString* error = nullptr);
    QString Filter() const;
    void SetFilterCaseInsensitive(bool on);

    // Inserts a record whose field holds the text and lists it; deletes the selected row's record.
    bool AddRecord(const QString& text);
    bool DeleteSelected();

    // Selects a row and makes its record current.
    void SelectRow(int row);

    std::function<void(TclDBListBox*)> AfterClick;
    std::function<void(TclDBListBox*, const QString& text)> OnAdd;
    std::function<void(TclDBListBox*, const QString& text)> OnDelete;
    std::function<void(TclDBListBox*)> OnDataChange;
    std::function<void(TclDBListBox*)> OnUpdateData;

protected:
    virtual void DoAdd(const QString& text);
    virtual void DoDelete(const QString& text);
    virtual void ActiveChanged();
    virtual void DataChanged();
    virtual void Refill();
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Connect();
    void MoveTableTo(int row);
    int RecordOf(int row) const; // the view position an item names

    QPointer<TDataSource> source_;
    QString field_;
    std::vector<QMetaObject::Connection> connections_;
    bool refilling_ = false;
};
