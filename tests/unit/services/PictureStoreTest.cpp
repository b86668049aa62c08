// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/core/PictureStore.h"
#include "support/TempProfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Writes the given number of bytes and then moves the modification time back by daysAgo days.
// Prune and MarkUsed treat that time as the picture's last use. Because of the ASSERT, a failed
// open leaves this helper early with the file still at the current time.
void WritePicture(const QString& path, int bytes, int daysAgo) {
    TempProfile::WriteFile(path, QByteArray(bytes, 'p'));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.setFileTime(QDateTime::currentDateTime().addDays(-daysAgo), QFileDevice::FileModificationTime);
}

// Checks a fixed list of names, including one in a subfolder, in a fixed order, so the result can
// be compared as a list.
QStringList Left(const QString& folder) {
    QStringList names;
    for (const QString& name : {"a.png", "b.png", "sub/c.png", "d.png", "new.png"}) {
        if (QFileInfo::exists(folder + name))
            names << name;
    }
    return names;
}

} // namespace

TEST(PictureStore, OldPicturesGoFirstThenTheLeastRecentlyUsedUntilTheRestFits) {
    const struct {
        const char* name;
        qint64 maxBytes;
        QStringList left;
    } cases[] = {
        {"room for all but the unused", 10000, {"a.png", "b.png", "sub/c.png", "new.png"}},
        {"room for two", 250, {"a.png", "new.png"}},
        {"room for none", 10, {"new.png"}}, // the picture just fetched stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempProfile home;
        const QString folder = home.Root() + "Images/NWS/";
        WritePicture(folder + "a.png", 100, 1);
        WritePicture(folder + "b.png", 100, 10);
        WritePicture(folder + "sub/c.png", 100, 20);
        WritePicture(folder + "d.png", 100, 200); // unused for longer than the age limit
        WritePicture(folder + "new.png", 100, 0);
        // The arguments are the folder, the byte limit, the age limit in days and the path to
        // spare.
        PictureStore::Prune(folder, c.maxBytes, 90, folder + "new.png");
        EXPECT_EQ(Left(folder), c.left);
    }
}

// MarkUsed sets the modification time to now, so a 200-day-old picture survives the 90-day rule.
// An empty spare path spares nothing.
TEST(PictureStore, UsingAPictureMakesItRecent) {
    TempProfile home;
    const QString path = home.Root() + "Images/NWS/a.png";
    WritePicture(path, 10, 200);
    PictureStore::MarkUsed(path);
    EXPECT_GT(QFileInfo(path).lastModified(), QDateTime::currentDateTime().addSecs(-60));
    PictureStore::Prune(home.Root() + "Images/NWS/", 1000, 90, QString());
    EXPECT_TRUE(QFileInfo::exists(path));
}
