// SPDX-License-Identifier: GPL-3.0-or-later
#include "ServiceFixture.h"
#include "platform/MessageSink.h"
#include "platform/Paths.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

// Makes a solid-colour PNG, 8 pixels high. The width varies, so tests can tell from the width
// which source a picture came from.
QByteArray Png(QColor colour, int width = 8) {
    QImage image(width, 8, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class GetGraphic : public ServiceFixture {
protected:
    // The program path is set under the temporary root, so the installed picture folder lives
    // there too. The message handler records caption, message and type, and the destructor
    // restores both.
    GetGraphic() {
        platform::SetProgramPath(profile.Root() + "program");
        previousHandler = platform::SetMessageHandler([this](const platform::MessageRequest& request) {
            messages.append(QString("%1 | %2 | %3").arg(request.caption, request.message).arg(request.type));
            return 1;
        });
        EXPECT_TRUE(Connect());
    }
    ~GetGraphic() override {
        platform::SetProgramPath(QString());
        platform::SetMessageHandler(std::move(previousHandler));
    }

    QString Installed() const { return profile.Root() + "program/Images/NWS/"; }
    QString Downloaded() const { return profile.Profile() + "Images/NWS/"; }
    QString Icons() const { return Url("/icons/"); }

    QStringList messages;
    platform::MessageHandler previousHandler;
    QImage picture;
};

// Type 16 is the message type of this error box.
const QString kBadPicture = "Get Graphic Error | An error occured loading an Image. | 16";

} // namespace

TEST_F(GetGraphic, TheProgramFolderComesFirstThenTheDataFolderThenTheServer) {
    TempProfile::WriteFile(Installed() + "skc.png", Png(Qt::blue, 10));
    TempProfile::WriteFile(Downloaded() + "skc.png", Png(Qt::red, 20));
    TempProfile::WriteFile(Downloaded() + "few.png", Png(Qt::red, 30));
    fake.Serve("Feed", "/icons/ovc.png", Png(Qt::gray, 40));

    // The program folder's copy (width 10) wins over the data folder's copy (width 20).
    EXPECT_TRUE(service->GetGraphic(Icons(), "skc.png", picture));
    EXPECT_EQ(picture.width(), 10);
    EXPECT_TRUE(service->GetGraphic(Icons(), "few.png", picture));
    EXPECT_EQ(picture.width(), 30);
    EXPECT_TRUE(fake.Requests().isEmpty());

    EXPECT_TRUE(service->GetGraphic(Icons(), "ovc.png", picture));
    EXPECT_EQ(picture.width(), 40);
    EXPECT_TRUE(QFileInfo::exists(Downloaded() + "ovc.png"));
    EXPECT_TRUE(service->GetGraphic(Icons(), "ovc.png", picture));
    EXPECT_EQ(fake.Requests().size(), 1); // kept for good: fetched once
    EXPECT_EQ(fake.Requests().first().path, "/icons/ovc.png");
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(GetGraphic, SubFoldersOfThePathAreKept) {
    fake.Serve("Feed", "/icons/large/ra.png", Png(Qt::green));
    // The backslash in the name becomes a subfolder on disk, while the request path uses the base
    // URL plus the file name only.
    EXPECT_TRUE(service->GetGraphic(Url("/icons/large/"), "large\\ra.png", picture));
    EXPECT_TRUE(QFileInfo::exists(Downloaded() + "large/ra.png"));
    EXPECT_EQ(fake.Requests().first().path, "/icons/large/ra.png");
}

TEST_F(GetGraphic, APictureThatDoesNotDecodeIsReportedDeletedAndReplacedByThePlaceholder) {
    fake.Serve("Feed", "/icons/bad.png", "<html>not a picture</html>");
    TempProfile::WriteFile(Installed() + "na.jpg", Png(Qt::yellow, 12));

    // An undecodable download is reported once, deleted and replaced by the installed na.jpg
    // placeholder (width 12).
    EXPECT_FALSE(service->GetGraphic(Icons(), "bad.png", picture));
    EXPECT_EQ(messages, QStringList({kBadPicture}));
    EXPECT_FALSE(QFileInfo::exists(Downloaded() + "bad.png"));
    EXPECT_EQ(picture.width(), 12); // the installed placeholder

    // Deleted, so it is fetched again next time.
    EXPECT_FALSE(service->GetGraphic(Icons(), "bad.png", picture));
    EXPECT_EQ(fake.Requests().size(), 2);
}

TEST_F(GetGraphic, WithoutAnInstalledPlaceholderADrawnOneStandsIn) {
    fake.AddRoute("Feed GET /icons/missing.png status=404");
    // A 404 gives one failure event but no message box. A drawn placeholder stands in, so the
    // picture is not null.
    EXPECT_FALSE(service->GetGraphic(Icons(), "missing.png", picture));
    EXPECT_FALSE(picture.isNull());
    EXPECT_TRUE(messages.isEmpty()); // nothing loaded, nothing to report
    EXPECT_EQ(failures.size(), 1);
}

TEST_F(GetGraphic, NamesFromTheNetworkNeverWriteOutsideThePictureFolder) {
    fake.Serve("Feed", "/icons/x.png", Png(Qt::cyan));
    // The ../.. parts are dropped, and the picture is saved under its bare name in the picture
    // folder.
    EXPECT_TRUE(service->GetGraphic(Icons(), "../../x.png", picture));
    EXPECT_TRUE(QFileInfo::exists(Downloaded() + "x.png"));

    QStringList written;
    // Walking the whole root shows that this one file is the only one written anywhere.
    QDirIterator files(profile.Root(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        written.append(files.next().mid(profile.Root().size()));
    EXPECT_EQ(written, QStringList({"data/Nimbrel/Images/NWS/x.png"}));
}

TEST_F(GetGraphic, APictureTooLargeToShowIsRefused) {
    // The image is 5000 pixels wide, and a mono PNG keeps the bytes small. It is refused because
    // of its pixel size, then reported and deleted like an undecodable picture.
    QImage huge(5000, 10, QImage::Format_Mono);
    huge.fill(0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    huge.save(&buffer, "PNG");
    fake.Serve("Feed", "/icons/wide.png", bytes);
    EXPECT_FALSE(service->GetGraphic(Icons(), "wide.png", picture));
    EXPECT_EQ(messages, QStringList({kBadPicture}));
    EXPECT_FALSE(QFileInfo::exists(Downloaded() + "wide.png"));
}

TEST_F(GetGraphic, AnIconWithANameTooLongForTheFileSystemStillLoads) {
    const QString name = QString(300, 'n') + ".png";
    fake.Serve("Feed", "/icons/" + name, Png(Qt::magenta, 14));
    EXPECT_TRUE(service->GetGraphic(Icons(), name, picture));
    EXPECT_EQ(picture.width(), 14);
    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
    ASSERT_EQ(fake.Requests().size(), 1);
    EXPECT_EQ(fake.Requests().first().path, "/icons/" + name);
    // Kept under its shortened name: the next time it comes from the data folder.
    EXPECT_TRUE(service->GetGraphic(Icons(), name, picture));
    EXPECT_EQ(fake.Requests().size(), 1);
}

TEST_F(GetGraphic, DownloadedIconsUnusedForMonthsAreRemovedWhenANewOneArrives) {
    // A server that renames its icons must not grow the profile for good.
    const auto age = [](const QString& path, int days) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(QDateTime::currentDateTime().addDays(-days), QFileDevice::FileModificationTime);
    };
    TempProfile::WriteFile(Downloaded() + "renamed-1.png", Png(Qt::red));
    TempProfile::WriteFile(Downloaded() + "large/renamed-2.png", Png(Qt::red));
    TempProfile::WriteFile(Downloaded() + "skc.png", Png(Qt::blue));
    age(Downloaded() + "renamed-1.png", 200);
    age(Downloaded() + "large/renamed-2.png", 200);
    age(Downloaded() + "skc.png", 200);
    // Using skc.png marks it as in use, so it survives the cleanup even though it was aged 200
    // days.
    EXPECT_TRUE(service->GetGraphic(Icons(), "skc.png", picture)); // still in use

    fake.Serve("Feed", "/icons/renamed-3.png", Png(Qt::green));
    // Saving a new download triggers the cleanup of old, unused downloaded icons, including those
    // in subfolders.
    EXPECT_TRUE(service->GetGraphic(Icons(), "renamed-3.png", picture));
    EXPECT_FALSE(QFileInfo::exists(Downloaded() + "renamed-1.png"));
    EXPECT_FALSE(QFileInfo::exists(Downloaded() + "large/renamed-2.png"));
    EXPECT_TRUE(QFileInfo::exists(Downloaded() + "skc.png"));
    EXPECT_TRUE(QFileInfo::exists(Downloaded() + "renamed-3.png"));
}
