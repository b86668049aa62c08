// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFixture.h"

#include "app/wxform/AdvisoryText.h"

#include "controls/GradientLabel.h"
#include "controls/StripedList.h"
#include "controls/nPageControl.h"
#include "platform/MessageSink.h"

#include <QPlainTextEdit>
#include <QTimer>

namespace {

const QByteArray AllAnnouncements =
    "AlAuto=1\nAlRestore=0\nAlSwitch=1\nAlSound=1\nAlSoundAny=0\nAlAnimate=1\n";

TestAdvisory Advisory(const QString& event, const QDateTime& expires) {
    return {event,
            event.toUpper() + QStringLiteral(" IN EFFECT UNTIL NOON"),
            QStringLiteral("First line.\nSecond line."),
            QStringLiteral("http://test.example/alerts.html#") + event.left(4),
            QStringLiteral("025025"),
            QDateTime(QDate(2026, 12, 12), QTime(9, 0)),
            expires};
}

} // namespace

class AdvisoryTest : public WindowTest {
protected:
    void Begin(const QByteArray& options = AllAnnouncements) {
        WriteTestConfig(options);
        platform::SetNow(At(10, 0));
        Create();
        Service()->advisories = {Advisory("Winter Storm Warning", At(19, 0, 0, 1))};
    }
    QString WarningSound() const { return platform::ProgramPath() + "Sound/Warning.wav"; }
    void EndAnnouncement() { form->DoDurationTimer(form->DurationTimer); }
};

TEST_F(AdvisoryTest, ANewAdvisoryIsAnnouncedOnceAndAnimatedAgainAtTheNextRefresh) {
    Begin();
    form->UpdateAlerts();
    ASSERT_EQ(form->clbAdvisories->count(), 1);
    EXPECT_EQ(form->clbAdvisories->item(0)->text(), "Winter Storm Warning");
    ASSERT_EQ(tray->balloons.size(), 1);
    EXPECT_EQ(tray->balloons[0].title, "Nimbrel - Advisory");
    EXPECT_EQ(tray->balloons[0].text, "   WINTER STORM WARNING IN EFFECT UNTIL NOON");
    EXPECT_EQ(tray->balloons[0].icon, platform::TrayBalloonIcon::Warning);
    EXPECT_EQ(form->CurrentPage(), 1);
    EXPECT_EQ(form->glTitle->Caption(), "Advisories");
    EXPECT_EQ(sounds, QStringList({WarningSound()}));
    EXPECT_TRUE(form->DurationTimer->isActive());
    EXPECT_TRUE(form->TrayAnimationTimer->isActive());
    EXPECT_EQ(form->TrayFrame(), 0);

    EndAnnouncement(); // 30 s later
    EXPECT_EQ(form->CurrentPage(), 0);
    EXPECT_FALSE(form->TrayAnimationTimer->isActive());
    EXPECT_EQ(form->TrayFrame(), -1);
    EXPECT_EQ(tray->icon.cacheKey(), form->TrayPicture().cacheKey());

    platform::SetNow(At(10, 2)); // two minutes later, the same advisory
    form->UpdateAlerts();
    EXPECT_EQ(form->State().AdvisoryHistory.size(), 1);
    EXPECT_EQ(tray->balloons.size(), 1);
    EXPECT_EQ(form->CurrentPage(), 0);
    EXPECT_EQ(sounds.size(), 1);
    EXPECT_TRUE(form->TrayAnimationTimer->isActive());
    EXPECT_TRUE(form->DurationTimer->isActive());
    EndAnnouncement();
    EXPECT_EQ(form->CurrentPage(), 0);

    Service()->advisories << Advisory("Wind Advisory", At(6, 0, 0, 1)); // a second one appears
    platform::SetNow(At(10, 4));
    form->UpdateAlerts();
    EXPECT_EQ(tray->balloons.size(), 2);
    EXPECT_EQ(form->CurrentPage(), 1);
    EXPECT_EQ(sounds.size(), 2);
}

TEST_F(AdvisoryTest, TheTrayAnimationRunsFourTimesAndKeepsItsLastFrame) {
    Begin();
    form->UpdateAlerts();
    for (int cycle = 0; cycle < 4; ++cycle) {
        for (int frame = 1; frame < 8; ++frame)
            form->TrayIconAnimate(frame);
        if (cycle < 3)
            form->TrayIconAnimate(0);
    }
    EXPECT_FALSE(form->TrayAnimationTimer->isActive());
    EXPECT_EQ(form->TrayFrame(), 7);
    EXPECT_EQ(form->State().AnimationCycles, 0);
}

TEST_F(AdvisoryTest, WithAnySoundTheSoundPlaysForKnownAdvisoriesOnly) {
    Begin("AlSound=1\nAlSoundAny=1\nAlSwitch=0\nAlAnimate=0\n");
    form->UpdateAlerts();
    EXPECT_TRUE(sounds.isEmpty());
    platform::SetNow(At(10, 2));
    form->UpdateAlerts();
    EXPECT_EQ(sounds, QStringList({WarningSound()}));
}

