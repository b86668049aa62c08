// SPDX-License-Identifier: GPL-3.0-or-later
#include "notices/MsgDialog.h"
#include "notices/MsgPictures.h"
#include "platform/MessageSink.h"
#include "platform/Sound.h"
#include "support/TestSeams.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Records what each dialog showed and answers it as told.
class DialogProbe : public ::testing::Test {
protected:
    // Snapshot of one dialog, taken by the hook before the dialog would run. Each call overwrites
    // it, so a loop of cases checks only the dialog of the current case.
    struct Seen {
        QString caption, message, detail, button1, button2;
        bool button1Visible = false, button2Visible = false, askVisible = false, detailVisible = false;
        QImage picture;
        int interval = 0;
        bool timerActive = false;
    };

    // The table test maps type 16 to /snd/hand (entry 3), 32 to entry 5, 48 to entry 6 and 64 to
    // entry 4. Type 0 plays /snd/notify, which fills entries 0 to 2.
    void SetUp() override {
        SchemeSounds = {"/snd/notify",   "/snd/notify",   "/snd/notify",     "/snd/hand",
                        "/snd/asterisk", "/snd/question", "/snd/exclamation"};
        // The handler only records the requested name, so the tests compare the sounds asked for
        // without any audio.
        seams.Set(platform::SetSoundHandler, [this](const platform::SoundRequest& r) { sounds << r.name; });
        // The hook stands in for running the dialog. It reads the laid-out widgets, ticks the ask
        // box as told and returns answer as the pressed button, so no dialog waits for input.
        seams.Set(SetMsgDialogHook, [this](TMsgDialog& d) {
            seen.caption = d.windowTitle();
            seen.message = d.Message->text();
            seen.detail = d.Detail->text();
            seen.button1 = d.Button1->text();
            seen.button2 = d.Button2->text();
            seen.button1Visible = !d.Button1->isHidden();
            seen.button2Visible = !d.Button2->isHidden();
            seen.askVisible = !d.cbAsk->isHidden();
            seen.detailVisible = !d.Detail->isHidden();
            seen.picture = d.Image->pixmap().toImage();
            seen.interval = d.Timer->interval();
            seen.timerActive = d.Timer->isActive();
            // The tick comes after the state is read, so askVisible records how the dialog itself
            // set up the box.
            d.cbAsk->setChecked(tickAsk);
            return answer;
        });
    }

    // SchemeSounds is emptied so no later test inherits these paths or the entry one test clears.
    void TearDown() override {
        seams.Restore();
        SchemeSounds = {};
    }

    Seen seen;
    QStringList sounds;
    // Returned by the hook as the pressed button; in these tests 1 stands for the first button and
    // 2 for the second.
    int answer = 1;
    bool tickAsk = false;
    TestSeams seams;
};

} // namespace

