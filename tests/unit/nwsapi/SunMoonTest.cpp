// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/nwsapi/SunMoon.h"
#include "support/TestPaths.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Checks the sunmoon calculations in three ways. First, sunrise, sunset and moon phase are
// compared with a published 415-day reference for Washington, DC, skipped when that file is
// absent. Second, polar day and night, the place's own time zone and invalid input are checked.
// Third, phase names are tested against the lit fraction. Minutes and MinutesOfDay turn a
// published "HH:MM" and a computed QDateTime into minutes after local midnight, so the two can be
// compared within a tolerance.
const double WashingtonLatitude = 38.889444;
const double WashingtonLongitude = -77.035278;

// "07:23" → 7 × 60 + 23 = 443.
int Minutes(const QString& hhmm) {
    return hhmm.left(2).toInt() * 60 + hhmm.mid(3, 2).toInt();
}

// Keeps seconds as a fraction: 07:23:30 → 443.5.
double MinutesOfDay(const QDateTime& time) {
    return time.time().msecsSinceStartOfDay() / 60000.0;
}

} // namespace

// The observatory's published times for Washington, DC, 415 days (when the shared reference set is there).
TEST(SunMoon, AgreesWithTheObservatoryOnEveryPublishedDay) {
    QFile file(QStringLiteral(NIMBREL_EXTERNAL_FIXTURES) +
               "/nws-api/usno/usno_rstt_oneday_WashingtonDC_2023-12-12_to_2025-01-29_415-days.jsonl");
    if (!file.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "no reference set at " << file.fileName().toStdString();
    int days = 0;
    int phasesMatched = 0;
    double worstSun = 0;
    QStringList phaseMisses;
    // The file has one JSON object per line. Blank lines, such as a trailing newline, are skipped.
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        // Missing keys along response.properties.data give empty objects. The date built from them
        // is then invalid, and the ASSERT below stops the test.
        const QJsonObject data = QJsonDocument::fromJson(line)
                                     .object()["response"]
                                     .toObject()["properties"]
                                     .toObject()["data"]
                                     .toObject();
        const QDate date(data["year"].toInt(), data["month"].toInt(), data["day"].toInt());
        // The offset is given in hours and turned into seconds for a fixed-offset zone: -5 →
        // -18000.
        const QTimeZone zone(int(data["tz"].toDouble() * 3600));
        ASSERT_TRUE(date.isValid());
        const sunmoon::SunDay sun = sunmoon::SunOn(date, WashingtonLatitude, WashingtonLongitude, zone);
        ASSERT_EQ(sun.kind, sunmoon::SunDay::RisesAndSets);
        EXPECT_EQ(sun.rise.date(), date);
        for (const QJsonValue& event : data["sundata"].toArray()) {
            const QString phen = event["phen"].toString();
            // Only rise and set are compared; the reference's other sun events are ignored.
            if (phen != "Rise" && phen != "Set")
                continue;
            const double computed = MinutesOfDay(phen == "Rise" ? sun.rise : sun.set);
            const double error = std::abs(computed - Minutes(event["time"].toString()));
            worstSun = std::max(worstSun, error);
            EXPECT_LE(error, 2.0) << date.toString(Qt::ISODate).toStdString() << " " << phen.toStdString();
        }
        QString published = data["curphase"].toString();
        // Brings the reference's phase name into line with the name MoonOn uses before comparing.
        published.replace("Third Quarter", "Last Quarter");
        const QString computed = sunmoon::MoonOn(date, zone).Name();
        if (computed == published)
            ++phasesMatched;
        else
            phaseMisses << date.toString(Qt::ISODate) + ": " + computed + " / " + published;
        ++days;
    }
    EXPECT_EQ(days, 415);
    // At least 95 % of days must match. For 415 days that means phasesMatched × 100 ≥ 39,425, so
    // 395 days or more. The mismatches are printed when it fails.
    EXPECT_GE(phasesMatched * 100, days * 95) << phaseMisses.join('\n').toStdString();
    // Stored in the test result output, so the worst error can be followed across runs.
    RecordProperty("worst_sun_minutes", QString::number(worstSun, 'f', 2).toStdString());
    RecordProperty("phases_matched", phasesMatched);
}

