// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/WindowFixture.h"

#include "app/print/PrintPreview.h"
#include "controls/GradientLabel.h"
#include "controls/ImageButton.h"
#include "controls/StripedList.h"
#include "controls/nPageControl.h"
#include "setup/ModalSeam.h"

#include <QPlainTextEdit>

namespace {

// The window with the Imagery page available; the print preview, when it opens, is recorded and closed.
class PrintButtonTest : public WindowTest {
protected:
    // The settings file and the ini entry are written, and the clock set, before Create, so they
    // are in place when the window is built. Every modal dialog is answered Rejected without being
    // shown; a print preview first has its lines, page count and title recorded.
    PrintButtonTest() {
        WriteTestConfig("AlSwitch=0\nAlSound=0\nAlAnimate=0\n");
        IniFile ini(IniPath());
        ini.WriteInteger("Service7", "Radar", 168);
        ini.UpdateFile();
        platform::SetNow(At(10, 0));
        seams.Set(SetModalHook, [this](QDialog& dialog) {
            if (auto* preview = dynamic_cast<TPrintPreview*>(&dialog)) {
                previews << preview->Lines();
                pages << preview->Renderer().PageCount();
                title = preview->windowTitle();
            }
            return int(QDialog::Rejected);
        });
        Create();
        ShowWindow();
    }

    // A real mouse click, which a disabled button would ignore.
    void Press() { QTest::mouseClick(form->iBtnPrint, Qt::LeftButton); }
    // The advisories are replaced first, then UpdateAlerts is called to take them in.
    void Advise(const QList<TestAdvisory>& advisories) {
        Service()->advisories = advisories;
        form->UpdateAlerts();
    }

    QList<QStringList> previews;
    QList<int> pages;
    QString title;
};

TestAdvisory Warning(const QString& event) {
    // The text holds "&", "#", "%" and a line break, so the later checks can see how the preview
    // and the memo treat each of them.
    return {event,
            event.toUpper() + " IN EFFECT",
            "Heavy snow & wind.\nTravel is #1 risk: 100%.",
            "http://test.example/a",
            "025025",
            QDateTime(QDate(2026, 12, 12), QTime(9, 0)),
            QDateTime(QDate(2026, 12, 13), QTime(19, 0))};
}

} // namespace

TEST_F(PrintButtonTest, OnlyTheAdvisoryPagePrints) {
    // With no advisories, pressing Print on page 0 and on page 1 each shows one message box with
    // only an OK button, and no preview opens.
    EXPECT_TRUE(form->iBtnPrint->isVisible());
    EXPECT_TRUE(form->iBtnPrint->isEnabled());
    struct PageCase {
        int page;
        QString message;
    };
    const PageCase cases[] = {
        {0, "Current Conditions and Forecast printing is not available."},
        {1, "There are no Alert, Advisories or Watches to Print."},
    };
    form->UpdateAlerts(); // none
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.page);
        dialogs.clear();
        form->ShowPage(c.page);
        ASSERT_EQ(form->CurrentPage(), c.page);
        Press();
        ASSERT_EQ(dialogs.size(), 1);
        EXPECT_EQ(dialogs[0].caption, "Print Preview");
        EXPECT_EQ(dialogs[0].message, c.message);
        EXPECT_EQ(dialogs[0].buttons, QStringList({"&OK"}));
    }
    EXPECT_TRUE(previews.isEmpty());
}

// The preview gets the selected advisory: its event, its dates and its text's lines as received (the memo
// shows them reflowed).
TEST_F(PrintButtonTest, TheSelectedAdvisoryGoesToThePreview) {
    // The second advisory is chosen and clbAdvisoriesClick is called as a click would. The preview
    // gets a "\n\r" entry for each blank line, the event, two date lines built from the labels'
    // captions, and the text split at its line break. The memo joins the two parts with a space
    // instead. All of it fits on one page, and no message box appears.
    Advise({Warning("Winter Storm Warning"), Warning("Flood Watch")});
    form->ShowPage(1);
    form->clbAdvisories->setCurrentRow(1);
    form->clbAdvisoriesClick();
    Press();
    EXPECT_TRUE(dialogs.isEmpty());
    ASSERT_EQ(previews.size(), 1);
    const QStringList expected = QStringList{"\n\r",
                                             "Flood Watch",
                                             "\n\r",
                                             "Effective Date: " + form->glEffective->Caption(),
                                             "  Expires Date: " + form->glExpires->Caption(),
                                             "\n\r"} +
                                 QStringList{"Heavy snow & wind.", "Travel is #1 risk: 100%."};
    EXPECT_EQ(previews[0], expected);
    EXPECT_EQ(form->mAdvisory->toPlainText(), "Heavy snow & wind. Travel is #1 risk: 100%.");
    EXPECT_EQ(pages[0], 1);
    EXPECT_EQ(title, "Print Preview");
}