// Text no longer than n comes back unchanged; otherwise a space follows every run of n characters,
// and the count restarts after a space already in the text. Traced: "ABCDEFGHIJKL MNOP" at 5 gives
// "ABCDE FGHIJ KL MNOP ", and 100 characters at 30 give runs of 30, 30, 30 and 10, each followed
// by a space. An n of 0 leaves the text as it is.
TEST(WrapMsgText, BreaksEveryLineWithinTheLength) {
    const QString hundred(100, 'x');
    struct Case {
        QString text;
        int n;
        QString expected;
    };
    const Case cases[] = {
        {"short", 10, "short"},
        {"exactly", 7, "exactly"},
        {hundred, 30,
         QString(30, 'x') + ' ' + QString(30, 'x') + ' ' + QString(30, 'x') + ' ' + QString(10, 'x') + ' '},
        {QString(60, 'y'), 30, QString(30, 'y') + ' ' + QString(30, 'y') + "  "},
        {"ABCDEFGHIJKL MNOP", 5, "ABCDE FGHIJ KL MNOP "},
        {"the quick brown fox", 10, "the quick brown fox "},
        {"anything", 0, "anything"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WrapMsgText(c.text, c.n), c.expected) << c.text.toStdString() << " / " << c.n;
}

// Every width from 1 to one less than the length is tried. Spaces are stripped from both sides, so
// this checks only that the non-space characters come back in order, each exactly once.
TEST(WrapMsgText, NeverRepeatsOrLosesACharacter) {
    const QString text =
        "Could not connect to http://127.0.0.1:8080/data/current_obs/KBOS.xml : 404 Not Found";
    for (int n = 1; n < text.size(); ++n) {
        QString wrapped = WrapMsgText(text, n);
        // Removing the spaces the wrap added gives the text back: compare ignoring spaces.
        EXPECT_EQ(wrapped.remove(' '), QString(text).remove(' ')) << n;
    }
}

// An address stays in one piece even when far longer than n, while text outside it still wraps.
// "Failed:" at 5 becomes "Faile d:" with a space put after the line break, and twelve x become
// "xxxxx xxxxx xx".
TEST(WrapMsgText, WebAddressesStayWhole) {
    const QString url =
        QStringLiteral("https://forecast.weather.gov/MapClick.php?lat=42.36&lon=-71.01&FcstType=dwml");
    struct Case {
        QString text;
        int n;
        QString expected;
    };
    const Case cases[] = {
        {url, 10, url},
        {"Could not reach " + url + " today", 10, "Could not reach " + url + " today"},
        {"Failed:\n" + url, 5, "Faile d:\n " + url},
        {QString(12, 'x') + ' ' + url, 5, "xxxxx xxxxx xx " + url},
        {"no address at all", 100, "no address at all"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WrapMsgTextKeepingAddresses(c.text, c.n), c.expected) << c.text.toStdString();
}

// The arguments run owner, message, caption, first button, second button, type. An empty first
// caption becomes "&OK" and "btnHidden" hides the second button. Type 64 picks picture 2 of the
// current set and the asterisk sound. The 30000 ms timer is already running when the hook reads
// it, so auto-close is armed before the dialog runs.
TEST_F(DialogProbe, SingleOkButtonInformationMessage) {
    const int result = ShowMsg(nullptr, "Done.", "Imagery Options", "", "btnHidden", 64);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(seen.caption, "Imagery Options");
    EXPECT_EQ(seen.button1, "&OK");
    EXPECT_TRUE(seen.button1Visible);
    EXPECT_FALSE(seen.button2Visible);
    EXPECT_FALSE(seen.askVisible);
    EXPECT_FALSE(seen.detailVisible);
    EXPECT_EQ(seen.picture, MsgPicture(MsgImageSet, 2).toImage());
    EXPECT_EQ(sounds, QStringList({"/snd/asterisk"}));
    EXPECT_EQ(seen.interval, 30000);
    EXPECT_TRUE(seen.timerActive);
}

// Empty captions fall back to "&OK" and "&Cancel". "btnHidden" hides that button while its caption
// stays the default, and any other text, punctuation and spaces included, is shown as given.
TEST_F(DialogProbe, ButtonCaptionRules) {
    struct Case {
        QString b1, b2;
        QString shown1, shown2;
        bool visible1, visible2;
    };
    const Case cases[] = {
        {"", "", "&OK", "&Cancel", true, true},
        {"Yes", "No", "Yes", "No", true, true},
        {"btnHidden", "", "&OK", "&Cancel", false, true},
        {"", "btnHidden", "&OK", "&Cancel", true, false},
        {"Yes!", "No Thanks!", "Yes!", "No Thanks!", true, true},
    };
    for (const Case& c : cases) {
        ShowMsg(nullptr, "m", "c", c.b1, c.b2, 0);
        EXPECT_EQ(seen.button1, c.shown1);
        EXPECT_EQ(seen.button2, c.shown2);
        EXPECT_EQ(seen.button1Visible, c.visible1) << c.b1.toStdString();
        EXPECT_EQ(seen.button2Visible, c.visible2) << c.b2.toStdString();
    }
}

// Each listed type picks one picture index and one scheme entry. sounds is cleared per case, so
// each case expects exactly one request.
TEST_F(DialogProbe, TypesChoosePictureAndSound) {
    struct Case {
        int type;
        int picture;
        const char* sound;
    };
    const Case cases[] = {{0, 0, "/snd/notify"},
                          {16, 4, "/snd/hand"},
                          {32, 1, "/snd/question"},
                          {48, 3, "/snd/exclamation"},
                          {64, 2, "/snd/asterisk"}};
    for (const Case& c : cases) {
        sounds.clear();
        ShowMsg(nullptr, "m", "c", "", "btnHidden", c.type);
        EXPECT_EQ(seen.picture, MsgPicture(MsgImageSet, c.picture).toImage()) << c.type;
        EXPECT_EQ(sounds, QStringList({c.sound})) << c.type;
    }

    // With MsgSounds off no sound is requested. It is switched back on before the next check, so
    // the silence there comes only from the emptied scheme entry.
    MsgSounds = false;
    sounds.clear();
    ShowMsg(nullptr, "m", "c", "", "btnHidden", 16);
    EXPECT_TRUE(sounds.isEmpty());
    MsgSounds = true;

    // Entry 3 is the one type 16 played in the table; with it empty no request is made. TearDown
    // empties SchemeSounds, so the change does not outlast this test.
    SchemeSounds[3].clear();
    ShowMsg(nullptr, "m", "c", "", "btnHidden", 16);
    EXPECT_TRUE(sounds.isEmpty());
}

// Type 1 is none of the listed types, so the caller's 112 by 112 picture is used, scaled to the 56
// by 56 of the built-in pictures, and its centre pixel at 28, 28 stays magenta. The arguments here
// are message, detail, caption, two buttons, type, the ask flag and the picture.
TEST_F(DialogProbe, OtherTypesShowTheCallersPicture) {
    QPixmap custom(112, 112);
    custom.fill(Qt::magenta);
    bool ask = false;
    ShowMsgAsk(nullptr, "There is a newer version available.", "detail", "Version Update", "Yes!",
               "No Thanks!", 1, ask, custom);
    EXPECT_EQ(seen.picture.size(), QSize(56, 56));
    EXPECT_EQ(seen.picture.pixelColor(28, 28), QColor(Qt::magenta));
}

// With ask false the box stays hidden and ask stays false. With ask true the box shows, the hook
// ticks it and answers 2, and ShowMsgAsk returns that answer with ask still true.
TEST_F(DialogProbe, AskFlagShowsTheBoxAndReturnsItsState) {
    bool ask = false;
    ShowMsgAsk(nullptr, "m", "d", "c", "", "", 32, ask);
    EXPECT_FALSE(seen.askVisible);
    EXPECT_FALSE(ask);

    ask = true;
    tickAsk = true;
    answer = 2;
    EXPECT_EQ(ShowMsgAsk(nullptr, "m", "d", "c", "", "", 32, ask), 2);
    EXPECT_TRUE(seen.askVisible);
    EXPECT_TRUE(ask);
}

// simplified() drops any spaces that wrapping adds and the message's own trailing space. The
// custom second caption is kept.
TEST_F(DialogProbe, DetailTextIsShownUnderTheMessage) {
    ShowMsgDetail(nullptr, "Could not connect to the Remote Server. ",
                  "It's Possible the Server may be down.", "Connect Failure", "", "Details", 48);
    EXPECT_TRUE(seen.detailVisible);
    EXPECT_EQ(seen.detail.simplified(), "It's Possible the Server may be down.");
    EXPECT_EQ(seen.message.simplified(), "Could not connect to the Remote Server.");
    EXPECT_EQ(seen.button2, "Details");
}

// A detail that is one long address stays unbroken, and the scroll area becomes at least as wide
// as that line needs. The dialog grows past its base width of 372, while the second button keeps a
// 13-pixel gap to the right edge. The hook rewrites dialogWidth on each call, so the second, short
// message shows the base width comes back.
TEST_F(DialogProbe, TheDialogGrowsSoALongAddressFitsOnOneLine) {
    const QString url =
        QStringLiteral("https://forecast.weather.gov/MapClick.php?lat=42.36&lon=-71.01&FcstType=dwml&unit=0");
    int scrollWidth = 0, dialogWidth = 0, needed = 0, button2Right = 0;
    // This hook replaces the fixture's for this test and answers 1.
    seams.Set(SetMsgDialogHook, [&](TMsgDialog& d) {
        scrollWidth = d.ScrollBox->width();
        dialogWidth = d.width();
        button2Right = d.Button2->geometry().right();
        // The width one unbroken line needs: the detail label's own font metrics plus its left and
        // right content margins.
        needed = d.Detail->fontMetrics().horizontalAdvance(url) + d.Detail->contentsMargins().left() +
                 d.Detail->contentsMargins().right();
        seen.detail = d.Detail->text();
        return 1;
    });
    ShowMsgDetail(nullptr, "The Server answered: 404 Not Found", url, "Connect Failure", "", "btnHidden", 48);
    EXPECT_EQ(seen.detail, url);
    EXPECT_GE(scrollWidth, needed);
    EXPECT_GT(dialogWidth, 372);
    EXPECT_EQ(dialogWidth - button2Right, 13); // the buttons keep the right margin of a plain box

    ShowMsgDetail(nullptr, "Short.", "No address here.", "Nimbrel", "", "btnHidden", 48);
    EXPECT_EQ(dialogWidth, 372);
}

// Only the close button is offered: CustomizeWindowHint with WindowCloseButtonHint and no minimise
// or maximise hint. Minimum equals maximum at 372 by 138, so the size cannot change.
TEST_F(DialogProbe, AMessageBoxOffersNoMinimiseMaximiseOrResize) {
    Qt::WindowFlags flags;
    QSize minimum, maximum;
    seams.Set(SetMsgDialogHook, [&](TMsgDialog& d) {
        flags = d.windowFlags();
        minimum = d.minimumSize();
        maximum = d.maximumSize();
        return 1;
    });
    ShowMsg(nullptr, "Done.", "Nimbrel", "", "btnHidden", 64);
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(minimum, QSize(372, 138));
    EXPECT_EQ(maximum, minimum);
}

// The message is 4 << 20, that is 4194304 characters with no spaces. The detail is 500000 copies
// of an 8-character word, 4000000 characters. Both come back at most 2200 long. The message keeps
// its first 1000 characters once wrap spaces are removed, and carries an ellipsis character where
// it was cut.
TEST_F(DialogProbe, AHugeTextIsCutBeforeItIsLaidOut) {
    const QString huge = QString(4 << 20, 'x');
    const QString words = QString("sunrise ").repeated(500000);
    ShowMsgDetail(nullptr, huge, words, "Nimbrel", "", "btnHidden", 16);
    EXPECT_LE(seen.message.size(), 2200);
    EXPECT_LE(seen.detail.size(), 2200);
    EXPECT_TRUE(seen.message.simplified().remove(' ').startsWith(QString(1000, 'x')));
    EXPECT_TRUE(seen.message.contains(QChar(0x2026)));
    EXPECT_TRUE(seen.detail.startsWith("sunrise sunrise"));
}

TEST_F(DialogProbe, MessagesFromBelowTheWindowsReachTheDialog) {
    // InstallMessageDialogSink routes platform::ShowMessage to this dialog. The fields go message,
    // detail, caption, two buttons, type, and the hook's answer comes back as the result. The
    // handler is cleared straight after the call so it does not outlive the test.
    InstallMessageDialogSink();
    const int result = platform::ShowMessage({"Nothing found.", "", "Search", "", "btnHidden", 64});
    platform::SetMessageHandler(nullptr);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(seen.caption, "Search");
    EXPECT_EQ(seen.message.simplified(), "Nothing found.");
}

TEST(MsgDialogTimeout, ADialogLeftAloneAnswersItsFirstButton) {
    // Here the hook runs exec(), so the real 50 ms timer closes the dialog. Left alone, the result
    // is 1 both with the first button hidden and for a Yes/No question. The global is restored at
    // the end, and that still happens when an EXPECT fails, since EXPECT does not stop the test.
    const int saved = MsgAutoCloseInterval;
    MsgAutoCloseInterval = 50;
    TestSeams seams;
    seams.Set(SetMsgDialogHook, [](TMsgDialog& d) { return d.exec(); });
    EXPECT_EQ(ShowMsg(nullptr, "Left alone", "c", "btnHidden", "", 0), 1);
    EXPECT_EQ(ShowMsg(nullptr, "Left alone", "c", "Yes", "No", 32), 1);
    MsgAutoCloseInterval = saved;
}

// The first button answers 1, and both the second button and a title-bar close (reject) answer 2.
// The action is posted with a zero-delay timer, so it runs inside exec's event loop after the
// dialog has started waiting.
TEST(MsgDialogTimeout, ButtonsAndTitleBarAnswer) {
    struct Case {
        const char* name;
        int expected;
    };
    for (const Case& c : {Case{"Button1", 1}, Case{"Button2", 2}, Case{"close", 2}}) {
        TestSeams seams;
        seams.Set(SetMsgDialogHook, [&](TMsgDialog& d) {
            // With the dialog as the timer's context, the call is dropped if the dialog is gone
            // before the loop runs it.
            QTimer::singleShot(0, &d, [&] {
                if (QString(c.name) == "close")
                    d.reject();
                else
                    d.findChild<QPushButton*>(c.name)->click();
            });
            return d.exec();
        });
        EXPECT_EQ(ShowMsg(nullptr, "m", "c", "", "", 32), c.expected) << c.name;
    }
}

// The owner is deleted from inside the dialog's event loop. ShowMsg still returns, with 2, the
// same answer as a close, and the test does not delete owner again.
TEST(MsgDialogTimeout, OwnerDestroyedWhileWaitingIsNoCrash) {
    auto* owner = new QWidget;
    TestSeams seams;
    seams.Set(SetMsgDialogHook, [&](TMsgDialog& d) {
        QTimer::singleShot(0, owner, [&] { delete owner; });
        return d.exec();
    });
    EXPECT_EQ(ShowMsg(owner, "m", "c", "", "", 32), 2);
}

TEST(MsgPictures, BothSetsHoldFiveDistinctPictures) {
    for (int set = 0; set < 2; ++set) {
        QList<QImage> pictures;
        for (int i = 0; i < 5; ++i) {
            const QImage image = MsgPicture(set, i).toImage();
            EXPECT_EQ(image.size(), QSize(56, 56));
            EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "corner should be transparent";
            EXPECT_FALSE(pictures.contains(image));
            pictures << image;
        }
    }
    EXPECT_NE(MsgPicture(0, 2).toImage(), MsgPicture(1, 2).toImage());
    EXPECT_EQ(MsgPicture(1, 3, 2.0).toImage().size(), QSize(112, 112));
}

TEST_F(DialogProbe, NoticesFromBelowTheWindowsReachTheDialogWithOnlyItsOkButton) {
    // A notice routed through the platform layer shows only its OK button and plays the type-48
    // sound, /snd/exclamation. Both the message and notice handlers are reset afterwards.
    InstallMessageDialogSink();
    platform::ShowNotice(
        {"Nimbrel cannot find its sound files.", "It looks for /x/Sound.", "Nimbrel", "", "btnHidden", 48});
    platform::SetMessageHandler(nullptr);
    platform::SetNoticeHandler(nullptr);
    EXPECT_EQ(seen.caption, "Nimbrel");
    EXPECT_EQ(seen.message.simplified(), "Nimbrel cannot find its sound files.");
    EXPECT_EQ(seen.detail.simplified(), "It looks for /x/Sound.");
    EXPECT_TRUE(seen.button1Visible);
    EXPECT_FALSE(seen.button2Visible);
    EXPECT_EQ(sounds, QStringList({"/snd/exclamation"}));
}

// A notice does not wait for its answer: it stays on screen by itself and goes when closed or left alone.
TEST(MsgNotice, IsShownWithoutWaitingAndGoesAwayByItself) {
    // Each pass shows a notice and keeps the last visible TMsgDialog found among the top-level
    // widgets. A QPointer turns null when its object is destroyed. Waiting for null, up to 5000 ms
    // while events run, shows the notice was deleted, not just hidden, whether its button closed
    // it or the 50 ms timer did.
    const int saved = MsgAutoCloseInterval;
    for (const bool leftAlone : {false, true}) {
        MsgAutoCloseInterval = leftAlone ? 50 : 30000;
        ShowMsgNotice(nullptr, "Something is missing.", "Where it was looked for.", "Nimbrel", 48);
        QPointer<TMsgDialog> notice;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<TMsgDialog*>(widget); dialog && dialog->isVisible())
                notice = dialog;
        }
        ASSERT_TRUE(notice) << leftAlone;
        EXPECT_FALSE(notice->isModal());
        EXPECT_TRUE(notice->Button2->isHidden());
        if (!leftAlone)
            notice->Button1->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return notice.isNull(); }, 5000)) << leftAlone;
    }
    MsgAutoCloseInterval = saved;
}

// Messages quote servers and documents; markup in them shows as written.
TEST_F(DialogProbe, MarkupShowsAsWritten) {
    // Both start as AutoText, so a hook that never ran leaves them unlike the expected PlainText.
    Qt::TextFormat message = Qt::AutoText;
    Qt::TextFormat detail = Qt::AutoText;
    seams.Set(SetMsgDialogHook, [&](TMsgDialog& d) {
        message = d.Message->textFormat();
        detail = d.Detail->textFormat();
        return 1;
    });
    ShowMsgDetail(nullptr, "<b>Notice</b>", "<a href=\"file:///etc\">here</a>", "Server", QString(),
                  "btnHidden", 64);
    EXPECT_EQ(message, Qt::PlainText);
    EXPECT_EQ(detail, Qt::PlainText);
}
