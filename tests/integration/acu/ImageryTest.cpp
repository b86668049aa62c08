// SPDX-License-Identifier: GPL-3.0-or-later
#include "AcuFixture.h"

#include "services/acu/AcuRxImages.h"

#include <QBuffer>
#include <QFileInfo>

namespace {

// Each test gets its own AccuWeather image loop from CreateImageLoop, built on the fixture's owner
// and ini; the QPointer member becomes null if the loop object is deleted.
class AcuImagery : public AcuFixture {
protected:
    AcuImagery()
        : loop(TCustomRxImage::CreateImageLoop<TAcuRxImages>(&owner, &ini)) {}

    // Puts the catalogue on the AccuWeather image of that name, as the imagery page does, and shows it.
    void Choose(const QString& name) {
        // Locate only searches the rows the filter lets through, so the filter is set first; an
        // ASSERT failure here returns from Choose only, and the test goes on unless it checks for
        // fatal failures.
        TTable* images = data.ImageSet();
        images->SetFilter(QStringLiteral("Service=1"));
        ASSERT_TRUE(images->Locate(QStringLiteral("Name"), name)) << name.toStdString();
        loop->SetImageName(name);
    }
    // The picture the loop asks for: base address and file.
    QString Picture() {
        QString cacheDir, fileName, url;
        int index = 0;
        // GetImageURL fills cacheDir, fileName, index and url through its reference arguments;
        // index starts at 0 to ask for the first picture.
        loop->GetImageURL(loop->ImageName, cacheDir, fileName, index, url);
        EXPECT_EQ(cacheDir, "Cache/Images/");
        // The provider reports one frame (index 1) when it names a file and none when the name is
        // empty.
        EXPECT_EQ(index, fileName.isEmpty() ? 0 : 1);
        // The address is the base url joined directly to the file name, so the base is expected to
        // end in '/'.
        return url + fileName;
    }

    // Where the pictures come from: fakewx in place of the catalogue's image server.
    QString Server() const { return fake.BaseUrl("AcuImages"); }

    QPointer<TAcuRxImages> loop;
};

} // namespace

// Animating keeps the address and adds ".gif". A still picture drops the first "inma" to "inm" or
// "isa" to "is". It takes ".gif" under "/sir/" and ".jpg" otherwise. The "isa/isaus" row shows
// that only the first match changes.
TEST(AcuPictureURL, StillOrAnimated) {
    struct Case {
        const char* url;
        bool animating;
        const char* picture;
    };
    const Case cases[] = {
        {"http://h/sir/inmasirus", true, "http://h/sir/inmasirus.gif"},
        {"http://h/IR/isaus", true, "http://h/IR/isaus.gif"},
        {"http://h/sir/inmasirus", false, "http://h/sir/inmsirus.gif"},
        {"http://h/IR/isaus", false, "http://h/IR/isus.jpg"},
        {"http://h/IR/isa/isaus", false, "http://h/IR/is/isaus.jpg"}, // the first only
        {"http://h/other", false, "http://h/other.jpg"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TAcuRxImages::PictureURL(c.url, c.animating), c.picture) << c.url;
}

TEST_F(AcuImagery, AnImageOfTheCatalogueShowsItsPicture) {
    EXPECT_TRUE(loop->Online); // the image server's host answers
    EXPECT_EQ(loop->GetOptions(), QStringList({"Animate"}));
    // The link for the page is the fake's AcuWeb endpoint, not the image server.
    EXPECT_EQ(loop->GetLinkURL(), fake.EndpointAddress("AcuWeb"));

    Choose("Radar");
    EXPECT_EQ(loop->Region, "national");
    EXPECT_EQ(Picture(), Server() + "/nx_mosaic_640x480_public/sir/inmsirus.gif");
    loop->SetOptionChecked("Animate", true);
    EXPECT_TRUE(loop->Animating());
    // Checking Animate changes the address of the image already chosen, with no new Choose.
    EXPECT_EQ(Picture(), Server() + "/nx_mosaic_640x480_public/sir/inmasirus.gif");
    loop->SetOptionChecked("Animate", false);
    EXPECT_FALSE(loop->Animating());

    Choose("Europe");
    // Europe is a satellite mosaic, so its still picture is a ".jpg" under the same rule
    // PictureURL follows.
    EXPECT_EQ(Picture(), Server() + "/sat_mosaic_640x480_public/IR/iseur.jpg");
}

TEST_F(AcuImagery, TheConfiguredImageServerPlaysThePicture) {
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&buffer, "JPG"));
    // A JPEG that really decodes is served, because the loop keeps only downloads that are
    // pictures (see WhatIsNoPictureNeverEntersTheCache).
    fake.Serve("AcuImages", "/sat_mosaic_640x480_public/IR/iseur.jpg", jpeg);

    Choose("Europe");
    // Choosing the image downloads it at once; a still image gives exactly one frame.
    ASSERT_EQ(loop->Frames.size(), 1);
    EXPECT_TRUE(loop->Frames[0].endsWith("Cache/Images/iseur.jpg")) << loop->Frames[0].toStdString();
    ASSERT_FALSE(fake.Requests("AcuImages").isEmpty());
    EXPECT_EQ(fake.Requests("AcuImages").last().path, "/sat_mosaic_640x480_public/IR/iseur.jpg");
    // An equal size shows the cached file holds the served bytes.
    EXPECT_EQ(QFileInfo(loop->Frames[0]).size(), jpeg.size());
}

TEST_F(AcuImagery, WithoutARegionOfItsOwnTheWorldIsShown) {
    Choose("Radar Mosaic"); // a catalogue row of the kind "Region"
    // A Region row has no picture of its own, so choosing it switches the loop to the "World"
    // image with the global region.
    EXPECT_EQ(loop->ImageName, "World");
    EXPECT_EQ(loop->Region, "global");
}

TEST_F(AcuImagery, RegionalStateAndProvinceImagesBuildOnTheRegionRows) {
    struct Case {
        const char* name;
        QString picture;
    };
    const Case cases[] = {
        {"Northeast Radar", Server() + "/nx_mosaic_640x480_public/sir/inmsirNE.gif"},
        {"Northeast Satellite", Server() + "/sat_mosaic_640x480_public/IR/isrNE.jpg"},
        {"Alabama", Server() + "/nx_mosaic_640x480_public/ser/inmserAL_.gif"},
        {"British Columbia", Server() + "/nx_mosaic_640x480_public/sir/inmsirBC_.gif"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Choose(c.name);
        // The cursor is read after Choose, so the check below shows that building the picture
        // address moves neither the filter nor the row.
        const int row = data.ImageSet()->RecNo();
        EXPECT_EQ(Picture(), c.picture);
        // The catalogue is left as the page had it.
        EXPECT_EQ(data.ImageSet()->Filter(), "Service=1");
        EXPECT_EQ(data.ImageSet()->RecNo(), row);
    }
}
