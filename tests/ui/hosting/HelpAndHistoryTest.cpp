// SPDX-License-Identifier: GPL-3.0-or-later
// Help, the About box and the history window.
#include "HostingFixture.h"

#include "app/HistoryForm.h"
#include "app/SplashScreen.h"
#include "controls/ImageButton.h"
#include "fakewx/FakeWx.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

namespace {

// The page declares ISO-8859-1, and its degree sign is a single byte in that encoding. It carries
// a relative link and a file: link for the link test.
const QByteArray HistoryPage =
    "<html><head><meta charset=\"iso-8859-1\"><title>KBOS</title></head><body>"
    "<h2>Weather observations for the past three days</h2><table><tr><td>Boston</td><td>28\xB0</td></tr>"
    "</table><a href=\"/data/obhistory/KBED.html\">Bedford</a> <a href=\"file:///etc/passwd\">local</a>"
    "</body></html>";

// The history page served by fakewx from a fixture folder of its own.
class HistoryTest : public HostingTest {
protected:
    // The page is written into a temporary folder under Web/, which fakewx serves. The fake is
    // started before fake.Url gives the service its history address. Then the History button is
    // enabled and the window is shown.
    HistoryTest()
        : fake(fixtures.path()) {
        TempProfile::WriteFile(fixtures.filePath("Web/data/obhistory/KBOS.html"), HistoryPage);
        fake.Start();
        WriteTestConfig();
        Create();
        Service()->historyUrl = fake.Url("Web", "/data/obhistory/KBOS.html");
        form->iBtnHistory->setEnabled(true);
        ShowWindow();
    }

    // Clicks History; the window goes to `look` while it is open.
    void OpenHistory(const std::function<void(THistoryForm&)>& look) {
        // Every modal opened by the click comes here. The history window is handed to `look` and
        // then rejected, so the click returns only after `look` is done.
        onModal = [&](QDialog& dialog) {
            auto* history = dynamic_cast<THistoryForm*>(&dialog);
            EXPECT_TRUE(history);
            if (history)
                look(*history);
            return int(QDialog::Rejected);
        };
        QTest::mouseClick(form->iBtnHistory, Qt::LeftButton);
    }

    static QString Text(THistoryForm& history) { return history.Browser->toPlainText(); }
    static bool WaitLoaded(THistoryForm& history) {
        // The page counts as loaded only when the form stops loading and the "Loading" placeholder
        // text is gone.
        return QTest::qWaitFor([&] { return !history.Loading() && !Text(history).startsWith("Loading"); });
    }

    QTemporaryDir fixtures;
    FakeWx fake;
};

} // namespace

// FormHelp opens the help index only for (0,0). Any other command or data returns false and opens
// nothing, with no message.
TEST_F(HostingTest, HelpOpensTheContentsAndNothingElse) {
    WriteTestConfig();
    Create();
    EXPECT_TRUE(form->FormHelp(0, 0));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(platform::ProgramPath() + "help/index.html").toString());
    EXPECT_FALSE(form->FormHelp(1, 0));
    EXPECT_FALSE(form->FormHelp(0, 7));
    EXPECT_EQ(opened.size(), 1);
    EXPECT_TRUE(dialogs.isEmpty());
}

TEST_F(HostingTest, MissingHelpPagesAreReported) {
    WriteTestConfig();
    Create();
    QTemporaryDir empty;
    // With a program folder that holds no help, FormHelp fails and reports it. The empty path
    // afterwards resets the program path.
    platform::SetProgramPath(empty.path() + "/");
    EXPECT_FALSE(form->FormHelp(0, 0));
    platform::SetProgramPath(QString());
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].message, "The help pages are not installed.");
}

TEST_F(HostingTest, AboutShowsBothButtonsAndItsHelpButtonOpensTheHelp) {
    WriteTestConfig();
    Create();
    int shown = 0;
    // The first showing of the About box is answered with Help and the second with Close. Both
    // buttons must be visible and the self-closing timer running.
    onModal = [&](QDialog& dialog) {
        auto& about = dynamic_cast<TSplashScreen&>(dialog);
        ++shown;
        Show(about);
        EXPECT_FALSE(about.btnClose->isHidden());
        EXPECT_FALSE(about.btnHelp->isHidden());
        EXPECT_FALSE(about.glVersion->text().contains("Free"));
        EXPECT_TRUE(about.Timer->isActive()); // it closes itself, as at start
        return Press(about, shown == 1 ? about.btnHelp : about.btnClose);
    };
    QTest::keyClick(form.get(), Qt::Key_F1);
    EXPECT_EQ(opened,
              QStringList({QUrl::fromLocalFile(platform::ProgramPath() + "help/index.html").toString()}));
    form->mAboutClick();
    EXPECT_EQ(shown, 2);
    // Exactly one help address is opened across the F1 press and both showings.
    EXPECT_EQ(opened.size(), 1);
}

