// SPDX-License-Identifier: GPL-3.0-or-later
// The setup dialog's loading, its generic option handler and the Weather and Options pages.
#include "SetupFixture.h"

#include "controls/CheckLabel.h"
#include "controls/Colors.h"
#include "controls/GradientLabel.h"
#include "controls/nControl.h"
#include "platform/Paths.h"
#include "setup/AdvisoryTypeBox.h"
#include "setup/SetupCombos.h"
#include "setup/SoundChoice.h"
#include "setup/SpinField.h"

#include <QColorDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// Finds a tree node by its exact caption at any depth. Returns null when no node matches, so a
// misspelt caption clears the tree's selection instead of failing here.
QTreeWidgetItem* Node(TWxSetupDlg& dialog, const QString& text) {
    const auto found = dialog.tvWeather->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

} // namespace

// Each service section sets its own day range and shows or hides its own controls. For example,
// section 1 pins the days at 5..5, shows neither the office button nor web images, and disables
// the forecast sound. The heading shows the service title after a leading space.
TEST_F(SetupTest, EachServiceGetsItsOwnLimitsAndControls) {
    struct Case {
        int section;
        int minDays, maxDays;
        bool wfo, webImages, forecastSound;
    };
    const Case cases[] = {
        {0, 1, 7, true, false, true},   // NWS
        {1, 5, 5, false, false, false}, // AccuWeather
        {2, 1, 5, false, true, true},   // The Weather Channel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        // Destroys the previous dialog so that each case opens a fresh one on its own section.
        dialog.reset();
        Open(c.section);
        EXPECT_EQ(dialog->NumDays->Min(), c.minDays);
        EXPECT_EQ(dialog->NumDays->Max(), c.maxDays);
        EXPECT_EQ(!dialog->btnWFO->isHidden(), c.wfo);
        EXPECT_EQ(!dialog->WebImages->isHidden(), c.webImages);
        EXPECT_EQ(dialog->fNotifySound->isEnabled(), c.forecastSound);
        EXPECT_EQ(dialog->glCurrentService->Caption(), " " + service->GetTitle());
    }
}

// With the minimum and maximum both at 5, any step, up or down, lands on 5. The first step
// therefore writes "05" even though nothing was stored and the value did not really change.
TEST_F(SetupTest, AccuWeatherDaysStayAtFive) {
    Open(1, TWxSetupDlg::WeatherPage);
    EXPECT_EQ(dialog->NumDays->Text(), ""); // nothing stored yet
    for (int steps : {1, -1, 1}) {
        dialog->NumDays->stepBy(steps);
        EXPECT_EQ(dialog->NumDays->Text(), "05");
    }
    EXPECT_EQ(IniValue("Wx", "NumDays"), "05");
}

// Opening reads every stored value and fills unstored fields with the dialog's defaults, such as
// 12 periods, without writing a byte. OK stays disabled and no change flag is raised until the
// user acts.
TEST_F(SetupTest, LoadingShowsTheStoredValuesAndTheirDefaultsWithoutWriting) {
    ini.WriteString("Wx", "fcInterval", "30");
    ini.WriteString("Wx", "NumDays", "5");
    ini.WriteBool("Wx", "AlRestore", true);
    ini.WriteBool("Options", "Tray", false);
    ini.WriteString("Wx", "AlSoundFile", "Chime");
    // Colours are stored with red in the low byte, so 255 loads as pure red.
    ini.WriteInteger("Options", "TempColor", 255);
    const QByteArray before = ini.Text();
    Open(0);
    EXPECT_EQ(dialog->ccInterval->Text(), "30"); // the dialog's own default
    EXPECT_EQ(dialog->fcInterval->Text(), "30");
    EXPECT_EQ(dialog->NumDays->Text(), "5"); // as stored, until a step rewrites it
    EXPECT_EQ(dialog->Periods->Text(), "12");
    EXPECT_TRUE(dialog->AlAuto->Checked());
    EXPECT_TRUE(dialog->AlRestore->Checked());
    EXPECT_TRUE(dialog->AlAnimate->Checked());
    EXPECT_FALSE(dialog->AlSoundAny->isEnabled()); // AlSound is off
    EXPECT_FALSE(dialog->Tray->Checked());
    EXPECT_TRUE(dialog->cNotifySound->Checked());
    EXPECT_FALSE(dialog->WebImages->isEnabled()); // ServiceIcons is off
    EXPECT_EQ(dialog->cbSoundFile->currentText(), "Chime");
    EXPECT_EQ(dialog->glTempColor->FontColor(), QColor(255, 0, 0));
    EXPECT_EQ(dialog->URL->text(), "https://www.nimbrel.org/update/");
    EXPECT_FALSE(dialog->btnOK->isEnabled());
    EXPECT_FALSE(dialog->AnyChange());
    EXPECT_EQ(ini.Text(), before);
    EXPECT_TRUE(dialog->WrittenValues().isEmpty());
}

