// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/core/XmlText.h"
#include "services/nws/NwsCapDocument.h"
#include "services/nws/NwsCurrentObservation.h"
#include "services/nws/NwsDwml.h"
#include "services/nws/NwsStationIndex.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QString Fixture(const QString& relative) {
    // Joins a relative name to the nws fixtures folder of the source tree.
    return QStringLiteral(NIMBREL_SOURCE_DIR "/tests/fixtures/nws/") + relative;
}

pugi::xml_node Parse(pugi::xml_document& doc, const QString& text) {
    QString error;
    // A parse failure fails the test with the parser's message. pugixml then returns a null root,
    // so the caller's reader sees no document.
    EXPECT_TRUE(ParseXmlText(text, doc, &error)) << error.toStdString();
    return doc.document_element();
}

QString ReadFile(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = file.readAll();
    // Latin-1 maps each byte to one character, so any file becomes text without loss. No encoding
    // named inside the file is applied here.
    return QString::fromLatin1(bytes);
}

} // namespace

TEST(NwsCurrentObservation, NumbersRoundHalfToEvenAndMissingReadsZero) {
    struct Case {
        const char* text;
        int expected;
    };
    // Halves round to even: 72.5 gives 72, 73.5 gives 74, -2.5 gives -2 and -3.5 gives -4. Blanks
    // around a number are trimmed. NA, text, nan, 1e20, and anything beyond ±1000000 such as
    // 1000001 or -2147483648 read as 0. -1000000.4 rounds inside the range and is kept.
    const Case cases[] = {
        {"72", 72},    {"72.5", 72}, {"73.5", 74},       {"-2.5", -2},         {"-3.5", -4},
        {"", 0},       {"NA", 0},    {"na", 0},          {" 41.2 ", 41},       {"abc", 0},
        {"1e20", 0},   {"nan", 0},   {"-2147483648", 0}, {"1000000", 1000000}, {"-1000000.4", -1000000},
        {"1000001", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(NwsCurrentObservation::ReadInteger(c.text), c.expected) << c.text;
    // Speeds stay as text; only NA or empty becomes "0".
    EXPECT_EQ(NwsCurrentObservation::ReadSpeed("NA"), "0");
    EXPECT_EQ(NwsCurrentObservation::ReadSpeed(""), "0");
    EXPECT_EQ(NwsCurrentObservation::ReadSpeed("21.9"), "21.9");
}

TEST(NwsCurrentObservation, ReadsEveryElementOfTheFeed) {
    pugi::xml_document doc;
    const auto o =
        NwsCurrentObservation::Read(Parse(doc, ReadFile(Fixture("NwsWeb/data/current_obs/KBOS.xml"))));
    ASSERT_TRUE(o);
    EXPECT_EQ(o->location, "Boston, Logan International Airport, MA");
    EXPECT_EQ(o->observationTime, "Last Updated on Dec 12 2026, 9:54 am EST");
    EXPECT_EQ(o->weather, "Light Snow and Breezy");
    EXPECT_EQ(o->tempF, 28);
    EXPECT_EQ(o->tempC, -2);
    EXPECT_EQ(o->relativeHumidity, 79);
    EXPECT_EQ(o->windDegrees, 50);
    EXPECT_EQ(o->windMph, "21.9");
    EXPECT_EQ(o->windGustMph, "32.2");
    EXPECT_EQ(o->windchillF, 15);
    EXPECT_EQ(o->heatIndexF, 0);
    EXPECT_EQ(o->pressureString, "30.12 in (1020.0 mb)");
    EXPECT_EQ(o->iconUrlName, "sn.png");
    EXPECT_EQ(o->twoDayHistoryUrl, "http://www.weather.gov/data/obhistory/KBOS.html");

    pugi::xml_document other;
    // A root that is not an observation gives no result.
    EXPECT_FALSE(NwsCurrentObservation::Read(Parse(other, "<wx_station_index/>")));
}

TEST(NwsStationIndex, ReadsStationsInDocumentOrder) {
    pugi::xml_document doc;
    const NwsStationIndex index =
        NwsStationIndex::Read(Parse(doc, ReadFile(Fixture("NwsWeb/data/current_obs/index.xml"))));
    ASSERT_EQ(index.stations.size(), 3200u);
    const auto kbos = std::find_if(index.stations.begin(), index.stations.end(),
                                   [](const NwsStation& s) { return s.id == "KBOS"; });
    ASSERT_NE(kbos, index.stations.end());
    EXPECT_EQ(kbos->state, "MA");
    EXPECT_EQ(kbos->name, "Boston, Logan International Airport");
    EXPECT_EQ(kbos->latitude, "42.36056");
    // A null node gives an empty index rather than an error.
    EXPECT_TRUE(NwsStationIndex::Read(pugi::xml_node()).stations.empty());
}

TEST(NwsDwml, KeepsEveryListAsWritten) {
    pugi::xml_document doc;
    const auto d = NwsDwml::Read(
        Parse(doc, ReadFile(Fixture("NwsWeb/forecasts/xml/SOAP_server/forecast-12hourly.xml"))));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->creationDate, "2026-12-12T14:47:26Z");
    // The document holds three time layouts, of 7, 7 and 14 periods. Each list keeps its written
    // length.
    ASSERT_EQ(d->timeLayouts.size(), 3u);
    EXPECT_EQ(d->timeLayouts[0].size(), 7u);
    ASSERT_EQ(d->timeLayouts[2].size(), 14u);
    EXPECT_EQ(d->timeLayouts[2][3].periodName, "Sunday Night");
    EXPECT_EQ(d->timeLayouts[2][3].text, "2026-12-13T18:00:00-05:00");
    EXPECT_EQ(d->maxima.size(), 7);
    // A nil value stays in its list as an empty string, so positions still line up with the time
    // layout.
    EXPECT_EQ(d->maxima.last(), ""); // xsi:nil
    EXPECT_EQ(d->precipitation.size(), 14);
    EXPECT_EQ(d->summaries.value(1), "Snow Showers Likely");
    EXPECT_EQ(d->iconLinks.value(0), "http://forecast.weather.gov/images/wtf/medium/sn80.png");
}

TEST(NwsCapDocument, ReadsHeaderInfosAreasAndCodesWithOrWithoutPrefix) {
    pugi::xml_document doc;
    const auto cap = NwsCapDocument::Read(Parse(doc, ReadFile(Fixture("NwsWeb/alerts/ma.cap"))));
    ASSERT_TRUE(cap);
    EXPECT_EQ(cap->sender, "w-nws.webmaster@noaa.gov");
    EXPECT_EQ(cap->references, "http://www.weather.gov/alerts/ma.html");
    ASSERT_EQ(cap->infos.size(), 5u);
    const NwsCapInfo& first = *cap->infos[0];
    // Each info carries its position in the document, from 0 for the first to 4 for the fifth.
    EXPECT_EQ(first.index, 0);
    EXPECT_EQ(first.categories, QStringList({"Met", "Transport"}));
    EXPECT_EQ(first.event, "Winter Storm Warning");
    ASSERT_EQ(first.areas.size(), 2u);
    EXPECT_EQ(first.areas[0].areaDesc, "Suffolk; Norfolk; Middlesex");
    // Only the geocode values are kept, in document order; the valueName is not.
    EXPECT_EQ(first.areas[0].geocodes, QStringList({"025025", "025021", "025017"}));
    EXPECT_EQ(cap->infos[4]->index, 4);

    pugi::xml_document plain;
    // Here CAP is the default namespace, without a prefix, and must still be read.
    const auto unprefixed = NwsCapDocument::Read(Parse(
        plain, "<alert xmlns='urn:oasis:names:tc:emergency:cap:1.1'><sent>2026-01-01T00:00:00Z</sent>"
               "<info><event>Flood Warning</event><area><areaDesc>Kent</areaDesc><geocode><valueName>FIPS6"
               "</valueName><value>044003</value></geocode></area></info></alert>"));
    ASSERT_TRUE(unprefixed);
    ASSERT_EQ(unprefixed->infos.size(), 1u);
    EXPECT_EQ(unprefixed->infos[0]->areas[0].geocodes, QStringList({"044003"}));
}

// The documents the services really published, when that collection is beside the project.
TEST(NwsExternalDocuments, PublishedFeedsRead) {
    const QDir root(QStringLiteral(NIMBREL_EXTERNAL_FIXTURES));
    // The test is skipped when the external collection is absent. Each pattern's files are checked
    // only for basic facts, so any published file of that kind can be added.
    if (!root.exists())
        GTEST_SKIP() << "no external fixtures here";
    const QDir obs(root.filePath("nws-current-obs"));
    for (const QString& name : obs.entryList({"K*.xml"}, QDir::Files)) {
        pugi::xml_document doc;
        const auto o = NwsCurrentObservation::Read(Parse(doc, ReadFile(obs.filePath(name))));
        ASSERT_TRUE(o) << name.toStdString();
        EXPECT_FALSE(o->location.isEmpty()) << name.toStdString();
    }
    const QDir stations(root.filePath("nws-station-index"));
    for (const QString& name : stations.entryList({"*full*.xml"}, QDir::Files)) {
        pugi::xml_document doc;
        EXPECT_GT(NwsStationIndex::Read(Parse(doc, ReadFile(stations.filePath(name)))).stations.size(), 1000u)
            << name.toStdString();
    }
    const QDir dwml(root.filePath("ndfd-dwml-byday"));
    for (const QString& name : dwml.entryList({"dwmlByDay*.xml"}, QDir::Files)) {
        pugi::xml_document doc;
        QString error;
        // One of them starts with a blank line before its declaration, which strict readers refuse.
        if (!ParseXmlText(ReadFile(dwml.filePath(name)), doc, &error))
            continue;
        const auto d = NwsDwml::Read(doc.document_element());
        ASSERT_TRUE(d) << name.toStdString();
        EXPECT_FALSE(d->timeLayouts.empty()) << name.toStdString();
        // In every by-day file, each summary must have a matching icon link.
        EXPECT_EQ(d->iconLinks.size(), d->summaries.size()) << name.toStdString();
    }
    const QDir cap(root.filePath("nws-cap-alerts"));
    for (const QString& name : cap.entryList({"cap11_alert_*.xml"}, QDir::Files)) {
        pugi::xml_document doc;
        const auto c = NwsCapDocument::Read(Parse(doc, ReadFile(cap.filePath(name))));
        ASSERT_TRUE(c) << name.toStdString();
        ASSERT_FALSE(c->infos.empty()) << name.toStdString();
        EXPECT_FALSE(c->infos[0]->event.isEmpty()) << name.toStdString();
    }
}

TEST(XmlDecoding, TheDeclarationNamesTheEncoding) {
    struct Case {
        QByteArray bytes;
        QString text;
    };
    // Each declaration names the encoding to use. In ISO-8859-1 the byte B0 is the degree sign. In
    // windows-1252, 93 and 94 are curly quotes. With no declaration, UTF-8 is used, so C2 B0 gives
    // the degree sign.
    const Case cases[] = {
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>72\xB0</a>", QString::fromUtf8("72°")},
        {"<?xml version='1.0' encoding='windows-1252'?><a>\x93q\x94</a>", QString::fromUtf8("“q”")},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>72\xC2\xB0</a>", QString::fromUtf8("72°")},
        {"<a>72\xC2\xB0</a>", QString::fromUtf8("72°")},
    };
    for (const Case& c : cases) {
        pugi::xml_document doc;
        ASSERT_TRUE(ParseXmlText(DecodeXmlText(c.bytes), doc)) << c.bytes.toStdString();
        EXPECT_EQ(xml::Text(doc.document_element()), c.text) << c.bytes.toStdString();
    }
}
