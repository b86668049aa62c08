// SPDX-License-Identifier: GPL-3.0-or-later
// The window opening the setup dialog and applying what changed in it.
#include "HostingFixture.h"

#include "controls/CheckLabel.h"
#include "controls/Colors.h"
#include "controls/GradientLabel.h"
#include "controls/ImageButton.h"
#include "setup/SetupCombos.h"
#include "setup/SpinField.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QWheelEvent>

// While the dialog is up, the window must report setup open, hand the dialog its own service, swap
// the hint header, lower the progress threshold to 48000 and hold all three refresh timers; after
// an OK that changed nothing, each of these returns to its earlier value.
TEST_F(HostingTest, SetupPausesTheTimersAndIsNotOpenedTwice) {
    WriteHostConfig();
    Create();
    // A QPointer clears itself when its object is deleted, so the comparison at the end also
    // catches a service that was destroyed and replaced.
    QPointer<TCustomWxService> service = form->Service();
    // The timer is switched on first so that its being off inside the dialog shows the pause and
    // not its starting state.
    form->CurrentTimer->SetEnabled(true);
    // The header is saved here so the restore after the dialog can be checked against it.
    const QString header = form->BalloonHints->Header();
    onSetup = [this](TWxSetupDlg& dialog) {
        EXPECT_TRUE(form->SetupOpen());
        EXPECT_EQ(form->SetupDialog(), &dialog);
        EXPECT_EQ(dialog.ActivePage(), TWxSetupDlg::WeatherPage);
        EXPECT_EQ(dialog.Service(), form->Service());
        EXPECT_EQ(dialog.glTempColor->Caption(), form->glTemperature->Caption());
        EXPECT_EQ(form->State().ProgressThreshold, 48000);
        EXPECT_EQ(form->BalloonHints->Header(), "Setting Info.");
        for (RefreshTimer* timer : {form->CurrentTimer, form->ForecastTimer, form->AlertTimer})
            EXPECT_FALSE(timer->Enabled()) << timer->objectName().toStdString();
        // A second request, as from the service during a refresh the dialog started, does nothing.
        form->OpenSetup(0);
        form->SetupRequested(0);
        form->mSetupClick();
        // OK with no edits must not re-create the service, which the last check relies on.
        return int(TWxSetupDlg::ResultOK);
    };
    ShowWindow();
    QTest::mouseClick(form->iBtnSetup, Qt::LeftButton);
    // One showing proves that none of the three nested requests opened a second dialog.
    EXPECT_EQ(setupShown, 1);
    EXPECT_FALSE(form->SetupOpen());
    EXPECT_TRUE(form->findChildren<TWxSetupDlg*>().isEmpty()); // freed
    // The threshold is back at its outside value, not left at the 48000 used during setup.
    EXPECT_EQ(form->State().ProgressThreshold, 430080);
    EXPECT_EQ(form->BalloonHints->Header(), header);
    for (RefreshTimer* timer : {form->CurrentTimer, form->ForecastTimer, form->AlertTimer})
        EXPECT_TRUE(timer->Enabled()) << timer->objectName().toStdString();
    EXPECT_EQ(form->Service(), service.data()); // nothing changed, nothing re-created
}

