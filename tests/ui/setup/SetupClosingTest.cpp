// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the setup dialog: its results, the image and county questions, saving, and the buttons that close.
#include "SetupFixture.h"

#include "controls/CheckLabel.h"
#include "platform/Paths.h"
#include "setup/SpinField.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

namespace {

// Captions serve both as keys into answers and as the values checked against recorded messages.
const QString imageQuestion = "Setup";
const QString countyQuestion = "Location setup - County";

} // namespace

TEST_F(SetupTest, AnUnchangedDialogClosesWithoutQuestionsOrSaving) {
    // Each case names a way of closing, the action that performs it, and the result the dialog
    // must report.
    struct Case {
        const char* how;
        std::function<void(TWxSetupDlg&)> close;
        int result;
    };
    const Case cases[] = {
        {"Cancel", [](TWxSetupDlg& d) { Click(d.btnCancel); }, TWxSetupDlg::ResultCancel},
        {"Escape", [](TWxSetupDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }, TWxSetupDlg::ResultCancel},
        {"close box", [](TWxSetupDlg& d) { d.close(); }, TWxSetupDlg::ResultCancel},
        {"OK", [](TWxSetupDlg& d) { d.done(TWxSetupDlg::ResultOK); }, TWxSetupDlg::ResultOK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // A fresh dialog for every case, since Open makes one only when none exists.
        dialog.reset();
        Open(0);
        c.close(*dialog);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), c.result);
        EXPECT_TRUE(messages.isEmpty());
        // No save even on OK, because nothing was changed.
        EXPECT_EQ(service->saves, 0);
    }
}

TEST_F(SetupTest, OkStaysOffUntilSomethingChanges) {
    Open(0, TWxSetupDlg::OptionsPage);
    EXPECT_FALSE(dialog->btnOK->isEnabled());
    // With OK disabled the click does nothing and the dialog stays open.
    Click(dialog->btnOK);
    EXPECT_TRUE(dialog->isVisible());
    Tick(dialog->Notify);
    EXPECT_TRUE(dialog->btnOK->isEnabled());
}

TEST_F(SetupTest, AnNwsImageOnAnotherServiceAsksForAnImage) {
    // Judging by the expected values in this file, image keys under 100 are the NWS group; here
    // the stored key is 24 and the expected choice is 100 or more.
    ini.WriteInteger("Service2", "Radar", 24);
    Open(2, TWxSetupDlg::OptionsPage);
    Tick(dialog->Tray);
    answers[imageQuestion] = 2; // "No"
    Click(dialog->btnOK);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().caption, imageQuestion);
    EXPECT_EQ(messages.first().message,
              "You should also pick a Weather Image default from the Weather Options. Choose one now?");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), TWxSetupDlg::ResultOK);
    // The first image of the group in use becomes the choice, and the file is saved with it.
    const int radar = ini.ReadInteger("Service2", "Radar", 0);
    EXPECT_GE(radar, 100);
    EXPECT_EQ(data->OptionSet()->AsInteger("Location"), radar);
    EXPECT_EQ(FileValue("Service2", "Radar"), QString::number(radar));
    EXPECT_EQ(FileValue("Options", "Tray"), "0");
    EXPECT_EQ(service->saves, 1);
    EXPECT_TRUE(dialog->LocationEdited);
}

TEST_F(SetupTest, AnsweringYesToTheImageQuestionOffersTheStatesRadar) {
    // State and county are set so that only the image question can be asked.
    ini.WriteString("Service0", "StateCode", "MA");
    ini.WriteString("Service0", "CountyCode", "Suffolk");
    Open(0, TWxSetupDlg::OptionsPage); // NWS without an image
    Tick(dialog->Minimize);
    Click(dialog->btnOK);
    // The default answer 1 ("Yes") keeps the dialog open and takes the user to the Imagery node
    // instead of closing.
    ASSERT_EQ(messages.size(), 1) << messages.last().caption.toStdString(); // no county question yet
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->ActivePage(), TWxSetupDlg::WeatherPage);
    EXPECT_EQ(dialog->tvWeather->currentItem()->text(0), "Imagery");
    EXPECT_EQ(data->ImageSet()->AsString("State"), "MA");
    EXPECT_EQ(IniValue("Service0", "Radar"), data->ImageSet()->AsString("Key"));
    EXPECT_EQ(service->saves, 0);

    // Now that an image is set, OK closes and saves exactly once.
    Click(dialog->btnOK); // an image is chosen now
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(service->saves, 1);
}

