// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFixture.h"

#include "app/wxform/AdvisoryText.h"

#include "controls/GradientLabel.h"
#include "controls/StripedList.h"
#include "controls/nControl.h"
#include "controls/nPageControl.h"
#include "platform/MessageSink.h"

#include <QPlainTextEdit>
#include <QTimer>

namespace {

// Begin writes these options unless a test passes its own: the page switch, the sound and the tray
// animation are on, while restoring the hidden window and sounding for any advisory are off.
const QByteArray AllAnnouncements =
    "AlAuto=1\nAlRestore=0\nAlSwitch=1\nAlSound=1\nAlSoundAny=0\nAlAnimate=1\n";

// Only the event and the expiry vary. The headline is the event in capitals plus " IN EFFECT UNTIL
// NOON", and the text has a hard line break. The link ends in "#" and the event's first four
// characters, so "Wind Advisory" links to "...alerts.html#Wind". The issue time is 9:00 on a fixed
// date, and "025025" is the code that history lines end with.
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

// The window fixture, with the alert options written before the window exists, so that each test
// chooses its announcement behaviour through Begin.
class AdvisoryTest : public WindowTest {
protected:
    // Must run before the window is used. It fixes the clock at 10:00 and then creates the window,
    // and only after that gives the service a single warning. That warning expires at At(19, 0, 0,
    // 1), which is 19:00 a day later going by the history test's "less than a day after the
    // expiry", so it stays active through every test's times.
    void Begin(const QByteArray& options = AllAnnouncements) {
        WriteTestConfig(options);
        platform::SetNow(At(10, 0));
        Create();
        Service()->advisories = {Advisory("Winter Storm Warning", At(19, 0, 0, 1))};
    }
    // The sound expected when AlSound is on and no AlSoundFile is named.
    QString WarningSound() const { return platform::ProgramPath() + "Sound/Warning.wav"; }
    // Calls the duration timer's handler directly, as its time-out would, so a test ends the
    // announcement without waiting.
    void EndAnnouncement() { form->DoDurationTimer(form->DurationTimer); }
};

TEST_F(AdvisoryTest, ANewAdvisoryIsAnnouncedOnceAndAnimatedAgainAtTheNextRefresh) {
    Begin();
    // The advisory is new on the first refresh. It is listed, announced by a balloon, a page
    // switch and the warning sound, and both the duration timer and the tray animation (from frame
    // 0) start.
    form->UpdateAlerts();
    ASSERT_EQ(form->clbAdvisories->count(), 1);
    EXPECT_EQ(form->clbAdvisories->item(0)->text(), "Winter Storm Warning");
    ASSERT_EQ(tray->balloons.size(), 1);
    EXPECT_EQ(tray->balloons[0].title, "Nimbrel - Advisory");
    // The balloon text is the headline behind three blanks.
    EXPECT_EQ(tray->balloons[0].text, "   WINTER STORM WARNING IN EFFECT UNTIL NOON");
    EXPECT_EQ(tray->balloons[0].icon, platform::TrayBalloonIcon::Warning);
    EXPECT_EQ(form->CurrentPage(), 1);
    EXPECT_EQ(form->glTitle->Caption(), "Advisories");
    EXPECT_EQ(sounds, QStringList({WarningSound()}));
    EXPECT_TRUE(form->DurationTimer->isActive());
    EXPECT_TRUE(form->TrayAnimationTimer->isActive());
    EXPECT_EQ(form->TrayFrame(), 0);

    EndAnnouncement(); // 30 s later
    // Ending the announcement goes back to page 0 and stops the animation. The frame becomes -1,
    // and the tray shows the window's own picture again.
    EXPECT_EQ(form->CurrentPage(), 0);
    EXPECT_FALSE(form->TrayAnimationTimer->isActive());
    EXPECT_EQ(form->TrayFrame(), -1);
    EXPECT_EQ(tray->icon.cacheKey(), form->TrayPicture().cacheKey());

    platform::SetNow(At(10, 2)); // two minutes later, the same advisory
    form->UpdateAlerts();
    // At the second sight the advisory goes into the history rather than being announced again: no
    // balloon, sound or page switch. The animation and the duration timer still start once more.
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
    // Only the new advisory brings a second balloon, page switch and sound.
    EXPECT_EQ(tray->balloons.size(), 2);
    EXPECT_EQ(form->CurrentPage(), 1);
    EXPECT_EQ(sounds.size(), 2);
}

TEST_F(AdvisoryTest, TheTrayAnimationRunsFourTimesAndKeepsItsLastFrame) {
    Begin();
    form->UpdateAlerts();
    // A cycle steps frames 1 to 7. The wrap to frame 0 is sent only between cycles, so the fourth
    // cycle ends on frame 7, the timer stops there and the cycle count is back at 0.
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
    // With AlSoundAny the first refresh stays silent, and the sound comes at the next refresh,
    // once the advisory is known.
    Begin("AlSound=1\nAlSoundAny=1\nAlSwitch=0\nAlAnimate=0\n");
    form->UpdateAlerts();
    EXPECT_TRUE(sounds.isEmpty());
    platform::SetNow(At(10, 2));
    form->UpdateAlerts();
    EXPECT_EQ(sounds, QStringList({WarningSound()}));
}

TEST_F(AdvisoryTest, ASoundNamedWithStarsIsADesktopSound) {
    // A name wrapped in stars is played without its stars as a desktop sound, not looked up under
    // Sound.
    Begin("AlSound=1\nAlSoundFile=*SystemExclamation*\nAlSwitch=0\nAlAnimate=0\n");
    form->UpdateAlerts();
    EXPECT_EQ(sounds, QStringList({"SystemExclamation"}));
}

TEST_F(AdvisoryTest, WithRestoreTheHiddenWindowComesBackInsteadOfABalloon) {
    // AlRestore shows the window instead of a balloon, while AlSwitch still moves to the advisory
    // page.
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
    // A press on the advisory list stops both timers but leaves page 1 showing rather than
    // switching back.
    QTest::mousePress(form->clbAdvisories->viewport(), Qt::LeftButton);
    EXPECT_FALSE(form->DurationTimer->isActive());
    EXPECT_EQ(form->CurrentPage(), 1);
    EXPECT_FALSE(form->TrayAnimationTimer->isActive());
    QTest::mouseRelease(form->clbAdvisories->viewport(), Qt::LeftButton);
}

// Presses elsewhere, on another page, leave the announcement running; a press on the tabs ends it.
TEST_F(AdvisoryTest, APressOnAnotherPageDoesNotEndTheAnnouncement) {
    // With AlSwitch off the page stays 0, yet AlAnimate still starts an announcement that a press
    // could end.
    Begin("AlSwitch=0\nAlAnimate=1\n");
    ShowWindow();
    form->UpdateAlerts();
    ASSERT_EQ(form->CurrentPage(), 0);
    ASSERT_TRUE(form->DurationTimer->isActive());
    for (QWidget* elsewhere : {static_cast<QWidget*>(form->gLabel4), static_cast<QWidget*>(form->glDay),
                               static_cast<QWidget*>(form->nConditions)}) {
        SCOPED_TRACE(elsewhere->objectName().toStdString());
        // Each press lands at (2, 2) inside a widget of page 0.
        QTest::mouseClick(elsewhere, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_TRUE(form->DurationTimer->isActive());
    }
    // The press at the centre of the first tab's rectangle ends the announcement.
    QTest::mouseClick(form->clPageControl1, Qt::LeftButton, {}, form->clPageControl1->TabRect(0).center());
    EXPECT_FALSE(form->DurationTimer->isActive());
    EXPECT_FALSE(form->TrayAnimationTimer->isActive());
}

TEST_F(AdvisoryTest, TheAdvisoryIsShownInFull) {
    Begin("AlSwitch=0\nAlAnimate=0\n");
    // The link label later shows only the address taken from this text.
    Service()->advisories[0].web = "See http://test.example/a.html";
    form->UpdateAlerts();
    // The refresh runs again with page 1 current, so the detail is checked as filled while that
    // page shows.
    form->ShowPage(1);
    form->UpdateAlerts();
    EXPECT_EQ(form->glHeadline->Caption(), "WINTER STORM WARNING IN EFFECT UNTIL NOON");
    // One paragraph, reflowed to the memo's width; kept as received for printing and mail.
    EXPECT_EQ(form->mAdvisory->toPlainText(), "First line. Second line.");
    // AdvisoryText keeps the hard line break that the memo reflowed away.
    EXPECT_EQ(form->AdvisoryText(), "First line.\nSecond line.");
    EXPECT_EQ(form->glAlertLink->Caption(), "http://test.example/a.html");
    EXPECT_NE(form->glEffective->Caption(), "0");
    EXPECT_TRUE(form->glCurrentTime->Caption().startsWith("Last Updated on December 12, 10:00 AM"))
        << form->glCurrentTime->Caption().toStdString();
    form->glAlertLinkClick();
    // The link label and the header's link open the same address, so opened holds it twice.
    form->ServiceOpenURL(); // the header's link follows the page
    EXPECT_EQ(opened, QStringList({"http://test.example/a.html", "http://test.example/a.html"}));

    // The headline label keeps at most 52 characters as they are. Anything longer shows its first
    // 53 and "...", so 60 or 53 W's show 53 plus "...", 52 show unchanged, and an empty headline
    // shows "INFORMATION". State().Headline always keeps the headline as passed.
    const QString sixty = QString("W").repeated(60);
    struct Case {
        QString headline;
        QString shown;
    };
    for (const Case& c : {Case{sixty, sixty.left(53) + "..."}, Case{sixty.left(53), sixty.left(53) + "..."},
                          Case{sixty.left(52), sixty.left(52)}, Case{"", "INFORMATION"}}) {
        // Without an effective or expiry time the effective caption reads "0", and without a link
        // the label says "No Advisory Link".
        form->ShowAdvisory(c.headline, "", "", At(10, 0), QDateTime(), QDateTime());
        EXPECT_EQ(form->glHeadline->Caption(), c.shown);
        EXPECT_EQ(form->State().Headline, c.headline);
    }
    EXPECT_EQ(form->glEffective->Caption(), "0");
    EXPECT_EQ(form->glAlertLink->Caption(), "No Advisory Link");
}

// Lines of one paragraph are joined by single blanks. A blank line, a "..." heading, a "* "
// bullet, or a "&&" or "$$" separator line starts afresh, and the two-blank indent of a bullet's
// wrapped line is dropped when it joins. A heading that starts a paragraph takes its continuation
// line, while text followed by a heading stays apart. CR and CRLF count as line ends like LF, and
// empty text gives empty text.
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
    // The label draws as a link and may break its long address only after "/", "?", "&" or "#".
    EXPECT_TRUE(link->font().underline());
    EXPECT_EQ(link->BreakAfter(), "/?&#");
    // Hovering changes the colour but not the weight, and leaving restores the colour.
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
    // Choosing a row shows that advisory's headline in the detail.
    form->clbAdvisories->setCurrentRow(1);
    EXPECT_EQ(form->glHeadline->Caption(), "WIND ADVISORY IN EFFECT UNTIL NOON");
}

TEST_F(AdvisoryTest, AnEmptyListSaysSoAndAMissingOneHidesThePage) {
    Begin();
    Service()->advisories.clear();
    form->UpdateAlerts();
    // With an empty list the page stays visible and explains that there are none. The link falls
    // back to the alerts page without an event fragment, and nothing is announced.
    EXPECT_EQ(form->clbAdvisories->count(), 0);
    EXPECT_EQ(form->mAdvisory->toPlainText(), "There are no active watches, warnings or advisories.");
    EXPECT_EQ(form->glAlertLink->Caption(), "http://test.example/alerts.html");
    EXPECT_TRUE(form->clPageControl1->TabVisible(1));
    EXPECT_TRUE(tray->balloons.isEmpty());
    EXPECT_FALSE(form->DurationTimer->isActive());

    // Only a service that reports no alerts at all hides the advisory tab.
    Service()->hasAlerts = false;
    form->UpdateAlerts();
    EXPECT_FALSE(form->clPageControl1->TabVisible(1));
}

TEST_F(AdvisoryTest, AdvisoriesOfUntickedTypesAreNeitherListedNorAnnounced) {
    // The events named in clbWarnings and clbAdvisoryTypes are neither listed nor announced.
    // "WINTER STORM WARNING" is matched by "Winter Storm Warning" regardless of case, and the
    // message names left-out events in the service's own spelling.
    Begin(AllAnnouncements + "clbWarnings=Winter Storm Warning\nclbAdvisoryTypes=Wind Advisory\n");
    Service()->advisories = {Advisory("WINTER STORM WARNING", At(19, 0, 0, 1)),
                             Advisory("Wind Advisory", At(19, 0, 0, 1))};
    form->UpdateAlerts();
    EXPECT_EQ(form->clbAdvisories->count(), 0);
    EXPECT_EQ(form->mAdvisory->toPlainText(),
              "There are no active watches, warnings or advisories of the types chosen in Setup.\n\n"
              "Not shown: WINTER STORM WARNING, Wind Advisory.");
    EXPECT_TRUE(form->clPageControl1->TabVisible(1));
    EXPECT_TRUE(tray->balloons.isEmpty());
    EXPECT_TRUE(sounds.isEmpty());
    EXPECT_FALSE(form->TrayAnimationTimer->isActive());
    EXPECT_EQ(form->CurrentPage(), 0);

    // An event named in neither option is listed and announced as new, even though the others were
    // seen before.
    Service()->advisories.insert(1, Advisory("Winter Storm Watch", At(19, 0, 0, 1)));
    platform::SetNow(At(10, 2));
    form->UpdateAlerts();
    ASSERT_EQ(form->clbAdvisories->count(), 1);
    EXPECT_EQ(form->clbAdvisories->item(0)->text(), "Winter Storm Watch");
    EXPECT_EQ(form->glHeadline->Caption(), "WINTER STORM WATCH IN EFFECT UNTIL NOON");
    ASSERT_EQ(tray->balloons.size(), 1);
    EXPECT_EQ(tray->balloons[0].text, "   WINTER STORM WATCH IN EFFECT UNTIL NOON");
    EndAnnouncement();
    platform::SetNow(At(10, 4));
    form->UpdateAlerts(); // only what was listed is remembered
    // Only the listed watch was recorded, so the unlisted warning and advisory never reach the
    // history.
    ASSERT_EQ(form->State().AdvisoryHistory.size(), 1);
    EXPECT_TRUE(form->State().AdvisoryHistory[0].startsWith("Winter Storm Watch,"));
    EXPECT_EQ(tray->balloons.size(), 1);
}

TEST_F(AdvisoryTest, TheHistoryRecordsListedAdvisoriesAndForgetsThemADayAfterTheyExpire) {
    Begin("AlSwitch=0\nAlAnimate=0\n");
    // This advisory expires at noon on the test's first day.
    Service()->advisories = {Advisory("Wind Advisory", At(12, 0))};
    form->UpdateAlerts();
    // The first sight records nothing, and the second one writes a line starting with the event
    // and a comma and ending with the code and the place.
    EXPECT_TRUE(form->State().AdvisoryHistory.isEmpty());
    platform::SetNow(At(10, 2));
    form->UpdateAlerts();
    ASSERT_EQ(form->State().AdvisoryHistory.size(), 1);
    EXPECT_TRUE(form->State().AdvisoryHistory[0].startsWith("Wind Advisory,"));
    EXPECT_TRUE(form->State().AdvisoryHistory[0].endsWith(",025025 Testville"));

    Service()->advisories.clear();
    // At 11:00 a day later, 23 hours after the expiry, the line is kept; at 12:01 a day later it
    // is gone.
    platform::SetNow(At(11, 0, 0, 1)); // less than a day after the expiry
    form->UpdateAlerts();
    EXPECT_EQ(form->State().AdvisoryHistory.size(), 1);
    platform::SetNow(At(12, 1, 0, 1));
    form->UpdateAlerts();
    EXPECT_TRUE(form->State().AdvisoryHistory.isEmpty());
}

TEST_F(AdvisoryTest, AnAdvisoryWithoutExpiryIsKnownOnceRecorded) {
    Begin("AlSwitch=0\nAlAnimate=0\n");
    // A null expiry still lets the advisory be recorded, and from then on it is known and never
    // announced again.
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
    // The missing file is reported through the message handler, and the desktop exclamation plays
    // instead, so the alert is still heard.
    form->UpdateAlerts();
    Settle();
    EXPECT_EQ(sounds, QStringList({"SystemExclamation"}));
    EXPECT_EQ(messages, QStringList({"Nimbrel cannot find its sound \"Gone\"."}));
}

// The animation holds the tray for the announcement: a current refresh meanwhile draws the temperature only
// for afterwards, and switching the animation off in setup still ends the one that runs.
TEST_F(AdvisoryTest, TheTrayAnimationKeepsTheTrayUntilTheAnnouncementEnds) {
    // Each pass builds a fresh window through Begin and drops it at the end.
    for (bool untick : {false, true}) {
        SCOPED_TRACE(untick ? "AlAnimate switched off meanwhile" : "AlAnimate on");
        Begin("AlSwitch=0\nAlAnimate=1\n");
        form->UpdateAlerts();
        ASSERT_EQ(form->TrayFrame(), 0);
        const qint64 frame = tray->icon.cacheKey();
        // During the animation a current refresh updates the temperature label, but the tray keeps
        // the animation frame.
        form->UpdateCurrent();
        EXPECT_EQ(form->glTemperature->Caption(), "72°");
        EXPECT_EQ(tray->icon.cacheKey(), frame);
        if (untick) {
            // Switching the animation off in setup meanwhile must not leave the tray stuck on a
            // frame.
            form->Configuration()->WriteBool("Wx", "AlAnimate", false);
            form->ReadAlertOptions();
        }
        EndAnnouncement();
        EXPECT_EQ(form->TrayFrame(), -1);
        EXPECT_FALSE(form->TrayAnimationTimer->isActive());
        EXPECT_EQ(tray->icon.cacheKey(), form->TrayPicture().cacheKey());
        // Afterwards the tray shows the window's picture, which differs from the held frame.
        EXPECT_NE(tray->icon.cacheKey(), frame);
        form.reset();
    }
}

TEST_F(AdvisoryTest, TheBalloonNamesTheAdvisoryThatIsNew) {
    Begin("AlSwitch=0\nAlAnimate=0\n");
    form->UpdateAlerts();
    ASSERT_EQ(tray->balloons.size(), 1);
    platform::SetNow(At(10, 2));
    form->UpdateAlerts(); // records the first
    Service()->advisories.append(Advisory("Wind Advisory", At(19, 0, 0, 1)));
    platform::SetNow(At(10, 4));
    form->UpdateAlerts();
    ASSERT_EQ(tray->balloons.size(), 2);
    // The detail stays on row 0 while the balloon names only the advisory that is new.
    EXPECT_EQ(form->glHeadline->Caption(), "WINTER STORM WARNING IN EFFECT UNTIL NOON"); // row 0 is shown
    EXPECT_EQ(tray->balloons[1].text, "   WIND ADVISORY IN EFFECT UNTIL NOON");
}

// An advisory without expiry is recorded once; a line whose time cannot be read back (a comma in the event)
// goes once its advisory is no longer listed; and the history keeps to a bound.
TEST_F(AdvisoryTest, TheHistoryStaysBounded) {
    Begin("AlSwitch=0\nAlAnimate=0\n");
    // The second event has a comma, so the time in its history line cannot be read back.
    Service()->advisories = {Advisory("Special Weather Statement", QDateTime()),
                             Advisory("Flood Warning, Areal", At(19, 0, 0, 1))};
    for (int minute = 0; minute <= 10; minute += 2) {
        platform::SetNow(At(10, minute));
        form->UpdateAlerts();
    }
    ASSERT_EQ(form->State().AdvisoryHistory.size(), 2);
    // Six refreshes record each advisory once and announce them with a single balloon.
    EXPECT_EQ(tray->balloons.size(), 1);

    Service()->advisories.clear();
    for (int minute = 12; minute <= 14; minute += 2) {
        platform::SetNow(At(10, minute));
        form->UpdateAlerts();
    }
    // Once neither is listed, the line with the unreadable time goes, while the one without expiry
    // stays.
    ASSERT_EQ(form->State().AdvisoryHistory.size(), 1);
    EXPECT_TRUE(form->State().AdvisoryHistory[0].startsWith("Special Weather Statement,"));

    // Three batches of 400 new events, and a last refresh, offer far more lines than the bound.
    // The history keeps 500, with the last batch's final event as the newest line.
    for (int batch = 0; batch < 3; ++batch) {
        Service()->advisories.clear();
        for (int i = 0; i < 400; ++i)
            Service()->advisories.append(
                Advisory(QStringLiteral("Warning %1-%2").arg(batch).arg(i), At(19, 0, 0, 1)));
        platform::SetNow(At(11, batch));
        form->UpdateAlerts();
    }
    form->UpdateAlerts();
    EXPECT_EQ(form->State().AdvisoryHistory.size(), 500);
    EXPECT_TRUE(form->State().AdvisoryHistory.last().startsWith("Warning 2-399,"));
}

TEST_F(AdvisoryTest, OnlyAWebAddressIsOpened) {
    Begin("AlSwitch=0\nAlAnimate=0\n");
    ShowWindow();
    const struct {
        const char* link;
        bool opened;
    } links[] = {{"http://test.example/alerts.html", true},
                 {"https://test.example/a?b=1", true},
                 {"file:///etc/passwd", false},
                 {"hxxp://test.example/", false},
                 {"/usr/bin/xterm", false},
                 {"http:///no-host", false}};
    // Each address gets both the link label and the header link. Only http or https with a host
    // opens, counting twice, while any other scheme, a bare path or an empty host opens nothing.
    for (const auto& link : links) {
        SCOPED_TRACE(link.link);
        TestAdvisory advisory = Advisory("Wind Advisory", At(19, 0, 0, 1));
        advisory.web = link.link;
        Service()->advisories = {advisory};
        form->UpdateAlerts();
        form->ShowPage(1);
        opened.clear();
        form->glAlertLinkClick();
        form->ServiceOpenURL();
        EXPECT_EQ(opened.size(), link.opened ? 2 : 0);
    }
}
