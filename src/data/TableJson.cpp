// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/TableJson.h"

#include "data/DataMod.h"
#include "data/FilterExpression.h"

namespace {

// Integers become JSON numbers and null cells null; any other type is written as its text, e.g. a
// double 2.5 as "2.5".
QJsonValue CellJson(const QVariant& cell) {
    if (cell.isNull())
        return QJsonValue::Null;
    if (cell.typeId() == QMetaType::Int)
        return cell.toInt();
    return cell.toString();
}

} // namespace

QJsonArray TableCountsJson(const TData& data) {
    QJsonArray tables;
    for (const TTable* table : data.Tables())
        tables.append(QJsonObject{{"name", table->Name()}, {"rows", table->TotalCount()}});
    return tables;
}

bool TableRowsJson(const TData& data, const QString& name, const QString& filter, QJsonObject& result,
                   QString* error) {
    const TTable* table = data.Table(name);
    if (!table) {
        if (error)
            *error = QStringLiteral("There is no table named \"%1\".").arg(name);
        return false;
    }
    // A separate expression compiled against the table's columns with the table's case setting;
    // the table's own filter and cursor are not touched.
    TFilterExpression expression;
    if (!expression.Compile(filter, table->Fields(), table->FilterCaseInsensitive(), error))
        return false;
    QJsonArray fields;
    for (const TFieldDef& field : table->Fields())
        fields.append(field.name);
    QJsonArray rows;
    // Rows() gives every row in index order, so the table's filter and master do not apply; count
    // is the number of rows that matched.
    for (const TRecord& record : table->Rows()) {
        if (!expression.Matches(record))
            continue;
        QJsonObject row;
        for (size_t i = 0; i < record.size(); ++i)
            row.insert(table->Fields()[i].name, CellJson(record[i]));
        rows.append(row);
    }
    result = QJsonObject{{"name", table->Name()},
                         {"filter", filter},
                         {"fields", fields},
                         {"count", rows.size()},
                         {"rows", rows}};
    return true;
}
