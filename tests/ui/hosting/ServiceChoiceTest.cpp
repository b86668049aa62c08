// SPDX-License-Identifier: GPL-3.0-or-later
// A service the program cannot create is refused wherever it is chosen, and the program keeps one it can.
#include "HostingFixture.h"

#include "controls/StripedList.h"
#include "controls/nLabel.h"
#include "setup/SetupCombos.h"

namespace {

// Service0 is the test service; Service1 names a kind no build has.
const QByteArray TwoKinds = "[Services]\nService0=Test A\nService1=Nowhere Weather\n"
                            "[Service0]\nName=Test\nLocation=AAA\nRadar=168\n"
                            "[Service1]\nName=Bogus\nLocation=BBB\nRadar=168\n";

// Refusals keeps only the messages shown under the "Weather Service" caption.
class ServiceChoiceTest : public HostingTest {
protected:
    // The messages shown, by caption.
    QStringList Refusals() const {
        QStringList texts;
        for (const ShownDialog& shown : dialogs) {
            if (shown.caption == "Weather Service")
                texts << shown.message;
        }
        return texts;
    }
};

} // namespace

// The picker hook replaces the fixture's hook during Create and is put back afterwards. Choosing
// index 1 with OK must leave the picker open; index 0 closes it. There is one refusal, and
// Service0 is both used and saved as the default.
TEST_F(ServiceChoiceTest, ThePickerStaysOpenUntilAServiceThatCanBeUsedIsChosen) {
    WriteConfig(TwoKinds);
    int shown = 0;
    const ModalHook hosting = SetModalHook([&](QDialog& dialog) {
        auto* picker = dynamic_cast<TServiceDlg*>(&dialog);
        if (!picker)
            return int(QDialog::Rejected);
        ++shown;
        Show(*picker);
        picker->SetItemIndex(1);
        QTest::mouseClick(picker->btnOK, Qt::LeftButton);
        EXPECT_TRUE(picker->isVisible()) << "the picker closed on a service that cannot be used";
        picker->SetItemIndex(0);
        QTest::mouseClick(picker->btnOK, Qt::LeftButton);
        EXPECT_FALSE(picker->isVisible());
        return picker->result();
    });
    Create();
    SetModalHook(hosting);
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(Refusals().size(), 1);
    EXPECT_TRUE(Refusals()[0].startsWith("\"Nowhere Weather\" cannot be used"))
        << Refusals()[0].toStdString();
    ASSERT_TRUE(form->Service());
    EXPECT_EQ(form->Service()->GetSectionName(), "Service0");
    EXPECT_EQ(form->Configuration()->ReadString("Service", "Default", ""), "Service0");
}

// The picker is answered 1, then 0. Both answers are used up, and only the first is refused.
TEST_F(ServiceChoiceTest, APickerAnswerThatCannotBeUsedIsAskedAgain) {
    WriteConfig(TwoKinds);
    QList<int> answers{1, 0};
    const ModalHook hosting = SetModalHook([&](QDialog& dialog) {
        auto* picker = dynamic_cast<TServiceDlg*>(&dialog);
        if (!picker || answers.isEmpty())
            return int(QDialog::Rejected);
        picker->SetItemIndex(answers.takeFirst());
        return 1;
    });
    Create();
    SetModalHook(hosting);
    EXPECT_TRUE(answers.isEmpty());
    EXPECT_EQ(Refusals().size(), 1);
    ASSERT_TRUE(form->Service());
    EXPECT_EQ(form->Service()->GetSectionName(), "Service0");
}

// Choosing the unusable service in setup's combo is refused on close-up. The combo reverts to
// index 0, the dialog keeps the service in use, and Default is not written.
TEST_F(ServiceChoiceTest, SetupKeepsTheServiceInUse) {
    WriteConfig("[Service]\nDefault=Service0\n" + TwoKinds);
    Create();
    QPointer<TCustomWxService> first = form->Service();
    ASSERT_TRUE(first);
    onSetup = [&](TWxSetupDlg& dialog) {
        Show(dialog);
        dialog.cbServices->setCurrentIndex(1); // as a wheel turn or the list leave it
        dialog.cbServices->OnCloseUp(dialog.cbServices);
        EXPECT_EQ(dialog.cbServices->currentIndex(), 0);
        EXPECT_EQ(dialog.Service(), first.data());
        EXPECT_FALSE(dialog.LocationEdited);
        EXPECT_TRUE(dialog.Written("Service", "Default").isNull());
        return Press(dialog, dialog.btnCancel);
    };
    form->OpenSetup(1);
    ASSERT_EQ(Refusals().size(), 1);
    EXPECT_EQ(Refusals()[0],
              "\"Nowhere Weather\" cannot be used: this version of Nimbrel does not include that "
              "weather service. \"Test A\" is used instead.");
    EXPECT_EQ(form->Service(), first.data());
    EXPECT_EQ(form->Configuration()->ReadString("Service", "Default", ""), "Service0");
}

// A configuration edited by hand: at a start the first service that can be created takes over; later, the
// service in use stays.
TEST_F(ServiceChoiceTest, AHandEditedKindFallsBackToAServiceThatCanBeCreated) {
    // At start, Default=Service1 cannot be created, so Service0 takes over and is written back as
    // Default.
    WriteConfig("[Service]\nDefault=Service1\n" + TwoKinds);
    Create();
    ASSERT_TRUE(form->Service());
    EXPECT_EQ(form->Service()->GetSectionName(), "Service0");
    EXPECT_EQ(form->Configuration()->ReadString("Service", "Default", ""), "Service0");
    ASSERT_EQ(Refusals().size(), 1);
    EXPECT_TRUE(Refusals()[0].endsWith("\"Test A\" is used instead.")) << Refusals()[0].toStdString();

    // Setting Default by hand later and applying it again keeps Service0 and adds a second
    // refusal.
    form->Configuration()->WriteString("Service", "Default", "Service1");
    form->ApplyService();
    ASSERT_TRUE(form->Service());
    EXPECT_EQ(form->Service()->GetSectionName(), "Service0");
    EXPECT_EQ(form->Configuration()->ReadString("Service", "Default", ""), "Service0");
    EXPECT_EQ(Refusals().size(), 2);
}
