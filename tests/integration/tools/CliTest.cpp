// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/IniFile.h"
#include "fakewx/FakeWx.h"
#include "nimbrel-cli/CliRegistry.h"
#include "nimbrel-cli/RunCli.h"
#include "platform/MessageSink.h"
#include "services/catalog/ServiceCatalog.h"
#include "services/core/WxService.h"
#include "support/TempProfile.h"

#include <gtest/gtest.h>

namespace {

// Fixed values, so the alerts output has known text: the event is the item's name, the expiry is a
// set time, and there is one area.
class TestAlert : public TCustomAlertItem {
public:
    using TCustomAlertItem::TCustomAlertItem;
    QString GetEvent() const override { return Name(); }
    QDateTime GetExpires() const override { return QDateTime(QDate(2024, 5, 1), QTime(18, 0)); }
    // Only area 0 exists; every other index reads as empty.
    QString GetAreaDesc(int index) const override { return index == 0 ? "Suffolk" : QString(); }
};

// A small service over fakewx: its documents are text files with one value per line.
class TTestService : public TCustomWxService {
public:
    explicit TTestService(QObject* owner)
        : TCustomWxService(owner) {
        // The name "Test" matches Name=Test in the test configuration and the kind registered
        // below, which is how the CLI finds this class.
        FName = "Test";
        SetTitle("The Test Service");
    }

    int GetTemperature() override { return temperature_; }
    QString GetConditions() override { return conditions_; }
    // The real name shows only while loaded_ is set, which is during the base RefreshCurrent
    // below. The CLI output therefore proves the readers were called while the document was
    // loaded.
    QString GetLocationName() override { return loaded_ ? "Test Town - " + GetLocation() : "Location"; }
    QImage* GetCurrentIcon() override {
        // Reading the icon also sets its name and URL. The CLI output shows "skc.png" and a URL
        // ending in "/icons/".
        CurrentIconName = "skc.png";
        CurrentIconURL = GetHttpBase() + "/icons/";
        return &CurrentIconPicture();
    }

    void RefreshCurrent() override {
        QStringList lines;
        if (GetLocation().isEmpty()) {
            // No location means a setup request for page 0, which the CLI turns into exit code 4.
            DoSetupRequest(0);
            return;
        }
        // A failed download returns here. The failure is reported by the download itself, and the
        // CLI exits with 3.
        if (!DownloadLines(GetHttpBase() + "/current/" + GetLocation() + ".txt", "TestCurrent.txt", lines))
            return;
        temperature_ = lines.value(0).toInt();
        conditions_ = lines.value(1);
        loaded_ = true;
        TCustomWxService::RefreshCurrent();
        // The values are cleared again right after the base call, so readers called later would
        // not see them.
        loaded_ = false;
        temperature_ = 0;
        conditions_.clear();
    }

    void RefreshForecast() override {
        LoadForecast();
        // Two periods: "Today" with only a high and a timestamp, and a nameless one with only a
        // low. The CLI shows the second's DisplayName as "Forecast".
        TForecastItem* today = Forecasts()->Add();
        today->SetName("Today");
        today->High = 71;
        today->Timestamp = QDateTime(QDate(2024, 5, 1), QTime(6, 0));
        Forecasts()->Add()->Low = 52;
        TCustomWxService::RefreshForecast();
    }

    void RefreshAlerts() override {
        QStringList lines;
        // Cleared first, so a file with only blank lines leaves no collection, and the CLI prints
        // "Alerts": null.
        FAlerts.reset();
        if (!DownloadLines(GetHttpBase() + "/alerts.txt", "TestAlerts.txt", lines))
            return;
        // Blank lines are dropped; "\n" leaves the list empty, while "Flood Watch\n" gives one
        // alert named after the line.
        lines.removeAll(QString());
        if (!lines.isEmpty()) {
            FAlerts = std::make_unique<TAlerts>(parent(), AlertItemClass<TestAlert>());
            for (const QString& line : lines)
                FAlerts->Add()->SetName(line);
        }
        TCustomWxService::RefreshAlerts();
    }

    void Search(const QString& CityName, const QString& CountyCode, const QString& StateCode,
                const QString& Zipcode, const QString& Location) override {
        TCustomWxService::Search(CityName, CountyCode, StateCode, Zipcode, Location);
        // The ID is "K" plus the first three letters upper-cased: "Boston" gives "KBOS".
        AddSearchResult(CityName + ", " + StateCode, "K" + CityName.left(3).toUpper());
        // The CLI prints this message on standard error as the title, a colon and the text.
        platform::ShowMessage({QString::number(SearchNames().size()) + " Station(s) found", "", GetTitle(),
                               "", "btnHidden", 64});
    }

private:
    int temperature_ = 0;
    QString conditions_;
    bool loaded_ = false;
};

// Runs during static initialisation, so the "Test" kind is known before any test calls RunCli.
const ServiceFactory testServiceBefore =
    SetExtraServiceKind("Test", [](QObject* owner, quint8 index, IniFile* ini) -> TCustomWxService* {
        return TCustomWxService::CreateService<TTestService>(owner, index, ini);
    });

class Cli : public ::testing::Test {
protected:
    Cli() {
        fake.Start();
        fake.AddHost("Feed");
        // Service5 is the default, with location KBOS and five forecast days; its httpBase is set
        // to the fake below.
        config.SetText(
            "[Service]\nDefault=Service5\n[Service5]\nName=Test\nLocation=KBOS\n[Wx]\nNumDays=5\n");
        config.WriteString("Service5", "httpBase", fake.BaseUrl("Feed"));
    }

