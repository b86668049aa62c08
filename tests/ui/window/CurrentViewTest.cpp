// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFixture.h"

#include "app/wxform/TrayTemperature.h"
#include "controls/Gauges.h"
#include "controls/GradientLabel.h"
#include "controls/Image.h"
#include "controls/ImageButton.h"

#include <QTimer>

// Each case is a temperature, an apparent temperature and the caption expected. 90 and 100 give
// their mean of 95, 7 and 10 give 8, and -5 and -10 give -7, so the half is dropped toward zero.
// 30 and 0, or 40 and 0, show the temperature itself.
TEST_F(WindowTest, FeelsLikeIsTheMeanOfTemperatureAndApparentTemperature) {
    WriteTestConfig();
    Create();
    struct Case {
        int temperature;
        int apparent;
        const char* shown;
    };
    for (const Case& c :
         {Case{90, 100, "Feels Like 95°"}, Case{30, 0, "Feels Like 30°"}, Case{-5, -10, "Feels Like -7°"},
          Case{40, 0, "Feels Like 40°"}, Case{7, 10, "Feels Like 8°"}}) {
        // The gauge takes both inputs unchanged, the temperature as its value and the apparent
        // temperature as its Beta, whatever the caption shows.
        form->ShowTemperature(c.temperature, c.apparent);
        EXPECT_EQ(form->glHeatIndex->Caption(), c.shown) << c.temperature << " " << c.apparent;
        EXPECT_EQ(form->Temperature->Value(), c.temperature);
        EXPECT_EQ(form->Temperature->Beta(), c.apparent);
    }
    // The last case, 7 and 10, is what remains on screen, so the plain caption reads 7° and the
    // title is left as it was.
    EXPECT_EQ(form->glTemperature->Caption(), "7°");
    EXPECT_EQ(form->windowTitle(), "Weather");
}

