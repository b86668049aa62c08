// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SplashScreen.h"
#include "app/WaitProcessing.h"
#include "platform/Shell.h"
#include "support/TestSeams.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

TEST(SplashScreen, StartsWithOneLogoAndTheButtonsHidden) {
    TSplashScreen splash;
    // Starting layout: a 500 by 320 window with iLogo1 at x 384 and iLogo2 at x 396, the positions
    // the slide counts down from and that hiding restores.
    EXPECT_EQ(splash.size(), QSize(500, 320));
    EXPECT_EQ(splash.iLogo1->x(), 384);
    EXPECT_EQ(splash.iLogo2->x(), 396);
    EXPECT_FALSE(splash.iLogo1->isHidden());
    EXPECT_TRUE(splash.iLogo2->isHidden());
    EXPECT_TRUE(splash.iLogo3->isHidden());
    EXPECT_TRUE(splash.Ad->isHidden());
    EXPECT_TRUE(splash.PromoLink->isHidden());
    EXPECT_TRUE(splash.btnClose->isHidden());
    EXPECT_TRUE(splash.btnHelp->isHidden());
    EXPECT_TRUE(splash.glVersion->text().startsWith("Version: 1.5.0.4"));
    EXPECT_TRUE(splash.findChild<QLabel*>("glVersion"));
}

TEST(SplashScreen, LogosSlideInThenTheWindowClosesAfterSixSeconds) {
    TSplashScreen splash;
    QSignalSpy rejected(&splash, &QDialog::rejected);
    splash.show();
    // Showing starts the animation timer, one step every 40 ms.
    EXPECT_EQ(splash.Timer->interval(), 40);

    // The animation: 12 steps of iLogo1, then 9 of both, 8 pixels each.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !splash.iLogo3->isHidden(); }, 5000));
    // iLogo1 moves all 21 steps (12 alone plus 9 with iLogo2), 8 pixels each: 384 - 168 = 216,
    // left of 220; iLogo2 moves only the last 9: 396 - 72 = 324.
    EXPECT_EQ(splash.iLogo1->x(), 384 - 21 * 8);
    EXPECT_LE(splash.iLogo1->x(), 220);
    EXPECT_EQ(splash.iLogo2->x(), 396 - 9 * 8);
    EXPECT_FALSE(splash.iLogo2->isHidden());
    // When the slide ends the same timer is reused as the close timer, now with 6000 ms.
    EXPECT_EQ(splash.Timer->interval(), 6000);
    EXPECT_TRUE(splash.Timer->isActive());

    // The second handler closes it with Cancel; hiding puts the logos back.
    splash.Timer->setInterval(10);
    // Shortening the interval to 10 ms avoids waiting the full six seconds; the next tick closes
    // the dialog, which emits rejected exactly once.
    splash.Timer->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !splash.isVisible(); }, 2000));
    EXPECT_EQ(rejected.count(), 1);
    // Hiding sets the logos back to their starting places and hides iLogo2 and iLogo3, so the next
    // show slides from the start again.
    EXPECT_EQ(splash.iLogo1->x(), 384);
    EXPECT_EQ(splash.iLogo2->x(), 396);
    EXPECT_TRUE(splash.iLogo2->isHidden());
    EXPECT_TRUE(splash.iLogo3->isHidden());
}

TEST(SplashScreen, RestartStartsAStoppedTimerWithoutTickingAtOnce) {
    TSplashScreen splash;
    splash.Timer->setInterval(6000);
    // Restart on a stopped timer starts it with its current interval and does not tick first;
    // calling it again while running leaves the remaining time to run down instead of resetting
    // it.
    splash.Restart();
    EXPECT_TRUE(splash.Timer->isActive());
    EXPECT_GT(splash.Timer->remainingTime(), 5000);
    const int before = splash.Timer->remainingTime();
    splash.Restart(); // already running: no new interval
    EXPECT_LE(splash.Timer->remainingTime(), before);
}

// Held, the window stays up: the end of the badges' slide does not start the close until Restart, and a hold
// that nobody ends ends by itself.
TEST(SplashScreen, AHoldKeepsTheWindowUpUntilRestartOrItsLimit) {
    TSplashScreen splash;
    splash.show();
    // Waits until iLogo1 has left Logo1Left, so the hold is placed while the slide is under way.
    ASSERT_TRUE(QTest::qWaitFor([&] { return splash.iLogo1->x() < TSplashScreen::Logo1Left; }, 5000));
    splash.Hold(60000);
    EXPECT_TRUE(splash.Held());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !splash.iLogo3->isHidden(); }, 5000));
    // With a hold active, the end of the slide shows iLogo3 but does not start the close timer, so
    // the window stays visible.
    EXPECT_FALSE(splash.Timer->isActive());
    EXPECT_TRUE(splash.isVisible());
    splash.Restart();
    EXPECT_FALSE(splash.Held());
    EXPECT_TRUE(splash.Timer->isActive());
    EXPECT_EQ(splash.Timer->interval(), 6000);

    // A 20 ms hold stops the close timer; once it expires by itself Held() turns false and the
    // close timer runs again, as after Restart.
    splash.Hold(20);
    EXPECT_FALSE(splash.Timer->isActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !splash.Held(); }, 5000));
    EXPECT_TRUE(splash.Timer->isActive());
}

TEST(SplashScreen, RoundedCornersMaskTheWindow) {
    TSplashScreen splash;
    EXPECT_TRUE(splash.RoundCorners());
    // With radius 48 the corner point (0,0) lies outside the mask while the centre and the middle
    // of the top edge lie inside; turning corners off leaves an empty mask, and a radius of 200
    // cuts off (10,10) as well.
    EXPECT_EQ(splash.Radius(), 48);
    EXPECT_FALSE(splash.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(splash.mask().contains(QPoint(250, 160)));
    EXPECT_TRUE(splash.mask().contains(QPoint(250, 0)));
    splash.SetRoundCorners(false);
    EXPECT_TRUE(splash.mask().isEmpty());
    splash.SetRoundCorners(true);
    splash.SetRadius(200);
    EXPECT_FALSE(splash.mask().contains(QPoint(10, 10)));
}

TEST(SplashScreen, LogosOpenTheServicesWebSites) {
    QStringList opened;
    TestSeams seams;
    // The shell-open seam records each URL instead of launching anything; TestSeams puts the
    // previous handler back when seams leaves scope.
    seams.Set(platform::SetShellOpenHandler, [&](const QString& url) {
        opened << url;
        return 42;
    });
    TSplashScreen splash;
    splash.show();
    for (QLabel* logo : {splash.iLogo1, splash.iLogo2, splash.iLogo3}) {
        // iLogo2 and iLogo3 start hidden, so each logo is shown before the click reaches it.
        logo->show();
        QTest::mouseClick(logo, Qt::LeftButton);
    }
    ASSERT_EQ(opened.size(), 3);
    EXPECT_TRUE(opened[0].contains("weather.gov"));
    EXPECT_TRUE(opened[1].contains("accuweather.com"));
    EXPECT_TRUE(opened[2].contains("weather.com"));
}

TEST(SplashScreen, AboutBoxButtonsAnswer) {
    TSplashScreen about;
    about.btnClose->show();
    about.btnHelp->show();
    // The zero-delay single shot queues the click so it runs inside exec's event loop; Help ends
    // exec with 1 and Close with QDialog::Rejected.
    QTimer::singleShot(0, about.btnHelp, &QPushButton::click);
    EXPECT_EQ(about.exec(), 1);
    QTimer::singleShot(0, about.btnClose, &QPushButton::click);
    EXPECT_EQ(about.exec(), QDialog::Rejected);
}
