// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/core/SafeName.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace {

// ASCII-only comparisons, so accented and other non-ASCII letters become "_" as well.
bool IsSafeCharacter(QChar c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

bool OnlyDots(const QString& segment) {
    // all_of is true for an empty range, so "", "." and ".." all count as only dots.
    return std::all_of(segment.begin(), segment.end(), [](QChar c) { return c == '.'; });
}

// "beginning-1a2b3c4d.png": the extension stays, so the picture's kind is still known from its name.
QString Shortened(const QString& safe, const QString& original) {
    // The hash is taken from the original name, not the replaced one, so long names such as "a?b…"
    // and "a*b…" that replace to the same text still differ.
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(original.toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
    const int dot = int(safe.lastIndexOf('.'));
    // An extension is kept only when the point is not the first character and point plus extension
    // span at most 10 characters.
    const QString extension = dot > 0 && safe.size() - dot <= 10 ? safe.mid(dot) : QString();
    // Example: a 150-character name ending ".png" keeps 100 - 1 - 8 - 4 = 87 characters, then "-",
    // 8 hex digits and ".png", 100 in all.
    return safe.left(MaxSafeNameLength - 1 - hash.size() - extension.size()) + '-' + hash + extension;
}

} // namespace

QString SafeFileName(const QString& name) {
    QString safe = name;
    for (QChar& c : safe) {
        if (!IsSafeCharacter(c))
            c = '_';
    }
    if (OnlyDots(safe))
        return {};
    // Replacement keeps the length, so the limit applies to the name as it came in.
    return safe.size() > MaxSafeNameLength ? Shortened(safe, name) : safe;
}

QString SafeRelativePath(const QString& path) {
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    QStringList kept;
    // SkipEmptyParts drops the empty pieces of "a//b"; each piece then goes through SafeFileName,
    // which drops "." and "..".
    for (const QString& segment : path.split(separators, Qt::SkipEmptyParts)) {
        const QString safe = SafeFileName(segment);
        if (!safe.isEmpty())
            kept.append(safe);
    }
    return kept.join('/');
}