// One step writes the new text, zero-padded to two digits, to the same key, and sets that field's
// change flag. Steps seen here: ccInterval 5, fcInterval 15, NumDays 1, Periods 12, fbTransparency
// 8. fbTransparency stops at 254 going up (250 becomes 254) and at 128 going down (130 becomes
// 128). An empty NumDays steps up to "01".
TEST_F(SetupTest, SpinFieldsWriteZeroPaddedTextAndSetTheirFlag) {
    struct Case {
        const char* field;
        const char* start;
        int steps;
        const char* text; // after the steps
        bool general, forecast;
    };
    const Case cases[] = {
        {"ccInterval", "30", 1, "35", true, false},
        {"ccInterval", "10", -1, "05", true, false},
        {"fcInterval", "60", 2, "90", false, true},
        {"NumDays", "5", 1, "06", false, true},
        {"NumDays", "", 1, "01", false, true},
        {"Periods", "12", 1, "24", false, true},
        {"fbTransparency", "220", 1, "228", false, true},
        {"fbTransparency", "250", 1, "254", false, true},
        {"fbTransparency", "130", -1, "128", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field + std::string(" from ") + c.start);
        ini.WriteString("Wx", c.field, c.start);
        dialog.reset();
        // Section 0 has a day range of 1..7, so NumDays can step both ways from 5.
        Open(0, TWxSetupDlg::WeatherPage);
        auto* spin = dialog->findChild<TSpinField*>(c.field);
        ASSERT_NE(spin, nullptr);
        spin->stepBy(c.steps);
        EXPECT_EQ(spin->Text(), c.text);
        EXPECT_EQ(IniValue("Wx", c.field), c.text);
        EXPECT_EQ(dialog->Written("Wx", c.field), c.text);
        EXPECT_EQ(dialog->GeneralChanged, c.general);
        EXPECT_EQ(dialog->ForecastChanged, c.forecast);
        EXPECT_FALSE(dialog->AdvisoryChanged);
        EXPECT_TRUE(dialog->btnOK->isEnabled());
    }
}

// The up key at the maximum leaves the text unchanged and sets no flag. The down key steps and
// writes just as a step button would.
TEST_F(SetupTest, ASpinAtItsLimitChangesNothing) {
    ini.WriteString("Wx", "NumDays", "07");
    Open(0, TWxSetupDlg::WeatherPage);
    QTest::keyClick(dialog->NumDays, Qt::Key_Up);
    EXPECT_EQ(dialog->NumDays->Text(), "07");
    EXPECT_FALSE(dialog->ForecastChanged);
    EXPECT_FALSE(dialog->btnOK->isEnabled());
    QTest::keyClick(dialog->NumDays, Qt::Key_Down); // the keys step like the buttons
    EXPECT_EQ(IniValue("Wx", "NumDays"), "06");
}

