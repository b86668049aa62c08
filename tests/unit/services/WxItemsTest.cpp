// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Clock.h"
#include "services/core/Alerts.h"
#include "services/core/Forecasts.h"
#include "support/TestSeams.h"

#include <gtest/gtest.h>

namespace {

// Through seams, every test sees platform time fixed at created, so timestamps taken by new items
// compare equal to it.
class FixedNow : public ::testing::Test {
protected:
    FixedNow() { seams.Set(platform::SetNow, created); }
    const QDateTime created = QDateTime(QDate(2024, 5, 1), QTime(14, 30));
    TestSeams seams;
};

using WxItems = FixedNow;

} // namespace

// With no name set, GetDisplayName falls back to a name for the item's class, which differs for
// base, forecast and alert items.
TEST_F(WxItems, UnnamedItemsReportTheirClassName) {
    TForecasts forecasts(nullptr);
    TAlerts alerts(nullptr);
    const TWxItem plain;
    EXPECT_EQ(plain.GetDisplayName(), "WeatherItem");
    EXPECT_EQ(forecasts.Add()->GetDisplayName(), "Forecast");
    EXPECT_EQ(alerts.Add()->GetDisplayName(), "Alert");

    TForecastItem* named = forecasts.Add();
    named->SetName("Tonight");
    EXPECT_EQ(named->GetDisplayName(), "Tonight");
}

// OnItemChanged receives the item. Setting the same text again raises nothing, so three calls give
// two reports for index 1, and the first item never reports.
TEST_F(WxItems, NameChangesAreReportedOnlyWhenTheTextDiffers) {
    TForecasts forecasts(nullptr);
    QList<int> changed;
    forecasts.OnItemChanged = [&](TWxItem* item) { changed.append(item->Index()); };
    forecasts.Add();
    TForecastItem* second = forecasts.Add();

    second->SetName("Today");
    second->SetName("Today");
    second->SetName("Tonight");
    EXPECT_EQ(changed, QList<int>({1, 1}));
}

// Add gives the item its defaults, takes Timestamp from the platform clock, and sets its
// collection and its position.
TEST_F(WxItems, NewForecastItemHasTheDefaults) {
    TForecasts forecasts(nullptr);
    const TForecastItem* item = forecasts.Add();
    EXPECT_EQ(item->High, 0);
    EXPECT_EQ(item->Low, 0);
    EXPECT_EQ(item->Summary, "No Info..");
    EXPECT_EQ(item->Precip, "0%");
    EXPECT_TRUE(item->Detail.isEmpty());
    EXPECT_TRUE(item->Name().isEmpty());
    EXPECT_EQ(item->Timestamp, created);
    EXPECT_EQ(item->Collection(), &forecasts);
    EXPECT_EQ(item->Index(), 0);
}

// Reset clears the name, numbers, summary and icon, and reads the clock again, so Timestamp
// becomes the hour-later time set below. Detail survives.
TEST_F(WxItems, ResetKeepsTheDetailAndTakesANewTimestamp) {
    TForecastItem item;
    item.SetName("Today");
    item.High = 80;
    item.Summary = "Sunny";
    item.Detail = "Sunny, with a high near 80.";
    item.IconName = "skc.jpg";
    const QDateTime later = created.addSecs(3600);
    platform::SetNow(later);

    item.Reset();
    EXPECT_TRUE(item.Name().isEmpty());
    EXPECT_EQ(item.High, 0);
    EXPECT_EQ(item.Summary, "No Info..");
    EXPECT_TRUE(item.IconName.isEmpty());
    EXPECT_EQ(item.Timestamp, later);
    EXPECT_EQ(item.Detail, "Sunny, with a high near 80.");
}

// Assigning from a forecast item copies every field shown except Detail.
TEST_F(WxItems, AssignCopiesWhatTheClassesShare) {
    TForecastItem source;
    source.SetName("Friday");
    source.Timestamp = created.addDays(2);
    source.IconBase = "http://host/icons/";
    source.IconName = "ra.jpg";
    source.High = 71;
    source.Low = 52;
    source.Summary = "Rain";
    source.Precip = "80%";
    source.Detail = "Rain likely.";

    TForecastItem target;
    target.Detail = "kept";
    target.Assign(source);
    EXPECT_EQ(target.Name(), "Friday");
    EXPECT_EQ(target.Timestamp, source.Timestamp);
    EXPECT_EQ(target.IconBase, "http://host/icons/");
    EXPECT_EQ(target.IconName, "ra.jpg");
    EXPECT_EQ(target.High, 71);
    EXPECT_EQ(target.Low, 52);
    EXPECT_EQ(target.Summary, "Rain");
    EXPECT_EQ(target.Precip, "80%");
    EXPECT_EQ(target.Detail, "kept");

    TWxItem plain;
    plain.SetName("Saturday");
    plain.IconName = "sct.jpg";
    // Assigning from a plain TWxItem copies only the shared fields, such as the name and icon, and
    // leaves High and Summary as they were.
    target.Assign(plain);
    EXPECT_EQ(target.Name(), "Saturday");
    EXPECT_EQ(target.IconName, "sct.jpg");
    EXPECT_EQ(target.High, 71);
    EXPECT_EQ(target.Summary, "Rain");
}

