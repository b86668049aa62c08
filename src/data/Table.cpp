// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Table.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Negative, zero or positive; a missing value sorts first, numbers by value, texts by character code.
int CompareCells(const QVariant& a, const QVariant& b) {
    // When either cell is null, the result is b.isNull() minus a.isNull(): a null against a value
    // gives -1, and two nulls give 0.
    if (a.isNull() || b.isNull())
        return int(b.isNull()) - int(a.isNull());
    // Only two Int cells compare numerically. Any other pair compares as case-sensitive text, so
    // an Int 10 against the text "9" puts "10" first.
    if (a.typeId() == QMetaType::Int && b.typeId() == QMetaType::Int)
        return a.toInt() < b.toInt() ? -1 : a.toInt() > b.toInt() ? 1 : 0;
    return a.toString().compare(b.toString());
}

// Text is trimmed and read in base 10, so "0x10" and "12.0" fail. A real number passes only when
// its magnitude is below 1e15 and it has no fraction: 3.0 gives 3, while 2.5 fails because 2 !=
// 2.5, and NaN fails the range test. Other types use QVariant's own conversion.
bool AsWholeNumber(const QVariant& value, qlonglong& number) {
    bool ok = false;
    switch (value.typeId()) {
    case QMetaType::QString:
        number = value.toString().trimmed().toLongLong(&ok, 10);
        return ok;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double real = value.toDouble();
        if (!(std::fabs(real) < 1e15))
            return false;
        number = qlonglong(real);
        return double(number) == real;
    }
    default:
        number = value.toLongLong(&ok);
        return ok;
    }
}

} // namespace

TTable::TTable(const QString& name, std::vector<TFieldDef> fields, QObject* parent)
    : QObject(parent)
    , fields_(std::move(fields)) {
    setObjectName(name);
}

TTable::~TTable() = default;

