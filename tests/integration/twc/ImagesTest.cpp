// SPDX-License-Identifier: GPL-3.0-or-later
// The Weather Channel's image player: one still picture per catalogue entry, from the image server that
// fakewx plays.
#include "TwcFixture.h"

#include "imagery/core/RxPicture.h"
#include "services/catalog/ServiceCatalog.h"
#include "services/twc/TWCRxImages.h"
#include "support/TestPictures.h"

#include <QFileInfo>

namespace {

const QString Africa = QStringLiteral("/images/sat/africasat_720x486.jpg");

class TwcImages : public TwcFixture {
protected:
    TwcImages() {
        data.SelectService(2);
        loop = TCustomRxImage::CreateImageLoop<TTWCRxImages>(&owner, &ini);
        loop->SetTargetPicture(&target);
    }

    // Chooses a filter and an image by name, as the Imagery page does.
    void Choose(const QString& filter, const QString& image) {
        TTable* filters = data.FilterSet();
        ASSERT_TRUE(filters->Locate("Name", filter));
        data.ImageSet()->SetFilter(filters->AsString("Filter"));
        ASSERT_TRUE(data.ImageSet()->Locate("Name", image));
        loop->SetImageName(image);
    }
    QStringList Paths() const {
        QStringList paths;
        for (const FakeRequest& r : Requests("TwcImages"))
            if (r.method == "GET")
                paths << r.path;
        return paths;
    }
    QColor Middle() const {
        return QColor(target.Image().pixel(target.Image().width() / 2, target.Image().height() / 2));
    }

    TRxPicture target;
    QPointer<TTWCRxImages> loop;
};

} // namespace

TEST_F(TwcImages, TheChosenEntryShowsItsPicture) {
    fake.Serve("TwcImages", Africa,
               testpictures::Encoded(testpictures::Framed(Qt::darkBlue, Qt::yellow), "JPEG"), "image/jpeg");
    EXPECT_TRUE(loop->Online);
    EXPECT_TRUE(loop->GetOptions().isEmpty()); // no layers, no "Animate"
    Choose("Global", "Africa Satellite");
    EXPECT_EQ(loop->Region, "global");
    EXPECT_EQ(loop->ImageURL(), fake.EndpointAddress("TwcImages") + Africa);
    EXPECT_EQ(loop->FileList, QStringList({"africasat_720x486.jpg"}));
    ASSERT_EQ(loop->Frames.size(), 1);
    EXPECT_EQ(loop->Frames[0], profile.Profile() + "Cache/Images/africasat_720x486.jpg");
    EXPECT_EQ(Paths(), QStringList({Africa}));
    EXPECT_EQ(target.Image().size(), QSize(60, 40));
    EXPECT_GT(Middle().red(), 200); // the yellow middle, through JPEG
    EXPECT_LT(Middle().blue(), 80);

    // A still picture: the animation step leaves it as it is.
    loop->OnAnimateFrame(loop);
    EXPECT_EQ(loop->FrameIndex, 0);
    EXPECT_EQ(loop->Frames.size(), 1);
}

// The row of the name is found even when the catalogue stands elsewhere; the picture comes from the cache.
TEST_F(TwcImages, AnImageByNameAndFromTheCache) {
    fake.Serve("TwcImages", "/web/radar/us_bos_metroradar_large_usen.jpg",
               testpictures::Encoded(testpictures::Framed(Qt::white, Qt::red), "JPEG"), "image/jpeg");
    data.ImageSet()->SetFilter(QString());
    ASSERT_TRUE(data.ImageSet()->Locate("Name", "Africa Satellite"));
    loop->SetImageName("Boston Radar");
    EXPECT_EQ(loop->Region, "northeast");
    ASSERT_EQ(loop->Frames.size(), 1);
    EXPECT_TRUE(loop->Frames[0].endsWith("/Cache/Images/us_bos_metroradar_large_usen.jpg"))
        << loop->Frames[0].toStdString();

    auto second = TCustomRxImage::CreateImageLoop<TTWCRxImages>(&owner, &ini);
    second->SetImageName("Boston Radar");
    EXPECT_EQ(second->Frames.size(), 1);
    EXPECT_EQ(Paths().size(), 1); // cached
}

TEST_F(TwcImages, NothingToShowWithoutAPicture) {
    // An entry without a region has no picture; an answer that is no picture leaves nothing behind.
    loop->SetImageName("Not Assigned");
    EXPECT_TRUE(loop->Region.isEmpty());
    EXPECT_TRUE(loop->Frames.isEmpty());
    fake.AddRoute("TwcImages GET " + Africa + " body=%3Chtml%3Enot%20a%20picture");
    Choose("Global", "Africa Satellite");
    EXPECT_TRUE(loop->Frames.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(profile.Profile() + "Cache/Images/africasat_720x486.jpg"));
    loop->SetImageName("No Such Image");
    EXPECT_TRUE(loop->FileList.isEmpty());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(TwcImages, TheImageServerIsWhatOnlineMeans) {
    EXPECT_TRUE(loop->CheckOnline());
    ini.WriteString("Endpoints", "TwcImages", "http://127.0.0.1:1");
    EXPECT_FALSE(loop->CheckOnline());
    EXPECT_FALSE(loop->Online);
}

TEST_F(TwcImages, TheCatalogueCreatesItByTheServicesName) {
    TCustomRxImage* created = CreateImageLoopByName("twc", &owner, service);
    ASSERT_NE(qobject_cast<TTWCRxImages*>(created), nullptr);
    EXPECT_EQ(created->Ini, &ini);
}
