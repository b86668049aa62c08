// SPDX-License-Identifier: GPL-3.0-or-later
#include "UpdateFixture.h"

#include "platform/MachineId.h"
#include "setup/ModalSeam.h"
#include "setup/WxSetupDlg.h"

#include <QFile>

namespace {

const QString NoUpdate = QStringLiteral("An update could not be obtained for this program.");
const QString NewerVersion = QStringLiteral("There is a newer version available.");

struct FirstLineCase {
    QByteArray versionFile;
    int code;
    QString shown; // the message of the dialog a check from setup shows, empty for none
};

} // namespace

// A check from setup (not silent): what the first line's action code is and what the user sees. The server
// has no "Message.txt", so a message code shows nothing.
TEST_F(UpdateTest, TheFirstLineGivesTheActionCode) {
    const FirstLineCase cases[] = {
        {"1.5.0.1 newer\n", 1, NewerVersion},
        {"x.21 note\n", 21, {}},
        {"21 note\n", 21, {}},
        {"1.5.0.4\n", 0, NoUpdate},                // no blank
        {"1.5.0.1 newer release.\n", 0, NoUpdate}, // a full stop after the blank
        {" 5 leading blank\n", 0, NoUpdate},
        {"v.10 promo\r\nhttp://x/p.png\r\nSee=http://x\r\n", 10, {}}, // no splash screen: nothing
        {"x.45 reserved", 45, {}},
        {"x.7 reserved", 7, {}},
        {"x.61 out of range", 61, NoUpdate},
        {"x.-3 negative", -3, NoUpdate},
        {"x.12345678901234567890 twenty digits", 0, NoUpdate},
        {"x.1a letters", 0, NoUpdate},
        {QByteArray("\x89\x00\xff\xfe.\x01 \x02\x03", 10) + QByteArray(3000, '\x9c'), 0, NoUpdate},
        {"\n\n\n", 0, NoUpdate},
        {"x.21 note\rsecond line\r", 21, {}}, // line ends of a single CR
    };
    answer = [](TMsgDialog&) { return 2; }; // "No Thanks!" to an offer
    for (const FirstLineCase& c : cases) {
        SCOPED_TRACE(c.versionFile.left(40).toStdString());
        dialogs.clear();
        Answer(c.versionFile);
        form->CheckForUpdate(false);
        EXPECT_EQ(form->State().VersionCode, c.code);
        if (c.shown.isEmpty()) {
            EXPECT_TRUE(dialogs.isEmpty());
        } else {
            ASSERT_EQ(dialogs.size(), 1);
            EXPECT_EQ(dialogs[0].message, c.shown);
            EXPECT_EQ(dialogs[0].caption, "Version Update");
        }
        ini()->WriteBool("Options", "Update", true);
    }
}

TEST_F(UpdateTest, NoUpdateIsReportedOnlyForACheckFromSetup) {
    Answer("1.5.0.4\n");
    form->CheckForUpdate(true);
    EXPECT_TRUE(dialogs.isEmpty());
    form->CheckForUpdate(false);
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].message, NoUpdate);
    EXPECT_EQ(dialogs[0].detail, "There are no updates currently available for this version.");
    EXPECT_EQ(dialogs[0].buttons, QStringList({"&OK"}));
}

// "Yes!" (also the dialog's own answer after its time-out) opens the download page in the browser; nothing
// is downloaded to run and the program goes on.
TEST_F(UpdateTest, YesOpensTheDownloadPageAndRunsNothing) {
    QFile::remove(platform::ProfilePath() + "Update.exe");
    Answer("1.6.0.1 newer\n");
    bool askShown = false;
    bool askTicked = true;
    answer = [&](TMsgDialog& dialog) {
        askShown = !dialog.cbAsk->isHidden();
        askTicked = dialog.cbAsk->isChecked();
        return 1;
    };
    form->CheckForUpdate(true);
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].message, NewerVersion);
    EXPECT_EQ(dialogs[0].caption, "Version Update");
    EXPECT_EQ(dialogs[0].buttons, QStringList({"Yes!", "No Thanks!"}));
    EXPECT_TRUE(askShown);
    EXPECT_FALSE(askTicked);
    EXPECT_EQ(opened, QStringList({Url("download.html")}));
    EXPECT_TRUE(Requests("Update.exe").isEmpty());
    EXPECT_FALSE(QFile::exists(platform::ProfilePath() + "Update.exe"));
    EXPECT_FALSE(form->State().ClosingFlag);
    EXPECT_TRUE(form->isEnabled());
}