// Linear and case-insensitive; the first matching column wins, and -1 means there is none.
int TTable::FieldIndex(const QString& name) const {
    for (size_t i = 0; i < fields_.size(); ++i) {
        if (fields_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

// Names are split on ';', with empty parts dropped and each name trimmed. An unknown name fails
// before anything changes. An empty list removes the index, and the rows keep their present order.
bool TTable::SetIndexFields(const QString& names, bool unique, QString* error) {
    std::vector<int> fields;
    for (const QString& name : names.split(';', Qt::SkipEmptyParts)) {
        const int field = FieldIndex(name.trimmed());
        if (field < 0) {
            if (error)
                *error = QStringLiteral("The table %1 has no column \"%2\".").arg(Name(), name.trimmed());
            return false;
        }
        fields.push_back(field);
    }
    // The current row's id is saved first so the cursor can find the same row again after the rows
    // are re-sorted.
    const quint64 current = CurrentId();
    const std::vector<int> oldFields = std::exchange(indexFields_, fields);
    const bool oldUnique = std::exchange(uniqueIndex_, unique);
    // Sorting must come first because HasDuplicateKey compares only neighbouring rows.
    SortRows();
    const bool duplicate = HasDuplicateKey(rows_, error);
    // On a duplicate, the old index fields and uniqueness are restored and the rows are sorted by
    // them again; the error text has already been set by HasDuplicateKey.
    if (duplicate) {
        indexFields_ = oldFields;
        uniqueIndex_ = oldUnique;
        SortRows();
    }
    RebuildView(current);
    return !duplicate;
}

// Names come from the field definitions, so the result uses the columns' own spelling rather than
// the spelling SetIndexFields received.
QString TTable::IndexFields() const {
    QStringList names;
    for (int field : indexFields_)
        names << fields_[field].name;
    return names.join(';');
}

// Null or empty text becomes null for every column type. Text is cut to the column size when that
// size is positive, so size 3 turns "Denver" into "Den". A number must be whole and fit in an int,
// or the call fails with an error.
bool TTable::ConvertValue(int field, const QVariant& value, QVariant& converted, QString* error) const {
    const TFieldDef& def = fields_[field];
    const bool empty = value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
    if (empty) {
        converted = QVariant();
        return true;
    }
    if (!def.IsNumeric()) {
        QString text = value.toString();
        if (def.size > 0 && text.size() > def.size)
            text.truncate(def.size);
        converted = text;
        return true;
    }
    qlonglong number = 0;
    if (!AsWholeNumber(value, number) || number < INT_MIN || number > INT_MAX) {
        if (error)
            *error = QStringLiteral("\"%1\" is not a whole number for the column %2 of %3.")
                         .arg(value.toString(), def.name, Name());
        return false;
    }
    converted = int(number);
    return true;
}

// Resizing pads a short record with nulls and drops extra cells. Cells are converted in place, and
// the first failure returns at once, leaving the earlier cells already converted.
bool TTable::ConvertRecord(TRecord& record, QString* error) const {
    record.resize(fields_.size());
    for (size_t i = 0; i < fields_.size(); ++i) {
        if (!ConvertValue(int(i), record[i], record[i], error))
            return false;
    }
    return true;
}

// Compares the index fields in order; equal keys give false, so stable_sort keeps their earlier
// order.
bool TTable::LessByIndex(const TRecord& a, const TRecord& b) const {
    for (int field : indexFields_) {
        const int order = CompareCells(a[field], b[field]);
        if (order != 0)
            return order < 0;
    }
    return false;
}

bool TTable::SameIndexValues(const TRecord& a, const TRecord& b) const {
    return std::all_of(indexFields_.begin(), indexFields_.end(),
                       [&](int field) { return CompareCells(a[field], b[field]) == 0; });
}

// Expects rows sorted by the index, so any duplicates sit next to each other. Only the first
// duplicate pair is reported.
bool TTable::HasDuplicateKey(const std::vector<Row>& rows, QString* error) const {
    if (!uniqueIndex_ || indexFields_.empty())
        return false;
    for (size_t i = 1; i < rows.size(); ++i) {
        if (!SameIndexValues(rows[i - 1].values, rows[i].values))
            continue;
        if (error) {
            QStringList key;
            for (int field : indexFields_)
                key << rows[i].values[field].toString();
            *error = QStringLiteral("The key %1 appears twice in %2.").arg(key.join(';'), Name());
        }
        return true;
    }
    return false;
}

void TTable::SortRows() {
    if (!indexFields_.empty())
        std::stable_sort(rows_.begin(), rows_.end(),
                         [this](const Row& a, const Row& b) { return LessByIndex(a.values, b.values); });
}

// Starts from 0, so an empty table gives 1. Null cells count as 0.
int TTable::NextAutoValue(int field) const {
    int highest = 0;
    for (const Row& row : rows_)
        highest = std::max(highest, row.values[field].toInt());
    return highest + 1;
}

// Every record is converted before rows_ is touched, so a bad record leaves the table as it was.
bool TTable::SetRows(std::vector<TRecord> records, QString* error) {
    std::vector<Row> rows;
    rows.reserve(records.size());
    for (TRecord& record : records) {
        if (!ConvertRecord(record, error))
            return false;
        rows.push_back(Row{0, std::move(record)});
    }
    // Null AutoInc cells are numbered upward from the column's highest value, in record order: the
    // values 3, null, 7, null become 3, 8, 7, 9.
    for (size_t field = 0; field < fields_.size(); ++field) {
        if (fields_[field].type != TFieldType::AutoInc)
            continue;
        int next = 0;
        for (const Row& row : rows)
            next = std::max(next, row.values[field].toInt());
        for (Row& row : rows) {
            if (row.values[field].isNull())
                row.values[field] = ++next;
        }
    }
    // The swap puts the old rows into rows, and only the new ones are sorted, so swapping back on
    // a duplicate restores the old rows exactly.
    std::swap(rows_, rows);
    SortRows();
    if (HasDuplicateKey(rows_, error)) {
        std::swap(rows_, rows);
        return false;
    }
    // Ids are handed out only once the load is accepted, and they go on counting from nextId_.
    for (Row& row : rows_)
        row.id = nextId_++;
    // A load drops any pending edit and returns to Browse; StateChanged is emitted only when the
    // table was editing.
    log_.clear();
    buffer_.clear();
    const bool wasEditing = std::exchange(state_, TTableState::Browse) != TTableState::Browse;
    RebuildView(0);
    if (wasEditing)
        Notify(false, false, true);
    return true;
}

std::vector<TRecord> TTable::Rows() const {
    std::vector<TRecord> records;
    records.reserve(rows_.size());
    for (const Row& row : rows_)
        records.push_back(row.values);
    return records;
}

// The row index is a position among the visible rows, not in rows_. Out-of-range arguments give a
// null QVariant.
QVariant TTable::ValueAt(int row, int field) const {
    if (row < 0 || row >= RecordCount() || field < 0 || field >= int(fields_.size()))
        return {};
    return rows_[view_[row]].values[field];
}

QVariant TTable::ValueAt(int row, const QString& field) const {
    return ValueAt(row, FieldIndex(field));
}

// With partialKey, the test is a text prefix, so "Den" matches "Denver" and an empty value matches
// every cell. Otherwise an Int cell matches numerically when both texts parse, so cell 7 matches "
// 007"; everything else compares as text.
bool TTable::Matches(const QVariant& cell, const QVariant& value, TLocateOptions options) {
    const Qt::CaseSensitivity cs = options.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const QString cellText = cell.toString();
    const QString valueText = value.toString();
    if (options.partialKey)
        return cellText.startsWith(valueText, cs);
    bool cellNumber = false;
    bool valueNumber = false;
    const qlonglong a = cellText.trimmed().toLongLong(&cellNumber);
    const qlonglong b = valueText.trimmed().toLongLong(&valueNumber);
    if (cellNumber && valueNumber && cell.typeId() == QMetaType::Int)
        return a == b;
    return cellText.compare(valueText, cs) == 0;
}

// Scans the visible rows and returns the view position of the first match.
int TTable::IndexOf(const QString& field, const QVariant& value, TLocateOptions options) const {
    const int column = FieldIndex(field);
    if (column < 0)
        return -1;
    for (size_t row = 0; row < view_.size(); ++row) {
        if (Matches(rows_[view_[row]].values[column], value, options))
            return int(row);
    }
    return -1;
}

// Returns a position in rows_, not in the view.
int TTable::FindRow(quint64 id) const {
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].id == id)
            return int(i);
    }
    return -1;
}

