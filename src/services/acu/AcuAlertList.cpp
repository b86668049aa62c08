// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/acu/AcuAlertList.h"

#include "platform/Clock.h"
#include "platform/LocalDates.h"
#include "services/acu/AcuTexts.h"

namespace {

// The 19 characters that mark a content column: id="content_column_
const QString ColumnMarker = QStringLiteral("id=\"content_column_");
const QString Keywords[] = {QStringLiteral("statement"), QStringLiteral("message"), QStringLiteral("outlook"),
                            QStringLiteral("forecast"),  QStringLiteral("danger"),  QStringLiteral("watch"),
                            QStringLiteral("advisory"),  QStringLiteral("warning")};
// A heading of the page that names advisories without being one.
const QString Exclusion = QStringLiteral(">active ");
const QString Weekdays[] = {QStringLiteral("MON "), QStringLiteral("TUE "), QStringLiteral("WED "),
                            QStringLiteral("THU "), QStringLiteral("FRI "), QStringLiteral("SAT "),
                            QStringLiteral("SUN ")};
const QString Paragraph = QStringLiteral("<div/>");

// Count characters of text from the 1-based position index, clipped to the text as the page's own
// arithmetic expects: a position before the start counts from the start, a negative count takes nothing.
QString Copy(const QString& text, qsizetype index, qsizetype count) {
    if (count <= 0)
        return {};
    return text.mid(std::max<qsizetype>(index, 1) - 1, count);
}

// "1053 AM EDT MON JUN 16 2008" with the weekday at 1-based position f: the clock time before the zone
// word, as a time of day ("10:53:00 AM"); invalid when it does not read.
QTime IssueTime(const QString& piece, qsizetype f) {
    QString h = Copy(piece, 1, f - 6);
    const qsizetype p = h.indexOf(QLatin1Char(' ')) + 1;
    h = Copy(h, 1, p - 3) + QLatin1Char(':') + Copy(h, p - 2, p + 2);
    const qsizetype blank = h.indexOf(QLatin1Char(' '));
    if (blank >= 0)
        h.replace(blank, 1, QStringLiteral(":00 "));
    return acu::ClockTime(h);
}

// The piece and position of the first weekday abbreviation, the abbreviations tried in their order for each
// piece before the next piece; index -1 when no piece holds one.
std::pair<qsizetype, qsizetype> FindWeekday(const QStringList& pieces) {
    for (qsizetype r = 0; r < pieces.size(); ++r) {
        for (const QString& day : Weekdays) {
            const qsizetype at = pieces[r].indexOf(day);
            if (at >= 0)
                return {r, at + 1};
        }
    }
    return {-1, 0};
}

// The title piece: two before the one with the issue time. A header that starts with its time has no such
// piece; the first piece naming the keyword stands in, else the first piece.
QString TitleOf(const QStringList& pieces, qsizetype r, const QString& keyword) {
    if (r >= 2)
        return pieces[r - 2];
    for (const QString& piece : pieces) {
        if (piece.toLower().contains(keyword))
            return piece;
    }
    return pieces.value(0);
}

// The kind of advisory: the title from after its first "-" through the end of the keyword.
QString EventOf(const QString& title, const QString& keyword) {
    const qsizetype start = title.indexOf(QLatin1Char('-')) + 1;
    const qsizetype at = title.toLower().indexOf(keyword);
    const qsizetype end = at < 0 ? title.size() : at + keyword.size();
    QString part = title.mid(start, std::max<qsizetype>(0, end - start)).trimmed();
    if (part.isEmpty())
        part = title.trimmed();
    return TitleCase(part);
}

} // namespace

void SplitTags(const QString& Text, QStringList& List) {
    // Positions of the next "<" and ">" at or after the cursor, found again only once the cursor passed
    // them, so a long line is walked once. -2: not looked for yet; -1: there is none.
    qsizetype nextOpen = -2;
    qsizetype nextClose = -2;
    const auto next = [&Text](QChar c, qsizetype& cached, qsizetype from) {
        if (cached == -2 || (cached >= 0 && cached < from))
            cached = Text.indexOf(c, from);
        return cached;
    };
    qsizetype s = 0; // where the rest of the text starts
    while (s < Text.size()) {
        const qsizetype a = next(QLatin1Char('<'), nextOpen, s);
        const qsizetype b = next(QLatin1Char('>'), nextClose, s);
        // As 1-based positions with 0 for "none": stop unless a ">" comes before any "<".
        if ((a < 0 ? 0 : a + 1) >= (b < 0 ? 0 : b + 1))
            break;
        s = b + 1;
        const qsizetype c = next(QLatin1Char('<'), nextOpen, s);
        if (c > s)
            List.append(Text.mid(s, c - s));
        if (c >= 0)
            s = c;
        if (QStringView(Text).mid(s) == Paragraph)
            List.append(QString());
    }
}

QString TitleCase(const QString& Text) {
    QString result = Text.toLower();
    if (result.isEmpty())
        return result;
    result[0] = result[0].toUpper();
    for (qsizetype i = 1; i + 1 < result.size(); ++i) {
        if (result[i - 1] == QLatin1Char(' ') && result[i] != QLatin1Char(' '))
            result[i] = result[i].toUpper();
    }
    return result;
}

bool TAcuAlertItemRec::ParseHeader(const QString& Line, const QString& Keyword) {
    if (Line.isEmpty() || Keyword.isEmpty())
        return false;
    QStringList pieces;
    SplitTags(Line, pieces);
    const auto [r, f] = FindWeekday(pieces);
    if (r < 0)
        return false;
    const QTime time = IssueTime(pieces[r], f);
    if (time.isValid())
        Issued = platform::LocalDateTime(platform::Now().date(), time);
    Title = TitleOf(pieces, r, Keyword);
    Event = EventOf(Title, Keyword);
    Lines = std::make_unique<QStringList>();
    if (pieces.size() > 4)
        *Lines = pieces.mid(1);
    return true;
}

TAcuAlertList::TAcuAlertList(QStringList* Lines)
    : TCustomParse(Lines) {
    UseScanLine();
    SetSourceAndExecute(Lines);
}

const TAcuAlertItemRec* TAcuAlertList::Item(int Index) const {
    return Index >= 0 && Index < Count() ? Items[size_t(Index)].get() : nullptr;
}

void TAcuAlertList::ScanLine(int, QString& Line, bool&) {
    if (Line.contains(ColumnMarker))
        ++MarkerCount;
    // Only the second content column holds advisories; nothing after it is read.
    if (MarkerCount > 2)
        SetStop(true);
    if (MarkerCount != 2)
        return;
    if (TryAddAlert(Line))
        return;
    if (!Items.empty())
        SplitTags(Line, *Items.back()->Lines);
}

bool TAcuAlertList::TryAddAlert(const QString& Line) {
    const QString lower = Line.toLower();
    if (lower.contains(Exclusion))
        return false;
    for (const QString& keyword : Keywords) {
        if (!lower.contains(keyword))
            continue;
        auto record = std::make_unique<TAcuAlertItemRec>();
        if (!record->ParseHeader(Line, keyword))
            return false;
        Items.push_back(std::move(record));
        FResults.append(keyword);
        return true;
    }
    return false;
}