// Each check box writes "1" or "0" under its own section and raises its own change flags.
// ServiceIcons additionally marks the location edited, and WebImages counts as both general and
// forecast. Expected values are the opposite of each box's default: AlAuto and AlAnimate start
// ticked, so one click stores "0".
TEST_F(SetupTest, CheckBoxesFollowTheTagRule) {
    struct Case {
        const char* name;
        const char* section;
        const char* value; // after one click
        bool location, general, forecast, advisory, options;
    };
    const Case cases[] = {
        {"AlAuto", "Wx", "0", false, false, false, true, false},
        {"AlSound", "Wx", "1", false, false, false, true, false},
        {"AlAnimate", "Wx", "0", false, false, false, true, false},
        {"Tray", "Options", "0", false, false, false, false, true},
        {"Minimize", "Options", "1", false, false, false, false, true},
        {"fNotifySound", "Options", "1", false, false, false, false, true},
        {"ServiceIcons", "Options", "1", true, false, false, false, true},
        {"WebImages", "Wx", "1", false, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialog.reset();
        ini.EraseSection("Wx");
        ini.EraseSection("Options");
        // WebImages is disabled unless ServiceIcons is on, so ServiceIcons is stored as ticked
        // only for that case. Every other box starts from erased sections and their defaults.
        ini.WriteBool("Options", "ServiceIcons", QByteArray(c.name) == "WebImages");
        // Section 2 is used because it is the one that shows WebImages.
        Open(2, TWxSetupDlg::WeatherPage);
        auto* check = dialog->findChild<TgCheckLabel*>(c.name);
        ASSERT_NE(check, nullptr);
        Reveal(check);
        Tick(check);
        EXPECT_EQ(IniValue(c.section, c.name), c.value);
        EXPECT_EQ(dialog->LocationEdited, c.location);
        EXPECT_EQ(dialog->GeneralChanged, c.general);
        EXPECT_EQ(dialog->ForecastChanged, c.forecast);
        EXPECT_EQ(dialog->AdvisoryChanged, c.advisory);
        EXPECT_EQ(dialog->OptionsChanged, c.options);
    }
}

// AlSoundAny follows AlSound both ways, and ticking ServiceIcons enables WebImages.
TEST_F(SetupTest, TickingEnablesTheDependentChoices) {
    Open(2, TWxSetupDlg::WeatherPage);
    dialog->tvWeather->setCurrentItem(Node(*dialog, "Advisories"));
    Tick(dialog->AlSound);
    EXPECT_TRUE(dialog->AlSoundAny->isEnabled());
    Tick(dialog->AlSound);
    EXPECT_FALSE(dialog->AlSoundAny->isEnabled());
    dialog->tvWeather->setCurrentItem(Node(*dialog, "General"));
    Tick(dialog->ServiceIcons);
    EXPECT_TRUE(dialog->WebImages->isEnabled());
}

// The update URL and email address are stored under Wx and count as general changes, not option
// changes.
TEST_F(SetupTest, TheUpdateLocationAndAddressAreGeneralTextOptions) {
    Open(0, TWxSetupDlg::OptionsPage);
    Type(dialog->URL, "http://example.org/nimbrel/");
    Type(dialog->email, "me@example.org");
    EXPECT_EQ(IniValue("Wx", "URL"), "http://example.org/nimbrel/");
    EXPECT_EQ(IniValue("Wx", "email"), "me@example.org");
    EXPECT_TRUE(dialog->GeneralChanged);
    EXPECT_FALSE(dialog->OptionsChanged);
}

// Selecting a node shows its caption and exactly one panel. Within the advisories panel, the
// Advisories node shows the shared options such as AlAuto, while each child node shows only its
// own list. For example, Watches shows list 1.
TEST_F(SetupTest, TheTreeShowsOnePanelOrOneAdvisoryList) {
    Open(0, TWxSetupDlg::WeatherPage);
    struct Case {
        const char* node;
        const char* caption;
        QWidget* panel;
        int list; // -1: the advisory options
    };
    const Case cases[] = {
        {"General", "General Settings", dialog->nGeneral, -1},
        {"Advisories", "Advisories Settings", dialog->nAdvisories, -1},
        {"Watches", "Watches Settings", dialog->nAdvisories, 1},
        {"Other", "Other Settings", dialog->nAdvisories, 4},
        {"Imagery", "Imagery Settings", dialog->nImagery, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        dialog->tvWeather->setCurrentItem(Node(*dialog, c.node));
        EXPECT_EQ(dialog->glSettings->Caption(), c.caption);
        for (QWidget* panel : {dialog->nGeneral, dialog->nAdvisories, dialog->nImagery})
            EXPECT_EQ(panel->isVisible(), panel == c.panel);
        if (c.panel != dialog->nAdvisories)
            continue;
        EXPECT_EQ(dialog->AlAuto->isVisible(), c.list < 0);
        for (int i = 0; i < dialog->AdvisoryLists.size(); ++i)
            EXPECT_EQ(dialog->AdvisoryLists[i]->isVisible(), i == c.list);
    }
}

// Each of the five advisory lists has a heading in row 0 followed by its types, all ticked at
// first. A list stores the names the user has unticked as a comma-separated string, so all ticked
// is stored as an empty string. The select buttons appear only while a list is shown.
TEST_F(SetupTest, TheAdvisoryTypeListsStartTickedAndKeepWhatTheUserUnticks) {
    Open(0, TWxSetupDlg::WeatherPage);
    const int sizes[] = {9, 21, 26, 40, 10};
    ASSERT_EQ(dialog->AdvisoryLists.size(), 5);
    for (int i = 0; i < 5; ++i) {
        TAdvisoryTypeBox* list = dialog->AdvisoryLists[i];
        EXPECT_EQ(list->count(), sizes[i] + 1); // and a heading
        for (int row = 1; row < list->count(); ++row)
            EXPECT_TRUE(list->Checked(row));
    }
    EXPECT_FALSE(dialog->btnSelectAll->isVisible());

    dialog->tvWeather->setCurrentItem(Node(*dialog, "Warnings"));
    TAdvisoryTypeBox* warnings = dialog->AdvisoryLists[3];
    EXPECT_TRUE(dialog->btnSelectNone->isVisible());
    // A click on the box's check area, not elsewhere on the row, toggles row 1.
    QTest::mouseClick(warnings->viewport(), Qt::LeftButton, {}, warnings->CheckRect(1).center());
    EXPECT_FALSE(warnings->Checked(1));
    warnings->setCurrentRow(3);
    QTest::keyClick(warnings, Qt::Key_Space);
    // Rows 1 and 3 are now unticked, so both names are stored in list order.
    EXPECT_EQ(IniValue("Wx", "clbWarnings"), "Avalanche Warning,Civil Danger Warning");
    EXPECT_TRUE(dialog->AdvisoryChanged);
    EXPECT_FALSE(dialog->GeneralChanged);
    EXPECT_TRUE(dialog->btnOK->isEnabled());
    QTest::keyClick(warnings, Qt::Key_Space); // ticked again
    EXPECT_EQ(IniValue("Wx", "clbWarnings"), "Avalanche Warning");

    dialog->tvWeather->setCurrentItem(Node(*dialog, "Other"));
    // Select None and Select All act only on the visible list. Unticking all ten Other types
    // stores ten names, and ticking them all again stores an empty string.
    Click(dialog->btnSelectNone);
    EXPECT_EQ(IniValue("Wx", "clbOther").split(',').size(), 10);
    EXPECT_EQ(IniValue("Wx", "clbWarnings"), "Avalanche Warning"); // the hidden list is left alone
    Click(dialog->btnSelectAll);
    EXPECT_EQ(IniValue("Wx", "clbOther"), "");

    dialog.reset();
    Open(0, TWxSetupDlg::WeatherPage); // the next opening shows the stored choice
    warnings = dialog->AdvisoryLists[3];
    EXPECT_FALSE(warnings->Checked(1));
    for (int row = 2; row < warnings->count(); ++row)
        EXPECT_TRUE(warnings->Checked(row));
    EXPECT_FALSE(dialog->AnyChange());
}

// The choices begin with the .wav files from the program's Sound folder, without their extension
// and sorted regardless of case. Other file types are skipped, and the 14 system entries follow. A
// missing folder leaves only the system entries. The program path is reset after each check so
// that it does not leak into other tests.
TEST_F(SetupTest, TheSoundListHoldsTheWaveFilesThenTheSystemEvents) {
    QTemporaryDir program;
    for (const char* file : {"Sound/Siren.wav", "Sound/alarm.wav", "Sound/notes.txt"})
        TempProfile::WriteFile(program.filePath(file), "RIFF");
    platform::SetProgramPath(program.path() + "/");
    const QStringList choices = SoundChoice::Choices();
    platform::SetProgramPath(QString());
    EXPECT_EQ(choices.mid(0, 2), QStringList({"alarm", "Siren"}));
    EXPECT_EQ(choices.mid(2), SoundChoice::SystemEntries());
    EXPECT_EQ(SoundChoice::SystemEntries().size(), 14);

    platform::SetProgramPath(program.path() + "/nowhere/");
    EXPECT_EQ(SoundChoice::Choices(), SoundChoice::SystemEntries());
    platform::SetProgramPath(QString());
}

TEST_F(SetupTest, ChoosingASoundStoresItAndPlaysItOnce) {
    Open(0, TWxSetupDlg::WeatherPage);
    dialog->tvWeather->setCurrentItem(Node(*dialog, "Advisories"));
    // Opening and closing the popup must not change the current choice, which stays at the default
    // "Warning".
    dialog->cbSoundFile->showPopup();
    dialog->cbSoundFile->hidePopup();
    EXPECT_EQ(dialog->cbSoundFile->currentText(), "Warning");
    EXPECT_GE(dialog->cbSoundFile->findText("*SystemAsterisk*"), 0);

    // A name in asterisks plays as a system alias. Any other name plays as a .wav file from the
    // program's Sound folder. Each new pick is stored, played once and marked as an option change.
    Pick(dialog->cbSoundFile, "*SystemAsterisk*");
    EXPECT_EQ(IniValue("Wx", "AlSoundFile"), "*SystemAsterisk*");
    EXPECT_EQ(sounds, QStringList({"alias:SystemAsterisk"}));
    EXPECT_TRUE(dialog->OptionsChanged);
    EXPECT_TRUE(dialog->btnOK->isEnabled());

    // Picking the choice that is already current neither stores nor plays anything.
    Pick(dialog->cbSoundFile, "*SystemAsterisk*"); // the same again: nothing
    EXPECT_EQ(sounds.size(), 1);
    if (dialog->cbSoundFile->findText("Chime") >= 0) { // the program's own sounds, when built beside it
        Pick(dialog->cbSoundFile, "Chime");
        EXPECT_EQ(sounds.last(), "file:" + platform::ProgramPath() + "Sound/Chime.wav");
    }
    Click(dialog->btnPlaySound);
    // The play button plays the current choice once more: two plays in total, or three when Chime
    // was also picked.
    EXPECT_EQ(sounds.size(), dialog->cbSoundFile->findText("Chime") >= 0 ? 3 : 2);
}

// onModal answers the colour dialog in place of the user. Accepting orange for Color 2 repaints
// every swatch that uses that colour and stores it with red in the low byte: (255,128,0) becomes
// 0x0080FF. glColor3's second colour keeps its default.
TEST_F(SetupTest, AColourChoiceRepaintsTheSwatchesAndIsStored) {
    Open(0, TWxSetupDlg::OptionsPage);
    const QColor orange(255, 128, 0);
    QString title;
    onModal = [&](QDialog& d) {
        auto* picker = qobject_cast<QColorDialog*>(&d);
        title = d.windowTitle();
        picker->setCurrentColor(orange);
        return int(QDialog::Accepted);
    };
    Click(dialog->glColor2);
    EXPECT_EQ(title, "Color 2");
    EXPECT_EQ(dialog->Color2(), orange);
    EXPECT_EQ(dialog->glColor1->Color2(), orange);
    EXPECT_EQ(dialog->glColor1->FontColor(), orange);
    EXPECT_EQ(dialog->glColor2->Color(), orange);
    EXPECT_EQ(dialog->glColor3->Color(), orange);
    EXPECT_EQ(dialog->glColor3->Color2(), clr::MoneyGreen);
    EXPECT_EQ(IniValue("Options", "Color2"), QString::number(0x0080FF)); // red in the low byte
    EXPECT_TRUE(dialog->OptionsChanged);

    // The flag is reset so that the cancelled pick below can be checked on its own. A rejected
    // dialog stores nothing and raises no flag.
    dialog->OptionsChanged = false;
    onModal = [](QDialog&) { return int(QDialog::Rejected); };
    Click(dialog->glColor3);
    EXPECT_EQ(IniValue("Options", "Color3"), "<absent>");
    EXPECT_FALSE(dialog->OptionsChanged);
}

// Accepting black, the colour this swatch starts with here, writes nothing. Blue (0,0,255) is
// stored as 0xFF0000 and repaints the sample text.
TEST_F(SetupTest, TheTrayTemperatureColourIsStoredOnlyWhenItChanges) {
    Open(0, TWxSetupDlg::OptionsPage);
    dialog->SetTempText("72°");
    QColor answer(0, 0, 0);
    onModal = [&](QDialog& d) {
        qobject_cast<QColorDialog*>(&d)->setCurrentColor(answer);
        return int(QDialog::Accepted);
    };
    Click(dialog->glTempColor);
    EXPECT_EQ(IniValue("Options", "TempColor"), "<absent>");
    EXPECT_FALSE(dialog->OptionsChanged);
    answer = QColor(0, 0, 255);
    Click(dialog->glTempColor);
    EXPECT_EQ(IniValue("Options", "TempColor"), QString::number(0xFF0000));
    EXPECT_EQ(dialog->glTempColor->FontColor(), answer);
    EXPECT_TRUE(dialog->OptionsChanged);
}

// With Radar at 0, no row is current and the placeholder asks for a pick. Items are listed in
// locale-aware order of their text.
TEST_F(SetupTest, TheImageListIsSortedByNameAndAsksForAChoiceUntilOneIsMade) {
    ini.WriteInteger("Service0", "Radar", 0);
    Open(0, TWxSetupDlg::WeatherPage);
    dialog->tvWeather->setCurrentItem(Node(*dialog, "Imagery"));
    TSetupLookupCombo* images = dialog->dblRxImagery;
    ASSERT_GT(images->count(), 10);
    EXPECT_EQ(images->currentIndex(), -1);
    EXPECT_EQ(images->placeholderText(), "Pick an image");
    for (int i = 1; i < images->count(); ++i)
        EXPECT_LE(QString::localeAwareCompare(images->itemText(i - 1), images->itemText(i)), 0)
            << images->itemText(i - 1).toStdString() << " before " << images->itemText(i).toStdString();

    // Picking an item still picks its own row of the table.
    Pick(images, "Denver, CO");
    // Sorting the list does not shift the table: the text "Denver, CO" still moves ImageSet to the
    // Denver row, whose key 24 is stored.
    EXPECT_EQ(data->ImageSet()->AsString("Name"), "Denver");
    EXPECT_EQ(IniValue("Service0", "Radar"), "24");
}

// A stored key of 24 restores both the Local filter, which shows 149 images, and the Denver item.
TEST_F(SetupTest, TheImageryChoiceFiltersThenStoresTheImage) {
    ini.WriteInteger("Service0", "Radar", 24);
    Open(0, TWxSetupDlg::WeatherPage);
    dialog->tvWeather->setCurrentItem(Node(*dialog, "Imagery"));
    EXPECT_EQ(dialog->dlbRxFilter->currentText(), "Local");
    EXPECT_EQ(dialog->dblRxImagery->currentText(), "Denver, CO");
    EXPECT_EQ(data->OptionSet()->AsInteger("Location"), 24);
    EXPECT_EQ(data->ImageSet()->RecordCount(), 149);

    // Changing the filter narrows the table to 2 rows but stores nothing. Only picking an image
    // stores its key, the filter number and both change flags.
    Pick(dialog->dlbRxFilter, "National");
    EXPECT_EQ(data->ImageSet()->RecordCount(), 2);
    EXPECT_FALSE(dialog->AnyChange());
    Pick(dialog->dblRxImagery, "US National Radar");
    const int key = data->ImageSet()->AsInteger("Key");
    EXPECT_EQ(IniValue("Service0", "Radar"), QString::number(key));
    EXPECT_EQ(data->OptionSet()->AsInteger("Location"), key);
    EXPECT_EQ(data->OptionSet()->AsInteger("Filter"), 2);
    EXPECT_TRUE(dialog->LocationEdited);
    EXPECT_TRUE(dialog->OptionsChanged);
}
