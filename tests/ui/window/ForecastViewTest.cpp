// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFixture.h"

#include "app/wxform/DayControl.h"
#include "app/wxform/ForecastBalloon.h"
#include "controls/GradientLabel.h"
#include "controls/nScrollBox.h"
#include "controls/nTabControl.h"
#include "notices/BalloonHints.h"

#include <ctime>

namespace {

// Builds count periods starting 12 Dec 2026 at 6:00. In twelve-hour mode they step 12 hours, and
// odd indices are nights named "Night i" with a clear summary; otherwise they step one day each.
// Highs are 40 + i and lows 20 + i, so the third period has 42 and 22. Each detail begins with the
// period's name and a colon.
QList<TestPeriod> Periods(int count, bool twelveHour = true) {
    QList<TestPeriod> periods;
    const QDateTime first(QDate(2026, 12, 12), QTime(6, 0));
    for (int i = 0; i < count; ++i) {
        TestPeriod p;
        const bool night = twelveHour && i % 2 == 1;
        p.start = twelveHour ? first.addSecs(i * 12 * 3600) : first.addDays(i);
        p.name = night ? QStringLiteral("Night %1").arg(i) : QStringLiteral("Day %1").arg(i);
        p.high = 40 + i;
        p.low = 20 + i;
        p.summary = night ? QStringLiteral("Mostly Clear") : QStringLiteral("Light Rain");
        p.detail = p.name + QStringLiteral(": ") + p.summary + QStringLiteral(", then more of the same.");
        periods << p;
    }
    return periods;
}

// A time zone for the test's duration: New York's standard time, five hours behind UTC all year.
class FixedZone {
public:
    // Saves the previous TZ and sets EST5; tzset makes the C library reread it, so local time runs
    // five hours behind UTC.
    FixedZone()
        : old_(qgetenv("TZ")) {
        qputenv("TZ", "EST5");
        tzset();
    }
    ~FixedZone() {
        // A null value means TZ was unset before, so it is removed rather than set to an empty
        // string.
        if (old_.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", old_);
        tzset();
    }
    // A copy would restore the variable twice, so the guard cannot be copied.
    FixedZone(const FixedZone&) = delete;
    FixedZone& operator=(const FixedZone&) = delete;

private:
    QByteArray old_;
};

} // namespace

TEST(DayControl, PeriodsAreNamedByTheirStartAsSeenNow) {
    const QDate today(2026, 12, 12); // a Saturday
    struct Case {
        QDateTime start;
        QDateTime now;
        const char* name;
    };
    // Seen at 9:00 on the Saturday, a start before 17:00 the same day is Today and one from 17:00
    // is Tonight, though 16:59:59.999 already counts as Tonight. The next morning is Tomorrow, and
    // later days take their weekday, even a week on. The next evening is Night, and the previous
    // evening seen at 2:00 is Overnight.
    const Case cases[] = {
        {QDateTime(today, QTime(16, 59, 59)), QDateTime(today, QTime(9, 0)), "Today"},
        {QDateTime(today, QTime(17, 0)), QDateTime(today, QTime(9, 0)), "Tonight"},
        {QDateTime(today, QTime(16, 59, 59, 999)), QDateTime(today, QTime(9, 0)), "Tonight"},
        {QDateTime(today.addDays(1), QTime(6, 0)), QDateTime(today, QTime(9, 0)), "Tomorrow"},
        {QDateTime(today.addDays(2), QTime(6, 0)), QDateTime(today, QTime(9, 0)), "Monday"},
        {QDateTime(today.addDays(7), QTime(6, 0)), QDateTime(today, QTime(9, 0)), "Saturday"},
        {QDateTime(today.addDays(1), QTime(18, 0)), QDateTime(today, QTime(9, 0)), "Night"},
        {QDateTime(today.addDays(-1), QTime(18, 0)), QDateTime(today, QTime(2, 0)), "Overnight"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TDayControl::PeriodName(c.start, c.now), c.name) << c.start.toString().toStdString();
}

// 11, 12 and 13 take "th", while 1, 21 and 31 take "st" and 2 and 22 take "nd".
TEST(DayControl, DaysOfTheMonthReadAsOrdinals) {
    const QList<QPair<int, QString>> cases = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},
                                              {11, "11th"}, {12, "12th"}, {13, "13th"}, {21, "21st"},
                                              {22, "22nd"}, {23, "23rd"}, {30, "30th"}, {31, "31st"}};
    for (const auto& [day, text] : cases)
        EXPECT_EQ(TDayControl::Ordinal(day), text);
}

