// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wxform/UpdateServer.h"

#include "platform/Logging.h"
#include "platform/TextCodec.h"

#include <QFile>
#include <QRegularExpression>

namespace updateserver {
namespace {

// The downloaded file is capped well below this; a larger local file is read only this far.
constexpr qint64 MaxVersionFileBytes = qint64(1) << 20;

} // namespace

QString UserAgent(const QString& version) {
    return QStringLiteral("Mozilla/3.0 (compatible; Nimbrel:%1)").arg(version);
}

QString UserName(const QString& machineId, const QString& pid, const QString& location) {
    // Gives "id&pid&location", or "id&location" when pid is empty.
    QString name = machineId;
    if (!pid.isEmpty())
        name += '&' + pid;
    return name + '&' + location;
}

int ActionCode(const QString& firstLine) {
    const qsizetype blank = firstLine.indexOf(' ');
    // A blank below index 1 covers both a line with no blank at all and a blank as its first
    // character.
    if (blank < 1)
        return 0;
    // start is 0 when the line has no ".". For "v1.2.3 Ready" the blank is at 6 and the last "."
    // at 4, so the number is "3".
    const qsizetype start = firstLine.lastIndexOf('.') + 1;
    if (start > blank)
        return 0;
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    const QString number = firstLine.mid(start, blank - start);
    // The pattern and toInt together reject anything but an optional sign and digits, and any
    // value outside int.
    if (!decimal.match(number).hasMatch())
        return 0;
    bool ok = false;
    const int code = number.toInt(&ok);
    return ok ? code : 0;
}

VersionAnswer ReadVersionFile(const QString& path, bool offersWanted) {
    VersionAnswer answer;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcApp) << "No version file to read:" << path << file.errorString();
        return answer;
    }
    // At most 1 MiB is read; lines that are missing further down read as empty strings through
    // value().
    const QStringList lines = TextLines(file.read(MaxVersionFileBytes));
    answer.code = ActionCode(lines.value(0));
    if (answer.code == 1 && !offersWanted)
        answer.code = 0;
    if (answer.code > 1) {
        answer.promoImageURL = lines.value(1);
        answer.promoLinkText = lines.value(2);
    }
    return answer;
}

QStringList TextLines(const QByteArray& bytes) {
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = platform::DecodeUtf8OrWindows1252(bytes).split(lineEnd);
    // Drops only the one empty piece that a trailing line end leaves; an empty answer yields a
    // single empty line.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace updateserver
