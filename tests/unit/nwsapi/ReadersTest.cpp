// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/nwsapi/NwsApiAlertDoc.h"
#include "services/nwsapi/NwsApiForecast.h"
#include "services/nwsapi/NwsApiObservation.h"
#include "services/nwsapi/NwsApiPoint.h"
#include "services/nwsapi/NwsApiProblem.h"
#include "services/nwsapi/NwsApiStations.h"
#include "support/TempProfile.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs each NWS API reader on saved fixture responses and on damaged copies of them, and checks
// that every reader either returns a value or leaves a non-empty error. Readers() pairs a fixture
// path with a lambda that calls one reader and reports success through Checked. For the damage
// tests, Paths walks a parsed fixture, Changed rebuilds it with one value deleted or replaced, and
// Bytes turns it back into bytes for the reader. The remaining tests pin values read from the
// fixtures, the list caps, the alert in-force filter, station paging and the identifier checks.
// Fixture reads a file by its path relative to the source tree's NwsApi fixture folder.
QByteArray Fixture(const QString& relative) {
    return TempProfile::ReadFile(QStringLiteral(NIMBREL_SOURCE_DIR "/tests/fixtures/nwsapi/NwsApi/") +
                                 relative);
}

// Every reader, run on bytes; true when it produced a value (else it must have given a reason).
using Reader = std::function<bool(const QByteArray&)>;

// The expectation fails when a reader returns nothing and also leaves the error empty. The return
// value still reflects only has_value, so callers can count successes separately from this check.
template <class Result> bool Checked(const std::optional<Result>& result, const QString& error) {
    EXPECT_TRUE(result.has_value() || !error.isEmpty());
    return result.has_value();
}

// Built once, on the first call. Each key is both the fixture path for Fixture and the label used
// in failure messages. The "errors/" entry reads a problem document, which takes no error string,
// so that lambda has no reason check; the refusal test skips it.
const QList<QPair<QString, Reader>>& Readers() {
    static const QList<QPair<QString, Reader>> readers = {
        {"points/38.8894,-77.0353",
         [](const QByteArray& b) {
             QString e;
             return Checked(NwsApiPoint::Read(b, e), e);
         }},
        {"gridpoints/LWX/97,71/forecast",
         [](const QByteArray& b) {
             QString e;
             return Checked(NwsApiForecast::Read(b, e), e);
         }},
        {"stations/KDCA/observations?limit=5",
         [](const QByteArray& b) {
             QString e;
             return Checked(NwsApiObservation::Read(b, e), e);
         }},
        {"alerts/active?point=38.8894,-77.0353",
         [](const QByteArray& b) {
             QString e;
             // On the alerts reader, AlertsInForce is also run over every parsed collection,
             // damaged ones included, so the in-force filter is exercised on odd data too. Its
             // result is discarded.
             const auto c = NwsApiAlertCollection::Read(b, e);
             if (c)
                 AlertsInForce(c->alerts, QDateTime::currentDateTime());
             return Checked(c, e);
         }},
        {"gridpoints/LWX/97,71/stations",
         [](const QByteArray& b) {
             QString e;
             return Checked(NwsApiStationPage::Read(b, e), e);
         }},
        {"stations/KDCA.json",
         [](const QByteArray& b) {
             QString e;
             return Checked(NwsApiStation::Read(b, e), e);
         }},
        {"errors/grid-expired.json", [](const QByteArray& b) { return NwsApiProblem::Read(b).has_value(); }},
    };
    return readers;
}

// Calls visit with every path (a list of keys and indexes) of the document's values, the root excluded.
using Path = QList<QVariant>;
// Visits each node before its children. Each branch extends its own copy of path, because path is
// passed by value. Example: {"a":[1,2]} visits ["a"], then ["a",0], then ["a",1]. The root's empty
// path is skipped.
void Paths(const QJsonValue& value, Path path, const std::function<void(const Path&)>& visit) {
    if (!path.isEmpty())
        visit(path);
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            Paths(it.value(), path + Path{it.key()}, visit);
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (int i = 0; i < array.size(); ++i)
            Paths(array.at(i), path + Path{i}, visit);
    }
}

