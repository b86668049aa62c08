// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowRegistry.h"

#include "platform/Logging.h"
#include "platform/Paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSaveFile>
#include <QTextStream>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Counts the window records made by this process, so two records of one process get distinct names
// such as 1234-1 and 1234-2.
std::atomic<int> sequence{0};
// Maps each atom this process added to its own record file, for DeleteAtom.
QHash<int, QString> atomFiles;

// Field 22 of /proc/<pid>/stat: the start time, which tells a live process from a later one that reused its
// id.
QString ProcessStartTime(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    // The command name in parentheses may hold spaces or ')', so parsing starts after the last
    // ')'; the text after ") " begins at field 3, putting field 22 at index 19.
    const int close = line.lastIndexOf(')');
    if (close < 0)
        return {};
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    return fields.size() > 19 ? QString::fromLatin1(fields.at(19)) : QString();
}

QString OwnerStamp() {
    return QStringLiteral("%1 %2").arg(getpid()).arg(ProcessStartTime(getpid()));
}

bool OwnerAlive(const QString& stamp) {
    const QStringList parts = stamp.split(' ');
    bool ok = false;
    const qint64 pid = parts.value(0).toLongLong(&ok);
    if (!ok || pid <= 0)
        return false;
    // Signal 0 only probes; EPERM means the process exists but belongs to someone else, so it
    // still counts as alive.
    if (kill(pid_t(pid), 0) != 0 && errno != EPERM)
        return false;
    // A stamp without a start time is judged by the id alone; otherwise a differing start time
    // means the id was reused.
    return parts.size() < 2 || parts.at(1) == ProcessStartTime(pid);
}

QString Subfolder(const QString& name) {
    const QString path = RegistryFolder() + name + '/';
    QDir().mkpath(path);
    return path;
}

bool WriteLines(const QString& path, const QStringList& lines) {
    // QSaveFile writes a temporary file and renames it on commit, so a reader never sees a
    // half-written record.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(lines.join('\n').toUtf8() + '\n');
    return file.commit();
}

QStringList ReadLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The trailing line break leaves an empty last element, so a record of three lines reads as
    // four; an unreadable file gives an empty list.
    return QString::fromUtf8(file.readAll()).split('\n');
}

// Reads every live record of a folder; records of ended processes are removed on the way.
template <typename Visit> bool AnyLiveRecord(const QString& folder, Visit visit) {
    const QDir dir(folder);
    const auto entries = dir.entryList(QDir::Files);
    for (const QString& entry : entries) {
        const QString path = dir.filePath(entry);
        const QStringList lines = ReadLines(path);
        if (lines.isEmpty())
            continue;
        // The first line is the owner stamp; a record of an ended process is deleted so later
        // scans skip it.
        if (!OwnerAlive(lines.first())) {
            QFile::remove(path);
            continue;
        }
        if (visit(lines))
            return true;
    }
    return false;
}

QString AtomKey(const QString& name) {
    return QString::fromLatin1(QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex());
}

// A folder only this user can reach: created with mode 0700 when missing; an existing one must be a real
// folder (not a link), owned by the user, with no access for group or others.
bool IsPrivateFolder(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info {};
    // lstat, not stat, so a symbolic link to a folder fails the S_ISDIR test instead of being
    // followed.
    return ::lstat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
           (info.st_mode & 077) == 0;
}

// The request a later start sends, and the window's answer once it took it.
const QByteArray ShowRequest = "show\n";
const QByteArray ShowTaken = "ok\n";

// The socket of a window record: named like the record, in a folder of its own.
QString ChannelPath(const QString& recordPath) {
    return Subfolder(QStringLiteral("channels")) + QFileInfo(recordPath).fileName();
}

void AnswerShowRequest(QLocalSocket* socket, const std::function<void()>& onShow) {
    if (!socket->canReadLine())
        return;
    // Waits for a whole line, since readyRead calls again when more arrives; any other line is
    // refused by disconnecting without an answer.
    const bool show = socket->readLine() == ShowRequest;
    if (show) {
        socket->write(ShowTaken);
        socket->flush();
    }
    socket->disconnectFromServer();
    // The answer is sent and the socket closed before onShow runs, so the asking process gets its
    // reply without waiting on the window.
    if (show && onShow)
        onShow();
}

} // namespace

QString RegistryFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(runtime).exists())
        return runtime + QStringLiteral("/nimbrel/");
    // Without a runtime folder: a per-user folder in the shared temp folder, but only one that nobody else
    // can plant records in; otherwise the user's own profile holds the registry.
    const QString shared = QDir::tempPath() + QStringLiteral("/nimbrel-%1").arg(getuid());
    if (IsPrivateFolder(shared))
        return shared + QStringLiteral("/nimbrel/");
    qCWarning(lcPlatform) << shared << "is not a private folder of this user; the instance registry is kept"
                          << "in the profile instead";
    return ProfilePath() + QStringLiteral("Instances/");
}