// 0 stands for no current row.
quint64 TTable::CurrentId() const {
    return current_ >= 0 ? rows_[view_[current_]].id : 0;
}

bool TTable::MoveTo(int row) {
    CheckBrowseMode();
    if (row < 0 || row >= RecordCount())
        return false;
    SetCurrent(row);
    return true;
}

// SetCurrent clears bof_, so it is set afterwards; it is also set when the table is empty and the
// move fails.
bool TTable::First() {
    const bool moved = MoveTo(0);
    bof_ = true;
    return moved;
}

bool TTable::Last() {
    const bool moved = MoveTo(RecordCount() - 1);
    eof_ = true;
    return moved;
}

// Past the last row, the cursor stays where it is and eof_ is set.
bool TTable::Next() {
    if (MoveTo(current_ + 1))
        return true;
    eof_ = true;
    return false;
}

bool TTable::Prior() {
    if (current_ > 0 && MoveTo(current_ - 1))
        return true;
    bof_ = true;
    return false;
}

bool TTable::Locate(const QString& field, const QVariant& value, TLocateOptions options) {
    CheckBrowseMode();
    const int row = IndexOf(field, value, options);
    if (row < 0)
        return false;
    SetCurrent(row);
    return true;
}

// Notifications go out only when the current row's id changes. Moving onto the same row still
// clears eof_ and bof_.
void TTable::SetCurrent(int row) {
    const quint64 before = CurrentId();
    current_ = row;
    eof_ = false;
    bof_ = false;
    if (CurrentId() != before) {
        Notify(false, true);
        NotifyDetails();
    }
}

// While editing, the value comes from the edit buffer rather than from the stored row. Without a
// current row, the result is null.
QVariant TTable::Value(const QString& field) const {
    const int column = FieldIndex(field);
    if (column < 0)
        return {};
    if (state_ != TTableState::Browse)
        return buffer_[column];
    return current_ >= 0 ? rows_[view_[current_]].values[column] : QVariant();
}

QString TTable::AsString(const QString& field) const {
    return Value(field).toString();
}

// Reads through text, so "12.5", empty text or null gives defaultValue.
int TTable::AsInteger(const QString& field, int defaultValue) const {
    bool ok = false;
    const int value = Value(field).toString().trimmed().toInt(&ok);
    return ok ? value : defaultValue;
}

// Compiling into a temporary leaves the old filter and view in place when the text does not
// compile. A new filter does not try to keep the current row.
bool TTable::SetFilter(const QString& text, QString* error) {
    CheckBrowseMode();
    TFilterExpression compiled;
    if (!compiled.Compile(text, fields_, caseInsensitive_, error))
        return false;
    filter_ = compiled;
    filterText_ = text;
    RebuildView(0);
    return true;
}

void TTable::SetFilterCaseInsensitive(bool on) {
    caseInsensitive_ = on;
    filter_.Compile(filterText_, fields_, caseInsensitive_);
    RebuildView(CurrentId());
}