    int Run(QStringList arguments) {
        // The settings are written to disk before each run, so changes a test made in config reach
        // RunCli.
        config.UpdateFile();
        out.clear();
        err.clear();
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        arguments.prepend(configFile());
        // Prepended after the path, so the arguments begin "--config FILE".
        arguments.prepend("--config");
        const int code = RunCli(arguments, outStream, errStream);
        // Flushed before returning, so out and err hold everything RunCli wrote.
        outStream.flush();
        errStream.flush();
        return code;
    }

    QString configFile() const { return profile.Root() + "test.ini"; }

    TempProfile profile;
    FakeWx fake;
    IniFile config{profile.Root() + "test.ini"};
    QString out;
    QString err;
};

} // namespace

TEST_F(Cli, CurrentPrintsEveryReaderWhileTheDocumentIsLoaded) {
    fake.Serve("Feed", "/current/KBOS.txt", "72\nFair\n");
    ASSERT_EQ(Run({"current"}), 0) << err.toStdString();
    EXPECT_TRUE(
        out.startsWith("{\n  \"GetLocationName\": \"Test Town - KBOS\",\n  \"GetTemperature\": 72,\n"))
        << out.toStdString();
    for (const char* expected :
         {"\"GetApparentTemp\": 0,", "\"GetPrecipitation\": \"0.00\",", "\"GetWindDirection\": 0,",
          "\"GetConditions\": \"Fair\",", "\"GetFeelsLike\": \"36\",",
          "\"GetObservationTime\": \"00:00:00\",",
          "\"GetHistoryURL\": \"http://127.0.0.1:", "\"CurrentIconName\": \"skc.png\","})
        EXPECT_TRUE(out.contains(expected)) << expected;
    EXPECT_TRUE(out.endsWith("/icons/\"\n}\n")) << out.toStdString();
    EXPECT_TRUE(err.isEmpty()) << err.toStdString();
}

TEST_F(Cli, ConnectionFailuresExitWithThree) {
    // A 404 status and, below, a closed port both end with exit code 3. Only the 404 case gives
    // the full status line on standard error.
    fake.AddRoute("Feed GET /current/KBOS.txt status=404");
    EXPECT_EQ(Run({"current"}), 3);
    EXPECT_EQ(err,
              "Connect Failure: " + fake.Url("Feed", "/current/KBOS.txt") + " : HTTP/1.1 404 Not Found\n");
    EXPECT_TRUE(out.isEmpty());

    config.WriteString("Service5", "httpBase", "http://127.0.0.1:1");
    EXPECT_EQ(Run({"current"}), 3);
    EXPECT_TRUE(err.startsWith("Connect Failure: http://127.0.0.1:1 : ")) << err.toStdString();
}

TEST_F(Cli, AMissingSettingExitsWithFour) {
    // An empty location triggers the setup request for page 0, which gives exit code 4.
    config.WriteString("Service5", "Location", "");
    EXPECT_EQ(Run({"current"}), 4);
    EXPECT_EQ(err, "Setup: the service needs a setting that is missing; setup page 0\n");

    // No default service also gives exit code 4, with a different message.
    config.WriteString("Service", "Default", "");
    EXPECT_EQ(Run({"current"}), 4);
    EXPECT_TRUE(err.startsWith("Setup: no service is chosen")) << err.toStdString();
}