// A state whose radars stand in a neighbouring state is offered one of those.
TEST_F(SetupTest, TheImageQuestionOffersARadarThatServesTheState) {
    // Each state is paired with the radar ID expected to be offered for it.
    const struct {
        const char* state;
        const char* radar;
    } cases[] = {{"NJ", "DIX"}, {"RI", "BOX"}, {"NH", "GYX"}, {"DE", "DOX"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        dialog.reset();
        // Messages are cleared because each case expects exactly one question.
        messages.clear();
        ini.WriteString("Service0", "StateCode", c.state);
        ini.WriteString("Service0", "CountyCode", "Somewhere");
        // Radar 0 means no image, so every case gets the image question.
        ini.WriteInteger("Service0", "Radar", 0);
        Open(0, TWxSetupDlg::OptionsPage);
        Tick(dialog->Minimize);
        Click(dialog->btnOK);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(data->ImageSet()->AsString("ID"), c.radar);
        EXPECT_EQ(IniValue("Service0", "Radar"), data->ImageSet()->AsString("Key"));
    }
}

// The live NWS service shows the NWS's images: an NWS image is its choice, and no county is asked for.
TEST_F(SetupTest, TheLiveNwsServiceTakesNwsImagesAndNeedsNoCounty) {
    ini.WriteString("Service3", "StateCode", "VA");
    // The county is left empty, yet only the image question comes, because this service asks no
    // county.
    ini.WriteString("Service3", "CountyCode", "");
    Open(3, TWxSetupDlg::OptionsPage); // without an image
    Tick(dialog->Minimize);
    Click(dialog->btnOK);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().caption, imageQuestion);
    EXPECT_EQ(data->ImageSet()->AsString("State"), "VA"); // "Yes": the state's radar is offered
    // The NWS image chosen must have a key between 1 and 99.
    const int radar = IniValue("Service3", "Radar").toInt();
    EXPECT_GT(radar, 0);
    EXPECT_LT(radar, 100);

    Click(dialog->btnOK); // an NWS image is a choice: no question again, and none about the county
    EXPECT_EQ(messages.size(), 1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(service->saves, 1);
    EXPECT_FALSE(dialog->btnWFO->isVisible());
}

TEST_F(SetupTest, TheCountyQuestionOnNws) {
    // Answer 1 is "Yes" and 2 is "No".
    for (int answer : {1, 2}) {
        SCOPED_TRACE(answer);
        dialog.reset();
        messages.clear();
        // A stored radar and no stored county means only the county question can come.
        ini.WriteInteger("Service0", "Radar", 24);
        ini.WriteString("Service0", "CountyCode", "");
        // NumDays starts empty; one step up is saved as "01", so the field writes two digits.
        ini.WriteString("Wx", "NumDays", "");
        Open(0, TWxSetupDlg::WeatherPage);
        dialog->NumDays->stepBy(1);
        answers[countyQuestion] = answer;
        Click(dialog->btnOK);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages.first().caption, countyQuestion);
        EXPECT_TRUE(messages.first().message.startsWith("If you do not specifiy your County"));
        if (answer == 1) { // "Yes": the dialog stays on the county field
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(dialog->ActivePage(), TWxSetupDlg::LocationPage);
            EXPECT_EQ(service->saves, 0);
        } else { // "No": closes, and the file is saved
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_EQ(service->saves, 1);
            EXPECT_EQ(FileValue("Wx", "NumDays"), "01");
        }
    }
}

TEST_F(SetupTest, OtherServicesAreNotAskedForTheirCounty) {
    // Radar 183 is already set, so there is no image question either, and no message at all is
    // expected.
    ini.WriteInteger("Service2", "Radar", 183);
    Open(2, TWxSetupDlg::OptionsPage);
    Tick(dialog->Notify);
    Click(dialog->btnOK);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(SetupTest, UpdateNowClosesWithOkAndAsksForTheUpdate) {
    ini.WriteInteger("Service0", "Radar", 24);
    ini.WriteString("Service0", "CountyCode", "Suffolk");
    Open(0, TWxSetupDlg::OptionsPage);
    Click(dialog->btnUpdateNow);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), TWxSetupDlg::ResultOK);
    EXPECT_TRUE(dialog->UpdateRequested);
    EXPECT_TRUE(messages.isEmpty()) << messages.value(0).caption.toStdString()
                                    << messages.value(0).message.toStdString();
}

TEST_F(SetupTest, EmailSupportOpensTheMailerAndCloses) {
    Open(0, TWxSetupDlg::OptionsPage);
    // The address typed into the field becomes the mailto target, with a fixed subject and body.
    dialog->email->setText("help@example.org");
    Click(dialog->btnEmail);
    EXPECT_EQ(opened, QStringList({"mailto:help@example.org?subject=Update&body=Inquiring about updates."}));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), TWxSetupDlg::ResultOK);
}

TEST_F(SetupTest, HelpOpensThePageAboutTheActivePage) {
    // A temporary program folder holds only the contents page and the Weather page's help.
    QTemporaryDir program;
    for (const char* page : {"help/index.html", "help/setup-weather.html"})
        TempProfile::WriteFile(program.filePath(page), "<html></html>");
    platform::SetProgramPath(program.path() + "/");
    Open(0, TWxSetupDlg::WeatherPage);
    Click(dialog->btnHelp);
    // The Options page has no file of its own, so the contents page index.html opens instead.
    dialog->ShowPage(TWxSetupDlg::OptionsPage); // no page of its own installed: the contents
    Click(dialog->btnHelp);
    // Under this path no help exists, so this click adds nothing to opened and the list ends with
    // two entries.
    platform::SetProgramPath(program.path() + "/none/");
    Click(dialog->btnHelp); // no help installed: nothing opens
    platform::SetProgramPath(QString());
    EXPECT_EQ(opened,
              QStringList({QUrl::fromLocalFile(program.filePath("help/setup-weather.html")).toString(),
                           QUrl::fromLocalFile(program.filePath("help/index.html")).toString()}));
    EXPECT_TRUE(dialog->isVisible());
}
