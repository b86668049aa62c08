// SPDX-License-Identifier: GPL-3.0-or-later
#include "PixelChecks.h"

#include "art/ConditionIcons.h"
#include "art/ServiceBadges.h"
#include "art/ServicesLibrary.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMovie>
#include <QResource>
#include <QtEndian>

#include <gtest/gtest.h>

// The files the build writes beside the program.
namespace {

// The build's output folder, with a trailing slash so file names can be appended directly.
const QString bin = QStringLiteral(NIMBREL_BIN_DIR "/");

// Registers the compiled resource file before each test and unregisters it afterwards, so the
// ":/Services/..." paths exist only during the test.
class ArtServicesLibrary : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QResource::registerResource(bin + art::ServicesLibraryFile)); }
    void TearDown() override { QResource::unregisterResource(bin + art::ServicesLibraryFile); }
};

// Resources are named "0.PNG" to "54.PNG" under ":/Services/"; there is no picture 55.
TEST_F(ArtServicesLibrary, HoldsEveryConditionPicture) {
    for (int n = 0; n < art::ConditionIconCount; ++n) {
        const QString name = art::ServicesResource(QString::number(n) + QStringLiteral(".PNG"));
        SCOPED_TRACE(name.toStdString());
        QImageReader reader(name);
        EXPECT_EQ(reader.format(), QByteArray("png"));
        const QImage icon = reader.read();
        EXPECT_EQ(icon.size(), QSize(128, 128));
        EXPECT_TRUE(HasFigureAndGround(icon, 0.05));
    }
    EXPECT_EQ(art::ServicesResource(QStringLiteral("36.PNG")), QStringLiteral(":/Services/36.PNG"));
    EXPECT_FALSE(QFile::exists(art::ServicesResource(QStringLiteral("55.PNG"))));
}