TEST_F(UpdateTest, ABrowserThatDoesNotStartIsReported) {
    Answer("1.6.0.1 newer\n");
    seams.Set(platform::SetShellOpenHandler, [](const QString&) { return 2; });
    form->CheckForUpdate(true);
    ASSERT_EQ(dialogs.size(), 2);
    EXPECT_EQ(dialogs[1].message, "An error ocurred while attempting to run the Update..");
    EXPECT_EQ(QString(dialogs[1].detail).remove(' '),
              "Theprogramdidnotexecuteproperly:" + Url("download.html"));
    EXPECT_EQ(dialogs[1].caption, "Version Update");
    EXPECT_FALSE(form->State().ClosingFlag);
}

// "No Thanks!" with "Don't ask again." ticked stops the offers: code 1 then counts as 0 until setup's
// "Update Now" sets "Update" again.
TEST_F(UpdateTest, DontAskAgainStopsTheOffers) {
    Answer("1.6.0.1 newer\n");
    answer = [](TMsgDialog& dialog) {
        dialog.cbAsk->setChecked(true);
        return 2;
    };
    form->CheckForUpdate(true);
    EXPECT_EQ(ini()->ReadString("Options", "Update", ""), "0");
    EXPECT_TRUE(opened.isEmpty());

    dialogs.clear();
    form->CheckForUpdate(true);
    EXPECT_EQ(form->State().VersionCode, 0);
    EXPECT_TRUE(dialogs.isEmpty());
    form->CheckForUpdate(false);
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].message, NoUpdate);

    answer = [](TMsgDialog&) { return 2; };
    ini()->WriteBool("Options", "Update", true);
    dialogs.clear();
    form->CheckForUpdate(true);
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].message, NewerVersion);
    EXPECT_EQ(ini()->ReadString("Options", "Update", ""), "1"); // unticked: offers go on
}

TEST_F(UpdateTest, ALeftoverUpdaterGoesAtTheNextSuccessfulCheckOnly) {
    const QString updater = platform::ProfilePath() + "Update.exe";
    TempProfile::WriteFile(updater, "MZ old updater");
    form->CheckForUpdate(true); // no Version.txt on the server
    EXPECT_TRUE(QFile::exists(updater));
    Answer("1.5.0.4 current\n");
    form->CheckForUpdate(true);
    EXPECT_FALSE(QFile::exists(updater));
}

TEST_F(UpdateTest, TheServerMessageShowsItsFirstTwoLinesAsPlainText) {
    struct MessageCase {
        QByteArray text;
        QString caption; // empty: no dialog
        QString message;
    };
    const QByteArray html = "<h1>Big</h1>\n<b>bold</b> <a href=\"file:///etc/passwd\">link</a>\n";
    QByteArray manyLines = "Notice\nLine two\n";
    for (int i = 0; i < 100000; ++i)
        manyLines += "line " + QByteArray::number(i) + '\n';
    const MessageCase cases[] = {
        {"Notice\nService moved\n", "Notice", "Service moved"},
        {"0123456789", {}, {}},             // 10 bytes
        {"N\r\n\r\n\r\n\r\n\r\n", "N", ""}, // more than one line
        {"X            ", "X            ", ""},
        {"Notice\r\nService moved\r\n", "Notice", "Service moved"},
        {html, "<h1>Big</h1>", "<b>bold</b> <a href=\"file:///etc/passwd\">link</a>"},
        {manyLines, "Notice", "Line two"},
    };
    Answer("x.21 message\n");
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.text.left(30).toStdString());
        dialogs.clear();
        Qt::TextFormat format = Qt::AutoText;
        answer = [&](TMsgDialog& dialog) {
            format = dialog.Message->textFormat();
            return 1;
        };
        Serve("Message.txt", c.text);
        form->CheckForUpdate(true);
        if (c.caption.isEmpty()) {
            EXPECT_TRUE(dialogs.isEmpty());
            continue;
        }
        ASSERT_EQ(dialogs.size(), 1);
        EXPECT_EQ(dialogs[0].caption, c.caption);
        // The dialog may insert break opportunities into long words.
        EXPECT_EQ(QString(dialogs[0].message).remove(' '), QString(c.message).remove(' '));
        EXPECT_EQ(dialogs[0].buttons, QStringList({"&OK"}));
        EXPECT_EQ(format, Qt::PlainText);
    }
    EXPECT_TRUE(opened.isEmpty());
}

