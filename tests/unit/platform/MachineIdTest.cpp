// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MachineId.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(MachineId, DerivedFromTheSystemsMachineId) {
    // A trailing newline, as the file is read from disk, is accepted.
    const QString id = platform::MachineIdFrom("3d1219c7c4c5404aaa1f6d2a48adfda4\n");
    // The result is 12 upper-case hex digits.
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{12}$").match(id).hasMatch()) << id.toStdString();
    // Stable, the same for either case, and not the system's id itself.
    EXPECT_EQ(platform::MachineIdFrom("3D1219C7C4C5404AAA1F6D2A48ADFDA4"), id);
    // It is not just the first twelve characters in upper case.
    EXPECT_NE(id, "3D1219C7C4C5");
    // A change in the last character changes the result, so the whole text is used.
    EXPECT_NE(platform::MachineIdFrom("3d1219c7c4c5404aaa1f6d2a48adfda5"), id);

    // Each of these gives an empty id: an empty text, a word, a text of one repeated character, a
    // non-hex character, or 33 characters.
    for (const QByteArray& text : {QByteArray(), QByteArray("uninitialized\n"), QByteArray(32, '0'),
                                   QByteArray("3d1219c7c4c5404aaa1f6d2a48adfdz4"), QByteArray(33, 'a')})
        EXPECT_TRUE(platform::MachineIdFrom(text).isEmpty()) << text.constData();
}

TEST(MachineId, TheProgramUsesTheMachineIdFileWhenThereIsOne) {
    QFile file("/etc/machine-id");
    if (!file.open(QIODevice::ReadOnly) || platform::MachineIdFrom(file.readAll()).isEmpty())
        GTEST_SKIP() << "this system has no machine id";
    // readAll above already moved to the end of the file; without the seek, the second read would
    // be empty.
    file.seek(0);
    EXPECT_EQ(platform::GetMachineId(), platform::MachineIdFrom(file.readAll()));
}
