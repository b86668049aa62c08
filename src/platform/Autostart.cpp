// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Autostart.h"

#include "platform/Logging.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

namespace platform {
namespace {

// Reads, writes and removes the autostart entry. SetAutostart first reads the present entry with
// ReadAutostart and refuses, whether switching on or off, any entry whose marker key is not true.
// Switching on builds the text with AutostartEntry and leaves an identical file untouched.
// Otherwise it replaces an existing file through QSaveFile, or creates a new one from a temporary
// file renamed into place; switching off deletes the file. DesktopExecArgument turns the
// executable path into the Exec value and is empty for a path that cannot be written there.
const QByteArray kMarkerKey = "X-Nimbrel-Autostart";

// It logs, stores the text when error is non-null and returns false, so callers can return its
// result directly.
bool Fail(QString* error, const QString& text) {
    qCWarning(lcPlatform) << "autostart:" << text;
    if (error)
        *error = text;
    return false;
}

bool IsTrue(const QByteArray& value) {
    return value.trimmed() == "true";
}

// The keys of the entry's "[Desktop Entry]" group that decide who wrote it and whether it is in force.
AutostartState ParseEntry(const QByteArray& text) {
    // Any file that is parsed counts as existing and enabled until a key says otherwise. It is
    // ours only when the marker key reads true.
    AutostartState state{.exists = true, .ours = false, .enabled = true};
    bool inEntry = false;
    for (const QByteArray& raw : text.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            // Keys are honoured only inside the "[Desktop Entry]" group; any later group header
            // switches them off again.
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!inEntry || line.startsWith('#') || equals < 0)
            continue;
        const QByteArray key = line.left(equals).trimmed();
        const QByteArray value = line.mid(equals + 1);
        // Key and value are trimmed, so "Hidden = true" disables the entry. The last marker line
        // wins, but enabled only ever turns false.
        if (key == kMarkerKey)
            state.ours = IsTrue(value);
        else if ((key == "Hidden" && IsTrue(value)) || (key == "X-GNOME-Autostart-enabled" && !IsTrue(value)))
            state.enabled = false;
    }
    return state;
}

// A new entry goes in place only when no file of that name has appeared meanwhile.
bool CreateEntry(const QString& file, const QByteArray& text, QString* error) {
    // The temporary file is created in the entry's own folder, so the rename below only changes
    // its name.
    QTemporaryFile temporary(QFileInfo(file).absolutePath() + QStringLiteral("/.nimbrel-autostart-XXXXXX"));
    if (!temporary.open() || temporary.write(text) != text.size() || !temporary.flush())
        return Fail(error, QStringLiteral("%1 could not be written: %2").arg(file, temporary.errorString()));
    // The entry is made readable by group and others as well as by the owner.
    temporary.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // QFile::rename does not overwrite, so a file that appeared meanwhile makes this fail. The
    // temporary file is then removed when it goes out of scope.
    if (!temporary.rename(file))
        return Fail(error, QStringLiteral("%1 could not be written: %2").arg(file, temporary.errorString()));
    // After the rename the file under the entry's name is the temporary one, and auto-removal
    // would delete it.
    temporary.setAutoRemove(false);
    return true;
}

bool ReplaceEntry(const QString& file, const QByteArray& text, QString* error) {
    // QSaveFile writes to a temporary file and commit() puts it in place in one step. If any step
    // fails, the old entry stays as it was.
    QSaveFile save(file);
    if (!save.open(QIODevice::WriteOnly) || save.write(text) != text.size() || !save.commit())
        return Fail(error, QStringLiteral("%1 could not be written: %2").arg(file, save.errorString()));
    return true;
}

bool WriteEntry(const AutostartState& state, QString* error) {
    const QString file = AutostartFile();
    const QString exec = DesktopExecArgument(ExecutablePath());
    // This check comes before any file is touched, so no entry is ever written with an empty Exec
    // value.
    if (exec.isEmpty())
        return Fail(error,
                    QStringLiteral("The desktop cannot start a program from %1.").arg(ExecutablePath()));
    const QByteArray text = AutostartEntry(ExecutablePath());
    if (state.exists) {
        QFile current(file);
        // An identical entry is left alone. A file that cannot be read falls through to being
        // replaced.
        if (current.open(QIODevice::ReadOnly) && current.readAll() == text)
            return true;
        return ReplaceEntry(file, text, error);
    }
    // mkpath also creates missing parent folders and succeeds when the folder already exists.
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return Fail(
            error, QStringLiteral("The folder %1 could not be created.").arg(QFileInfo(file).absolutePath()));
    return CreateEntry(file, text, error);
}

} // namespace

QString AutostartFile() {
    return ConfigHome() + QStringLiteral("autostart/nimbrel.desktop");
}

AutostartState ReadAutostart() {
    const QFileInfo info(AutostartFile());
    // exists() follows links, so a dangling link is still treated as something under that name.
    if (!info.exists() && !info.isSymLink())
        return {};
    QFile file(info.filePath());
    // A folder or an unreadable file counts as existing but not ours, so SetAutostart leaves it
    // alone.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return {.exists = true, .ours = false, .enabled = info.isFile()};
    // Only the first 64 KiB of the file is parsed.
    return ParseEntry(file.read(64 * 1024));
}

bool SetAutostart(bool on, QString* error) {
    const AutostartState state = ReadAutostart();
    if (state.exists && !state.ours)
        return Fail(error, QStringLiteral("%1 was not made by Nimbrel, so Nimbrel leaves it as it is.")
                               .arg(AutostartFile()));
    if (on)
        return WriteEntry(state, error);
    // Removing when nothing is there succeeds.
    if (state.exists && !QFile::remove(AutostartFile()))
        return Fail(error, QStringLiteral("%1 could not be removed.").arg(AutostartFile()));
    return true;
}

QByteArray AutostartEntry(const QString& executable) {
    QByteArray text;
    text += "[Desktop Entry]\n";
    text += "# Written by Nimbrel for \"Start Nimbrel when I log in\" on its setup's Options page.\n";
    text += "Type=Application\n";
    text += "Name=Nimbrel\n";
    text += "GenericName=Weather\n";
    text += "Comment=Current conditions, forecast and advisories in the system tray\n";
    text += "Exec=" + DesktopExecArgument(executable).toUtf8() + '\n';
    text += "Icon=nimbrel\n";
    text += "Terminal=false\n";
    text += "X-GNOME-Autostart-enabled=true\n";
    text += kMarkerKey + "=true\n";
    return text;
}

QString DesktopExecArgument(const QString& argument) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    static const QString escapedInQuotes = QStringLiteral("\"`$\\");
    if (argument.isEmpty())
        return {};
    bool quote = false;
    for (const QChar c : argument) {
        // A control character anywhere rejects the whole argument and returns an empty string.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return {};
        quote = quote || reserved.contains(c);
    }
    QString exec;
    for (const QChar c : argument) {
        // Inside quotes, a double quote, backquote, dollar sign or backslash gets a backslash. A
        // backslash, which also forces quoting, thus becomes two, and the final doubling makes it
        // four.
        if (quote && escapedInQuotes.contains(c))
            exec += QLatin1Char('\\');
        exec += c;
        // A percent sign would start a field code.
        if (c == QLatin1Char('%'))
            exec += QLatin1Char('%');
    }
    // Quoting applies only when a reserved character was found. "/opt/my app/x" is quoted, while
    // "/a%b" stays unquoted as "/a%%b".
    if (quote)
        exec = QLatin1Char('"') + exec + QLatin1Char('"');
    // The key's value is itself escaped: every backslash doubled.
    return exec.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
}

} // namespace platform