// The installation identifies itself: the program's version in the user agent, machine, PID and location
// as the basic-authentication user.
TEST_F(UpdateTest, TheServerReceivesTheVersionAndTheInstallation) {
    Answer("1.5.0.4 current\n");
    form->CheckForUpdate(true);
    const QList<FakeRequest> requests = Requests("Version.txt");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].Header("User-Agent"), "Mozilla/3.0 (compatible; Nimbrel:1.5.0.4)");
    const QString pid = ini()->ReadString("Options", "PID", "");
    ASSERT_FALSE(pid.isEmpty());
    const QByteArray user = (platform::GetMachineId() + '&' + pid + "&TST").toUtf8();
    EXPECT_EQ(requests[0].Header("Authorization"), "Basic " + (user + ':').toBase64());
}

// Once a day: the first current refresh checks, later ones only when the last check is more than a day old;
// a refresh without a connection counts as a check but asks nothing.
TEST_F(UpdateTest, CurrentRefreshesCheckOnceADay) {
    Answer("1.5.0.4 current\n");
    const QDateTime times[] = {At(10, 0), At(10, 15), At(9, 59, 0, 1), At(10, 0, 0, 1), At(10, 1, 0, 1)};
    const int expected[] = {1, 1, 1, 1, 2};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(times[i].toString(Qt::ISODate).toStdString());
        platform::SetNow(times[i]);
        form->UpdateCurrent();
        EXPECT_EQ(Requests("Version.txt").size(), expected[i]);
    }
    EXPECT_EQ(form->State().LastUpdateCheck, At(10, 1, 0, 1));

    Service()->connected = false;
    platform::SetNow(At(10, 2, 0, 2));
    form->UpdateCurrent();
    EXPECT_EQ(form->State().LastUpdateCheck, At(10, 2, 0, 2));
    EXPECT_EQ(Requests("Version.txt").size(), 2);
}

// Stalls, loops, errors and oversized answers end the check quietly, without a message even from setup.
TEST_F(UpdateTest, ServerFaultsEndTheCheckQuietly) {
    const char* routes[] = {
        "Update GET /update/Version.txt stall",
        "Update GET /update/Version.txt loop",
        "Update GET /update/Version.txt redirect=9 to=/update/Other.txt",
        "Update GET /update/Version.txt status=404",
        "Update GET /update/Version.txt status=500",
        "Update GET /update/Version.txt oversize=10485760",
        "Update GET /update/Version.txt empty",
        "Update GET /update/Version.txt reset",
    };
    TempProfile::WriteFile(platform::ProfilePath() + "Version.txt", "21 old answer\n");
    for (const char* route : routes) {
        SCOPED_TRACE(route);
        ASSERT_TRUE(fake.AddRoute(QString::fromLatin1(route)));
        form->CheckForUpdate(false);
        EXPECT_TRUE(dialogs.isEmpty());
        EXPECT_FALSE(QFile::exists(platform::ProfilePath() + "Version.txt"));
    }
}

// The splash screen stays up while the check waits on the server, and goes on afterwards.
TEST_F(UpdateTest, TheSplashScreenIsHeldDuringTheCheck) {
    Answer("1.5.0.4 current\n");
    StartSplash();
    bool heldMeanwhile = false;
    fake.OnRequest = [&](const FakeRequest&) {
        heldMeanwhile = splash->Held() && !splash->Timer->isActive();
    };
    form->CheckForUpdate(true);
    EXPECT_TRUE(heldMeanwhile);
    EXPECT_FALSE(splash->Held());
    EXPECT_TRUE(splash->Timer->isActive());
}