// The collection's owner is the object passed to its constructor.
TEST_F(WxItems, CollectionsIndexClearAndKnowTheirOwner) {
    QObject window;
    TForecasts forecasts(&window);
    EXPECT_EQ(forecasts.GetOwner(), &window);
    TForecastItem* first = forecasts.Add();
    TForecastItem* second = forecasts.Add();
    EXPECT_EQ(forecasts.Count(), 2);
    EXPECT_EQ(forecasts.Items(0), first);
    EXPECT_EQ(forecasts.Items(1), second);
    EXPECT_EQ(second->Index(), 1);
    // An index out of range, negative included, gives nullptr.
    EXPECT_EQ(forecasts.Items(2), nullptr);
    EXPECT_EQ(forecasts.Items(-1), nullptr);
    forecasts.Clear();
    EXPECT_EQ(forecasts.Count(), 0);
}

// A refresh's staged periods take the place of the whole forecast, the worded detail included.
TEST_F(WxItems, ReplacingTheForecastLeavesOnlyTheNewPeriods) {
    TForecasts forecasts(nullptr);
    for (int i = 0; i < 3; ++i)
        forecasts.Add()->Detail = QStringLiteral("old");
    const QDateTime noon(QDate(2026, 12, 12), QTime(12, 0));
    // Each staged period lists name, timestamp, icon base, icon name, high, low, summary, detail
    // and precip, in that order. The three old items, their "old" detail included, are gone
    // afterwards.
    forecasts.Replace({{"Today", noon, "http://i/", "a.png", 40, 30, "Sunny", "Bright", "Precip. :10%"},
                       {"Night", noon.addSecs(6 * 3600), "", "", 0, 25, "Clear", "", "Precip. :0%"}});
    ASSERT_EQ(forecasts.Count(), 2);
    const TForecastItem* day = forecasts.Items(0);
    EXPECT_EQ(day->Name(), "Today");
    EXPECT_EQ(day->Timestamp, noon);
    EXPECT_EQ(day->IconBase + day->IconName, "http://i/a.png");
    EXPECT_EQ(day->High, 40);
    EXPECT_EQ(day->Low, 30);
    EXPECT_EQ(day->Summary, "Sunny");
    EXPECT_EQ(day->Detail, "Bright");
    EXPECT_EQ(day->Precip, "Precip. :10%");
    EXPECT_EQ(forecasts.Items(1)->Detail, "");
    EXPECT_EQ(forecasts.Items(1)->Timestamp, noon.addSecs(6 * 3600));
}

// The base alert item returns empty text for every indexed reader at any index, including negative
// ones, and invalid dates. The collection-level readers and LastUpdate are empty or invalid as
// well.
TEST_F(WxItems, PlainAlertReadsAreEmptyForAnyIndex) {
    TAlerts alerts(nullptr);
    const TCustomAlertItem* item = alerts.Add();
    for (const int index : {0, 1, 7, -1}) {
        EXPECT_TRUE(item->GetCategory(index).isEmpty());
        EXPECT_TRUE(item->GetEventCode(index).isEmpty());
        EXPECT_TRUE(item->GetParameter(index).isEmpty());
        EXPECT_TRUE(item->GetAreaDesc(index).isEmpty());
        EXPECT_TRUE(item->GetGeocode(index).isEmpty());
    }
    for (const QString& text :
         {item->GetLanguage(), item->GetEvent(), item->GetUrgency(), item->GetSeverity(),
          item->GetCertainty(), item->GetAudience(), item->GetOnset(), item->GetSenderName(),
          item->GetHeadline(), item->GetDescription(), item->GetInstruction(), item->GetWeb(),
          item->GetContact()})
        EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(item->GetEffective().isValid());
    EXPECT_FALSE(item->GetExpires().isValid());

    for (const QString& text : {alerts.GetSender(), alerts.GetStatus(), alerts.GetMsgType(),
                                alerts.GetScope(), alerts.GetNote(), alerts.GetReferences()})
        EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(alerts.GetSent().isValid());
    EXPECT_FALSE(alerts.LastUpdate.isValid());
}

namespace {

// Overrides one reader and Reset. The Reset override shows whether the collection resets an item
// after creating it.
class ServiceAlert : public TCustomAlertItem {
public:
    using TCustomAlertItem::TCustomAlertItem;
    QString GetEvent() const override { return "Flood Watch"; }
    void Reset() override {
        TCustomAlertItem::Reset();
        SetName("reset by the subclass");
    }
};

} // namespace

// AlertItemClass<ServiceAlert>() tells Add which class to construct. The name set by the
// subclass's Reset shows that Add calls the overriding Reset on each new item.
TEST_F(WxItems, AlertCollectionsMakeTheItemClassTheirCreatorChose) {
    TAlerts alerts(nullptr, AlertItemClass<ServiceAlert>());
    TCustomAlertItem* item = alerts.Add();
    ASSERT_NE(dynamic_cast<ServiceAlert*>(item), nullptr);
    EXPECT_EQ(alerts.Items(0)->GetEvent(), "Flood Watch");
    EXPECT_EQ(item->Name(), "reset by the subclass");
}
