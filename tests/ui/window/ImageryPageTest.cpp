// SPDX-License-Identifier: GPL-3.0-or-later
// The Imagery page on the National Weather Service, its radar played by fakewx from the fixtures radargen
// draws: choosing images and filters, the "Radar" key, zoom, animation, options and the ways the page ends.
#include "WindowFixture.h"

#include "controls/CheckLabel.h"
#include "controls/CheckList.h"
#include "controls/ImageButton.h"
#include "controls/nControl.h"
#include "controls/nPageControl.h"
#include "data/ServiceRegistration.h"
#include "fakewx/FakeWx.h"
#include "imagery/widgets/ImgOptionForm.h"
#include "imagery/widgets/ZImage.h"
#include "platform/MessageSink.h"
#include "services/core/HttpClient.h"
#include "services/nws/NWSRxImages.h"
#include "setup/SetupCombos.h"
#include "support/TestPaths.h"
#include "support/TestSeams.h"

#include <QMouseEvent>
#include <QPointer>
#include <QSlider>
#include <QTimer>
#include <QWheelEvent>

namespace {

// Key of the Boston row among the images. After a choice the tests expect it both in the option
// set's Location field and in Service0's Radar entry.
constexpr int BostonKey = 64;

// Each test gets a fakewx server for the NWS radar fixtures and an ini whose default service is an
// NWS service placed at Boston with site box. Every platform message is answered with 1, so none
// waits for a user.
class ImageryPage : public WindowTest {
protected:
    ImageryPage()
        : fake(QStringLiteral(NIMBREL_BIN_DIR "/../fixtures/nws-radar")) {
        fake.Start();
        IniFile ini(IniPath());
        EnsureNWSService(ini);
        ini.WriteString("Service", "Default", "Service0");
        for (const auto& [key, value] : {std::pair{"Location", "KBOS"},
                                         {"Latitude", "42.36"},
                                         {"Longitude", "-71.01"},
                                         {"StateCode", "MA"},
                                         {"CountyCode", "Suffolk"},
                                         {"CityName", "Boston"},
                                         {"Site", "box"}})
            ini.WriteString("Service0", key, value);
        ini.WriteString("Wx", "NumDays", "7");
        // PointAt writes into the same ini object, so its entries only reach the file through the
        // UpdateFile that follows.
        fake.PointAt(ini);
        ini.UpdateFile();
        // Set through the seams member rather than directly, unlike the NWS window fixture, which
        // saves and restores the previous handler itself.
        seams.Set(platform::SetMessageHandler, [](const platform::MessageRequest&) { return 1; });
    }
    // A derived destructor's body runs before its own members and the base are destroyed.
    // Resetting form here ends the window while fake and seams still exist; otherwise the base
    // would destroy it after them.
    ~ImageryPage() override { form.reset(); }

    // Writes straight to the ini file, so it only matters for the window that the next Create
    // builds; every test calls it before Create.
    void SetRadar(const QString& value) {
        IniFile ini(IniPath());
        ini.WriteString("Service0", "Radar", value);
        ini.UpdateFile();
    }
    // qobject_cast gives nullptr when ImageLoop returns nothing or another kind of loop, which is
    // what the tests assert against.
    TNWSRxImages* Loop() const { return qobject_cast<TNWSRxImages*>(form->ImageLoop()); }
    // Counts GET requests of exactly this path that the fake NwsRadar host received. Tests compare
    // a count taken before an action with one taken after it.
    int Gets(const QString& path) const {
        int n = 0;
        for (const FakeRequest& r : fake.Requests("NwsRadar"))
            n += r.method == "GET" && r.path == path ? 1 : 0;
        return n;
    }
    // Picks a filter in the chooser as the user does.
    void PickFilter(const QString& name) {
        // ASSERT_TRUE in a void helper returns only from PickFilter, not from the test. Locate
        // moves the filter set's current row, and dbFiltersCloseUp then acts on that row as when
        // the drop-down closes.
        ASSERT_TRUE(data.FilterSet()->Locate("Name", name));
        form->dbFiltersCloseUp();
    }
    // Tab 2 is the imagery page: ShowPage(2) titles the window "Imagery" in the tests below.
    bool ImageryTabVisible() const { return form->clPageControl1->TabVisible(2); }