// Each kind of change refreshes what it concerns, in this order; the service is re-created for all but
// options.
TEST_F(HostingTest, EachChangeRefreshesWhatItConcerns) {
    // Each case names itself for SCOPED_TRACE, changes one thing in the open dialog, lists the
    // refreshes expected in their order of arrival, and says whether the window should end with a
    // different service object.
    const struct {
        const char* name;
        std::function<void(TWxSetupDlg&)> change;
        QStringList refreshed;
        bool newService;
    } cases[] = {
        {"forecast length", [](TWxSetupDlg& d) { d.NumDays->stepBy(1); }, {"forecast"}, true},
        {"current interval", [](TWxSetupDlg& d) { d.ccInterval->stepBy(1); }, {"current"}, true},
        {"advisory option",
         [](TWxSetupDlg& d) {
             // QList::value returns a null item when nothing matches, so a missing "Advisories"
             // entry leaves no current item instead of crashing.
             d.tvWeather->setCurrentItem(d.tvWeather->findItems("Advisories", Qt::MatchExactly).value(0));
             Tick(d.AlRestore);
         },
         {"alerts"},
         true},
        {"tray option",
         [](TWxSetupDlg& d) {
             d.ShowPage(TWxSetupDlg::OptionsPage);
             Tick(d.Notify);
         },
         {},
         false},
        {"location",
         [](TWxSetupDlg& d) { d.Location->setText("NEW"); },
         {"forecast", "alerts", "current"},
         true},
    };
    // Every case writes its own configuration and builds its own window, and the window is
    // destroyed at the end of the loop, so no change carries into the next case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteHostConfig();
        Create();
        // The log is emptied after Create, so only what the dialog's OK triggers is compared.
        refreshes.clear();
        QPointer<TCustomWxService> before = form->Service();
        onSetup = [&](TWxSetupDlg& dialog) {
            Show(dialog);
            dialog.ShowPage(TWxSetupDlg::WeatherPage);
            c.change(dialog);
            return Press(dialog, dialog.btnOK);
        };
        form->OpenSetup(1);
        EXPECT_EQ(refreshes, c.refreshed);
        // If the old service was deleted, `before` is null and differs from any live service; a
        // kept service compares equal, giving false.
        EXPECT_EQ(form->Service() != before.data(), c.newService);
        form.reset();
    }
}

TEST_F(HostingTest, ANewLocationIsSavedAndMakesTheNextCurrentRefreshCheckForUpdates) {
    WriteHostConfig();
    Create();
    // The clock is fixed so that the recorded update check time can be compared exactly.
    platform::SetNow(At(10, 20));
    onSetup = [&](TWxSetupDlg& dialog) {
        Show(dialog);
        dialog.Location->setText("NEW");
        return Press(dialog, dialog.btnOK);
    };
    form->OpenSetup(0);
    EXPECT_EQ(form->State().LastUpdateCheck, At(10, 20, 0, -1));
    EXPECT_EQ(form->Service()->GetLocation(), "NEW");
    // Reading the file itself proves the location reached the disk and is not only held in memory.
    EXPECT_EQ(IniFile(IniPath()).ReadString("Service7", "Location", ""), "NEW"); // on disk
}

TEST_F(HostingTest, UpdateNowAsksForTheUpdateCheck) {
    WriteHostConfig();
    Create();
    onSetup = [](TWxSetupDlg& dialog) {
        Show(dialog);
        dialog.ShowPage(TWxSetupDlg::OptionsPage);
        return Press(dialog, dialog.btnUpdateNow);
    };
    form->OpenSetup(1);
    EXPECT_EQ(form->Configuration()->ReadString("Options", "Update", ""), "1");
}

// Cancel must leave the start state untouched: same service, no refreshes, timers running and the
// window not closing.
TEST_F(HostingTest, CancelAfterStartUpAppliesNothingAndHoldsTheServicesRequests) {
    WriteHostConfig();
    Create();
    QPointer<TCustomWxService> service = form->Service();
    onSetup = [&](TWxSetupDlg& dialog) {
        Show(dialog);
        dialog.NumDays->stepBy(1);
        return Press(dialog, dialog.btnCancel);
    };
    form->OpenSetup(1);
    EXPECT_EQ(setupShown, 1);
    EXPECT_FALSE(form->State().ClosingFlag);
    EXPECT_EQ(form->Service(), service.data()); // not re-created
    EXPECT_TRUE(refreshes.isEmpty());
    for (RefreshTimer* timer : {form->CurrentTimer, form->ForecastTimer, form->AlertTimer})
        EXPECT_TRUE(timer->Enabled()) << timer->objectName().toStdString();

    // The service asking again would only put the dialog back; the user asking opens it.
    onSetup = nullptr;
    // This request comes from the service, so the count must stay at 1.
    Service()->OnSetupRequest(0);
    EXPECT_EQ(setupShown, 1);
    form->glLocation->OnClick(form->glLocation);
    // Each showing records its page: the first call opened on the Weather page, the click on the
    // location label on the Location page.
    EXPECT_EQ(setupPages, QList<int>({TWxSetupDlg::WeatherPage, TWxSetupDlg::LocationPage}));

    // After an OK the service's requests are answered again.
    onSetup = [](TWxSetupDlg&) { return int(TWxSetupDlg::ResultOK); };
    form->OpenSetup(1);
    Service()->OnSetupRequest(0);
    // Four showings: the cancelled one, the one from the label click, the OpenSetup just above,
    // and the service's request, now answered because the previous dialog ended with OK.
    EXPECT_EQ(setupShown, 4);
}

