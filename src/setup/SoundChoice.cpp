// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/SoundChoice.h"

#include "platform/Paths.h"
#include "platform/ProgramFiles.h"
#include "platform/Sound.h"

#include <QDir>
#include <QFileInfo>

namespace SoundChoice {

// Built once on the first call and returned by reference, so every caller shares one list.
const QStringList& SystemEntries() {
    static const QStringList entries{
        QStringLiteral("*Default*"),        QStringLiteral("*MailBeep*"),
        QStringLiteral("*Open*"),           QStringLiteral("*Close*"),
        QStringLiteral("*DeviceConnect*"),  QStringLiteral("*DeviceDisconnect*"),
        QStringLiteral("*MenuCommand*"),    QStringLiteral("*MenuPopUp*"),
        QStringLiteral("*SystemAsterisk*"), QStringLiteral("*SystemExclamation*"),
        QStringLiteral("*SystemExit*"),     QStringLiteral("*SystemNotification*"),
        QStringLiteral("*SystemQuestion*"), QStringLiteral("*SystemStart*")};
    return entries;
}

QStringList Choices() {
    QStringList choices;
    const QDir folder(platform::ProgramPath() + QStringLiteral("Sound"));
    if (folder.exists()) {
        // Only files are listed, sorted by name ignoring case; completeBaseName drops just the
        // last suffix, so "rain.storm.wav" is listed as "rain.storm".
        const QFileInfoList files =
            folder.entryInfoList({QStringLiteral("*.wav")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& file : files)
            choices << file.completeBaseName();
    }
    return choices + SystemEntries();
}

bool IsSystemEntry(const QString& choice) {
    // Two distinct asterisks are needed: "*Open*" counts, "Open*" does not because first equals
    // last, and "a*b*c" counts.
    const qsizetype first = choice.indexOf(QLatin1Char('*'));
    return first >= 0 && choice.lastIndexOf(QLatin1Char('*')) > first;
}

QString EventOf(const QString& choice) {
    const qsizetype first = choice.indexOf(QLatin1Char('*'));
    const qsizetype last = choice.lastIndexOf(QLatin1Char('*'));
    // For "*SystemStart*" first is 0 and last is 12, so mid(1, 11) gives "SystemStart"; with fewer
    // than two asterisks the result is empty.
    return last > first ? choice.mid(first + 1, last - first - 1) : QString();
}

void Preview(const QString& choice) {
    // An empty choice plays nothing.
    if (choice.isEmpty())
        return;
    if (IsSystemEntry(choice))
        platform::PlaySoundAlias(EventOf(choice));
    else
        platform::PlayProgramSound(choice);
}

} // namespace SoundChoice
