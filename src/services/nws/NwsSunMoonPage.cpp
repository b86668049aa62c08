// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/nws/NwsSunMoonPage.h"

#include "services/core/ServiceError.h"

#include <QLocale>

namespace {

// Reads a two-character number; a leading blank is allowed ("7" after a blank reads 7).
bool ReadTwoDigits(const QString& text, int& value) {
    if (text.size() != 2)
        return false;
    const QString t = text.startsWith(' ') ? text.mid(1) : text;
    if (t.isEmpty() || !std::all_of(t.begin(), t.end(), [](QChar c) { return c >= '0' && c <= '9'; }))
        return false;
    value = t.toInt();
    return true;
}

// The time around the line's first ":" (two characters before, two after).
bool ReadTime(const QString& line, QString& text, QString* error) {
    const int c = line.indexOf(':');
    int hours = 0;
    int minutes = 0;
    if (c < 2 || !ReadTwoDigits(line.mid(c - 2, 2), hours) || !ReadTwoDigits(line.mid(c + 1, 2), minutes) ||
        hours > 23 || minutes > 59) {
        if (error)
            *error =
                QStringLiteral("The sun and moon page has no readable time in: ") + QuoteDocumentText(line);
        return false;
    }
    text = NwsSunMoonPage::TimeText(QTime(hours, minutes));
    return true;
}

// The phase text a line gives, or a null string when it gives none.
QString PhaseText(const QString& line, const QString& lower, bool& phaseFound) {
    for (const char* word : {"waxing", "waning", "first", "last", "full", "new"}) {
        const int p = lower.indexOf(QLatin1String(word));
        if (p < 0)
            continue;
        if (lower.contains(QLatin1String("phase"))) {
            phaseFound = true;
            return line.mid(p);
        }
        if (phaseFound)
            return QString();
        const int blank = line.indexOf(' ', p);
        return blank >= 0 ? line.mid(p, blank - p) : QString();
    }
    return QString();
}

} // namespace

QString NwsSunMoonPage::TimeText(const QTime& time) {
    // Qt's long format names the time zone; the texts here are plain clock times.
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    QString text = QLocale::system().toString(time, format.simplified());
    const int zeros = text.indexOf(QLatin1String(":00"));
    if (zeros >= 0)
        text.remove(zeros, 3);
    return text.trimmed();
}

bool NwsSunMoonPage::Read(const QStringList& lines, QString* error) {
    bool phaseFound = false;
    for (const QString& line : lines) {
        const QString lower = line.toLower();
        if (lower.contains(QLatin1String("sunrise")) && !ReadTime(line, sunrise, error))
            return false;
        if (lower.contains(QLatin1String("sunset")) && !ReadTime(line, sunset, error))
            return false;
        const QString phase = PhaseText(line, lower, phaseFound);
        if (!phase.isNull())
            moonPhase = phase;
    }
    return true;
}