// The table first leaves the old master's detail list, which also drops dead pointers. The link is
// made only when both columns exist. The result is false only when a master was given and a column
// is missing, so passing null unlinks and returns true.
bool TTable::SetMasterLink(TTable* master, const QString& masterField, const QString& detailField) {
    CheckBrowseMode();
    if (master_)
        std::erase_if(master_->details_, [this](const QPointer<TTable>& d) { return d == this || !d; });
    const int masterColumn = master ? master->FieldIndex(masterField) : -1;
    const int detailColumn = master ? FieldIndex(detailField) : -1;
    const bool linked = masterColumn >= 0 && detailColumn >= 0;
    master_ = linked ? master : nullptr;
    masterField_ = linked ? masterColumn : -1;
    detailField_ = linked ? detailColumn : -1;
    if (master_)
        master_->details_.push_back(this);
    lastMasterValue_ = MasterValue();
    RebuildView(0);
    return linked || !master;
}

QVariant TTable::MasterValue() const {
    if (!master_ || masterField_ < 0 || master_->current_ < 0)
        return {};
    return master_->rows_[master_->view_[master_->current_]].values[masterField_];
}

// Without a link every row matches. A null key or cell never matches, so a detail shows nothing
// while its master has no current row. Texts that both parse as integers compare by value ("007"
// equals 7); anything else compares as exact, case-sensitive text.
bool TTable::MatchesMaster(const TRecord& record) const {
    if (!master_ || masterField_ < 0 || detailField_ < 0)
        return true;
    const QVariant key = MasterValue();
    const QVariant& cell = record[detailField_];
    if (key.isNull() || cell.isNull())
        return false;
    bool keyNumber = false;
    bool cellNumber = false;
    const qlonglong a = key.toString().trimmed().toLongLong(&keyNumber);
    const qlonglong b = cell.toString().trimmed().toLongLong(&cellNumber);
    if (keyNumber && cellNumber)
        return a == b;
    return key.toString() == cell.toString();
}

// Rebuilds only when the master's value changed; a null and a non-null value that compare equal
// still count as a change.
void TTable::MasterMoved() {
    const QVariant value = MasterValue();
    if (value == lastMasterValue_ && value.isNull() == lastMasterValue_.isNull())
        return;
    lastMasterValue_ = value;
    CheckBrowseMode();
    RebuildView(0);
}

// Works on a copy so a detail that links or unlinks during the call does not disturb the loop;
// destroyed details are skipped.
void TTable::NotifyDetails() {
    const std::vector<QPointer<TTable>> details = details_;
    for (const QPointer<TTable>& detail : details) {
        if (detail)
            detail->MasterMoved();
    }
}

// view_ holds indices into rows_ for the rows that pass both the filter and the master link. The
// cursor stays on the row with keepId while it is visible, otherwise goes to the first visible
// row, or to -1 when none is visible. Every rebuild notifies and cascades to the details.
void TTable::RebuildView(quint64 keepId) {
    view_.clear();
    int keep = -1;
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (!filter_.Matches(rows_[i].values) || !MatchesMaster(rows_[i].values))
            continue;
        if (rows_[i].id == keepId)
            keep = int(view_.size());
        view_.push_back(int(i));
    }
    current_ = keep >= 0 ? keep : view_.empty() ? -1 : 0;
    eof_ = false;
    bof_ = false;
    Notify(true, true);
    NotifyDetails();
}

void TTable::SetState(TTableState state) {
    if (state_ == state)
        return;
    state_ = state;
    Notify(false, true, true);
}

// Flags build up until they are sent, and a rows change implies a current change. While controls
// are disabled they stay pending; they are emitted in the order state, rows, current.
void TTable::Notify(bool rows, bool current, bool state) {
    pendingRows_ = pendingRows_ || rows;
    pendingCurrent_ = pendingCurrent_ || rows || current;
    pendingState_ = pendingState_ || state;
    if (disableCount_ > 0)
        return;
    const bool sendState = std::exchange(pendingState_, false);
    const bool sendRows = std::exchange(pendingRows_, false);
    const bool sendCurrent = std::exchange(pendingCurrent_, false);
    if (sendState)
        emit StateChanged();
    if (sendRows)
        emit RowsChanged();
    if (sendCurrent)
        emit CurrentChanged();
}

void TTable::DisableControls() {
    ++disableCount_;
}

// Calls nest with DisableControls. An extra call at 0 does nothing, and the last matching call
// sends whatever is pending.
void TTable::EnableControls() {
    if (disableCount_ > 0 && --disableCount_ == 0)
        Notify(false, false);
}
