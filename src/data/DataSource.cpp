// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/DataSource.h"

TDataSource::TDataSource(const QString& name, TTable* table, QObject* parent)
    : QObject(parent) {
    setObjectName(name);
    SetDataSet(table);
}

void TDataSource::SetDataSet(TTable* table) {
    // Pointing the source at the table it already names does nothing: no signal and no second set
    // of forwarding connections.
    if (table == table_)
        return;
    // Only the forwarding connections made for the previous table are dropped.
    for (const QMetaObject::Connection& connection : connections_)
        disconnect(connection);
    connections_.clear();
    table_ = table;
    if (table) {
        connections_.push_back(connect(table, &TTable::RowsChanged, this, &TDataSource::RowsChanged));
        connections_.push_back(connect(table, &TTable::CurrentChanged, this, &TDataSource::CurrentChanged));
        connections_.push_back(connect(table, &TTable::StateChanged, this, &TDataSource::StateChanged));
        // Once the table is deleted its connections go with it, so the list is emptied and bound
        // controls are told to read everything again.
        connections_.push_back(connect(table, &QObject::destroyed, this, [this] {
            connections_.clear();
            emit DataSetChanged();
        }));
    }
    emit DataSetChanged();
}
