// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakewx/FakeRoute.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace {

// Parses route lines of the form HOST METHOD TARGET followed by directives, and matches routes
// against requests. ParseRoute splits the target into a path and an optional exact query, then
// hands each further word to ApplyDirective. ApplyDirective sets one field of the route or fails
// on anything unknown, and a later directive of the same kind overwrites an earlier one. Decoded
// percent-decodes the text values of reason, body and header, so they can hold spaces as %20.
QByteArray Decoded(const QString& text) {
    return QByteArray::fromPercentEncoding(text.toUtf8());
}

// error may be null. The result is always false, so callers can write return Fail(...).
bool Fail(QString* error, const QString& reason) {
    if (error)
        *error = reason;
    return false;
}

// Rejects negatives and non-numbers. An empty value is not numeric, so directives written without
// '=' never count as numeric.
bool ParseNumber(const QString& text, qint64& value) {
    bool ok = false;
    value = text.toLongLong(&ok);
    return ok && value >= 0;
}

bool ApplyDirective(const QString& directive, FakeRoute& route, QString* error) {
    // The split is at the first '=', so values may contain '='. A flag such as reset must have no
    // '=' at all, so reset= is refused.
    const int eq = directive.indexOf('=');
    const QString name = eq < 0 ? directive : directive.left(eq);
    const QString value = eq < 0 ? QString() : directive.mid(eq + 1);
    qint64 number = 0;
    const bool numeric = ParseNumber(value, number);

    // Only three-digit statuses from 100 to 999 are accepted.
    if (name == "status" && numeric && number >= 100 && number <= 999)
        route.status = int(number);
    else if (name == "reason")
        route.reason = Decoded(value);
    else if (name == "file" && !value.isEmpty())
        route.file = value;
    else if (name == "body") {
        route.body = Decoded(value);
        route.hasBody = true;
    } else if (name == "type" && !value.isEmpty())
        route.contentType = value.toUtf8();
    else if (name == "header" && value.contains(':')) {
        // The decoded text is split at its first colon, and both the name and the value are
        // trimmed.
        const QByteArray header = Decoded(value);
        const int colon = header.indexOf(':');
        route.headers.append({header.left(colon).trimmed(), header.mid(colon + 1).trimmed()});
    } else if (name == "delay" && numeric)
        route.delayMs = int(number);
    else if (name == "empty" && eq < 0)
        route.fault = FakeFault::Empty;
    else if (name == "truncate" && (eq < 0 || numeric)) {
        route.fault = FakeFault::Truncate;
        route.faultBytes = eq < 0 ? -1 : number;
    } else if (name == "oversize" && numeric) {
        route.fault = FakeFault::Oversize;
        route.faultBytes = number;
    } else if (name == "nolength" && eq < 0)
        route.noLength = true;
    else if (name == "reset" && eq < 0)
        route.fault = FakeFault::Reset;
    else if (name == "stall" && eq < 0)
        route.fault = FakeFault::Stall;
    else if (name == "drip" && numeric && number > 0) {
        route.fault = FakeFault::Drip;
        route.faultBytes = number;
    } else if (name == "redirect" && numeric && number > 0) {
        route.fault = FakeFault::Redirect;
        route.redirects = int(number);
    } else if (name == "to" && !value.isEmpty())
        route.redirectTo = value;
    else if (name == "loop" && eq < 0)
        route.fault = FakeFault::Loop;
    else if (name == "times" && numeric && number > 0)
        route.times = int(std::min<qint64>(number, 1 << 30));
    else
        return Fail(error, QStringLiteral("unknown or malformed directive \"%1\"").arg(directive));
    return true;
}

} // namespace

bool FakeRoute::Matches(const QByteArray& requestMethod, const QString& requestPath,
                        const QString& requestQuery) const {
    // A route method of "*" matches every method.
    if (method != "*" && method != requestMethod)
        return false;
    const bool pathMatches =
        path.endsWith('*') ? requestPath.startsWith(path.chopped(1)) : requestPath == path;
    return pathMatches && (!exactQuery || requestQuery == query);
}

bool ParseRoute(const QString& line, FakeRoute& route, QString* error) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // Words are split on runs of whitespace, so extra spaces between them are ignored.
    const QStringList words = line.trimmed().split(blanks, Qt::SkipEmptyParts);
    if (words.size() < 3)
        return Fail(error, QStringLiteral("a route needs HOST METHOD TARGET: \"%1\"").arg(line));
    if (!words[2].startsWith('/'))
        return Fail(error, QStringLiteral("the target must start with \"/\": \"%1\"").arg(words[2]));
    FakeRoute parsed;
    parsed.host = words[0];
    // The method is upper-cased, so get and GET match the same requests.
    parsed.method = words[1].toUpper().toUtf8();
    const QString& target = words[2];
    const int question = target.indexOf('?');
    parsed.path = question < 0 ? target : target.left(question);
    parsed.exactQuery = question >= 0;
    parsed.query = question < 0 ? QString() : target.mid(question + 1);
    for (qsizetype i = 3; i < words.size(); ++i) {
        if (!ApplyDirective(words[i], parsed, error))
            return false;
    }
    // A bare to= makes a one-hop redirect. A redirect chain without to= is refused, while loop
    // needs no target.
    if (parsed.fault == FakeFault::None && !parsed.redirectTo.isEmpty()) {
        parsed.fault = FakeFault::Redirect;
        parsed.redirects = 1;
    }
    if (parsed.fault == FakeFault::Redirect && parsed.redirectTo.isEmpty())
        return Fail(error, QStringLiteral("a redirect chain needs to=TARGET: \"%1\"").arg(line));
    // route is assigned only on success, so a failed parse leaves the caller's route unchanged.
    route = parsed;
    return true;
}
