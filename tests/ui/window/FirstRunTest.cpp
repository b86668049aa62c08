#include "WindowFixture.h"

#include "controls/StripedList.h"
#include "imagery/widgets/GifObject.h"
#include "setup/ModalSeam.h"
#include "setup/ServiceDlg.h"

class FirstRunTest : public WindowTest {
protected:
    FirstRunTest() {
        previousPicker = SetModalHook([this](QDialog& dialog) {
            auto& picker = dynamic_cast<TServiceDlg&>(dialog);
            for (int i = 0; i < picker.clServices->count(); ++i)
                offered << picker.clServices->ItemText(i);
            selectedWhenShown = picker.ItemIndex();
            picker.SetItemIndex(pick);
            return 1;
        });
    }
    ~FirstRunTest() override { SetModalHook(previousPicker); }

    int pick = 0;
    int selectedWhenShown = -1;
    QStringList offered;
    ModalHook previousPicker;
};

TEST_F(FirstRunTest, ANewConfigurationOffersThePickerAndKeepsThePick) {
    pick = 1;
    Create();
    EXPECT_EQ(offered, QStringList({"US National Weather Service (NWS - US Only) ",
                                    "AccuWeather.com (Worldwide) ", "The Weather Channel"}));
    EXPECT_EQ(selectedWhenShown, 0);
    const IniFile& ini = *form->Configuration();
    EXPECT_EQ(ini.ReadString("Service", "Default", ""), "Service1");
    EXPECT_EQ(ini.ReadString("Service1", "Name", ""), "Acu");
    EXPECT_EQ(ini.ReadString("Wx", "AlSound", ""), "1");
    EXPECT_EQ(ini.ReadString("Wx", "NumDays", ""), "5");
    EXPECT_EQ(form->Service(), nullptr); // AccuWeather is not available yet
}

TEST_F(FirstRunTest, ThePickerIsShownOnlyWhileNoServiceIsChosen) {
    WriteConfig("[Service]\nDefault=Service0\n[Service0]\nName=NWS\nLocation=KBOS\n");
    Create();
    EXPECT_TRUE(offered.isEmpty());
    ASSERT_TRUE(form->Service());
    EXPECT_EQ(form->Service()->GetName(), "NWS");
}

TEST_F(FirstRunTest, AServiceWithoutLocationAsksForSetupOnceItExists) {
    pick = 0;
    Create();
    ASSERT_TRUE(form->Service());
    EXPECT_TRUE(dialogs.isEmpty()); // no service yet while the first one was set up
    form->ApplyService();
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].caption, "Setup");
    EXPECT_EQ(dialogs[0].message, "Nimbrel needs a location for The US National Weather Service.");
    EXPECT_TRUE(dialogs[0].detail.contains("[Service0]"));
    form->ApplyService();
    form->UpdateCurrent(); // the service's own request for the same page
    EXPECT_EQ(dialogs.size(), 1);
}

TEST_F(WindowTest, SetupPausesTheTimersLowersTheThresholdAndIsNotOpenedTwice) {
    WriteTestConfig();
    Create();
    form->CurrentTimer->SetEnabled(true);
    answer = [this](TMsgDialog&) {
        EXPECT_TRUE(form->SetupOpen());
        EXPECT_EQ(form->ProgressThreshold, 48000);
        EXPECT_FALSE(form->CurrentTimer->Enabled());
        EXPECT_FALSE(form->ForecastTimer->Enabled());
        EXPECT_FALSE(form->AlertTimer->Enabled());
        form->OpenSetup(1);
        return 1;
    };
    form->OpenSetup(0);
    EXPECT_EQ(dialogs.size(), 1);
    EXPECT_FALSE(form->SetupOpen());
    EXPECT_EQ(form->ProgressThreshold, 430080);
    EXPECT_TRUE(form->CurrentTimer->Enabled());
}

TEST(ServicePicker, RoundCornersClipTheWindowToItsRadius) {
    TServiceDlg picker;
    EXPECT_EQ(picker.size(), QSize(453, 177));
    EXPECT_EQ(picker.windowTitle(), "    Please Choose a Weather Service ");
    EXPECT_EQ(picker.Radius(), 32);
    EXPECT_FALSE(picker.RoundCorners());
    EXPECT_TRUE(picker.mask().contains(QPoint(0, 0)));

    picker.SetRoundCorners(true);
    EXPECT_TRUE(picker.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(picker.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(picker.mask().contains(QPoint(8, 8)));
    picker.SetRadius(80);
    EXPECT_FALSE(picker.mask().contains(QPoint(8, 8)));
    EXPECT_TRUE(picker.mask().contains(QPoint(226, 88)));

    picker.SetItemIndex(2);
    EXPECT_EQ(picker.ItemIndex(), 2);
    EXPECT_GT(picker.Animation->FrameCount(), 1); // the picture from the program's library
}
