// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/nws/NwsLoopList.h"

#include "services/core/SafeName.h"

namespace {

// The link text of one line of the page; empty when the line holds none.
QString LinkText(const QString& line) {
    // The marker `f">` also matches the end of `.gif">`. For example, `<a
    // href="k.gif">KABX_1.gif</a>` gives "KABX_1.gif". Empty when "</a>" does not come after the
    // start.
    const QString lower = line.toLower();
    const int marker = int(lower.indexOf(QLatin1String("f\">")));
    if (marker < 0)
        return {};
    int start = marker + 3;
    if (start < line.size() && line.at(start) == ' ')
        ++start;
    const int end = int(lower.indexOf(QLatin1String("</a>"), start));
    return end > start ? line.mid(start, end - start) : QString();
}

} // namespace

QStringList ReadLoopList(const QStringList& lines, const QString& siteId) {
    const QString id = siteId.trimmed().toLower();
    QStringList names;
    // An empty id would match every line, so it gives no names at all.
    if (id.isEmpty())
        return names;
    for (const QString& line : lines) {
        const QString lower = line.toLower();
        if (!lower.contains(QLatin1String("gif")) || !lower.contains(id))
            continue;
        const QString name = LinkText(line);
        // A name that SafeFileName would alter is skipped, as is a repeat.
        if (name.isEmpty() || SafeFileName(name) != name || names.contains(name))
            continue;
        names.append(name);
        // When a 31st name is appended, the oldest is dropped, so the list keeps the last
        // MaxLoopFrames of the page.
        if (names.size() > MaxLoopFrames)
            names.removeFirst();
    }
    return names;
}
