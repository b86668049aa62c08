// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

class TData;
class TTable;

// The reference tables as JSON, for the command-line client ("tables", "table NAME --filter EXPR").

// [{"name": "RegionSet", "rows": 6}, ...] in creation order; rows counts every row of a table.
QJsonArray TableCountsJson(const TData& data);

// {"name": "WFOSet", "filter": "USPS = 20", "fields": ["Key", "ID", ...], "count": 1,
//  "rows": [{"Key": 2, "ID": "box", ...}]}: the rows of the named table (name ignoring case) that match the
// filter expression (all rows when it is empty), in key order and regardless of the table's own filter and
// master. Missing values are null. False with a message for an unknown table or a malformed filter.
bool TableRowsJson(const TData& data, const QString& name, const QString& filter, QJsonObject& result,
                   QString* error = nullptr);