TEST_F(Cli, UsageErrorsExitWithTwo) {
    const QStringList cases[] = {{},
                                 {"bogus"},
                                 {"current", "extra"},
                                 {"search", "--planet", "Mars"},
                                 {"search", "--city"},
                                 {"locate"},
                                 {"locate", "a", "b"}};
    for (const QStringList& arguments : cases) {
        EXPECT_EQ(Run(arguments), 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(err.contains("usage: nimbrel-cli [--config FILE] ")) << err.toStdString();
    }
    QTextStream sink(&out);
    // Called without --config: an unknown leading option is still a usage error.
    EXPECT_EQ(RunCli({"--verbose", "current"}, sink, sink), 2);
}

TEST_F(Cli, ForecastListsEveryFieldOfEveryPeriod) {
    // Only the two fields the test service sets differ from the defaults; the rest of the first
    // period shows empty or default values.
    ASSERT_EQ(Run({"forecast"}), 0) << err.toStdString();
    const QString expected = "{\n"
                             "  \"GetForecastTime\": \"00:00:00\",\n"
                             "  \"Periods12\": true,\n"
                             "  \"items\": [\n"
                             "    {\n"
                             "      \"Name\": \"Today\",\n"
                             "      \"DisplayName\": \"Today\",\n"
                             "      \"Timestamp\": \"2024-05-01T06:00:00\",\n"
                             "      \"IconBase\": \"\",\n"
                             "      \"IconName\": \"\",\n"
                             "      \"High\": 71,\n"
                             "      \"Low\": 0,\n"
                             "      \"Summary\": \"No Info..\",\n"
                             "      \"Detail\": \"\",\n"
                             "      \"Precip\": \"0%\"\n"
                             "    },\n";
    EXPECT_TRUE(out.startsWith(expected)) << out.toStdString();
    EXPECT_TRUE(out.contains("\"DisplayName\": \"Forecast\",\n"));
    EXPECT_TRUE(out.contains("\"Low\": 52,\n"));
}

TEST_F(Cli, AlertsShowNullWithoutACollectionAndEveryReadOperationWithOne) {
    // A blank alerts file leaves no collection, which prints as null.
    fake.Serve("Feed", "/alerts.txt", "\n");
    ASSERT_EQ(Run({"alerts"}), 0) << err.toStdString();
    EXPECT_EQ(out, "{\n  \"Alerts\": null\n}\n");

    fake.Serve("Feed", "/alerts.txt", "Flood Watch\n");
    ASSERT_EQ(Run({"alerts"}), 0) << err.toStdString();
    EXPECT_TRUE(out.startsWith("{\n  \"GetSender\": \"\",\n  \"GetSent\": null,\n")) << out.toStdString();
    for (const char* expected :
         {"\"GetReferences\": \"\",\n  \"items\": [", "\"GetEvent\": \"Flood Watch\",",
          "\"GetCategory0\": \"\",", "\"GetEffective\": null,", "\"GetExpires\": \"2024-05-01T18:00:00\",",
          "\"GetAreaDesc0\": \"Suffolk\",", "\"GetGeocode0\": \"\"\n"})
        EXPECT_TRUE(out.contains(expected)) << expected << "\n" << out.toStdString();
}

TEST_F(Cli, SearchPrintsNamesAndIdsAndItsMessageGoesToStandardError) {
    // Accepts both "--city Boston" and "--state=MA" forms. The station count message goes to
    // standard error, not into the JSON.
    ASSERT_EQ(Run({"search", "--city", "Boston", "--state=MA"}), 0) << err.toStdString();
    EXPECT_EQ(
        out, "{\n  \"SearchNames\": [\n    \"Boston, MA\"\n  ],\n  \"SearchIDs\": [\n    \"KBOS\"\n  ]\n}\n");
    EXPECT_EQ(err, "The Test Service: 1 Station(s) found\n");
}

TEST_F(Cli, LocatePrintsTheResolvedRecord) {
    ASSERT_EQ(Run({"locate", "KBOS"}), 0) << err.toStdString();
    EXPECT_EQ(out,
              "{\n  \"Name\": \"\",\n  \"Location\": \"\",\n  \"Latitude\": \"0\",\n  \"Longitude\": \"0\",\n"
              "  \"Place\": \"N/A\",\n  \"CountyCode\": \"N/A\",\n  \"StateCode\": \"N/A\"\n}\n");
}

TEST_F(Cli, AnEmptyDownloadEndsWithTheFileError) {
    // An empty answer ends with exit code 1 and the file error, not with a connection failure.
    fake.AddRoute("Feed GET /current/KBOS.txt empty");
    EXPECT_EQ(Run({"current"}), 1);
    EXPECT_TRUE(err.startsWith("Nimbrel: Cannot open file")) << err.toStdString();
}

TEST_F(Cli, AServiceThisBuildCannotRunIsAnError) {
    // A name with no registered service kind gives exit code 1.
    config.WriteString("Service5", "Name", "Nope");
    EXPECT_EQ(Run({"current"}), 1);
    EXPECT_TRUE(err.contains("no client for the service \"Nope\"")) << err.toStdString();
}

TEST_F(Cli, TablesListTheReferenceTablesAndTheirRows) {
    ASSERT_EQ(Run({"tables"}), 0);
    EXPECT_TRUE(out.contains("\"name\": \"ImageSet\""));
    EXPECT_TRUE(out.contains("\"rows\": 507"));

    // The table name is matched regardless of case ("wfoset" for WFOSet), and the filter leaves a
    // single row.
    ASSERT_EQ(Run({"table", "wfoset", "--filter", "USPS = 20"}), 0) << err.toStdString();
    EXPECT_TRUE(out.contains("\"count\": 1"));
    EXPECT_TRUE(out.contains("\"ID\": \"box\""));

    struct Case {
        QStringList arguments;
        const char* message;
    };
    // Each case is a usage error with exit code 2, identified by part of its message.
    const Case errors[] = {
        {{"table", "Nope"}, "no table named"},
        {{"table", "WFOSet", "--filter", "USPS = ("}, "position"},
        {{"table"}, "needs a table name"},
        {{"tables", "extra"}, "no arguments"},
    };
    for (const Case& c : errors) {
        EXPECT_EQ(Run(c.arguments), 2) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(err.contains(c.message)) << err.toStdString();
    }
}