// Code 10 while the splash screen is up: the promotion picture from its own address, asked for as version
// 1.5.0.2 by the machine and PID, and the link below it; the splash stays 24 s.
TEST_F(UpdateTest, APromotionShowsOnTheSplashScreen) {
    Serve("promo.png", PngPicture(QSize(300, 80)));
    Answer("1.5.0.4.10 promotion\n" + Url("promo.png").toUtf8() +
           "\nNews of the week=https://news.example/\n");
    StartSplash();
    form->CheckForUpdate(true);
    EXPECT_TRUE(dialogs.isEmpty());
    EXPECT_FALSE(splash->Ad->isHidden());
    ASSERT_FALSE(splash->Ad->pixmap().isNull());
    EXPECT_LE(splash->Ad->pixmap().deviceIndependentSize().width(), splash->Ad->width());
    EXPECT_FALSE(splash->PromoLink->isHidden());
    EXPECT_EQ(splash->PromoLink->text(), "News of the week");
    EXPECT_EQ(splash->PromoURL(), "https://news.example/");
    EXPECT_EQ(splash->Timer->interval(), 24000);
    EXPECT_TRUE(splash->Timer->isActive());
    EXPECT_TRUE(QFile::exists(platform::ProfilePath() + "Promo.png"));

    const QList<FakeRequest> requests = Requests("promo.png");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].Header("User-Agent"), "Mozilla/3.0 (compatible; Nimbrel:1.5.0.2)");
    const QByteArray user =
        (platform::GetMachineId() + '&' + ini()->ReadString("Options", "PID", "")).toUtf8();
    EXPECT_EQ(requests[0].Header("Authorization"), "Basic " + (user + ':').toBase64());

    QTest::mouseClick(splash->PromoLink, Qt::LeftButton);
    EXPECT_EQ(opened, QStringList({"https://news.example/"}));
}

TEST_F(UpdateTest, APromotionLinkOpensOnlyWebPages) {
    Serve("promo.png", PngPicture(QSize(40, 20)));
    StartSplash();
    for (const char* link : {"javascript:alert(1)", "file:///etc/passwd", "", "https://ok.example/"}) {
        Answer("x.10 promotion\n" + Url("promo.png").toUtf8() + "\nClick=" + link + "\n");
        form->CheckForUpdate(true);
        QTest::mouseClick(splash->PromoLink, Qt::LeftButton);
    }
    EXPECT_EQ(opened, QStringList({"https://ok.example/"}));
}

TEST_F(UpdateTest, APromotionAfterTheSplashScreenHasGoneDoesNothing) {
    Serve("promo.png", PngPicture(QSize(40, 20)));
    Answer("x.10 promotion\n" + Url("promo.png").toUtf8() + "\nClick=https://ok.example/\n");
    form->CheckForUpdate(false);
    EXPECT_TRUE(Requests("promo.png").isEmpty());
    EXPECT_TRUE(dialogs.isEmpty());
}

TEST_F(UpdateTest, APromotionThatIsNoPictureIsLeftOut) {
    Serve("promo.png", "<html>not a picture</html>");
    Answer("x.10 promotion\n" + Url("promo.png").toUtf8() + "\nClick=https://ok.example/\n");
    StartSplash();
    form->CheckForUpdate(true);
    EXPECT_TRUE(splash->Ad->isHidden());
    EXPECT_TRUE(splash->PromoLink->isHidden());
    EXPECT_NE(splash->Timer->interval(), 24000);
}

// Setup's "Update Now" closes the dialog, allows offers again and checks at once, not silently.
TEST_F(UpdateTest, UpdateNowChecksAtOnce) {
    Answer("1.5.0.0 nothing new\n");
    ini()->WriteBool("Options", "Update", false);
    seams.Set(SetModalHook, [](QDialog& dialog) {
        auto* setup = dynamic_cast<TWxSetupDlg*>(&dialog);
        if (!setup)
            return int(QDialog::Rejected);
        setup->UpdateNow();
        return setup->result();
    });
    form->OpenSetup(1);
    EXPECT_EQ(ini()->ReadString("Options", "Update", ""), "1");
    ASSERT_EQ(Requests("Version.txt").size(), 1);
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].message, NoUpdate);
}
