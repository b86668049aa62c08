// SPDX-License-Identifier: GPL-3.0-or-later
#include "TwcFixture.h"

#include "services/core/XsdDateTime.h"
#include "support/TestTimeZone.h"

namespace {

// One document for every request of the day: current conditions, a one-day forecast issued at midnight and an
// alert, all dated the day given as the feed writes it ("9/6/26").
QByteArray Document(const QDate& day) {
    const QString date = day.toString(QStringLiteral("M/d/yy"));
    return QStringLiteral(
               "<weather><head><ut>F</ut><us>mph</us><ud>mi</ud></head><loc id=\"USMA0046\"><dnam>Here</dnam>"
               "</loc><cc><lsup>%1 1:15 AM LOC</lsup><tmp>50</tmp></cc><dayf><lsup>%1 12:00 AM LOC</lsup>"
               "<day d=\"0\" t=\"Sunday\"><hi>60</hi><low>40</low><part p=\"d\"><t>Sunny</t><icon>32</icon>"
               "<ppcp>0</ppcp></part><part p=\"n\"><t>Clear</t><icon>31</icon><ppcp>0</ppcp></part></day>"
               "</dayf><swa><a uc=\"1\"><t>FROST ADVISORY</t><l>alertId=MIDNIGHT</l></a></swa></weather>")
        .arg(date)
        .toUtf8();
}

class TwcMidnight : public TwcFixture {};

} // namespace

// Where the clocks change at midnight, that day's dates still read: the observation date, the forecast's
// issue time and first day, and the alerts' time all lie at the start of the day.
TEST_F(TwcMidnight, DatesOfADayWithoutMidnight) {
    for (const MidnightGap& gap : MidnightGaps) {
        SCOPED_TRACE(gap.zone.toStdString());
        TestSeams zone;
        zone.Set(SetTestTimeZone, gap.zone);
        if (!LocalZoneIs(gap.zone))
            GTEST_SKIP() << "no time-zone data for " << gap.zone.toStdString();
        platform::SetNow(QDateTime(gap.date, QTime(10, 0)));
        const QByteArray document = Document(gap.date);
        Serve("TwcFeed", service->GetCurrentURL(), document);
        Serve("TwcFeed", service->GetForecastURL(), document);
        Serve("TwcAlerts", service->GetAlertsURL(), document);
        fake.Serve("TwcAlerts", "/weather/alerts?alertId=MIDNIGHT", "<html>FROST</html>");
        const QString day = QLocale().toString(gap.date, QLocale::ShortFormat);

        QString observed;
        service->OnCurrentLoaded = [&](QObject*) { observed = service->GetObservationTime(); };
        service->RefreshCurrent();
        EXPECT_EQ(observed, "Last Updated on " + day);
        EXPECT_EQ(service->ObservationDate, gap.date.startOfDay());

        service->RefreshForecast();
        ASSERT_EQ(service->Forecasts()->Count(), 2);
        EXPECT_EQ(service->Forecasts()->Items(0)->Timestamp, gap.date.startOfDay());
        EXPECT_EQ(service->GetForecastTime(), FormatXsdDateTime(gap.date.startOfDay()));

        service->RefreshAlerts();
        ASSERT_TRUE(service->Alerts());
        ASSERT_EQ(service->Alerts()->Count(), 1);
        EXPECT_EQ(service->Alerts()->GetSent(), gap.date.startOfDay());
        EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
    }
}