TEST_F(AdvisoryTest, ASoundNamedWithStarsIsADesktopSound) {
    Begin("AlSound=1\nAlSoundFile=*SystemExclamation*\nAlSwitch=0\nAlAnimate=0\n");
    form->UpdateAlerts();
    EXPECT_EQ(sounds, QStringList({"SystemExclamation"}));
}

TEST_F(AdvisoryTest, WithRestoreTheHiddenWindowComesBackInsteadOfABalloon) {
    Begin("AlRestore=1\nAlSwitch=1\n");
    form->UpdateAlerts();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(tray->balloons.isEmpty());
    EXPECT_EQ(form->CurrentPage(), 1);
}

TEST_F(AdvisoryTest, AMousePressEndsTheAnnouncementWhereItIs) {
    Begin();
    ShowWindow();
    form->UpdateAlerts();
    ASSERT_TRUE(form->DurationTimer->isActive());
    QTest::mousePress(form->clbAdvisories->viewport(), Qt::LeftButton);
    EXPECT_FALSE(form->DurationTimer->isActive());
    EXPECT_EQ(form->CurrentPage(), 1);
    EXPECT_FALSE(form->TrayAnimationTimer->isActive());
    QTest::mouseRelease(form->clbAdvisories->viewport(), Qt::LeftButton);
}

TEST_F(AdvisoryTest, TheAdvisoryIsShownInFull) {
    Begin("AlSwitch=0\nAlAnimate=0\n");
    Service()->advisories[0].web = "See http://test.example/a.html";
    form->UpdateAlerts();
    form->ShowPage(1);
    form->UpdateAlerts();
    EXPECT_EQ(form->glHeadline->Caption(), "WINTER STORM WARNING IN EFFECT UNTIL NOON");
    // One paragraph, reflowed to the memo's width; kept as received for printing and mail.
    EXPECT_EQ(form->mAdvisory->toPlainText(), "First line. Second line.");
    EXPECT_EQ(form->AdvisoryText(), "First line.\nSecond line.");
    EXPECT_EQ(form->glAlertLink->Caption(), "http://test.example/a.html");
    EXPECT_NE(form->glEffective->Caption(), "0");
    EXPECT_TRUE(form->glCurrentTime->Caption().startsWith("Last Updated on December 12, 10:00 AM"))
        << form->glCurrentTime->Caption().toStdString();
    form->glAlertLinkClick();
    form->ServiceOpenURL(); // the header's link follows the page
    EXPECT_EQ(opened, QStringList({"http://test.example/a.html", "http://test.example/a.html"}));

    const QString sixty = QString("W").repeated(60);
    struct Case {
        QString headline;
        QString shown;
    };
    for (const Case& c : {Case{sixty, sixty.left(53) + "..."}, Case{sixty.left(53), sixty.left(53) + "..."},
                          Case{sixty.left(52), sixty.left(52)}, Case{"", "INFORMATION"}}) {
        form->ShowAdvisory(c.headline, "", "", At(10, 0), QDateTime(), QDateTime());
        EXPECT_EQ(form->glHeadline->Caption(), c.shown);
        EXPECT_EQ(form->State().Headline, c.headline);
    }
    EXPECT_EQ(form->glEffective->Caption(), "0");
    EXPECT_EQ(form->glAlertLink->Caption(), "No Advisory Link");
}