TEST(DayControl, NightPanelsTakeNightColours) {
    TDayControl panel;
    // SetNow fixes the clock the panel reads, and the last line clears it so other tests see real
    // time.
    platform::SetNow(QDateTime(QDate(2026, 12, 12), QTime(9, 0)));
    // A start at 22:00 the day before, seen at 9:00, is an overnight period with night colours and
    // no date.
    panel.SetDateTime(QDateTime(QDate(2026, 12, 11), QTime(22, 0)));
    EXPECT_EQ(panel.OfWeek()->Caption(), "Overnight");
    EXPECT_TRUE(panel.Night());
    EXPECT_EQ(panel.ClientColor2(), TDayControl::NightColor);
    EXPECT_EQ(panel.TextColor(), TDayControl::NightTextColor);
    EXPECT_EQ(panel.DateText()->Caption(), "");
    // A morning start ten days on is a day panel with the day tag colour and its date as an
    // ordinal, 22nd.
    panel.SetDateTime(QDateTime(QDate(2026, 12, 22), QTime(6, 0)));
    EXPECT_FALSE(panel.Night());
    EXPECT_EQ(panel.TagColor(), TDayControl::DayTagColor);
    EXPECT_EQ(panel.DateText()->Caption(), "22nd");
    platform::SetNow(QDateTime());
}

TEST_F(WindowTest, TwelveHourPeriodsShowOneTemperatureAndTwentyFourHourPeriodsBoth) {
    // Periods=12 gives alternating day and night panels: a day panel shows only its high, centred,
    // and a night panel only its low.
    WriteTestConfig("Periods=12\n");
    platform::SetNow(At(9, 0));
    Create();
    Service()->periods = Periods(4);
    form->UpdateForecast();
    ASSERT_EQ(form->DayControlCount(), 4);
    TDayControl* day = form->GetDayControl(0);
    TDayControl* night = form->GetDayControl(1);
    EXPECT_EQ(day->OfWeek()->Caption(), "Day 0");
    EXPECT_FALSE(day->HighLabel()->isHidden());
    EXPECT_TRUE(day->LowLabel()->isHidden());
    EXPECT_EQ(day->High(), "High: 40°");
    EXPECT_EQ(day->HighLabel()->Alignment(), TAlignment::taCenter);
    EXPECT_EQ(night->OfWeek()->Caption(), "Night 1");
    EXPECT_TRUE(night->HighLabel()->isHidden());
    // The night is period 1, so its low is 20 + 1 = 21.
    EXPECT_EQ(night->Low(), "Low: 21°");
    EXPECT_EQ(night->DateText()->Caption(), "12th"); // the second panel, tonight
    EXPECT_EQ(day->Summary(), "Light Rain");
    EXPECT_EQ(day->Info(), "10%");
    EXPECT_EQ(day->toolTip(), "Day 0: Light Rain, then more of the same.");
    // The panel names TForecastBalloon as the class of its hint window.
    EXPECT_EQ(day->property("HintWindowClass").toString(), "TForecastBalloon");

    // Switching to 24-hour periods puts both temperatures on each panel with short labels, the low
    // right-aligned. Panel 1 starts the next day, Tomorrow, so its high is 41 and its low 21.
    form->Configuration()->WriteString("Wx", "Periods", "24");
    Service()->periods = Periods(3, false);
    form->UpdateForecast();
    ASSERT_EQ(form->DayControlCount(), 3);
    day = form->GetDayControl(1);
    EXPECT_EQ(day->OfWeek()->Caption(), "Tomorrow");
    EXPECT_FALSE(day->HighLabel()->isHidden());
    EXPECT_FALSE(day->LowLabel()->isHidden());
    EXPECT_EQ(day->High(), "Hi: 41°");
    EXPECT_EQ(day->Low(), "Lo: 21°");
    EXPECT_EQ(day->LowLabel()->Alignment(), TAlignment::taRightJustify);
}

TEST_F(WindowTest, AShorterForecastLeavesExactlyItsPanels) {
    WriteTestConfig();
    Create();
    ShowWindow();
    Service()->periods = Periods(10);
    form->UpdateForecast();
    EXPECT_EQ(form->DayControlCount(), 10);
    const int wide = form->nForecasts->ContentWidth();
    Service()->periods = Periods(7);
    form->UpdateForecast();
    EXPECT_EQ(form->DayControlCount(), 7);
    // Going from 10 panels to 7 takes three panel widths of 114 plus an 8 gap off the scroll
    // content, 366 in all, and no panel named Day7 remains.
    EXPECT_EQ(form->nForecasts->ContentWidth(), wide - 3 * (114 + 8));
    EXPECT_TRUE(form->findChild<TDayControl*>("Day6"));
    EXPECT_FALSE(form->findChild<TDayControl*>("Day7"));

    Service()->periods.clear(); // no periods: the page stays
    form->UpdateForecast();
    EXPECT_EQ(form->DayControlCount(), 7);
}

