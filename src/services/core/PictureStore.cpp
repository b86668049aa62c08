// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/core/PictureStore.h"

#include "platform/Logging.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <vector>

namespace PictureStore {

// File times are the file system's: they follow the real clock, not the program's (which tests may set).
void MarkUsed(const QString& fileName) {
    // setFileTime needs an open file; when opening fails the time stays as it was and nothing is
    // reported.
    QFile file(fileName);
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
}

void Prune(const QString& folder, qint64 maxBytes, int maxAgeDays, const QString& keep) {
    struct Entry {
        QString path;
        QDateTime used;
        qint64 size;
    };
    std::vector<Entry> entries;
    qint64 total = 0;
    // Both sides of the comparison below are absolute paths, so a relative keep still matches the
    // iterator's entries.
    const QString kept = QFileInfo(keep).absoluteFilePath();
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo info(files.next());
        // Keep is left out of the candidates so it can never be removed.
        if (info.absoluteFilePath() == kept)
            continue;
        entries.push_back({info.absoluteFilePath(), info.lastModified(), info.size()});
        total += info.size();
    }
    // Keep's size still counts toward maxBytes, once, whether it lies in folder or not.
    if (!keep.isEmpty())
        total += QFileInfo(keep).size();
    // Oldest modification time first, so the loop removes least recently used pictures first.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.used < b.used; });
    const QDateTime oldest = QDateTime::currentDateTime().addDays(-maxAgeDays);
    int removed = 0;
    for (const Entry& entry : entries) {
        // Because entries are sorted, once one is newer than the cut-off and the total fits, every
        // later one is too. Example: maxBytes 100, total 150, recent entries of 30 and 40 bytes:
        // both go (120, then 80), then the loop stops.
        if (entry.used >= oldest && total <= maxBytes)
            break;
        // A failed remove leaves total unchanged, so the loop goes on to the next entry.
        if (QFile::remove(entry.path)) {
            total -= entry.size;
            ++removed;
        }
    }
    if (removed > 0)
        qCDebug(lcServices) << "removed" << removed << "pictures unused for long from" << folder;
}

} // namespace PictureStore
