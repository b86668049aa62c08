// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/core/LocationRules.h"

#include <QRegularExpression>

bool IsValidLocationCode(const QString& code) {
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9 .,:'()_-]{0,64}$"));
    // The character class admits ".", so ".." is refused by a separate test; an empty code matches
    // the {0,64} range and passes.
    return allowed.match(code).hasMatch() && !code.contains(QLatin1String(".."));
}

bool IsValidCoordinate(const QString& coordinate) {
    // The whole group is optional, so an empty text passes; otherwise a digit must follow the
    // optional sign.
    static const QRegularExpression allowed(QStringLiteral("^([+-]?[0-9][0-9 .]{0,30})?$"));
    return allowed.match(coordinate).hasMatch();
}
