// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Table.h"

#include <QObject>
#include <QPointer>

// What a bound control connects to: a data source names a table and passes its signals on, so a list or a
// lookup binds once and follows the source when it is pointed at another table (or at none).
class TDataSource : public QObject {
    Q_OBJECT

public:
    explicit TDataSource(const QString& name, TTable* table = nullptr, QObject* parent = nullptr);

    TTable* DataSet() const { return table_; }
    void SetDataSet(TTable* table);

signals:
    // The source now names another table (or none): read everything again.
    void DataSetChanged();
    void RowsChanged();
    void CurrentChanged();
    void StateChanged();

private:
    QPointer<TTable> table_;
    std::vector<QMetaObject::Connection> connections_;
};