TEST(ReflowParagraphs, HardBreaksInsideAParagraphBecomeBlanks) {
    struct Case {
        const char* what;
        QString received;
        QString shown;
    };
    const Case cases[] = {
        {"a paragraph broken at 69 columns", "SNOW IS EXPECTED\nTHROUGH THIS EVENING.",
         "SNOW IS EXPECTED THROUGH THIS EVENING."},
        {"blank lines separate paragraphs and stay", "ONE\nTWO\n\nTHREE\nFOUR\n\n\nFIVE",
         "ONE TWO\n\nTHREE FOUR\n\n\nFIVE"},
        {"a heading starts a paragraph and takes its own continuation",
         "...WINTER STORM WARNING IN EFFECT\nUNTIL 7 PM EST MONDAY...\n\nHEAVY SNOW\nTONIGHT.",
         "...WINTER STORM WARNING IN EFFECT UNTIL 7 PM EST MONDAY...\n\nHEAVY SNOW TONIGHT."},
        {"a heading right after text starts afresh", "TEXT ENDS HERE\n...NEXT HEADING...",
         "TEXT ENDS HERE\n...NEXT HEADING..."},
        {"bullets start paragraphs; their wrapped lines join them",
         "* WHAT...HEAVY SNOW. TOTAL\n  ACCUMULATIONS OF 8 INCHES.\n* WHERE...SUFFOLK COUNTY.",
         "* WHAT...HEAVY SNOW. TOTAL ACCUMULATIONS OF 8 INCHES.\n* WHERE...SUFFOLK COUNTY."},
        {"separator lines stand alone", "LAST LINE\n&&\nNEXT\n$$", "LAST LINE\n&&\nNEXT\n$$"},
        {"Windows and old Mac line ends", "ONE\r\nTWO\rTHREE", "ONE TWO THREE"},
        {"nothing", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReflowParagraphs(c.received), c.shown) << c.what;
}

TEST_F(AdvisoryTest, TheWebLinkLooksLikeALinkAndKeepsItsShapeUnderThePointer) {
    Begin("AlSwitch=0\nAlAnimate=0\n");
    Service()->advisories[0].web = "http://www.weather.gov/alerts/ma.html#MAZ015.BOXWSWBOX.094000";
    form->UpdateAlerts();
    TgLabel* link = form->glAlertLink;
    const QColor normal = link->FontColor();
    EXPECT_TRUE(link->font().underline());
    EXPECT_EQ(link->BreakAfter(), "/?&#");
    link->OnMouseEnter(link);
    EXPECT_FALSE(link->font().bold());
    EXPECT_NE(link->FontColor(), normal);
    link->OnMouseLeave(link);
    EXPECT_EQ(link->FontColor(), normal);
    EXPECT_EQ(link->Caption(), Service()->advisories[0].web); // the address opened is the one received
}

TEST_F(AdvisoryTest, ChoosingAnotherRowShowsThatAdvisory) {
    Begin("AlSwitch=0\nAlAnimate=0\n");
    Service()->advisories << Advisory("Wind Advisory", At(6, 0, 0, 1));
    form->UpdateAlerts();
    form->clbAdvisories->setCurrentRow(1);
    EXPECT_EQ(form->glHeadline->Caption(), "WIND ADVISORY IN EFFECT UNTIL NOON");
}

TEST_F(AdvisoryTest, AnEmptyListSaysSoAndAMissingOneHidesThePage) {
    Begin();
    Service()->advisories.clear();
    form->UpdateAlerts();
    EXPECT_EQ(form->clbAdvisories->count(), 0);
    EXPECT_EQ(form->mAdvisory->toPlainText(), "There are no active watches, warnings or advisories.");
    EXPECT_EQ(form->glAlertLink->Caption(), "http://test.example/alerts.html");
    EXPECT_TRUE(form->clPageControl1->TabVisible(1));
    EXPECT_TRUE(tray->balloons.isEmpty());
    EXPECT_FALSE(form->DurationTimer->isActive());

    Service()->hasAlerts = false;
    form->UpdateAlerts();
    EXPECT_FALSE(form->clPageControl1->TabVisible(1));
}

TEST_F(AdvisoryTest, TheHistoryRecordsListedAdvisoriesAndForgetsThemADayAfterTheyExpire) {
    Begin("AlSwitch=0\nAlAnimate=0\n");
    Service()->advisories = {Advisory("Wind Advisory", At(12, 0))};
    form->UpdateAlerts();
    EXPECT_TRUE(form->State().AdvisoryHistory.isEmpty());
    platform::SetNow(At(10, 2));
    form->UpdateAlerts();
    ASSERT_EQ(form->State().AdvisoryHistory.size(), 1);
    EXPECT_TRUE(form->State().AdvisoryHistory[0].startsWith("Wind Advisory,"));
    EXPECT_TRUE(form->State().AdvisoryHistory[0].endsWith(",025025 Testville"));

    Service()->advisories.clear();
    platform::SetNow(At(11, 0, 0, 1)); // less than a day after the expiry
    form->UpdateAlerts();
    EXPECT_EQ(form->State().AdvisoryHistory.size(), 1);
    platform::SetNow(At(12, 1, 0, 1));
    form->UpdateAlerts();
    EXPECT_TRUE(form->State().AdvisoryHistory.isEmpty());
}

TEST_F(AdvisoryTest, AnAdvisoryWithoutExpiryIsKnownOnceRecorded) {
    Begin("AlSwitch=0\nAlAnimate=0\n");
    Service()->advisories = {Advisory("Special Weather Statement", QDateTime())};
    form->UpdateAlerts();
    EXPECT_EQ(tray->balloons.size(), 1);
    platform::SetNow(At(10, 2));
    form->UpdateAlerts();
    platform::SetNow(At(10, 4));
    form->UpdateAlerts();
    EXPECT_EQ(tray->balloons.size(), 1);
}

TEST_F(AdvisoryTest, AnAdvisoryWhoseSoundFileIsMissingIsStillHeard) {
    Begin("AlSound=1\nAlSoundFile=Gone\nAlSwitch=0\nAlAnimate=0\n");
    QStringList messages;
    seams.Set(platform::SetMessageHandler, [&](const platform::MessageRequest& request) {
        messages << request.message;
        return 1;
    });
    form->UpdateAlerts();
    Settle();
    EXPECT_EQ(sounds, QStringList({"SystemExclamation"}));
    EXPECT_EQ(messages, QStringList({"Nimbrel cannot find its sound \"Gone\"."}));
}