    FakeWx fake;
    TestSeams seams;
};

} // namespace

// With Radar set to 64 the Boston image is loaded. The Local filter is picked, the site ID becomes
// BOX, and the image set is filtered to service 0 and the Local region. The picture is 600 by 550
// at zoom 3, and the zoom bar agrees.
TEST_F(ImageryPage, TheConfiguredImageIsChosenAndShown) {
    SetRadar("64");
    Create();
    ASSERT_NE(Loop(), nullptr);
    EXPECT_TRUE(ImageryTabVisible());
    EXPECT_EQ(Loop()->ImageName, "Boston");
    EXPECT_EQ(form->FWxImage->Picture()->Size(), QSize(600, 550));
    EXPECT_EQ(form->dbFilters->currentText(), "Local");
    EXPECT_EQ(form->dblImages->currentText(), "Boston, MA");
    EXPECT_EQ(data.OptionSet()->AsInteger("Location"), BostonKey);
    EXPECT_EQ(data.OptionSet()->AsString("ID"), "BOX");
    EXPECT_EQ(data.ImageSet()->Filter(), "Service=0 and Region='Local'");
    EXPECT_EQ(form->Configuration()->ReadInteger("Service0", "Radar", 0), BostonKey);
    EXPECT_TRUE(form->Animate->isEnabled());
    EXPECT_FALSE(form->imgTornado->isHidden());
    EXPECT_EQ(form->FWxImage->Zoom(), 3);
    EXPECT_EQ(form->ZoomBar->value(), 3);
}

TEST_F(ImageryPage, WithoutAnImageTheTabStaysHidden) {
    // Radar 0 leads to no image, and asking for the imagery page afterwards still leaves its tab
    // hidden.
    SetRadar("0");
    Create();
    EXPECT_FALSE(ImageryTabVisible());
    form->ShowImagery();
    EXPECT_FALSE(ImageryTabVisible());
}

// The pictures do not print: the Print button says so on their page.
TEST_F(ImageryPage, PrintSaysThePicturesDoNotPrint) {
    SetRadar("64");
    Create();
    ShowWindow();
    form->ShowPage(2);
    ASSERT_EQ(form->CurrentPage(), 2);
    // Cleared so that the single dialog counted below can only come from the Print click.
    dialogs.clear();
    QTest::mouseClick(form->iBtnPrint, Qt::LeftButton);
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].caption, "Print Preview");
    EXPECT_EQ(dialogs[0].message, "Weather Imagery printing is not available.");
}

TEST_F(ImageryPage, ALegacyRadarTextBecomesTheImagesKey) {
    // The site text "box" is turned into the image key: on loading the window rewrites the ini's
    // Radar entry as 64 and shows Boston.
    SetRadar("box");
    Create();
    EXPECT_EQ(IniFile(IniPath()).ReadString("Service0", "Radar", ""), "64");
    EXPECT_EQ(Loop()->ImageName, "Boston");
}

TEST_F(ImageryPage, OpeningThePageRefreshesTheLatestFrameAndLeavingItStopsTheLoop) {
    SetRadar("64");
    Create();
    ShowWindow();
    // Baseline taken after the window is shown, so the extra GET is caused only by opening page 2.
    const int before = Gets("/RadarImg/NCR/BOX_NCR_0.gif");
    form->ShowPage(2);
    EXPECT_EQ(form->glTitle->Caption(), "Imagery");
    EXPECT_EQ(Gets("/RadarImg/NCR/BOX_NCR_0.gif"), before + 1);

    // SetChecked does not run the handler, so AnimateCheck is called as a click would. The loop
    // holds 10 frames, and QTRY_VERIFY waits until it has advanced at least two.
    form->Animate->SetChecked(true);
    form->AnimateCheck();
    ASSERT_TRUE(Loop()->Animating());
    EXPECT_EQ(Loop()->Frames.size(), 10);
    QTRY_VERIFY(Loop()->FrameIndex >= 2);

    // Leaving for page 0 stops the animation, unchecks both the box and the loop's Animate option,
    // and rewinds to frame 0.
    form->ShowPage(0);
    EXPECT_FALSE(Loop()->Animating());
    EXPECT_FALSE(form->Animate->Checked());
    QString value;
    EXPECT_FALSE(Loop()->GetOptionChecked("Animate", value));
    EXPECT_EQ(Loop()->FrameIndex, 0);
}