TEST_F(WindowTest, TheInsetHoldsTheComingPeriodAndTheNightAfterIt) {
    WriteTestConfig();
    Create();
    ShowWindow();
    Service()->periods = Periods(3);
    Service()->periods[1].detail = "Tonight: Clear and cold.";
    Service()->forecastTime = "2026-12-12T10:14:00";
    form->UpdateForecast();
    // The inset joins the first period's detail and the second's with a blank line between them.
    // The update time, written without a zone, shows as 10:14:00, and the inset opens to its open
    // width.
    EXPECT_EQ(form->glDetail->Caption(),
              "Day 0: Light Rain, then more of the same.\n\nTonight: Clear and cold.");
    EXPECT_EQ(form->glForecastTime->Caption(), "Forecast Updated at 10:14:00");
    EXPECT_EQ(form->nInset->width(), TWxForm::InsetOpenWidth);

    // With both details empty, the inset shows its not-available text instead.
    Service()->periods[0].detail.clear();
    Service()->periods[1].detail.clear();
    form->UpdateForecast();
    EXPECT_EQ(form->glDetail->Caption(), "Forecast Detail not available.");
}

TEST_F(WindowTest, TheInsetTabClosesAndReopensTheInset) {
    WriteTestConfig();
    Create();
    Service()->periods = Periods(2);
    form->UpdateForecast();
    ASSERT_EQ(form->nInset->width(), TWxForm::InsetOpenWidth);
    // Each click toggles the inset between its closed and open widths and flips the tab text; a
    // later forecast update keeps the width the user chose.
    form->nInsetTabClick();
    EXPECT_EQ(form->nInset->width(), TWxForm::InsetClosedWidth);
    EXPECT_EQ(form->nInset->TabText(), " Show ");
    form->nInsetTabClick();
    EXPECT_EQ(form->nInset->width(), TWxForm::InsetOpenWidth);
    EXPECT_EQ(form->nInset->TabText(), " Hide ");
    form->UpdateForecast(); // the user's choice stays
    EXPECT_EQ(form->nInset->width(), TWxForm::InsetOpenWidth);

    // When the service turns the inset off, CheckInset hides it altogether.
    Service()->SetShowInset(false);
    form->CheckInset();
    EXPECT_TRUE(form->nInset->isHidden());
}

TEST_F(WindowTest, ALongForecastTextScrollsToItsEnd) {
    WriteTestConfig();
    Create();
    Service()->periods = Periods(1);
    // 80 repeats of a six-character sentence make 480 characters, enough to overflow the inset and
    // bring up its scroll bar.
    Service()->periods[0].detail = QString("Snow. ").repeated(80);
    form->UpdateForecast();
    QScrollBar* bar = form->InsetScrollBar;
    ASSERT_FALSE(bar->isHidden());
    // Scrolled to its end, the label's bottom must lie inside the inset so its last line can be
    // seen.
    bar->setValue(bar->maximum());
    const QRect label = form->glDetail->geometry();
    EXPECT_LE(label.bottom(), form->nInset->contentsRect().bottom());
}

TEST(ForecastBalloon, ThePeriodNameMovesIntoTheHeader) {
    TForecastBalloon balloon;
    QString text = "Tonight: Mostly clear.";
    // A leading period name with a colon moves into the header, the rest is indented by five
    // spaces, and Prepare returns true.
    EXPECT_TRUE(balloon.Prepare(text));
    EXPECT_EQ(balloon.Header, "Forecast for Tonight:");
    EXPECT_EQ(text, "     Mostly clear.");
    EXPECT_TRUE(balloon.ShowHeader);
    EXPECT_TRUE(balloon.ShowIcon);
    EXPECT_EQ(balloon.Icon, ikCustom);

    text = "Mostly clear.";
    // Without a period name the header is the generic one and the text is left as it was.
    balloon.Prepare(text);
    EXPECT_EQ(balloon.Header, "Forecast For. . .");
    EXPECT_EQ(text, "Mostly clear.");

    // Translucency is shared by all balloons: 254 turns blending off, and 220 turns it on with
    // that alpha.
    TForecastBalloon::Translucency = 254;
    balloon.Prepare(text);
    EXPECT_FALSE(balloon.AlphaBlend);
    TForecastBalloon::Translucency = 220;
    balloon.Prepare(text);
    EXPECT_TRUE(balloon.AlphaBlend);
    EXPECT_EQ(balloon.AlphaValue, 220);
}