// The document with the value at path replaced (or, with a null replacement and remove set, deleted).
QJsonValue Changed(const QJsonValue& value, const Path& path, int depth, const QJsonValue& replacement,
                   bool remove) {
    // depth indexes into path. Object steps are key strings and array steps are ints, as Paths
    // built them. At the last step the value is replaced or removed; otherwise the function
    // recurses one level down. Each level edits a local copy of the Qt container and returns it,
    // so the caller's document is left untouched and every variant starts from the same fixture.
    const QVariant step = path.at(depth);
    const bool last = depth + 1 == path.size();
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        const QString key = step.toString();
        if (last && remove)
            object.remove(key);
        else
            object[key] =
                last ? replacement : Changed(object.value(key), path, depth + 1, replacement, remove);
        return object;
    }
    // Any value that is not an object is taken as an array. Paths only extends paths through
    // objects and arrays, so every non-final step lands on one of them and the index is in range.
    QJsonArray array = value.toArray();
    const int index = step.toInt();
    if (last && remove)
        array.removeAt(index);
    else
        array[index] = last ? replacement : Changed(array.at(index), path, depth + 1, replacement, remove);
    return array;
}

// QJsonDocument only holds an object or an array at the top. The fixture roots here are objects,
// so the array branch only serves a root that is an array.
QByteArray Bytes(const QJsonValue& value) {
    return value.isObject() ? QJsonDocument(value.toObject()).toJson()
                            : QJsonDocument(value.toArray()).toJson();
}

} // namespace

TEST(NwsApiReaders, TheFixturesRead) {
    for (const auto& [file, read] : Readers())
        EXPECT_TRUE(read(Fixture(file))) << file.toStdString();
}

// Each member deleted in turn, then each set to null and to every wrong type: no crash, and either a value or
// a reason.
TEST(NwsApiReaders, SurviveEveryMemberDeletedNulledOrOfTheWrongType) {
    // Null, then one value of every other JSON type. -1e308 is a number near the negative limit of
    // a double. Together with deletion that gives 7 variants per path, hence variants += 7.
    const QJsonValue replacements[] = {QJsonValue(QJsonValue::Null), QJsonValue("x"),
                                       QJsonValue(-1e308),           QJsonValue(true),
                                       QJsonValue(QJsonArray{}),     QJsonValue(QJsonObject{})};
    for (const auto& [file, read] : Readers()) {
        SCOPED_TRACE(file.toStdString());
        // If a fixture fails to parse or is not an object, this yields an empty object and Paths
        // visits nothing. EXPECT_GT(variants, 20) then fails: it needs at least 3 paths, since 3 ×
        // 7 = 21.
        const QJsonValue document = QJsonDocument::fromJson(Fixture(file)).object();
        int variants = 0;
        Paths(document, {}, [&](const Path& path) {
            // The results are not checked here. What is tested is that nothing crashes, plus the
            // value-or-reason expectation inside Checked.
            read(Bytes(Changed(document, path, 0, {}, true)));
            for (const QJsonValue& replacement : replacements)
                read(Bytes(Changed(document, path, 0, replacement, false)));
            variants += 7;
        });
        EXPECT_GT(variants, 20);
    }
}

TEST(NwsApiReaders, RefuseWhatIsNotTheirDocumentWithAReason) {
    // 100,000 object openings that are never closed. This is malformed JSON and very deep nesting
    // at once.
    QByteArray deep;
    for (int i = 0; i < 100000; ++i)
        deep += "{\"a\":";
    // Covers empty and blank bodies, an HTML page, JSON of every other top-level type, and cut-off
    // JSON. The byte literal has its length given, so the zero bytes inside it are kept rather
    // than ending the string.
    const QByteArray bodies[] = {
        "",
        "   ",
        "<HTML><HEAD><TITLE>Access Denied</TITLE></HEAD></HTML>",
        "null",
        "[]",
        "42",
        "\"text\"",
        "{",
        "{\"type\": \"Feature\", \"properties\": {\"gridId\": \"LWX\", \"gridX\": 97,",
        QByteArray("\xff\xfe{\0\"\0}\0", 8),
        deep};
    for (const auto& [file, read] : Readers()) {
        // The problem reader is left out here; its refusals are covered by the NwsApiProblem test.
        if (file.startsWith("errors/"))
            continue;
        for (const QByteArray& body : bodies)
            EXPECT_FALSE(read(body)) << file.toStdString() << " " << body.left(40).toStdString();
        // Every truncation of the real document.
        const QByteArray whole = Fixture(file);
        // Prefixes at lengths 0, 97, 194 and so on, up to but not including the whole document.
        // Only the value-or-reason check inside Checked applies to them.
        for (int length = 0; length < whole.size(); length += 97)
            read(whole.left(length));
    }
}

