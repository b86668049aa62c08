// SPDX-License-Identifier: GPL-3.0-or-later
#include "nimbrel-cli/CliArguments.h"

// Stops at the first problem, leaving the values read before it in the map; a repeated option
// replaces the earlier value.
bool ParseCliOptions(const QStringList& arguments, const QStringList& names, QMap<QString, QString>& values,
                     QString& error) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!argument.startsWith(QLatin1String("--"))) {
            error = QStringLiteral("unexpected argument \"%1\"").arg(argument);
            return false;
        }
        const int eq = argument.indexOf('=');
        // The name is what lies between "--" and "=": for "--config=a.ini", eq is 8, mid(2, 6)
        // gives "config" and the value is "a.ini".
        const QString name = argument.mid(2, eq < 0 ? -1 : eq - 2);
        if (!names.contains(name)) {
            error = QStringLiteral("unknown option \"--%1\"").arg(name);
            return false;
        }
        if (eq >= 0) {
            values.insert(name, argument.mid(eq + 1));
        } else if (i + 1 < arguments.size()) {
            // Without "=", the next argument is the value even when it starts with "--", and it is
            // skipped.
            values.insert(name, arguments[++i]);
        } else {
            error = QStringLiteral("\"--%1\" needs a value").arg(name);
            return false;
        }
    }
    return true;
}
