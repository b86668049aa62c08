// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/nwsapi/NwsApiProblem.h"

#include "services/nwsapi/NwsApiValues.h"

#include <QStringList>

namespace {

// Server texts are shown in a message box: one line, and not a page long.
QString Tidy(const QString& text) {
    // simplified() turns line breaks and runs of spaces into single spaces. Longer text is cut to
    // 297 characters plus "...", exactly 300.
    const QString line = text.simplified();
    return line.size() > 300 ? line.left(297) + QStringLiteral("...") : line;
}

} // namespace

QString NwsApiProblem::Code() const {
    // With no slash the whole type is returned; an empty type gives an empty code.
    return type.mid(type.lastIndexOf(QLatin1Char('/')) + 1);
}

QString NwsApiProblem::Text() const {
    // When either part is empty the other is returned alone, so both empty gives empty. Past this
    // check title is non-empty, so back() has a character to read.
    if (title.isEmpty() || detail.isEmpty())
        return title.isEmpty() ? detail : title;
    const QChar last = title.back();
    const bool stops = last == QLatin1Char('.') || last == QLatin1Char('!') || last == QLatin1Char('?');
    // "Forecast Grid Expired" gets ". " before the detail; a title already ending in ".", "!" or
    // "?" gets only a space.
    return title + (stops ? QStringLiteral(" ") : QStringLiteral(". ")) + detail;
}

std::optional<NwsApiProblem> NwsApiProblem::Read(const QByteArray& bytes) {
    using namespace nwsapi;
    QJsonObject root;
    QString error;
    // The parse error is dropped on purpose: a body that is not JSON is simply not a problem
    // document, and the caller gets none.
    if (!ParseObject(bytes, root, error))
        return std::nullopt;
    NwsApiProblem problem;
    problem.type = Tidy(nwsapi::Text(root, QStringLiteral("type")));
    problem.title = Tidy(nwsapi::Text(root, QStringLiteral("title")));
    problem.detail = Tidy(nwsapi::Text(root, QStringLiteral("detail")));
    // A refused parameter says what was wrong with it in a list of its own.
    if (problem.detail.isEmpty()) {
        QStringList reasons;
        // Non-object entries and entries without a string message give empty texts, which
        // removeAll drops before joining with "; ".
        for (const QJsonValue& entry : Array(root, QStringLiteral("parameterErrors")))
            reasons << nwsapi::Text(entry.toObject(), QStringLiteral("message"));
        reasons.removeAll(QString());
        problem.detail = Tidy(reasons.join(QStringLiteral("; ")));
    }
    if (const std::optional<double> status = Number(root.value(QStringLiteral("status"))))
        problem.status = *status >= 100 && *status <= 999 ? int(*status) : 0;
    if (problem.title.isEmpty() && problem.detail.isEmpty())
        return std::nullopt;
    return problem;
}
