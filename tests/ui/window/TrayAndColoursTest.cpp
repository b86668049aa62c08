// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFixture.h"

#include "controls/Colors.h"
#include "controls/Gauges.h"
#include "controls/GradientLabel.h"
#include "controls/nControl.h"
#include "controls/nScrollBox.h"

#include <QMenu>

TEST_F(WindowTest, RestingOnTheTrayIconShowsTheConditionsWhileTheWindowIsHidden) {
    WriteTestConfig();
    Create();
    // A zero delay lets the balloon appear without waiting. Its title carries the test service's
    // default 72 and 55, and its text carries the service's fixed wind text.
    form->TrayHoverDelay = 0;
    form->UpdateCurrent();
    tray->OnMouseMove();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tray->balloons.isEmpty(); }));
    EXPECT_EQ(tray->balloons[0].title, "Nimbrel - Temp: 72° Humidty: 55%");
    EXPECT_EQ(tray->balloons[0].text, "      Wind East at 10 MPH");
    EXPECT_EQ(tray->balloons[0].icon, platform::TrayBalloonIcon::Information);
    EXPECT_EQ(tray->balloons[0].ms, 2500);

    // Hovering while the menu is up, and again after the menu closes with the window shown, must
    // add no balloon.
    form->PopupMenuPopup(); // the tray menu is up
    tray->OnMouseMove();
    Settle();
    ShowWindow();
    emit form->PopupMenu->aboutToHide(); // and closed without a choice
    tray->OnMouseMove();
    Settle();
    EXPECT_EQ(tray->balloons.size(), 1);
}

TEST_F(WindowTest, TheThemeColoursSpreadToTheirControls) {
    // Each colour is a BGR integer, traced through the expectations: 255 gives (255,0,0) for the
    // window, 65280 gives (0,255,0) for color1, and 16776960 (0xFFFF00) gives (0,255,255) for
    // color2.
    WriteTestConfig("[Options]\nColor1=255\nColor2=65280\nColor3=16776960\n");
    Create();
    const QColor window(255, 0, 0);
    const QColor color1(0, 255, 0);
    const QColor color2(0, 255, 255);
    EXPECT_EQ(form->WindowColor(), window);
    EXPECT_EQ(form->nHeader->ClientColor2(), window);
    EXPECT_EQ(form->nConditions->ClientColor(), window);
    EXPECT_EQ(form->HumidityGauge->BackColor(), window);
    EXPECT_EQ(form->nConditions->ClientColor2(), color1);
    EXPECT_EQ(form->nForecasts->Color(), color1);
    EXPECT_EQ(form->nForecasts->Color2(), color2);
    // The day label's gradient ends at a blend of white and color1 at 11 of 20. The compass font
    // blends that end further toward color1 at 12 of 20.
    const QColor dayEnd = BlendColor(clr::White, color1, 11, 20);
    EXPECT_EQ(form->glDay->Color2(), dayEnd);
    EXPECT_EQ(form->Compass->FontColor(), BlendColor(dayEnd, color1, 12, 20));
    EXPECT_TRUE(tray->visible);

    // Tray=0 takes effect only when ApplyOptions reads the configuration again.
    form->Configuration()->WriteString("Options", "Tray", "0");
    form->ApplyOptions();
    EXPECT_FALSE(tray->visible);
}

TEST_F(WindowTest, IntervalsBelowAMinuteAreReadAsOneMinute) {
    // These keys follow [Wx]NumDays=7 in the configuration, so they land in [Wx]. Both 0 and -5
    // come out as 60000 ms.
    WriteTestConfig("ccInterval=0\nfcInterval=-5\n");
    Create();
    EXPECT_EQ(form->CurrentTimer->Interval(), 60000);
    EXPECT_EQ(form->ForecastTimer->Interval(), 60000);
}

TEST_F(WindowTest, TheTrayMenuTitleSpansTheMenu) {
    WriteTestConfig();
    Create();
    QMenu* menu = form->PopupMenu;
    // Action geometry is read only after the menu is exposed, so the banner is compared against
    // laid-out widths.
    menu->popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    auto* banner = menu->findChild<QWidget*>("MenuBanner");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->width(), menu->actionGeometry(form->mTitle).width());
    EXPECT_GE(banner->width(), menu->actionGeometry(form->mSetup).width());
    EXPECT_GE(banner->height(), 32);
    menu->close();
}