// 20,000 periods are far more than the cap. An exact MaxPeriods result shows the reader keeps a
// bounded prefix instead of refusing the document. The 5,000 alerts each carry their own id.
TEST(NwsApiReaders, HugeListsAreReadOnlyToTheirBound) {
    QJsonArray periods;
    const QJsonObject period{{"name", "Tonight"},
                             {"startTime", "2024-02-23T18:00:00-05:00"},
                             {"temperature", 33},
                             {"temperatureUnit", "F"}};
    for (int i = 0; i < 20000; ++i)
        periods.append(period);
    QString error;
    const auto forecast = NwsApiForecast::Read(
        QJsonDocument(QJsonObject{{"properties", QJsonObject{{"periods", periods}}}}).toJson(), error);
    ASSERT_TRUE(forecast);
    // Equality, not "at most", so the reader must fill the list up to the bound rather than
    // stopping early.
    EXPECT_EQ(int(forecast->periods.size()), NwsApiForecast::MaxPeriods);

    QJsonArray features;
    for (int i = 0; i < 5000; ++i)
        features.append(QJsonObject{{"properties", QJsonObject{{"id", QString("A%1").arg(i)}}}});
    const auto alerts =
        NwsApiAlertCollection::Read(QJsonDocument(QJsonObject{{"features", features}}).toJson(), error);
    ASSERT_TRUE(alerts);
    EXPECT_EQ(int(alerts->alerts.size()), NwsApiAlertCollection::MaxAlerts);
}

TEST(NwsApiReaders, PointForecastAndObservationValues) {
    QString error;
    const auto point = NwsApiPoint::Read(Fixture("points/38.8894,-77.0353"), error);
    ASSERT_TRUE(point) << error.toStdString();
    // Values from the points fixture for the Washington, DC coordinate, including the stations
    // path that later requests follow.
    EXPECT_EQ(point->gridId, "LWX");
    EXPECT_EQ(point->gridX, 97);
    EXPECT_EQ(point->gridY, 71);
    EXPECT_EQ(point->county, "DCC001");
    EXPECT_EQ(point->stationsPath, "/gridpoints/LWX/97,71/stations");
    EXPECT_EQ(point->city + ", " + point->state, "Washington, DC");
    // A grid id that could leave the path, or a grid number that is not a whole one, is no grid.
    for (const char* bad : {R"({"properties": {"gridId": "../x", "gridX": 1, "gridY": 2}})",
                            R"({"properties": {"gridId": "LWX", "gridX": 1.5, "gridY": 2}})",
                            R"({"properties": {"gridId": "LWX", "gridX": "97", "gridY": 71}})",
                            R"({"properties": {"gridId": "LWX", "gridX": -1, "gridY": 71}})"})
        EXPECT_FALSE(NwsApiPoint::Read(bad, error)) << bad;

    // The fixture holds 14 periods. Period 0 has no precipitation chance and period 4 has 60.
    const auto forecast = NwsApiForecast::Read(Fixture("gridpoints/LWX/97,71/forecast"), error);
    ASSERT_TRUE(forecast);
    ASSERT_EQ(forecast->periods.size(), 14u);
    EXPECT_EQ(forecast->periods[0].temperatureF, 52);
    EXPECT_FALSE(forecast->periods[0].precipitationChance.has_value());
    EXPECT_EQ(forecast->periods[4].precipitationChance, 60);
    // Temperatures in Celsius, as measured values, or in a unit nobody knows.
    const auto units = NwsApiForecast::Read(R"({"properties": {"periods": [
        {"startTime": "2024-02-23T13:00:00-05:00", "temperature": 20, "temperatureUnit": "C"},
        {"startTime": "2024-02-23T18:00:00-05:00", "temperature": {"unitCode": "wmoUnit:degC", "value": -1.1}},
        {"startTime": "2024-02-24T06:00:00-05:00", "temperature": 300, "temperatureUnit": "K"},
        {"startTime": "2024-02-24T18:00:00-05:00", "temperature": null, "temperatureUnit": "F"}]}})",
                                            error);
    ASSERT_TRUE(units);
    // 20 °C → 68 °F.
    EXPECT_EQ(units->periods[0].temperatureF, 68);
    // -1.1 °C → 30.02 °F, which rounds to 30. The value object here is a measured value with a
    // unitCode rather than a number plus temperatureUnit.
    EXPECT_EQ(units->periods[1].temperatureF, 30);
    // "K" is not accepted as a temperatureUnit, so the period keeps no temperature even though 300
    // is a number. The null temperature in the next period gives none either.
    EXPECT_FALSE(units->periods[2].temperatureF.has_value());
    EXPECT_FALSE(units->periods[3].temperatureF.has_value());

    const auto observations = NwsApiObservation::Read(Fixture("stations/KDCA/observations?limit=5"), error);
    ASSERT_TRUE(observations);
    ASSERT_EQ(observations->size(), 5u);
    // The newest observation that carries a temperature, from the five in the fixture. Its time is
    // checked in UTC so the test does not depend on the machine's zone.
    const NwsApiObservation* newest = NwsApiObservation::NewestWithTemperature(*observations);
    ASSERT_TRUE(newest);
    EXPECT_EQ(newest->timestamp.toUTC().time(), QTime(17, 52));
    EXPECT_DOUBLE_EQ(*newest->windSpeed, 24.1);
    EXPECT_DOUBLE_EQ(*newest->precipitationLastHour, 0.0005);
    // A single observation ("/observations/latest") reads too; an implausible value is no value.
    const auto latest = NwsApiObservation::Read(R"({"properties": {"timestamp": "2024-02-23T18:52:00+00:00",
        "temperature": {"unitCode": "wmoUnit:degC", "value": 999}, "relativeHumidity": {"unitCode":
        "wmoUnit:percent", "value": 101}}})",
                                                error);
    ASSERT_TRUE(latest);
    EXPECT_FALSE((*latest)[0].temperature.has_value());
    EXPECT_FALSE((*latest)[0].relativeHumidity.has_value());
    EXPECT_EQ(NwsApiObservation::NewestWithTemperature(*latest), nullptr);
}