TEST_F(ImageryPage, AFilterKeepsTheShownImageOrFallsBackToTheConfiguredOne) {
    SetRadar("64");
    Create();
    // Another row current, the same filter: the image shown stays.
    ASSERT_TRUE(data.ImageSet()->Locate("Name", "Montague"));
    // Picking the same filter while Montague is current brings the row back to the shown image
    // instead of loading Montague.
    PickFilter("Local");
    EXPECT_EQ(Loop()->ImageName, "Boston");
    EXPECT_EQ(data.ImageSet()->AsString("Name"), "Boston");

    PickFilter("Regional");
    ASSERT_TRUE(data.ImageSet()->Locate("Name", "Northeast"));
    // Replays a choice from the images drop-down. DropDown then Refill make the combo list the
    // Regional rows, Northeast is selected, and CloseUp applies it. The regional image has no
    // overlays and is fetched once from its own path.
    form->dblImagesDropDown();
    form->dblImages->Refill();
    form->dblImages->setCurrentIndex(form->dblImages->findText("Northeast"));
    form->dblImagesCloseUp();
    EXPECT_EQ(Loop()->ImageName, "Northeast");
    EXPECT_TRUE(Loop()->Overlays.isEmpty());
    EXPECT_EQ(Gets("/ridge/Conus/RadarImg/northeast.gif"), 1);

    // "Northeast" is no local image: the configured one comes back.
    PickFilter("Local");
    EXPECT_EQ(Loop()->ImageName, "Boston");
    // Falling back also restores the option set's Location, the combo text and the ini's Radar
    // entry.
    EXPECT_EQ(data.OptionSet()->AsInteger("Location"), BostonKey);
    EXPECT_EQ(form->dblImages->currentText(), "Boston, MA");
    EXPECT_EQ(form->Configuration()->ReadInteger("Service0", "Radar", 0), BostonKey);
}

TEST_F(ImageryPage, TheOptionsButtonNeedsTheLocalFilter) {
    SetRadar("64");
    Create();
    // Under the Local filter the options form opens on the current loop, lists 9 options and
    // raises no dialog.
    form->ImgOptionsMouseUp();
    ASSERT_TRUE(form->ImgOptionForm()->isVisible());
    EXPECT_EQ(form->ImgOptionForm()->Image(), Loop());
    EXPECT_EQ(form->ImgOptionForm()->clImgOptions->count(), 9);
    EXPECT_TRUE(dialogs.isEmpty());
    // Hidden so the isVisible check below shows that the second call did not open it again.
    form->ImgOptionForm()->hide();

    PickFilter("Regional");
    // Under Regional the form stays hidden and a single OK notice says there are no extended
    // options.
    form->ImgOptionsMouseUp();
    EXPECT_FALSE(form->ImgOptionForm()->isVisible());
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].caption, "Imagery Options");
    EXPECT_EQ(dialogs[0].message, "Sorry, there are no extended options for the current Imagery.");
    EXPECT_EQ(dialogs[0].buttons, QStringList({"&OK"}));
}