TEST(SunMoon, PolarDayAndNightAndTheTimeZoneOfThePlace) {
    const QTimeZone alaska("America/Anchorage");
    // Utqiagvik, Alaska: the sun stays down in December and up in June.
    EXPECT_EQ(sunmoon::SunOn(QDate(2024, 12, 21), 71.29, -156.79, alaska).kind, sunmoon::SunDay::DownAllDay);
    EXPECT_EQ(sunmoon::SunOn(QDate(2024, 6, 21), 71.29, -156.79, alaska).kind, sunmoon::SunDay::UpAllDay);
    // At the poles on the June solstice the sun is up all day at 90° and down all day at -90°.
    EXPECT_EQ(sunmoon::SunOn(QDate(2024, 6, 21), 90, 0, QTimeZone::utc()).kind, sunmoon::SunDay::UpAllDay);
    EXPECT_EQ(sunmoon::SunOn(QDate(2024, 6, 21), -90, 0, QTimeZone::utc()).kind, sunmoon::SunDay::DownAllDay);

    // Tuscaloosa in Central time, summer and winter: the times come in the place's zone, daylight saving too.
    const QTimeZone central("America/Chicago");
    const sunmoon::SunDay summer = sunmoon::SunOn(QDate(2024, 7, 1), 33.211, -87.566, central);
    ASSERT_EQ(summer.kind, sunmoon::SunDay::RisesAndSets);
    EXPECT_EQ(summer.rise.date(), QDate(2024, 7, 1));
    // Times are read in the given zone's local clock, so summer values are in daylight time (CDT)
    // and winter ones in standard time.
    EXPECT_NEAR(MinutesOfDay(summer.rise), 5 * 60 + 45, 2); // about 5:45 am CDT
    EXPECT_NEAR(MinutesOfDay(summer.set), 20 * 60 + 3, 2);  // about 8:03 pm CDT
    EXPECT_EQ(summer.rise.timeZoneAbbreviation(), "CDT");
    const sunmoon::SunDay winter = sunmoon::SunOn(QDate(2024, 1, 1), 33.211, -87.566, central);
    EXPECT_NEAR(MinutesOfDay(winter.rise), 6 * 60 + 54, 2); // about 6:54 am CST

    // Nonsense in, nothing out.
    EXPECT_FALSE(sunmoon::SunOn(QDate(), 33, -87, central).rise.isValid());
    EXPECT_FALSE(sunmoon::SunOn(QDate(2024, 1, 1), std::nan(""), -87, central).rise.isValid());
}

TEST(SunMoon, PhaseNamesFollowTheLitPart) {
    struct Case {
        double lit;
        bool waxing;
        const char* name;
    };
    // Near 0 lit is New Moon, near 1 is Full Moon, near 0.5 is a quarter, and the rest are
    // crescent or gibbous. The waxing flag picks between the waxing and waning names.
    const Case cases[] = {{0.004, true, "New Moon"},      {0.02, true, "Waxing Crescent"},
                          {0.5, true, "First Quarter"},   {0.7, true, "Waxing Gibbous"},
                          {0.996, false, "Full Moon"},    {0.8, false, "Waning Gibbous"},
                          {0.504, false, "Last Quarter"}, {0.3, false, "Waning Crescent"}};
    for (const Case& c : cases) {
        sunmoon::MoonPhase phase;
        phase.illuminated = c.lit;
        phase.waxing = c.waxing;
        EXPECT_EQ(phase.Name(), c.name) << c.lit;
    }
    // The full moon of 2024-02-24 12:30 UT, and the new moon of 2024-03-10 09:00 UT.
    EXPECT_GE(sunmoon::MoonAt(QDateTime(QDate(2024, 2, 24), QTime(12, 30), QTimeZone::utc())).illuminated,
              0.995);
    EXPECT_LE(sunmoon::MoonAt(QDateTime(QDate(2024, 3, 10), QTime(9, 0), QTimeZone::utc())).illuminated,
              0.005);
}