TEST_F(ArtServicesLibrary, HoldsThePickersAnimation) {
    // The first six bytes must be the GIF89a header, and QMovie must find more than one frame.
    QFile file(art::ServicesResource(QStringLiteral("SERVICES.GIF")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(6) == "GIF89a");
    QMovie movie(art::ServicesResource(QStringLiteral("SERVICES.GIF")));
    ASSERT_TRUE(movie.isValid());
    EXPECT_GT(movie.frameCount(), 1);
}

// Registration is undone by unregistering: the same resource path exists before and is gone after.
TEST(ArtServicesLibraryFile, IsGoneAfterUnregistering) {
    const QString file = bin + art::ServicesLibraryFile;
    ASSERT_TRUE(QResource::registerResource(file));
    ASSERT_TRUE(QFile::exists(art::ServicesResource(QStringLiteral("0.PNG"))));
    ASSERT_TRUE(QResource::unregisterResource(file));
    EXPECT_FALSE(QFile::exists(art::ServicesResource(QStringLiteral("0.PNG"))));
}

// Holds the whole file plus the fields ReadWave finds. The numeric fields stay 0 if the file
// cannot be opened or is not RIFF WAVE, so the format check then fails.
struct Wave {
    QByteArray bytes;
    int format = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    QByteArray data;
};

// Reads an unsigned 16-bit little-endian value at byte offset at.
int Le16(const QByteArray& b, int at) {
    return qFromLittleEndian<quint16>(b.constData() + at);
}

quint32 Le32(const QByteArray& b, int at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}

// Reads the RIFF chunks the way a player does: "fmt " and "data" wherever they sit.
Wave ReadWave(const QString& path) {
    Wave wave;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return wave;
    wave.bytes = file.readAll();
    const QByteArray& b = wave.bytes;
    // The header needs "RIFF", "WAVE" at offset 8, and a size at offset 4 equal to the file size
    // minus 8. A 1000-byte file, for example, must declare 992.
    if (b.size() < 12 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE" || Le32(b, 4) != quint32(b.size() - 8))
        return wave;
    // Walks the chunks, each an 8-byte id and size followed by its body. In "fmt " the format is
    // at body offset 0, channels at 2, rate at 4 and bits per sample at 14. Those are the offsets
    // 8, 10, 12 and 22 from the chunk start.
    for (int at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const int size = int(Le32(b, at + 4));
        if (id == "fmt " && size >= 16) {
            wave.format = Le16(b, at + 8);
            wave.channels = Le16(b, at + 10);
            wave.rate = int(Le32(b, at + 12));
            wave.bits = Le16(b, at + 22);
        } else if (id == "data") {
            wave.data = b.mid(at + 8, size);
        }
        // Chunk bodies are padded to an even length. A 5-byte chunk therefore advances 8 + 5 + 1 =
        // 14 bytes.
        at += 8 + size + (size & 1);
    }
    return wave;
}

TEST(ArtSounds, EverySoundIsAShortCleanPcmWave) {
    // The six named sounds must be present; every .wav found is then checked.
    const QStringList sounds = QDir(bin + QStringLiteral("Sound")).entryList({QStringLiteral("*.wav")});
    for (const char* needed :
         {"Connect.wav", "Warning.wav", "Alarm.wav", "Chime.wav", "Siren.wav", "Bell.wav"})
        EXPECT_TRUE(sounds.contains(QString::fromLatin1(needed))) << needed;
    for (const QString& name : sounds) {
        SCOPED_TRACE(name.toStdString());
        const Wave wave = ReadWave(bin + QStringLiteral("Sound/") + name);
        EXPECT_EQ(wave.format, 1) << "PCM";
        EXPECT_EQ(wave.channels, 1);
        EXPECT_EQ(wave.rate, 44100);
        EXPECT_EQ(wave.bits, 16);
        // Samples are 16-bit mono, so two bytes each. Between 0.3 and 2.0 seconds at 44100 Hz is
        // 13230 to 88200 samples.
        const int samples = int(wave.data.size() / 2);
        const double seconds = double(samples) / 44100;
        EXPECT_GE(seconds, 0.3);
        EXPECT_LE(seconds, 2.0);
        // The peak absolute sample must exceed 16000 and stay under 32000, below the 16-bit limit
        // of 32767.
        int loudest = 0;
        for (int i = 0; i < samples; ++i)
            loudest =
                std::max(loudest, std::abs(int(qFromLittleEndian<qint16>(wave.data.constData() + 2 * i))));
        EXPECT_GT(loudest, 16000) << "clearly audible";
        EXPECT_LT(loudest, 32000) << "never clipped";
        // Guards the first- and last-sample reads below against empty data.
        ASSERT_GT(samples, 0);
        // The first and last samples must be within 200 of zero.
        EXPECT_LT(std::abs(int(qFromLittleEndian<qint16>(wave.data.constData()))), 200)
            << "no click at the start";
        EXPECT_LT(std::abs(int(qFromLittleEndian<qint16>(wave.data.constData() + wave.data.size() - 2))), 200)
            << "no click at the end";
    }
}

// For each service, checks the badge file against the badge size and checks for a 64 by 64 JPEG
// placeholder.
TEST(ArtServiceImages, BadgesAndPlaceholdersSitInEachServicesFolder) {
    for (const art::Service service : art::AllServices) {
        const QImage logo(bin + art::ServiceLogoPath(service));
        EXPECT_EQ(logo.size(), art::ServiceLogoSize(service)) << art::ServiceLogoPath(service).toStdString();
        EXPECT_TRUE(HasFigureAndGround(logo, 0.01));
        QImageReader placeholder(bin + art::NotAvailablePath(service));
        EXPECT_EQ(placeholder.format(), QByteArray("jpeg"));
        EXPECT_EQ(placeholder.read().size(), QSize(64, 64));
    }
    EXPECT_TRUE(QFile::exists(bin + QStringLiteral("Images/NWS/xml_logo.png")));
    EXPECT_TRUE(QFile::exists(bin + QStringLiteral("Images/Acu/accuweather_logomark_color-sm.png")));
    EXPECT_TRUE(QFile::exists(bin + QStringLiteral("Images/TWC/Logos/TWClogo_64px.png")));
    EXPECT_TRUE(QFile::exists(bin + QStringLiteral("Images/TWC/na.jpg")));
}

// The Weather Channel's large set names its files by the feed's codes, "0.png" to "47.png", and "na.png".
TEST(ArtServiceImages, TheWeatherChannelsLargeIconSet) {
    const QDir folder(bin + QStringLiteral("Images/TWC/128x128"));
    // entryList sorts by name, so the expected list is sorted too rather than kept in numeric
    // order.
    QStringList expected = {QStringLiteral("na.png")};
    for (int code = 0; code <= 47; ++code)
        expected << QString::number(code) + QStringLiteral(".png");
    expected.sort();
    EXPECT_EQ(folder.entryList(QDir::Files, QDir::Name), expected);
    for (const QString& name : expected) {
        const QImage icon(folder.filePath(name));
        EXPECT_EQ(icon.size(), QSize(128, 128)) << name.toStdString();
    }
    // Code 16 (snow) is the program's snow picture, "na" the Not Available one.
    EXPECT_EQ(QImage(folder.filePath("16.png")),
              art::ConditionIcon(34).convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(QImage(folder.filePath("na.png")),
              art::ConditionIcon(art::NotAvailableIcon).convertToFormat(QImage::Format_ARGB32));
}

} // namespace