WindowRecord::WindowRecord(const QString& className, const QString& caption)
    : className_(className)
    , caption_(caption)
    , path_(Subfolder(QStringLiteral("windows")) + QStringLiteral("%1-%2").arg(getpid()).arg(++sequence)) {
    // The record is written before the channel listens, so a finder may see the window a moment
    // before a show request can reach it.
    Write();
    Listen();
}

WindowRecord::~WindowRecord() {
    QFile::remove(path_);
    if (channel_)
        channel_->close();
}

void WindowRecord::Listen() {
    const QString path = ChannelPath(path_);
    QLocalServer::removeServer(path); // left by an ended process whose id this one now has
    channel_ = std::make_unique<QLocalServer>();
    channel_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!channel_->listen(path)) {
        qCWarning(lcPlatform) << "a later start cannot ask this window to show itself:"
                              << channel_->errorString();
        channel_.reset();
        return;
    }
    QObject::connect(channel_.get(), &QLocalServer::newConnection, channel_.get(), [this] {
        // Drains every pending connection; each socket deletes itself on disconnect, is answered
        // at once when its line is already there, and otherwise on readyRead.
        while (QLocalSocket* socket = channel_->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket,
                             [this, socket] { AnswerShowRequest(socket, OnShowRequest); });
            AnswerShowRequest(socket, OnShowRequest);
        }
    });
}

void WindowRecord::SetCaption(const QString& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    Write();
}

void WindowRecord::Write() {
    // Record layout, one item per line: owner stamp, class name, caption.
    WriteLines(path_, {OwnerStamp(), className_, caption_});
}

bool FindWindow(const QString& className, const QString& caption) {
    return AnyLiveRecord(Subfolder(QStringLiteral("windows")), [&](const QStringList& lines) {
        return lines.value(1) == className && lines.value(2) == caption;
    });
}

bool AskWindowToShow(const QString& className, const QString& caption, int timeoutMs) {
    QStringList channels;
    const QDir dir(Subfolder(QStringLiteral("windows")));
    for (const QString& entry : dir.entryList(QDir::Files)) {
        const QStringList lines = ReadLines(dir.filePath(entry));
        // More than two elements means class and caption are present; unlike FindWindow, stale
        // records are only skipped here, not deleted.
        if (lines.size() > 2 && OwnerAlive(lines.first()) && lines.value(1) == className &&
            lines.value(2) == caption)
            channels << ChannelPath(dir.filePath(entry));
    }
    bool taken = false;
    for (const QString& channel : std::as_const(channels)) {
        QLocalSocket socket;
        socket.connectToServer(channel);
        // Each matching window may take timeoutMs to connect, again to write and again for each
        // read wait, so a slow one delays the rest.
        if (!socket.waitForConnected(timeoutMs)) {
            qCDebug(lcPlatform) << "no answer on" << channel << socket.errorString();
            continue;
        }
        socket.write(ShowRequest);
        socket.waitForBytesWritten(timeoutMs);
        while (!socket.canReadLine() && socket.waitForReadyRead(timeoutMs)) {
        }
        // readLine runs for every channel; any window answering "ok" makes the result true.
        taken = socket.readLine() == ShowTaken || taken;
    }
    return taken;
}

int FindAtom(const QString& name) {
    const QString key = AtomKey(name);
    int found = 0;
    AnyLiveRecord(Subfolder(QStringLiteral("atoms")), [&](const QStringList& lines) {
        if (lines.value(1) != name)
            return false;
        // The same derivation as AddAtom: the hash's low 14 bits plus 0xC000, e.g. 0x0123 gives
        // 0xC123, so atoms lie in 0xC000..0xFFFF; 0 means no live record of the name.
        found = int(qHash(key) & 0x3FFF) + 0xC000;
        return true;
    });
    return found;
}

int AddAtom(const QString& name) {
    const int atom = int(qHash(AtomKey(name)) & 0x3FFF) + 0xC000;
    // One file per name and process, so records of one name from several processes sit side by
    // side.
    const QString path = Subfolder(QStringLiteral("atoms")) + AtomKey(name) + '-' + QString::number(getpid());
    if (!WriteLines(path, {OwnerStamp(), name}))
        return 0;
    // A second AddAtom of the same name in this process rewrites the same file and keeps the same
    // path.
    atomFiles.insert(atom, path);
    return atom;
}

void DeleteAtom(int atom) {
    // An atom this process never added, or already deleted, gives an empty path and removes
    // nothing.
    const QString path = atomFiles.take(atom);
    if (!path.isEmpty())
        QFile::remove(path);
}

} // namespace platform
