// SPDX-License-Identifier: GPL-3.0-or-later
// The forecast office picker on its own: the bound list, its results and the office table's files.
#include "SetupFixture.h"

#include "controls/DBListBox.h"
#include "data/StatesUSPS.h"
#include "setup/WFOForm.h"

#include <QFileDialog>
#include <QPushButton>
#include <QTest>

namespace {

// The shared office table is filtered to California and moved to its first record before each
// test. The filter is cleared afterwards so that other tests see every office.
class WFOFormTest : public SetupTest {
protected:
    WFOFormTest() {
        offices()->SetFilter(WFOStateFilter("CA"));
        offices()->First();
    }
    ~WFOFormTest() override { offices()->SetFilter(QString()); }
    TTable* offices() const { return data->WFOSet(); }

    // Answers the next file dialog with this file; records what it proposed.
    void AnswerFile(const QString& path) {
        // proposed takes the file the dialog selected before the answer replaces it.
        onModal = [this, path](QDialog& d) {
            auto* files = qobject_cast<QFileDialog*>(&d);
            EXPECT_NE(files, nullptr);
            proposed = files->selectedFiles().value(0);
            files->selectFile(path);
            return int(QDialog::Accepted);
        };
    }
    QString proposed;
};

// Reads the visible rows of the bound list in order.
QStringList Listed(const TWFOForm& form) {
    QStringList names;
    for (int row = 0; row < form.WFOs->count(); ++row)
        names << form.WFOs->ItemText(row);
    return names;
}

} // namespace

// The bound list shows the filtered offices in name order and selects the table's current row. A
// click on row 4 moves the table to San Diego, whose ID is sgx.
TEST_F(WFOFormTest, ListsTheStatesOfficesAndPickingOneMovesTheTable) {
    TWFOForm form;
    form.show();
    EXPECT_EQ(form.windowTitle(), "Weather Forecast Offices");
    EXPECT_EQ(Listed(form),
              QStringList({"Eureka", "Hanford", "Los Angeles", "Sacramento", "San Diego", "San Francisco"}));
    EXPECT_EQ(form.WFOs->ItemIndex(), 0); // the table's current row
    const QRect row = form.WFOs->visualItemRect(form.WFOs->item(4));
    QTest::mouseClick(form.WFOs->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(offices()->AsString("ID"), "sgx");
    EXPECT_TRUE(form.btnOk->isDefault());
}

// OK returns ResultOk. Cancel, Escape and closing the window each hide the form and return
// ResultCancel.
TEST_F(WFOFormTest, OkAndCancelGiveTheirResults) {
    struct Case {
        std::function<void(TWFOForm&)> close;
        int result;
    };
    const Case cases[] = {
        {[](TWFOForm& f) { Click(f.btnOk); }, TWFOForm::ResultOk},
        {[](TWFOForm& f) { Click(f.btnCancel); }, TWFOForm::ResultCancel},
        {[](TWFOForm& f) { QTest::keyClick(&f, Qt::Key_Escape); }, TWFOForm::ResultCancel},
        {[](TWFOForm& f) { f.close(); }, TWFOForm::ResultCancel},
    };
    for (const Case& c : cases) {
        TWFOForm form;
        form.show();
        c.close(form);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.result(), c.result);
    }
}

// The dialog proposes the default file name. Saving writes all 123 offices, regardless of the
// state filter.
TEST_F(WFOFormTest, TheOfficeTableGoesToAFileAndComesBack) {
    TWFOForm form;
    const QString file = profile.Root() + "offices.xml";
    AnswerFile(file);
    Click(form.btnUpdate);
    EXPECT_TRUE(proposed.endsWith("/" + TWFOForm::DefaultFileName));
    const QByteArray saved = TempProfile::ReadFile(file);
    EXPECT_TRUE(saved.contains("ID=\"sgx\""));
    EXPECT_EQ(saved.count("<ROW "), 123); // every office, whatever the filter shows

    // A shorter list loaded back replaces the offices for the rest of the run.
    QByteArray shorter = saved;
    // Renaming one office makes the reload visible in the list, and the list then stays on the
    // table's current record.
    shorter.replace("Name=\"San Diego\"", "Name=\"San Diego Office\"");
    TempProfile::WriteFile(file, shorter);
    AnswerFile(file);
    Click(form.btnLoad);
    EXPECT_TRUE(Listed(form).contains("San Diego Office"));
    EXPECT_EQ(form.WFOs->ItemIndex(), offices()->RecNo());
    EXPECT_TRUE(messages.isEmpty());
}

// A file that is not an office table is refused with a "WFO Load" message and leaves the six
// offices in place. A write that fails gets its own "WFO Update" message.
TEST_F(WFOFormTest, AFileThatIsNotAnOfficeTableIsRefusedWithAMessage) {
    TWFOForm form;
    const QString file = profile.Root() + "notes.xml";
    TempProfile::WriteFile(file, "<notes>not a table</notes>");
    AnswerFile(file);
    Click(form.btnLoad);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().caption, "WFO Load");
    EXPECT_EQ(Listed(form).size(), 6);

    AnswerFile("/proc/nimbrel-offices.xml"); // a folder nobody can write to
    Click(form.btnUpdate);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages.last().caption, "WFO Update");
}

// A rejected file dialog neither loads nor saves, and shows no message.
TEST_F(WFOFormTest, ACancelledFileDialogDoesNothing) {
    TWFOForm form;
    onModal = [](QDialog&) { return int(QDialog::Rejected); };
    Click(form.btnLoad);
    Click(form.btnUpdate);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(Listed(form).size(), 6);
}