// The window's Color1 follows the configuration's Color2, its Color2 follows Color3, and its
// window colour follows Color1.
TEST_F(HostingTest, TheDialogsColoursBecomeTheWindowsOnOk) {
    WriteHostConfig("[Options]\nColor1=128\nColor2=32768\nColor3=8421376\n");
    Create();
    const QColor red = TColorToQColor(128);
    const QColor teal = TColorToQColor(8421376);
    EXPECT_EQ(form->Color1(), TColorToQColor(32768));
    // The configuration changes behind the window's back, as the dialog's colour swatches do.
    form->Configuration()->WriteInteger("Options", "Color2", 255);
    onSetup = [](TWxSetupDlg&) { return int(TWxSetupDlg::ResultOK); };
    form->OpenSetup(1);
    EXPECT_EQ(form->WindowColor(), red);
    EXPECT_EQ(form->Color1(), TColorToQColor(255));
    EXPECT_EQ(form->Color2(), teal);
}

TEST_F(HostingTest, PickingAnotherServiceHandsTheDialogTheNewOne) {
    WriteTwoServices();
    Create();
    QPointer<TCustomWxService> first = form->Service();
    ASSERT_TRUE(first);
    onSetup = [&](TWxSetupDlg& dialog) {
        Show(dialog);
        const int index = dialog.cbServices->findText("Test B");
        EXPECT_GE(index, 0);
        dialog.cbServices->setCurrentIndex(index);
        // The close-up handler is called by hand because only a choice made in the open list acts
        // (see the wheel test below).
        dialog.cbServices->OnCloseUp(dialog.cbServices);
        EXPECT_EQ(dialog.Service(), form->Service());
        EXPECT_NE(dialog.Service(), first.data());
        EXPECT_EQ(dialog.Service()->GetSectionName(), "Service1");
        // The new service's location comes from its own section, so the text field switches to
        // that section's value.
        EXPECT_EQ(dialog.Location->text(), "BBB");
        return Press(dialog, dialog.btnOK);
    };
    form->OpenSetup(1);
    EXPECT_EQ(form->Service()->GetSectionName(), "Service1");
    EXPECT_EQ(form->Configuration()->ReadString("Service", "Default", ""), "Service1");
    // A new service refreshes everything, in the same order as a changed location.
    EXPECT_EQ(refreshes, QStringList({"forecast", "alerts", "current"}));
}

TEST_F(HostingTest, TheUiSnapshotTakenWhileSetupIsOpenHoldsTheDialog) {
    QTemporaryDir folder;
    // The folder is set in the environment only while the window is built and removed right after,
    // so later tests write no snapshots.
    qputenv("NIMBREL_SNAPSHOT_DIR", folder.path().toUtf8());
    WriteHostConfig();
    Create();
    qunsetenv("NIMBREL_SNAPSHOT_DIR");
    onSetup = [&](TWxSetupDlg& dialog) {
        Show(dialog);
        for (const char* what : {"current", "forecast", "alerts"})
            emit form->Displayed(what);
        // qWaitFor keeps processing events until the file exists or its default timeout runs out.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(folder.filePath("ui.json")); }));
        return int(TWxSetupDlg::ResultCancel);
    };
    form->OpenSetup(0);
    QFile json(folder.filePath("ui.json"));
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    QJsonObject location;
    for (const QJsonValue& widget : QJsonDocument::fromJson(json.readAll())["widgets"].toArray()) {
        // The path prefix keeps only the dialog's Location field, so the test reads the text the
        // dialog showed and not another widget's.
        if (widget["path"].toString().startsWith("WxSetupDlg/") && widget["name"] == "Location")
            location = widget.toObject();
    }
    EXPECT_EQ(location["text"].toString(), "TST");
    for (const char* picture : {"setup.png", "setup-location.png", "setup-weather.png", "setup-options.png"})
        EXPECT_GT(QFileInfo(folder.filePath(picture)).size(), 1000) << picture;
}

