// SPDX-License-Identifier: GPL-3.0-or-later
// nimbrel-cli tables / table NAME [--filter EXPR]: the reference tables the program ships.
#include "data/DataMod.h"
#include "data/TableJson.h"
#include "nimbrel-cli/CliContext.h"
#include "nimbrel-cli/CliRegistry.h"

#include <QJsonDocument>

namespace {

const QString kTablesUsage = QStringLiteral("tables");
const QString kTableUsage = QStringLiteral("table NAME [--filter EXPR]");

// Prints with Qt's indented JSON writer rather than TJson, flushes, and always reports ExitDone.
int Print(CliContext& cli, const QJsonDocument& document) {
    cli.Out() << QString::fromUtf8(document.toJson(QJsonDocument::Indented));
    cli.Out().flush();
    return ExitDone;
}

// Builds a fresh TData for each run and prints the row count of each of its tables.
int RunTables(CliContext& cli, const QStringList& arguments) {
    if (!arguments.isEmpty())
        return cli.UsageError(QStringLiteral("tables takes no arguments"), kTablesUsage);
    TData data;
    return Print(cli, QJsonDocument(TableCountsJson(data)));
}

// Takes one positional table name and an optional "--filter EXPR". A second name, any other
// option, or a trailing "--filter" with no value is rejected; "table Images --filter" gives:
// unexpected argument: --filter.
int RunTable(CliContext& cli, const QStringList& arguments) {
    QString name;
    QString filter;
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--filter") && i + 1 < arguments.size())
            filter = arguments[++i];
        else if (name.isEmpty() && !arguments[i].startsWith(QLatin1String("--")))
            name = arguments[i];
        else
            return cli.UsageError(QStringLiteral("unexpected argument: ") + arguments[i], kTableUsage);
    }
    if (name.isEmpty())
        return cli.UsageError(QStringLiteral("table needs a table name"), kTableUsage);
    TData data;
    QJsonObject rows;
    QString error;
    // When TableRowsJson fails, its error text is printed and the exit code is ExitUsage, so a bad
    // name or filter counts as a usage problem.
    if (!TableRowsJson(data, name, filter, rows, &error)) {
        cli.Err() << error << '\n';
        cli.Err().flush();
        return ExitUsage;
    }
    return Print(cli, QJsonDocument(rows));
}

// This one file registers two commands, "tables" and "table", each with its own usage line.
const CliCommandRegistration tables({QStringLiteral("tables"), kTablesUsage,
                                     QStringLiteral("The reference tables and their row counts."),
                                     RunTables});
const CliCommandRegistration table({QStringLiteral("table"), kTableUsage,
                                    QStringLiteral("The rows of one reference table, optionally filtered."),
                                    RunTable});

} // namespace
