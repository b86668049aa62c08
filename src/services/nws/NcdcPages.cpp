// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/nws/NcdcPages.h"

#include "services/core/ServiceError.h"

namespace {

const QString& At(const QStringList& lines, int index) {
    if (index < 0 || index >= lines.size())
        throw EServiceError(QStringLiteral("The station page ends where a station's details were expected "
                                           "(line %1 of %2).")
                                .arg(index + 1)
                                .arg(lines.size()));
    return lines[index];
}

// "&deg;" and the like: the entity's four characters go and the character after them becomes a ".".
QString DegreesText(QString text) {
    // Each pass removes the '&' and the three characters after it, then turns the character now at
    // that position into '.'. For example, "39&deg;45'N" becomes "39;45'N" and then "39.45'N". The
    // search goes on from the same position, which now holds the '.'.
    for (int amp = text.indexOf('&'); amp >= 0; amp = text.indexOf('&', amp)) {
        text.remove(amp, 4);
        if (amp < text.size())
            text[amp] = '.';
    }
    return text;
}

// Labels are tried in this order, and the first one a line contains wins.
const char* const labels[] = {"Type",   "Call Sign", "WBAN",      "COOP ID", "Division",
                              "WMO ID", "Service",   "Elevation", "Lat/Lon", "County"};

} // namespace

// The scan runs in the derived constructor's body, so virtual calls made during it reach
// TStationRec::ScanLine. The fields are set once construction returns.
TStationRec::TStationRec(QStringList* Source)
    : TCustomParse(Source) {
    UseScanLine();
    SetSourceAndExecute(Source);
}

// Every neighbour lookup goes through At, so a rule that reaches past either end of the page
// throws instead of reading out of range.
const QString& TStationRec::LineAt(int index) const {
    return At(*GetSource(), index);
}

void TStationRec::ScanLine(int Index, QString& Line, bool&) {
    // Only the first bold line whose third line above is exactly "<TR>" sets Name. Place is the
    // text between column 3 and the last '<', as in "<B>Denver</B>" giving "Denver". The line
    // three below adds the text from its comma up to four characters before its last '<'. With the
    // comma at 4 and that '<' at 14, six characters are added.
    if (Name.isEmpty() && Line.contains(QLatin1String("<B>")) && LineAt(Index - 3) == QLatin1String("<TR>")) {
        const int lastTag = Line.lastIndexOf('<');
        Place = lastTag > 3 ? Line.mid(3, lastTag - 3) : QString();
        const QString& where = LineAt(Index + 3);
        const int comma = where.indexOf(',');
        const int length = where.lastIndexOf('<') - comma - 4;
        Name = Place + (comma >= 0 && length > 0 ? where.mid(comma, length) : QString());
        return;
    }
    if (StationID.isEmpty() && Line.contains(QLatin1String("StnsNear"))) {
        // The nine characters that start one character past the end of "StnsNear". Only the first
        // such line counts.
        StationID = Line.mid(Line.indexOf(QLatin1String("StnsNear")) + 9, 9);
        return;
    }
    if (Line.isEmpty() || Line.startsWith('<'))
        return;
    for (const char* label : labels) {
        if (Line.contains(QLatin1String(label))) {
            TakeValue(QLatin1String(label), LabelValue(Index));
            return;
        }
    }
}

// The value under a label: from the next three lines, the last that holds a ":".
QString TStationRec::LabelValue(int index) const {
    QString value;
    // Each of the three following lines that has a ':' replaces the value, so the last one wins.
    // For example, "Elevation: 5280 ft</TD>" gives "5280 ft". A following line with no tag is
    // appended as a continuation. The three lines must exist, or LineAt throws.
    for (int a = index + 1; a <= index + 3; ++a) {
        const QString& line = LineAt(a);
        const int colon = line.indexOf(':');
        if (colon < 0)
            continue;
        int start = colon + 1;
        while (start < line.size() && line[start] == ' ')
            ++start;
        const int lastTag = line.lastIndexOf('<');
        value = lastTag > start ? line.mid(start, lastTag - start) : line.mid(start, line.size() - start - 1);
        if (a + 1 < GetSource()->size() && !LineAt(a + 1).contains('<'))
            value += LineAt(a + 1);
    }
    return value;
}

// Labels other than these three are ignored.
void TStationRec::TakeValue(const QString& label, const QString& value) {
    if (label == QLatin1String("Call Sign")) {
        QString sign = value;
        // For example, "WBAN / KDEN" loses its first character and becomes "BAN / KDEN". The four
        // characters after " / " are then taken, giving "KDEN".
        if (sign.contains(' '))
            sign.remove(0, 1);
        const int slash = sign.indexOf(QLatin1String(" / "));
        if (slash >= 0)
            CallSign = sign.mid(slash + 3, 4);
    } else if (label == QLatin1String("Lat/Lon")) {
        const int slash = value.indexOf('/');
        if (slash < 0)
            return;
        // The left part drops the character just before the slash. The right part skips the slash
        // and the character after it. "39&deg;45'N / 104&deg;52'W" yields "39.45'N" and
        // "104.52'W".
        Latitude = DegreesText(value.left(slash).chopped(slash > 0 ? 1 : 0));
        Longitude = DegreesText(value.mid(slash + 2));
    } else if (label == QLatin1String("County")) {
        County = value;
    }
}

void ReadNcdcListPage(const QStringList& lines,
                      const std::function<void(const QString&, const QString&)>& add) {
    // The first 16 lines are never examined. Each "~StnID~" line gives an 8-character id and link
    // text that starts 17 characters after the marker.
    for (int i = 16; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const int p = line.indexOf(QLatin1String("~StnID~"));
        if (p < 0)
            continue;
        const QString id = line.mid(p + 7, 8);
        const int end = line.indexOf(QLatin1String("</A"), p + 17);
        QString text = line.mid(p + 17, end < 0 ? -1 : end - (p + 17));
        // The line five below is read before the County check, so any marker line with fewer than
        // five lines after it throws.
        if (At(lines, i + 5).contains(QLatin1String(">.<")) || !line.contains(QLatin1String("County")))
            continue;
        const int comma = line.indexOf(',');
        if (comma < 0)
            continue;
        // If a comma sits four characters past the first comma, the appended text starts at the
        // first comma. Otherwise it starts four characters before that comma, clamped at 0.
        const int start = line.mid(comma + 4, 1) == QLatin1String(",") ? comma : std::max(0, comma - 4);
        const int lastTag = line.lastIndexOf('<');
        if (lastTag < start)
            continue;
        text += line.mid(start, lastTag - start) + ',' + line.mid(lastTag + 4, 32);
        add(text, id);
    }
}
