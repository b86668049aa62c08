// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MachineId.h"

#include "platform/Logging.h"

#include <QCryptographicHash>
#include <QFile>
#include <QNetworkInterface>
#include <algorithm>

namespace platform {
namespace {

// Derives a twelve-character, upper-case hexadecimal identifier for the machine. GetMachineId
// tries the two machine-id files in turn and returns only a hash of a valid id, through
// MachineIdFrom. Only when neither file gives one does it take the first non-loopback hardware
// address, and a fixed all-zero string when that fails too. The three results have the same length
// and alphabet.
QString FromHardwareAddress() {
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& ni : interfaces) {
        if (ni.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        // A six-byte address written with colons leaves 12 hex digits. Other lengths and the
        // all-zero address are skipped.
        QString hex = ni.hardwareAddress().remove(':').toUpper();
        if (hex.size() == 12 && hex != QLatin1String("000000000000"))
            return hex;
    }
    return {};
}

QString FromMachineIdFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // At most 256 bytes are read.
    return MachineIdFrom(file.read(256));
}

} // namespace

QString MachineIdFrom(const QByteArray& machineIdText) {
    const QByteArray id = machineIdText.trimmed().toLower();
    const bool valid = id.size() == 32 &&
                       std::all_of(id.begin(), id.end(),
                                   [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }) &&
                       id != QByteArray(32, '0');
    if (!valid)
        return {};
    // An application-specific hash, as the system's documentation asks of programs that send an id out.
    const QByteArray hash =
        QCryptographicHash::hash("Nimbrel machine identifier:" + id, QCryptographicHash::Sha256);
    // The result keeps the first 12 hex digits of the hash, upper-cased, matching the shape of the
    // hardware fallback.
    return QString::fromLatin1(hash.toHex().left(12)).toUpper();
}

QString GetMachineId() {
    for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        const QString id = FromMachineIdFile(QString::fromLatin1(file));
        if (!id.isEmpty())
            return id;
    }
    qCDebug(lcPlatform) << "no machine id file; the identifier comes from a network interface";
    const QString hardware = FromHardwareAddress();
    return hardware.isEmpty() ? QStringLiteral("000000000000") : hardware;
}

} // namespace platform