// The service list acts on a choice made in its open list only: a wheel turn or a stepping key over the
// closed list changes nothing (the keys open it).
TEST_F(HostingTest, AClosedServiceListIgnoresTheWheelAndOpensForTheKeys) {
    WriteTwoServices();
    Create();
    QPointer<TCustomWxService> first = form->Service();
    onSetup = [&](TWxSetupDlg& dialog) {
        Show(dialog);
        dialog.ShowPage(TWxSetupDlg::WeatherPage);
        QComboBox* list = dialog.cbServices;
        const QPoint centre = list->rect().center();
        // A delta of -120 is one wheel notch towards the user, which would step the list down by
        // one item.
        QWheelEvent wheel(centre, list->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &wheel);
        EXPECT_EQ(list->currentIndex(), 0);
        list->setFocus();
        for (int key : {Qt::Key_Down, Qt::Key_End, Qt::Key_T}) {
            QTest::keyClick(list, Qt::Key(key));
            EXPECT_TRUE(list->view()->isVisible()) << key;
            // Hiding the popup without a choice must leave the selection where it was.
            list->hidePopup();
            EXPECT_EQ(list->currentIndex(), 0) << key;
        }
        EXPECT_EQ(dialog.Service(), first.data());
        // No service switch happened, so the dialog never loaded another location into the field.
        EXPECT_FALSE(dialog.LocationEdited);
        return Press(dialog, dialog.btnCancel);
    };
    form->OpenSetup(1);
    EXPECT_EQ(form->Service(), first.data());
    // The default stays on the first section because nothing was chosen.
    EXPECT_EQ(form->Configuration()->ReadString("Service", "Default", ""), "Service0");
}

// Another service chosen while a location search waits on the network takes over once the search returned.
TEST_F(HostingTest, SwitchingServiceWhileASearchWaitsWaitsForIt) {
    WriteTwoServices();
    Create();
    QPointer<TCustomWxService> first = form->Service();
    bool switchedDuringSearch = true;
    onSetup = [&](TWxSetupDlg& dialog) {
        Show(dialog);
        auto* searching = dynamic_cast<TTestService*>(dialog.Service());
        bool chosen = false;
        searching->duringSearch = [&] {
            // std::exchange turns the flag on and returns its old value, so the switch is made on
            // the first call only and any further call returns at once.
            if (std::exchange(chosen, true))
                return;
            dialog.cbServices->setCurrentIndex(1);
            dialog.cbServices->OnCloseUp(dialog.cbServices);
            // Records whether the switch took effect while the search was still waiting; the test
            // expects it not to.
            switchedDuringSearch = dialog.Service() != first.data();
        };
        QTest::mouseClick(dialog.btnSearch, Qt::LeftButton);
        EXPECT_FALSE(switchedDuringSearch);
        EXPECT_EQ(dialog.Service(), form->Service());
        EXPECT_NE(dialog.Service(), first.data());
        // Once the search returns, the deferred switch has run and loaded the second service's
        // location.
        EXPECT_EQ(dialog.Location->text(), "BBB");
        return Press(dialog, dialog.btnOK);
    };
    form->OpenSetup(0);
    EXPECT_EQ(form->Service()->GetSectionName(), "Service1");
}