// TrayTemperatureFor takes the caption, whether a service is set, and a fallback of 61. 104° keeps
// its last two digits "4" with the first flag set, and 100° gives "0" the same way. -3° sets the
// second flag. An empty caption falls back to "61", and without a service the text is "Nb"
// whatever the caption.
TEST(TrayTemperature, ShowsTheLastTwoDigitsFromAHundredOnAndSmallerBelowZero) {
    struct Case {
        QString caption;
        bool service;
        TTrayTemperature shown;
    };
    const Case cases[] = {
        {"72°", true, {"72", false, false}},  {"99°", true, {"99", false, false}},
        {"100°", true, {"0", true, false}},   {"104°", true, {"4", true, false}},
        {"-3°", true, {"-3", false, true}},   {"", true, {"61", false, false}},
        {"72°", false, {"Nb", false, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrayTemperatureFor(c.caption, c.service, 61), c.shown) << c.caption.toStdString();
}

// The fake tray counts icon changes, which shows whether UpdateTrayIcon replaced the program's
// icon.
TEST_F(WindowTest, TheTrayIconShowsTheTemperatureAfterTheFirstDisplay) {
    WriteTestConfig();
    Create();
    const int before = tray->iconChanges;
    form->UpdateTrayIcon(); // nothing shown yet: the program's icon stays
    EXPECT_EQ(tray->iconChanges, before);
    // The first display of conditions replaces the icon with the picture TrayPicture returns,
    // compared by cache key.
    form->UpdateCurrent();
    EXPECT_GT(tray->iconChanges, before);
    EXPECT_EQ(tray->icon.cacheKey(), form->TrayPicture().cacheKey());
    EXPECT_EQ(form->DrawTrayTemperature(Qt::black).size(), QSize(48, 48));
}

// Moon texts are matched without regard to case and shown in title case, with "Full" shown as
// "Full Moon". Each picks a picture from MoonImages: 0 new, 2 first quarter, 3 waxing gibbous, 4
// full, 6 last quarter, 7 waning crescent. An unknown word is shown as written.
TEST_F(WindowTest, MoonPhaseTextsChooseTheirPicture) {
    WriteTestConfig();
    Create();
    struct Case {
        const char* text;
        const char* shown;
        int picture; // -1: the picture stays as it was
    };
    const Case cases[] = {
        {"Waning Crescent", "Waning Crescent", 7},
        {"Full", "Full Moon", 4},
        {"new moon", "New Moon", 0},
        {"First Quarter", "First Quarter", 2},
        {"waxing gibbous", "Waxing Gibbous", 3},
        {"Last quarter", "Last Quarter", 6},
        {"Blue", "Blue", -1},
    };
    // Holds the picture expected after the previous case, so an unknown text is checked against
    // it; the first case must name a picture because this starts at -1.
    int last = -1;
    for (const Case& c : cases) {
        Service()->moon = c.text;
        form->ShowMoonPhase();
        EXPECT_EQ(form->glMoonPhase->Caption(), c.shown) << c.text;
        const int expected = c.picture >= 0 ? c.picture : last;
        EXPECT_TRUE(form->iMoon->Picture() == form->MoonImages().Item(expected)) << c.text;
        last = expected;
    }
    Service()->moon.clear(); // nothing to show: nothing changes
    form->ShowMoonPhase();
    EXPECT_EQ(form->glMoonPhase->Caption(), "Blue");
}

// A gust of "0" reads as steady wind with an empty gust caption, and the compass stands at 90
// degrees for the test service's east wind.
TEST_F(WindowTest, WindAndVisibilityCarryTheChosenUnits) {
    WriteTestConfig();
    Create();
    Service()->windGust = "0";
    form->UpdateCurrent();
    EXPECT_EQ(form->glWindSpeed->Caption(), "10 mph");
    EXPECT_EQ(form->gLabel3->Caption(), " Steady ");
    EXPECT_EQ(form->glWindGust->Caption(), "");
    EXPECT_EQ(form->glVisibility->Caption(), "Visibility: 10 mi.");
    EXPECT_EQ(form->Compass->Degree(), 90);

    Service()->windGust = "25";
    form->glWindSpeedClick(); // kilometres, and a new refresh
    // The click stores speed unit "1", and the refresh it triggers shows speed, gust and
    // visibility in kilometres together.
    EXPECT_EQ(form->Configuration()->ReadString("Wx", "Speed", ""), "1");
    EXPECT_EQ(form->glWindSpeed->Caption(), "10 kph");
    EXPECT_EQ(form->gLabel3->Caption(), " Gusts to: ");
    EXPECT_EQ(form->glWindGust->Caption(), "25 kph");
    EXPECT_EQ(form->glVisibility->Caption(), "Visibility: 10 km.");

    // An empty gust is not read as "0": the label keeps saying gusts and the gust caption holds
    // only the unit.
    Service()->windGust = "";
    form->UpdateCurrent();
    EXPECT_EQ(form->gLabel3->Caption(), " Gusts to: ");
    EXPECT_EQ(form->glWindGust->Caption(), " kph");
}

TEST_F(WindowTest, TheScaleLabelSwitchesAndSavesTheScale) {
    WriteTestConfig();
    Create();
    // One click turns Fahrenheit into Celsius and saves scale "1"; a second click turns it back.
    form->ScaleClick();
    EXPECT_EQ(form->Scale->Caption(), "Celsius");
    EXPECT_EQ(form->Configuration()->ReadString("Wx", "Scale", ""), "1");
    // The change is saved and refreshes conditions and forecast, then the click refreshes once more.
    EXPECT_EQ(Service()->currentRefreshes, 2);
    EXPECT_EQ(Service()->forecastRefreshes, 1);
    form->ScaleClick();
    EXPECT_EQ(form->Scale->Caption(), "Fahrenheit");
}

TEST_F(WindowTest, CurrentConditionsFillThePageAndSoundOnlyOutsideAnAnnouncement) {
    WriteTestConfig();
    Create();
    form->UpdateCurrent();
    EXPECT_EQ(form->glService->Caption(), "From The Test Service");
    EXPECT_EQ(form->glLocation->Caption(), "For Testville");
    EXPECT_EQ(form->glWeather->Caption(), "Fair");
    EXPECT_EQ(form->glHumidity->Caption(), "55%");
    EXPECT_EQ(form->HumidityGauge->Value(), 55);
    EXPECT_EQ(form->glDewPoint->Caption(), "50 F");
    EXPECT_EQ(form->glBarometer->Caption(), "30.01 in");
    EXPECT_EQ(form->glPrecipAmount->Caption(), "0.00");
    EXPECT_EQ(form->glWind->Caption(), "Wind East at 10 MPH");
    EXPECT_EQ(form->glCurrentTime->Caption(), "00:00:00");
    EXPECT_FALSE(form->CurrentPic->Picture().IsEmpty());
    EXPECT_TRUE(form->iBtnHistory->isEnabled() == !Service()->GetHistoryURL().isEmpty());
    // Outside an announcement the update plays the connect sound from the program's Sound folder,
    // once.
    EXPECT_EQ(sounds, QStringList({platform::ProgramPath() + "Sound/Connect.wav"}));

    // A running DurationTimer marks an announcement in progress, so the further update adds no
    // sound.
    form->DurationTimer->start();
    form->UpdateCurrent();
    EXPECT_EQ(sounds.size(), 1);
}

// The picture follows the words. Any rain wording, even "Rain and Snow", takes 36; snow flurries
// at night take 35; blustery and mostly cloudy days take 38; a fair night takes 41.
TEST(ConditionPictures, GenericNamesFollowTheWording) {
    struct Case {
        const char* text;
        bool night;
        const char* name;
    };
    for (const Case& c : {Case{"Light Rain", false, "36.PNG"}, Case{"Snow Flurries", true, "35.PNG"},
                          Case{"Blustery", false, "38.PNG"}, Case{"Fair", true, "41.PNG"},
                          Case{"Mostly Cloudy", false, "38.PNG"}, Case{"Rain and Snow", false, "36.PNG"}})
        EXPECT_EQ(TWxForm::GenericIconName(c.text, c.night), c.name) << c.text;
}

TEST_F(WindowTest, ConditionIconNamesComeFromTheTableAndWordingRefinesFair) {
    TData::Instance()->SelectService(0);
    // An icon code the first service's table does not know falls back to 54.PNG, and the table
    // must know "skc" for the rest of the test to mean anything.
    EXPECT_EQ(TWxForm::ConditionIconName("", "no-such-icon"), "54.PNG");
    const QString fair = TData::Instance()->ConditionIconFile("skc");
    ASSERT_NE(fair, "54.PNG");
    // When the table gives "skc" a file containing 40 or 41, the wording refines it, so "Light
    // Rain" becomes 36; any other file is kept as the table gives it.
    if (fair.contains("40") || fair.contains("41"))
        EXPECT_EQ(TWxForm::ConditionIconName("Light Rain", "skc"), "36.PNG");
    else
        EXPECT_EQ(TWxForm::ConditionIconName("Light Rain", "skc"), fair);
}

TEST_F(WindowTest, TheCoordinatesAreNeverCutWhateverTheirDecimals) {
    const std::pair<QByteArray, QByteArray> places[] = {
        {"40.5", "-74.25"}, {"39.86167", "-104.81667"}, {"-33.94611", "-151.17722"}, {"64.8", "-147.8"}};
    for (const auto& [latitude, longitude] : places) {
        // Each place writes a configuration with one service at those coordinates, from one to
        // five decimals and with either sign, before the window is built.
        WriteConfig("[Service]\nDefault=Service7\n[Services]\nService7=The Test Service\n"
                    "[Service7]\nName=Test\nLocation=TST\nCityName=Testville\nLatitude=" +
                    latitude + "\nLongitude=" + longitude + "\n");
        Create();
        const TgLabel* lat = form->glLatitude;
        const TgLabel* lon = form->glLongitude;
        // Both labels are measured with the latitude label's font, and each must be at least as
        // wide as its caption so no digit is cut.
        const QFontMetricsF metrics(lat->font());
        EXPECT_GE(lat->width(), metrics.horizontalAdvance(lat->Caption())) << latitude.toStdString();
        EXPECT_GE(lon->width(), metrics.horizontalAdvance(lon->Caption())) << longitude.toStdString();
        EXPECT_LT(lat->geometry().right(), lon->x());
        EXPECT_LE(lon->geometry().right(), form->iBtnSetup->x()); // clear of the header's buttons
        // Dropping the window lets the next place build a fresh one from its own configuration.
        form.reset();
    }
}
