// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/core/SafeName.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace {

bool IsSafeCharacter(QChar c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

bool OnlyDots(const QString& segment) {
    return std::all_of(segment.begin(), segment.end(), [](QChar c) { return c == '.'; });
}

} // namespace

QString SafeFileName(const QString& name) {
    QString safe = name;
    for (QChar& c : safe) {
        if (!IsSafeCharacter(c))
            c = '_';
    }
    return OnlyDots(safe) ? QString() : safe;
}

QString SafeRelativePath(const QString& path) {
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    QStringList kept;
    for (const QString& segment : path.split(separators, Qt::SkipEmptyParts)) {
        const QString safe = SafeFileName(segment);
        if (!safe.isEmpty())
            kept.append(safe);
    }
    return kept.join('/');
}