TEST_F(WindowTest, HintsAreBalloonsAndTheDayPanelsHaveTheirOwn) {
    WriteTestConfig();
    Create();
    // The hint manager is a single instance, the same one the window holds, and asking it for the
    // class name TForecastBalloon gives a forecast balloon.
    TBalloonHints* hints = TBalloonHints::Instance();
    ASSERT_EQ(hints, form->BalloonHints);
    EXPECT_TRUE(hints->AlphaBlend());
    EXPECT_EQ(hints->AlphaValue(), 220);
    EXPECT_EQ(hints->Header(), "Click here to. . .");
    EXPECT_EQ(hints->Icon(), ikInformation);
    EXPECT_TRUE(hints->ShowHeader());
    EXPECT_FALSE(hints->PlaySound());
    EXPECT_EQ(hints->Images().size(), 5);
    EXPECT_TRUE(dynamic_cast<TForecastBalloon*>(hints->HintWindow("TForecastBalloon")));

    Service()->periods = Periods(1);
    form->UpdateForecast();
    ShowWindow();
    TDayControl* panel = form->GetDayControl(0);
    // A hint over a day panel at (20, 20) shows the forecast balloon, which moves the period name
    // into its header as Prepare does.
    ASSERT_TRUE(hints->ShowHintFor(panel, panel->mapToGlobal(QPoint(20, 20))));
    auto* balloon = static_cast<TForecastBalloon*>(hints->HintWindow("TForecastBalloon"));
    EXPECT_TRUE(balloon->isVisible());
    EXPECT_EQ(balloon->Header, "Forecast for Day 0:");
    EXPECT_EQ(balloon->HintText, "     Light Rain, then more of the same.");
    hints->CancelHint();
}

// The update time is shown in local time, whatever zone the document wrote it in; so does the status bar
// when the Current page is shown again.
TEST_F(WindowTest, TheForecastUpdateTimeIsShownInLocalTime) {
    // EST5 puts local time at UTC minus five. 15:14 UTC, 12:14 at minus three and 15:14:00.500 at
    // zero offset are the same moment, and 10:14 with no zone is read as local, so all four show
    // as 10:14:00.
    const FixedZone newYork;
    WriteTestConfig();
    Create();
    ShowWindow();
    Service()->periods = Periods(2);
    for (const char* written : {"2026-12-12T15:14:00Z", "2026-12-12T12:14:00-03:00", "2026-12-12T10:14:00",
                                "2026-12-12T15:14:00.500+00:00"}) {
        SCOPED_TRACE(written);
        Service()->forecastTime = written;
        // Clearing the caption first shows that the update wrote it again rather than leaving the
        // previous one.
        form->glForecastTime->SetCaption(QString());
        form->UpdateForecast();
        EXPECT_EQ(form->glForecastTime->Caption(), "Forecast Updated at 10:14:00");
        form->glForecastTime->SetCaption(QString());
        // Going to page 1 and back to page 0 rewrites the caption by itself.
        form->ShowPage(1);
        form->ShowPage(0);
        EXPECT_EQ(form->glForecastTime->Caption(), "Forecast Updated at 10:14:00");
    }
}

// The day panels and the inset write in the forecast's text colour, which stays dark however light the
// window colour is; night panels keep their own light text.
TEST_F(WindowTest, TheForecastTextsStayReadableOnALightWindowColour) {
    WriteTestConfig("[Options]\nColor1=16777215\n"); // a white window colour
    platform::SetNow(At(6, 0));
    Create();
    Service()->periods = Periods(4);
    form->UpdateForecast();
    const QColor text = form->ForecastTextColor();
    // A qGray value below 80 out of 255 counts as dark text.
    EXPECT_LT(qGray(text.rgb()), 80) << text.name().toStdString();
    // White and navy windows both leave the day panels and the inset in the forecast colour, and
    // night panels in their night text colour.
    for (const QColor& window : {QColor(255, 255, 255), QColor(0, 0, 128)}) {
        SCOPED_TRACE(window.name().toStdString());
        form->SetWindowColor(window);
        EXPECT_EQ(form->glDetail->FontColor(), form->ForecastTextColor());
        ASSERT_EQ(form->DayControlCount(), 4);
        for (int i = 0; i < 4; ++i) {
            const TDayControl* panel = form->GetDayControl(i);
            EXPECT_EQ(panel->TextColor(),
                      panel->Night() ? TDayControl::NightTextColor : form->ForecastTextColor())
                << i;
        }
    }
}

// A day panel's edge picture stays inside the panel's rounded outline, whose corners are soft at any density.
TEST_F(WindowTest, TheDayPanelsKeepTheirRoundedCorners) {
    WriteTestConfig();
    Create();
    Service()->periods = Periods(2);
    form->UpdateForecast();
    TDayControl* panel = form->GetDayControl(0);
    // The panel has no window mask; its rounded shape comes only from what it paints.
    EXPECT_TRUE(panel->mask().isEmpty());
    for (qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        // The image has the panel's size times the ratio, with that device pixel ratio, so render
        // paints at 1x and at 2x density.
        QImage image(panel->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        panel->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        // Both top corners stay fully transparent and the centre fully opaque.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(image.width() - 1, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
    }
}