// A splash still on screen, marked " * Free", is reused as the About box, with its Help button
// shown. Afterwards the form forgets it and the splash is deleted.
TEST_F(HostingTest, AboutTakesOverTheSplashScreenAndForgetsIt) {
    WriteTestConfig();
    Create();
    QPointer<TSplashScreen> splash = new TSplashScreen;
    splash->glVersion->setText(splash->glVersion->text() + " * Free");
    splash->show();
    form->SetSplash(splash);
    onModal = [&](QDialog& dialog) {
        EXPECT_EQ(&dialog, splash.data());
        EXPECT_FALSE(splash->btnHelp->isHidden());
        return int(QDialog::Rejected);
    };
    form->mAboutClick();
    EXPECT_EQ(form->Splash(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return splash.isNull(); }));
}

TEST_F(HistoryTest, TheHistoryWindowShowsThePageFetchedWhileItStaysLive) {
    // The 300 ms delay keeps the page in flight while the 100 ms timer fires. That the timer fires
    // at all shows the event loop keeps running during the download.
    fake.AddRoute("Web GET /data/obhistory/KBOS.html delay=300");
    bool tickedWhileLoading = false;
    QString textWhileLoading;
    OpenHistory([&](THistoryForm& history) {
        EXPECT_EQ(history.size(), QSize(700, 500));
        EXPECT_EQ(history.Url(), fake.Url("Web", "/data/obhistory/KBOS.html"));
        // This runs while the page is on its way.
        QTimer::singleShot(100, &history, [&] {
            tickedWhileLoading = history.Loading();
            textWhileLoading = Text(history);
        });
        Show(history);
        ASSERT_TRUE(WaitLoaded(history));
        EXPECT_TRUE(Text(history).contains("Weather observations for the past three days"));
        // The byte declared as ISO-8859-1 must come out as the degree sign.
        EXPECT_TRUE(Text(history).contains(QString::fromUtf8("28°"))); // declared as ISO-8859-1
    });
    EXPECT_TRUE(textWhileLoading.startsWith("Loading the observation history"));
    EXPECT_TRUE(tickedWhileLoading);
    // Exactly one request is made, carrying the program's User-Agent header.
    ASSERT_EQ(fake.Requests("Web").size(), 1);
    EXPECT_EQ(fake.Requests("Web")[0].Header("User-Agent"), NimbrelUserAgent.toUtf8());
}

// The relative link resolves against the page's own fake Web address and opens. The file: link
// does not open.
TEST_F(HistoryTest, LinksOfThePageOpenInTheBrowserWhenTheyAreWebAddresses) {
    OpenHistory([&](THistoryForm& history) {
        Show(history);
        ASSERT_TRUE(WaitLoaded(history));
        emit history.Browser->anchorClicked(QUrl("/data/obhistory/KBED.html"));
        emit history.Browser->anchorClicked(QUrl("file:///etc/passwd"));
    });
    EXPECT_EQ(opened, QStringList({fake.Url("Web", "/data/obhistory/KBED.html")}));
}

// A 500 reply is explained in the window, not in a message box. Loaded fires once with false, and
// the Close button rejects the dialog.
TEST_F(HistoryTest, AServerErrorIsExplainedInTheWindow) {
    fake.AddRoute("Web GET /data/obhistory/KBOS.html status=500");
    OpenHistory([&](THistoryForm& history) {
        QSignalSpy loaded(&history, &THistoryForm::Loaded);
        Show(history);
        ASSERT_TRUE(WaitLoaded(history));
        EXPECT_TRUE(Text(history).startsWith("The history page could not be loaded."));
        EXPECT_TRUE(Text(history).contains("500 Internal Server Error"));
        ASSERT_EQ(loaded.size(), 1);
        EXPECT_FALSE(loaded[0][0].toBool());
        auto* buttons = history.findChild<QDialogButtonBox*>("Buttons");
        ASSERT_TRUE(buttons);
        EXPECT_EQ(Press(history, buttons->button(QDialogButtonBox::Close)), int(QDialog::Rejected));
    });
    EXPECT_TRUE(dialogs.isEmpty());
}

// The 2 s delay outlasts the reject at 100 ms. After closing, Loading ends, Loaded never fires,
// and the placeholder text stays.
TEST_F(HistoryTest, ClosingTheWindowWhileItLoadsEndsTheDownload) {
    fake.AddRoute("Web GET /data/obhistory/KBOS.html delay=2000");
    bool closedWhileLoading = false;
    OpenHistory([&](THistoryForm& history) {
        QSignalSpy loaded(&history, &THistoryForm::Loaded);
        QTimer::singleShot(100, &history, [&] {
            closedWhileLoading = history.Loading();
            history.reject();
        });
        history.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !history.isVisible() && !history.Loading(); }));
        EXPECT_TRUE(loaded.isEmpty());
        EXPECT_TRUE(Text(history).startsWith("Loading"));
    });
    EXPECT_TRUE(closedWhileLoading);
}

// With an empty history address the click opens no window, so onModal is never called.
TEST_F(HistoryTest, WithoutAHistoryAddressNothingOpens) {
    Service()->historyUrl.clear();
    int shown = 0;
    onModal = [&](QDialog&) { return ++shown; };
    form->glHistoryClick();
    EXPECT_EQ(shown, 0);
}
