// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFixture.h"

#include "controls/StripedList.h"
#include "controls/nLabel.h"
#include "imagery/widgets/GifObject.h"
#include "setup/ModalSeam.h"
#include "setup/ServiceDlg.h"
#include "setup/WxSetupDlg.h"

// Replaces the modal hook so no dialog blocks. Each setup dialog is recorded by its active page
// and cancelled. Any other modal is taken to be the service picker: its entries and first
// selection are recorded, then it is accepted with the entry at pick.
class FirstRunTest : public WindowTest {
protected:
    FirstRunTest() {
        previousPicker = SetModalHook([this](QDialog& dialog) {
            if (auto* setup = dynamic_cast<TWxSetupDlg*>(&dialog)) {
                setupPages << setup->ActivePage();
                return int(TWxSetupDlg::ResultCancel);
            }
            // A dialog that is neither setup nor picker makes this reference cast throw
            // std::bad_cast.
            auto& picker = dynamic_cast<TServiceDlg&>(dialog);
            for (int i = 0; i < picker.clServices->count(); ++i)
                offered << picker.clServices->ItemText(i);
            selectedWhenShown = picker.ItemIndex();
            picker.SetItemIndex(pick);
            // Returning 1 reports the picker as accepted, the same result its keyboard acceptance
            // gives.
            return 1;
        });
    }
    // The hook captures this fixture, so the hook it replaced is put back before the fixture goes.
    ~FirstRunTest() override { SetModalHook(previousPicker); }

    int pick = 0;
    // Stays -1 when no picker was shown.
    int selectedWhenShown = -1;
    QStringList offered;
    QList<int> setupPages; // the page of every setup dialog shown
    ModalHook previousPicker;
};

// No configuration is written, so Create offers the four services. Pick 1 stores its name as the
// default Service1, with alert sound on and five forecast days, and the service comes up with five
// days.
TEST_F(FirstRunTest, ANewConfigurationOffersThePickerAndKeepsThePick) {
    pick = 1;
    Create();
    EXPECT_EQ(offered,
              QStringList({"US National Weather Service (NWS - US Only) ", "AccuWeather.com (Worldwide) ",
                           "The Weather Channel", "US National Weather Service (live - US Only) "}));
    EXPECT_EQ(selectedWhenShown, 0);
    const IniFile& ini = *form->Configuration();
    EXPECT_EQ(ini.ReadString("Service", "Default", ""), "Service1");
    EXPECT_EQ(ini.ReadString("Service1", "Name", ""), "Acu");
    EXPECT_EQ(ini.ReadString("Wx", "AlSound", ""), "1");
    EXPECT_EQ(ini.ReadString("Wx", "NumDays", ""), "5");
    ASSERT_TRUE(form->Service());
    EXPECT_EQ(form->Service()->GetName(), "Acu");
    EXPECT_EQ(form->Service()->GetMaxForecastDays(), 5);
}

// Index 3 is stored under Service3, so the stored slot follows the position in the list.
TEST_F(FirstRunTest, TheFourthEntryIsTheLiveNationalWeatherService) {
    pick = 3;
    Create();
    const IniFile& ini = *form->Configuration();
    EXPECT_EQ(ini.ReadString("Service", "Default", ""), "Service3");
    EXPECT_EQ(ini.ReadString("Service3", "Name", ""), "NWSAPI");
    ASSERT_TRUE(form->Service());
    EXPECT_EQ(form->Service()->GetTitle(), "US National Weather Service (live)");
}

TEST_F(FirstRunTest, ThePickerIsShownOnlyWhileNoServiceIsChosen) {
    // A default service already in the configuration skips the picker.
    WriteConfig("[Service]\nDefault=Service0\n[Service0]\nName=NWS\nLocation=KBOS\n");
    Create();
    EXPECT_TRUE(offered.isEmpty());
    ASSERT_TRUE(form->Service());
    EXPECT_EQ(form->Service()->GetName(), "NWS");
}

TEST_F(FirstRunTest, AServiceWithoutLocationOpensSetupOnItsLocationPageOnceItExists) {
    pick = 0;
    Create();
    ASSERT_TRUE(form->Service());
    EXPECT_TRUE(setupPages.isEmpty()); // no service yet while the first one was set up
    // ApplyService on the picked service, which still has no location, opens setup once on its
    // location page, and the hook cancels it.
    form->ApplyService();
    EXPECT_EQ(setupPages, QList<int>({TWxSetupDlg::LocationPage}));
    EXPECT_FALSE(form->State().ClosingFlag); // after start-up a cancelled setup only closes
}

TEST(ServicePicker, RoundCornersClipTheWindowToItsRadius) {
    TServiceDlg picker;
    EXPECT_EQ(picker.size(), QSize(453, 177));
    EXPECT_EQ(picker.windowTitle(), "    Please Choose a Weather Service ");
    // At the default radius of 32 the mask stays whole until round corners are turned on, which
    // also removes the frame.
    EXPECT_EQ(picker.Radius(), 32);
    EXPECT_FALSE(picker.RoundCorners());
    EXPECT_TRUE(picker.mask().contains(QPoint(0, 0)));

    picker.SetRoundCorners(true);
    EXPECT_TRUE(picker.windowFlags() & Qt::FramelessWindowHint);
    // With corners rounded, (0, 0) is cut off while (8, 8) stays. At radius 80 even (8, 8) is cut,
    // yet the centre (226, 88) of the 453 by 177 window remains.
    EXPECT_FALSE(picker.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(picker.mask().contains(QPoint(8, 8)));
    picker.SetRadius(80);
    EXPECT_FALSE(picker.mask().contains(QPoint(8, 8)));
    EXPECT_TRUE(picker.mask().contains(QPoint(226, 88)));

    picker.SetItemIndex(2);
    EXPECT_EQ(picker.ItemIndex(), 2);
    EXPECT_GT(picker.Animation->FrameCount(), 1); // the picture from the program's library
}

// The picker is accepted from the keyboard: Space, Return or Enter on its focused OK button, or Return in
// the list, closes it with the entry selected.
TEST(ServicePicker, TheKeyboardAcceptsIt) {
    const struct {
        const char* name;
        bool onButton;
        Qt::Key key;
    } ways[] = {{"Space on OK", true, Qt::Key_Space},
                {"Return on OK", true, Qt::Key_Return},
                {"Enter on OK", true, Qt::Key_Enter},
                {"Return in the list", false, Qt::Key_Return}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        TServiceDlg picker;
        picker.SetItemIndex(2);
        picker.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
        // The cast gives the conditional operator one pointer type for both the button and the
        // list.
        QWidget* target = way.onButton ? static_cast<QWidget*>(picker.btnOK) : picker.clServices;
        target->setFocus();
        QTest::keyClick(target, way.key);
        EXPECT_FALSE(picker.isVisible());
        // Each key closes the picker as accepted, with result 1 and entry 2 still selected.
        EXPECT_EQ(picker.result(), 1);
        EXPECT_EQ(picker.ItemIndex(), 2);
    }
}
