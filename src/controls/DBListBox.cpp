// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/DBListBox.h"

#include "data/DataSource.h"
#include "data/Table.h"

#include <QMouseEvent>

// The table follows the selected row however it was selected: a click, the keys, type-ahead, a drag that
// ends outside the list, or the program. A refill lists the rows anew and leaves the table where it is.
TclDBListBox::TclDBListBox(QWidget* parent)
    : TclListBox(parent) {
    // Refill blocks this list's signals and also sets refilling_. Either way, listing the rows
    // anew never moves the table.
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!refilling_)
            MoveTableTo(row);
    });
}

// The old source's connections are dropped before the new source's are made. The list is then
// refilled, or cleared when no table is linked.
void TclDBListBox::SetDataSource(TDataSource* source) {
    if (source == source_)
        return;
    source_ = source;
    Connect();
    ActiveChanged();
}

void TclDBListBox::SetDataField(const QString& field) {
    if (field == field_)
        return;
    field_ = field;
    Refill();
}

TTable* TclDBListBox::Table() const {
    return source_ ? source_->DataSet() : nullptr;
}
bool TclDBListBox::LinkActive() const {
    return Table() != nullptr;
}

// Stored connections are disconnected one by one, so a former source's signals no longer reach
// this list.
void TclDBListBox::Connect() {
    for (const QMetaObject::Connection& connection : connections_)
        disconnect(connection);
    connections_.clear();
    if (!source_)
        return;
    connections_.push_back(connect(source_, &TDataSource::DataSetChanged, this, [this] { ActiveChanged(); }));
    connections_.push_back(connect(source_, &TDataSource::RowsChanged, this, [this] { DataChanged(); }));
    connections_.push_back(connect(source_, &TDataSource::CurrentChanged, this, [this] {
        if (OnDataChange)
            OnDataChange(this);
    }));
    // When the source goes away, the list is refreshed through ActiveChanged.
    connections_.push_back(connect(source_, &QObject::destroyed, this, [this] { ActiveChanged(); }));
}

void TclDBListBox::ActiveChanged() {
    if (LinkActive())
        Refill();
    else
        clear();
}

void TclDBListBox::DataChanged() {
    // The view changed (rows, values, filter or order): list it again.
    Refill();
    if (OnDataChange)
        OnDataChange(this);
}

// The guard stops re-entry from any nested call. The previous row is kept when it is still in
// range, otherwise the last row is chosen. For example, remembered row 7 with 5 items selects row
// 4, and an empty list selects -1.
void TclDBListBox::Refill() {
    if (refilling_)
        return;
    refilling_ = true;
    const int remembered = currentRow();
    const QSignalBlocker quiet(this);
    clear();
    TTable* table = Table();
    const int field = table ? table->FieldIndex(field_) : -1;
    if (table && field >= 0) {
        for (int row = 0; row < table->RecordCount(); ++row)
            addItem(table->ValueAt(row, field).toString() + NameValueSeperator() + QString::number(row + 1));
    }
    if (count() == 0)
        setCurrentRow(-1);
    else
        setCurrentRow(remembered >= 0 && remembered < count() ? remembered : count() - 1);
    refilling_ = false;
}

// An item "Smith=3" names view position 2. When the text after the separator is not a number, the
// row index itself is used.
int TclDBListBox::RecordOf(int row) const {
    bool number = false;
    const int record = GetItemValue(row).toInt(&number);
    return number ? record - 1 : row;
}

void TclDBListBox::MoveTableTo(int row) {
    TTable* table = Table();
    if (table && ValidRow(row))
        table->MoveTo(RecordOf(row));
}

void TclDBListBox::SelectRow(int row) {
    SetItemIndex(row);
    MoveTableTo(row);
}

bool TclDBListBox::SetFilter(const QString& text, QString* error) {
    TTable* table = Table();
    return table && table->SetFilter(text, error);
}

QString TclDBListBox::Filter() const {
    return Table() ? Table()->Filter() : QString();
}

void TclDBListBox::SetFilterCaseInsensitive(bool on) {
    if (TTable* table = Table())
        table->SetFilterCaseInsensitive(on);
}

bool TclDBListBox::AddRecord(const QString& text) {
    TTable* table = Table();
    if (!table || table->FieldIndex(field_) < 0)
        return false;
    // Any failed step of append, set value or post cancels the pending record. Nothing is refilled
    // and no add handler runs.
    if (!table->Append() || !table->SetValue(field_, text) || !table->Post()) {
        table->Cancel();
        return false;
    }
    Refill();
    DoAdd(text);
    return true;
}

bool TclDBListBox::DeleteSelected() {
    TTable* table = Table();
    const int row = currentRow();
    if (!table || !ValidRow(row))
        return false;
    // The text is taken before the delete because Refill replaces every item afterwards.
    const QString text = ItemText(row);
    if (!table->MoveTo(RecordOf(row)) || !table->Delete())
        return false;
    Refill();
    DoDelete(text);
    return true;
}

void TclDBListBox::DoAdd(const QString& text) {
    if (OnAdd)
        OnAdd(this, text);
}

void TclDBListBox::DoDelete(const QString& text) {
    if (OnDelete)
        OnDelete(this, text);
}

// A left click on an item moves the table even when the row did not change, so no
// currentRowChanged signal fired. AfterClick runs after the move.
void TclDBListBox::mouseReleaseEvent(QMouseEvent* event) {
    TclListBox::mouseReleaseEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !index.isValid())
        return;
    MoveTableTo(index.row());
    if (AfterClick)
        AfterClick(this);
}
