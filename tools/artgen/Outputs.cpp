// SPDX-License-Identifier: GPL-3.0-or-later
#include "Outputs.h"

#include "Sheets.h"
#include "Sounds.h"
#include "WaveFile.h"

#include "art/Animations.h"
#include "art/ConditionIcons.h"
#include "art/NamedPictures.h"
#include "art/ServiceBadges.h"
#include "art/ServicesLibrary.h"
#include "art/TrayArt.h"
#include "data/DataPacket.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

namespace artgen {
namespace {

// Always returns false, so callers can end with it directly or place it after || as MakeFolderFor
// does.
bool Fail(const QString& path, const QString& why) {
    QTextStream(stderr) << "artgen: cannot write " << path << ": " << why << "\n";
    return false;
}

bool MakeFolderFor(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder already exists, so Fail runs only on a real failure,
    // and its false becomes the result.
    return QDir().mkpath(folder) || Fail(path, QStringLiteral("cannot create its folder"));
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    if (!MakeFolderFor(path))
        return false;
    // QSaveFile writes to a temporary file and replaces path only on commit, so a failed or short
    // write leaves any earlier file in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return Fail(path, file.errorString());
    return true;
}

// A quality of -1 leaves the format's default; the JPEG callers pass 92 or 90.
bool WriteImage(const QString& path, const QImage& image, const char* format, int quality = -1) {
    if (!MakeFolderFor(path))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, format, quality) || !file.commit())
        return Fail(path, file.errorString());
    return true;
}

} // namespace

bool WriteServicesSources(const QString& work) {
    QString qrc;
    QTextStream list(&qrc);
    list << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"" << art::ServicesPrefix << "\">\n";
    // Icons are numbered from 0 to ConditionIconCount - 1 and named with an upper-case extension,
    // e.g. "0.PNG".
    for (int n = 0; n < art::ConditionIconCount; ++n) {
        const QString name = QString::number(n) + QStringLiteral(".PNG");
        if (!WriteImage(work + QStringLiteral("/Services/") + name, art::ConditionIcon(n), "PNG"))
            return false;
        // Each alias is the bare name, so the program finds the file under the prefix while it
        // lives in Services/ on disk.
        list << "  <file alias=\"" << name << "\">Services/" << name << "</file>\n";
    }
    const QString gif = QStringLiteral("SERVICES.GIF");
    if (!WriteBytes(work + QStringLiteral("/Services/") + gif, art::ServicesAnimationGif()))
        return false;
    list << "  <file alias=\"" << gif << "\">Services/" << gif << "</file>\n";
    list << "</qresource>\n</RCC>\n";
    // QTextStream buffers its output, so it must be flushed before qrc is converted; the .qrc is
    // written last and only after every file it lists exists.
    list.flush();
    return WriteBytes(work + QStringLiteral("/Services.qrc"), qrc.toUtf8());
}

bool WriteSounds(const QString& bin) {
    // Writes bin/Sound/<name>.wav for each sound and stops at the first failure, leaving files
    // already written in place.
    for (const Sound& sound : Sounds())
        if (!WriteBytes(bin + QStringLiteral("/Sound/") + sound.name + QStringLiteral(".wav"),
                        WaveFile(sound.samples)))
            return false;
    return true;
}

bool WriteServiceImages(const QString& bin) {
    for (const art::Service service : art::AllServices) {
        // The || short-circuit means a failed logo skips that service's placeholder and stops the
        // loop.
        if (!WriteImage(bin + QStringLiteral("/") + art::ServiceLogoPath(service), art::ServiceLogo(service),
                        "PNG") ||
            !WriteImage(bin + QStringLiteral("/") + art::NotAvailablePath(service),
                        art::NotAvailablePicture(), "JPEG", 92))
            return false;
    }
    return true;
}

bool WriteTwcIconSet(const QString& bin) {
    constexpr int twc = 2; // the service's number in the reference tables
    // The ":/" path reads the table from the program's own Qt resources, not from disk.
    const QString table = QStringLiteral(":/tables/ConditionSet.xml");
    QFile packetFile(table);
    TDataPacket packet;
    QString error;
    if (!packetFile.open(QIODevice::ReadOnly) || !DataPacket::Read(packetFile.readAll(), packet, &error))
        return Fail(table, QStringLiteral("cannot read it: ") + error);
    // Finds a column by name and returns its index, or -1 when no column has that name.
    auto field = [&packet](const char* name) {
        for (size_t i = 0; i < packet.fields.size(); ++i)
            if (packet.fields[i].name == QLatin1String(name))
                return int(i);
        return -1;
    };
    const int service = field("Service");
    const int icon = field("Icon");
    const int picture = field("UserIcon");
    // All three columns must exist before any row is read.
    if (service < 0 || icon < 0 || picture < 0)
        return Fail(table, QStringLiteral("it lacks the Service, Icon or UserIcon column"));
    for (const TRecord& row : packet.rows) {
        // Rows for other services are skipped.
        if (row.at(size_t(service)).toInt() != twc)
            continue;
        // The file name is the Icon column in lower case; a later row with the same code
        // overwrites the earlier file.
        const QString path = bin + QStringLiteral("/Images/TWC/128x128/") +
                             row.at(size_t(icon)).toString().toLower() + QStringLiteral(".png");
        // The UserIcon column chooses which of the program's condition pictures is drawn for that
        // code.
        if (!WriteImage(path, art::ConditionIcon(row.at(size_t(picture)).toInt()), "PNG"))
            return false;
    }
    return true;
}

bool WriteAppIcons(const QString& work) {
    for (const int side : AppIconSides) {
        // A side of 48 gives the folder "48x48".
        const QString size = QStringLiteral("%1x%1").arg(side);
        if (!WriteImage(work + QStringLiteral("/icons/hicolor/") + size + QStringLiteral("/apps/nimbrel.png"),
                        art::AppIconImage(side), "PNG"))
            return false;
    }
    return WriteImage(work + QStringLiteral("/sheets/app-icons.png"), AppIconSheet(), "PNG");
}

bool WriteSheets(const QString& work) {
    const QString sheets = work + QStringLiteral("/sheets/");
    // The && chain stops at the first sheet that fails; the background is saved as JPEG at quality
    // 90.
    return WriteImage(sheets + QStringLiteral("conditions.png"), ConditionSheet(), "PNG") &&
           WriteImage(sheets + QStringLiteral("condition-sizes.png"), ConditionSizesSheet(), "PNG") &&
           WriteImage(sheets + QStringLiteral("pictures.png"), PictureSheet(), "PNG") &&
           WriteImage(sheets + QStringLiteral("background.jpg"),
                      art::NamedPicture(QStringLiteral("BACKGROUND.JPG")), "JPEG", 90);
}

} // namespace artgen
