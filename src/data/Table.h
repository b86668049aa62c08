// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/FieldDef.h"
#include "data/FilterExpression.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <vector>

struct TLocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false; // the column's text starts with the value
};

enum class TTableState { Browse, Edit, Insert };

// An in-memory table: typed columns, rows kept in the order of an index, a cursor on a current row, an
// optional filter expression and an optional master/detail link, editing with a change log.
//
// The rows a reader sees ("the view") are those that match the master's current row and pass the filter,
// in index order. A bound list reads them with RecordCount and ValueAt, shows RecNo as the selection, calls
// MoveTo when the user picks a row, and listens to the signals:
//   RowsChanged    the view changed (rows, order, values, filter, master row): read it again;
//   CurrentChanged the cursor moved, or a value of the current row changed (always follows RowsChanged);
//   StateChanged   the table entered or left editing.
// Moving the cursor or changing the view while editing posts the edit first (an edit that cannot be posted
// is cancelled), as the program's data-aware controls expect.
class TTable : public QObject {
    Q_OBJECT

public:
    TTable(const QString& name, std::vector<TFieldDef> fields, QObject* parent = nullptr);
    ~TTable() override;

    QString Name() const { return objectName(); }
    const std::vector<TFieldDef>& Fields() const { return fields_; }
    // Case-insensitive; -1 when there is no such column.
    int FieldIndex(const QString& name) const;

    // Keeps the rows ordered by these columns ("Key", "Service;Key"). A unique index refuses rows whose
    // index values repeat. False with a message when a column is unknown or present rows already repeat.
    bool SetIndexFields(const QString& names, bool unique, QString* error = nullptr);
    QString IndexFields() const;

    // Replaces every row (the change log is emptied, the cursor goes to the first row). Values are converted
    // to the column types and texts cut to the column size; null auto-increment values are numbered. On a
    // value that does not fit or a repeated unique key nothing changes and the result is false.
    bool SetRows(std::vector<TRecord> rows, QString* error = nullptr);
    // Every row in index order, regardless of filter and master.
    std::vector<TRecord> Rows() const;
    int TotalCount() const { return int(rows_.size()); }

    // The view.
    int RecordCount() const { return int(view_.size()); }
    bool IsEmpty() const { return view_.empty(); }
    QVariant ValueAt(int row, int field) const;
    QVariant ValueAt(int row, const QString& field) const;
    // Position in the view of the first row whose column matches, -1 when none; the cursor does not move.
    int IndexOf(const QString& field, const QVariant& value, TLocateOptions options = {}) const;

    // The cursor. RecNo is the current row's position in the view, -1 when the view is empty.
    int RecNo() const { return current_; }
    bool MoveTo(int row);
    bool First();
    bool Last();
    bool Next();  // at the last row: stays and sets Eof
    bool Prior(); // at the first row: stays and sets Bof
    bool Eof() const { return eof_ || view_.empty(); }
    bool Bof() const { return bof_ || view_.empty(); }
    // Moves to the first row whose column matches; false (cursor unchanged) when none does.
    bool Locate(const QString& field, const QVariant& value, TLocateOptions options = {});

    // Values of the current row (the edit buffer while editing); null without a current row.
    QVariant Value(const QString& field) const;
    QString AsString(const QString& field) const;
    int AsInteger(const QString& field, int defaultValue = 0) const;

    // Filter: see TFilterExpression. A malformed text returns false with a message and keeps the old
    // filter. An empty text shows every row. The cursor goes to the first row of the new view.
    bool SetFilter(const QString& text, QString* error = nullptr);
    QString Filter() const { return filterText_; }
    // Texts compare without regard to case in this table's filters.
    void SetFilterCaseInsensitive(bool on);
    bool FilterCaseInsensitive() const { return caseInsensitive_; }

    // Shows only rows whose detailField equals masterField of the master's current row (numbers and
    // numeric texts compare as numbers); a row appended here takes the master's value. Without a current
    // master row the view is empty. A null master removes the link; an unknown column is refused (false,
    // the table stays unlinked).
    bool SetMasterLink(TTable* master, const QString& masterField, const QString& detailField);
    TTable* Master() const { return master_; }

    TTableState State() const { return state_; }
    bool Edit();   // false without a current row
    bool Append(); // a new row, numbered on Post
    bool SetValue(const QString& field, const QVariant& value, QString* error = nullptr);
    bool Post(QString* error = nullptr);
    void Cancel();
    bool Delete(); // the current row

    // Number of rows inserted, changed or deleted since the last merge.
    int ChangeCount() const { return int(log_.size()); }
    // Accepts every change: the log is emptied.
    void MergeChangeLog();
    // Undoes every change since the last merge.
    void CancelUpdates();

    // Holds signals back until the matching EnableControls; then each held kind is sent once.
    void DisableControls();
    void EnableControls();

signals:
    void RowsChanged();
    void CurrentChanged();
    void StateChanged();

private:
    struct Row {
        quint64 id = 0;
        TRecord values;
    };
    struct Change {
        enum Kind { Inserted, Modified, Deleted };
        Kind kind = Modified;
        Row original; // for Inserted only the id counts
    };

    bool ConvertValue(int field, const QVariant& value, QVariant& converted, QString* error) const;
    bool ConvertRecord(TRecord& record, QString* error) const;
    bool LessByIndex(const TRecord& a, const TRecord& b) const;
    bool SameIndexValues(const TRecord& a, const TRecord& b) const;
    bool HasDuplicateKey(const std::vector<Row>& rows, QString* error) const;
    void SortRows();
    int NextAutoValue(int field) const;
    int FindRow(quint64 id) const;
    quint64 CurrentId() const;

    bool MatchesMaster(const TRecord& record) const;
    QVariant MasterValue() const;
    void RebuildView(quint64 keepId);
    void MasterMoved();
    void SetCurrent(int row);
    bool CheckBrowseMode();
    void SetState(TTableState state);
    void Notify(bool rows, bool current, bool state = false);
    void NotifyDetails();
    static bool Matches(const QVariant& cell, const QVariant& value, TLocateOptions options);

    std::vector<TFieldDef> fields_;
    std::vector<Row> rows_; // in index order
    std::vector<int> view_; // positions in rows_
    int current_ = -1;      // position in view_
    bool eof_ = false;
    bool bof_ = false;
    quint64 nextId_ = 1;

    std::vector<int> indexFields_;
    bool uniqueIndex_ = false;

    TFilterExpression filter_;
    QString filterText_;
    bool caseInsensitive_ = false;

    QPointer<TTable> master_;
    int masterField_ = -1;
    int detailField_ = -1;
    QVariant lastMasterValue_;
    std::vector<QPointer<TTable>> details_;

    TTableState state_ = TTableState::Browse;
    TRecord buffer_;
    std::vector<Change> log_;

    int disableCount_ = 0;
    bool pendingRows_ = false;
    bool pendingCurrent_ = false;
    bool pendingState_ = false;
};
