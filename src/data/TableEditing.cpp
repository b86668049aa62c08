// SPDX-License-Identifier: GPL-3.0-or-later
// Editing a TTable: the edit buffer, posting, deleting and the change log.
#include "data/Table.h"

#include <algorithm>

// The buffer is a copy of the current row; the stored row changes only when Post succeeds.
bool TTable::Edit() {
    // Already editing or inserting: the buffer stays as it is, so values set so far are kept.
    if (state_ != TTableState::Browse)
        return true;
    if (current_ < 0)
        return false;
    buffer_ = rows_[view_[current_]].values;
    SetState(TTableState::Edit);
    return true;
}

bool TTable::Append() {
    // A pending edit is posted first, or cancelled when Post refuses it, before the buffer is
    // replaced.
    CheckBrowseMode();
    buffer_.assign(fields_.size(), QVariant());
    if (master_)
        ConvertValue(detailField_, MasterValue(), buffer_[detailField_], nullptr);
    SetState(TTableState::Insert);
    return true;
}

bool TTable::SetValue(const QString& field, const QVariant& value, QString* error) {
    const int column = FieldIndex(field);
    QString message;
    if (state_ == TTableState::Browse)
        message = QStringLiteral("%1 is not being edited.").arg(Name());
    else if (column < 0)
        message = QStringLiteral("The table %1 has no column \"%2\".").arg(Name(), field);
    else if (fields_[column].readOnly)
        message = QStringLiteral("The column %1 of %2 cannot be changed.").arg(fields_[column].name, Name());
    QVariant converted;
    // Conversion runs only when no earlier check failed and reports its own message when the value
    // does not fit; only the current row is announced, since the view changes on Post.
    if (message.isEmpty() && ConvertValue(column, value, converted, &message)) {
        buffer_[column] = converted;
        Notify(false, true);
        return true;
    }
    if (error)
        *error = message;
    return false;
}

bool TTable::Post(QString* error) {
    if (state_ == TTableState::Browse)
        return true;
    // Works on a copy of the rows, so a refused duplicate key leaves the table, the buffer and the
    // edit state untouched.
    std::vector<Row> rows = rows_;
    TRecord record = buffer_;
    quint64 id = CurrentId();
    if (state_ == TTableState::Insert) {
        for (size_t field = 0; field < fields_.size(); ++field) {
            if (fields_[field].type == TFieldType::AutoInc && record[field].isNull())
                record[field] = NextAutoValue(int(field));
        }
        id = nextId_++;
        rows.push_back(Row{id, record});
    } else {
        rows[FindRow(id)].values = record;
    }
    if (!indexFields_.empty())
        std::stable_sort(rows.begin(), rows.end(),
                         [this](const Row& a, const Row& b) { return LessByIndex(a.values, b.values); });
    if (HasDuplicateKey(rows, error))
        return false;

    // Looked up in the rows before the change; a row already in the log keeps its first original,
    // so CancelUpdates returns to the last merge, and a post that changed nothing is not logged.
    const int stored = FindRow(id);
    if (state_ == TTableState::Insert)
        log_.push_back(Change{Change::Inserted, Row{id, {}}});
    else if (rows_[stored].values != record &&
             std::none_of(log_.begin(), log_.end(), [id](const Change& c) { return c.original.id == id; }))
        log_.push_back(Change{Change::Modified, rows_[stored]});
    rows_ = std::move(rows);
    buffer_.clear();
    state_ = TTableState::Browse;
    // The view is rebuilt with the posted row's id, and the state signal goes out through the same
    // Notify.
    RebuildView(id);
    Notify(false, false, true);
    return true;
}

void TTable::Cancel() {
    if (state_ == TTableState::Browse)
        return;
    buffer_.clear();
    SetState(TTableState::Browse);
}

bool TTable::CheckBrowseMode() {
    if (state_ == TTableState::Browse || Post())
        return true;
    Cancel();
    return false;
}

bool TTable::Delete() {
    const bool inserting = state_ == TTableState::Insert;
    Cancel();
    if (inserting)
        return true;
    if (current_ < 0)
        return false;
    const int position = current_;
    const int stored = view_[current_];
    const quint64 id = rows_[stored].id;
    // Each id has at most one log entry: a row inserted since the merge leaves no trace, and a
    // modified one becomes Deleted and keeps its first original values.
    const auto logged =
        std::find_if(log_.begin(), log_.end(), [id](const Change& c) { return c.original.id == id; });
    if (logged == log_.end())
        log_.push_back(Change{Change::Deleted, rows_[stored]});
    else if (logged->kind == Change::Inserted)
        log_.erase(logged);
    else
        logged->kind = Change::Deleted;
    rows_.erase(rows_.begin() + stored);
    // The rebuild's and the cursor's signals are held and sent once; the cursor keeps its position
    // or takes the new last row, e.g. deleting position 2 of 3 rows leaves it on 1.
    DisableControls();
    RebuildView(0);
    if (!view_.empty())
        SetCurrent(std::min(position, RecordCount() - 1));
    EnableControls();
    return true;
}

void TTable::MergeChangeLog() {
    CheckBrowseMode();
    log_.clear();
}

void TTable::CancelUpdates() {
    Cancel();
    const quint64 current = CurrentId();
    // Newest first; deleted rows are appended here and put back in index order by SortRows, and
    // RebuildView is given the id that was current.
    for (auto change = log_.rbegin(); change != log_.rend(); ++change) {
        const int stored = FindRow(change->original.id);
        if (change->kind == Change::Inserted && stored >= 0)
            rows_.erase(rows_.begin() + stored);
        else if (change->kind == Change::Modified && stored >= 0)
            rows_[stored].values = change->original.values;
        else if (change->kind == Change::Deleted)
            rows_.push_back(change->original);
    }
    log_.clear();
    SortRows();
    RebuildView(current);
}