TEST_F(ImageryPage, ZoomBarWheelAndPictureAgree) {
    SetRadar("64");
    Create();
    ShowWindow();
    form->ShowPage(2);
    // The bar and the picture follow each other both ways: the bar at 6 gives zoom 6, and zoom 2
    // moves the bar to 2.
    form->ZoomBar->setValue(6);
    EXPECT_EQ(form->FWxImage->Zoom(), 6);
    form->FWxImage->SetZoom(2);
    EXPECT_EQ(form->ZoomBar->value(), 2);

    // Wheel turns over the side panel reach the picture too.
    QWheelEvent up(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, {},
                   Qt::NoScrollPhase, false);
    // An angleDelta of 120 is one standard wheel notch in Qt. Here one notch changes the zoom by
    // one step: 2 up to 3, then 3 back down to 2.
    QApplication::sendEvent(form->ImageryGroup, &up);
    EXPECT_EQ(form->FWxImage->Zoom(), 3);
    EXPECT_EQ(form->ZoomBar->value(), 3);
    QWheelEvent down(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, {},
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(form->FWxImage, &down);
    EXPECT_EQ(form->ZoomBar->value(), 2);

    // The picture's link opens the site's radar page.
    form->ServiceOpenURL();
    ASSERT_EQ(opened.size(), 1);
    // Only the end of the address is checked, because its start is the fake server's address.
    EXPECT_TRUE(opened[0].endsWith("/ridge/radar.php?rid=BOX"));
}

TEST_F(ImageryPage, ATCPProbeFailureLeavesTheImageAlone) {
    SetRadar("64");
    IniFile ini(IniPath());
    ini.WriteString("Endpoints", "NwsRadar", "http://");
    ini.UpdateFile();
    Create();
    ASSERT_NE(Loop(), nullptr);
    EXPECT_FALSE(Loop()->Online);
    EXPECT_EQ(Loop()->ImageName, QString());
    // Holds when the tab is hidden or no image name is set: the page never shows a tab with an
    // image the probe did not reach.
    EXPECT_FALSE(ImageryTabVisible() && !Loop()->ImageName.isEmpty());
}

TEST_F(ImageryPage, TheWindowAnswersWhileAFrameDownloads) {
    SetRadar("64");
    Create();
    ShowWindow();
    // The first frame is delayed by 1500 ms. The 300 ms timer can only fire if events keep being
    // handled while ImgRefreshMouseUp waits, and page 0 stays current after the download lands.
    fake.AddRoute("NwsRadar GET /RadarImg/NCR/BOX_NCR_0.gif delay=1500");
    bool clicked = false;
    QTimer::singleShot(300, form.get(), [&] {
        form->ShowPage(0);
        clicked = true;
    });
    form->ImgRefreshMouseUp();
    EXPECT_TRUE(clicked);
    EXPECT_EQ(form->CurrentPage(), 0);
    EXPECT_EQ(form->FWxImage->Picture()->Size(), QSize(600, 550));
}

TEST_F(ImageryPage, ClosingDuringADownloadOrTheAnimationEndsCleanly) {
    SetRadar("64");
    Create();
    ShowWindow();
    form->ShowPage(2);
    form->Animate->SetChecked(true);
    form->AnimateCheck();
    ASSERT_TRUE(Loop()->Animating());
    QPointer<TCustomRxImage> loop = Loop();
    // MarkClosing comes before close, so close is taken as the window ending. The loop must
    // already be released or deleted, and QTRY_VERIFY then waits for its deletion.
    form->MarkClosing();
    form->close();
    EXPECT_TRUE(loop.isNull() || loop->Released());
    QTRY_VERIFY(loop.isNull());

    // Again, the window ending while a frame is on its way.
    Create();
    ShowWindow();
    // A stalled route never answers. The window is closed from the timer while ImgRefreshMouseUp
    // is still waiting, and the loop must be released when that call returns.
    fake.AddRoute("NwsRadar GET /RadarImg/NCR/BOX_NCR_0.gif stall");
    QPointer<TCustomRxImage> waiting = Loop();
    QTimer::singleShot(200, form.get(), [&] {
        form->MarkClosing();
        form->close();
    });
    form->ImgRefreshMouseUp();
    EXPECT_TRUE(waiting.isNull() || waiting->Released());
    // The window is destroyed before waiting, so the loop's deletion is awaited with no window
    // left.
    form.reset();
    QTRY_VERIFY(waiting.isNull());
}

TEST_F(ImageryPage, AServiceChangeDuringADownloadReplacesTheLoop) {
    // A 1000 ms HTTP timeout lets the stalled request end. ApplyService at 200 ms runs during the
    // wait, and the old loop must be deleted and a different one built.
    seams.Set(SetHttpTimeout, 1000);
    SetRadar("64");
    Create();
    ShowWindow();
    fake.AddRoute("NwsRadar GET /RadarImg/NCR/BOX_NCR_0.gif stall");
    QPointer<TCustomRxImage> first = Loop();
    QTimer::singleShot(200, form.get(), [&] { form->ApplyService(); });
    form->ImgRefreshMouseUp();
    QTRY_VERIFY(first.isNull());
    ASSERT_NE(Loop(), nullptr);
    EXPECT_NE(Loop(), first.data());
}