TEST(NwsApiReaders, AlertIdentifiersInBothFormsAndWhatIsInForce) {
    QString error;
    const auto collection =
        NwsApiAlertCollection::Read(Fixture("alerts/active?point=38.8894,-77.0353"), error);
    ASSERT_TRUE(collection);
    ASSERT_EQ(collection->alerts.size(), 7u);
    // The fixture holds both identifier forms: an urn:oid one at index 0 and an NWS-IDP-PROD one
    // at index 2.
    EXPECT_EQ(collection->alerts[2].id, "NWS-IDP-PROD-4000001-3500001");
    EXPECT_TRUE(collection->alerts[0].id.startsWith("urn:oid:2.49.0.1.840.0."));
    // AlertIdentifier drops the alerts address prefix and leaves an already bare identifier
    // unchanged.
    EXPECT_EQ(AlertIdentifier("https://api.weather.gov/alerts/urn:oid:2.49.0.1.840.0.abc.001.1"),
              "urn:oid:2.49.0.1.840.0.abc.001.1");
    EXPECT_EQ(AlertIdentifier("NWS-IDP-PROD-3965873-3369046"), "NWS-IDP-PROD-3965873-3369046");
    // A fixed instant keeps the in-force result independent of when the test runs. Of the seven
    // alerts, only these two events remain.
    const QDateTime now = QDateTime::fromString("2024-02-23T19:30:00Z", Qt::ISODate);
    QStringList events;
    for (const NwsApiAlert& alert : AlertsInForce(collection->alerts, now))
        events << alert.event;
    EXPECT_EQ(events, QStringList({"Wind Advisory", "Winter Storm Watch"}));
    // A reference given only by its address counts as well.
    const auto byAddress = NwsApiAlertCollection::Read(R"({"features": [
        {"properties": {"id": "B", "references": [{"@id": "https://api.weather.gov/alerts/A"}]}},
        {"properties": {"id": "A"}}, {"properties": {"event": "no id"}}]})",
                                                       error);
    ASSERT_TRUE(byAddress);
    ASSERT_EQ(byAddress->alerts.size(), 2u);
    const auto inForce = AlertsInForce(byAddress->alerts, now);
    ASSERT_EQ(inForce.size(), 1u);
    EXPECT_EQ(inForce[0].id, "B");
}

TEST(NwsApiReaders, StationsTheirStateAndTheNextPage) {
    QString error;
    // A station page from a state query. PathAndQuery keeps only the path and query of the
    // next-page link, cursor included.
    const auto page = NwsApiStationPage::Read(Fixture("stations?state=VA&limit=500"), error);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->stations.size(), 3u);
    EXPECT_EQ(page->stations[0].DisplayName(), "Washington/Reagan National Airport, VA");
    EXPECT_DOUBLE_EQ(*page->stations[0].latitude, 38.84833);
    EXPECT_EQ(PathAndQuery(page->next), "/stations?state=VA&limit=500&cursor=eyJzIjo1MDB9");
    // "K/../X" would leave a request path, so that station is dropped. The coordinates are in
    // GeoJSON order, longitude then latitude: 200 and 95 are out of range, so both are absent.
    // With no name, DisplayName falls back to the identifier.
    const auto odd = NwsApiStationPage::Read(R"({"features": [
        {"properties": {"stationIdentifier": "K/../X", "name": "Sneaky"}},
        {"properties": {"stationIdentifier": "KXYZ"}, "geometry": {"coordinates": [200, 95]}}]})",
                                             error);
    ASSERT_TRUE(odd);
    ASSERT_EQ(odd->stations.size(), 1u);
    EXPECT_EQ(odd->stations[0].DisplayName(), "KXYZ");
    EXPECT_FALSE(odd->stations[0].latitude.has_value());
    EXPECT_FALSE(odd->stations[0].longitude.has_value());
}
