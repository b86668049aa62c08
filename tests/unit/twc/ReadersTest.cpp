// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/core/XmlText.h"
#include "services/twc/TwcAlertPage.h"
#include "services/twc/TwcSearch.h"
#include "services/twc/TwcWeather.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sstream>

namespace {

QString Fixture(const QString& relative) {
    // NIMBREL_SOURCE_DIR is a string literal known at compile time, joined to the fixture folder
    // by literal concatenation.
    return QStringLiteral(NIMBREL_SOURCE_DIR "/tests/fixtures/twc/") + relative;
}

QString ReadFile(const QString& path) {
    QFile file(path);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
    // returning void; if opening fails, readAll gives empty bytes and the caller's parse fails.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return DecodeXmlText(file.readAll());
}

// nullopt covers both a text that does not parse and a root that TWChWeather::Read refuses.
std::optional<TWChWeather> ReadWeather(const QString& text) {
    pugi::xml_document doc;
    if (!ParseXmlText(text, doc))
        return std::nullopt;
    return TWChWeather::Read(doc.document_element());
}

QString Serialized(const pugi::xml_document& doc) {
    std::ostringstream out;
    // With an empty indent and format_raw, no whitespace nodes are added, so reparsing the text
    // gives the same elements in the same order.
    doc.save(out, "", pugi::format_raw);
    return QString::fromStdString(out.str());
}

// Every element of the document, in document order.
std::vector<pugi::xml_node> Elements(pugi::xml_node root) {
    // Walks the tree in pre-order without recursion, keeping only element nodes and never
    // including root itself. For root with children a (holding b) and c, it visits a and b, climbs
    // from b to a, moves to c, then climbs to root and stops.
    std::vector<pugi::xml_node> found;
    for (pugi::xml_node node = root.first_child(); node;) {
        if (node.type() == pugi::node_element)
            found.push_back(node);
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        // Climbing stops at root, so the walk never leaves the subtree it was given.
        while (node && !node.next_sibling() && node != root)
            node = node.parent();
        if (!node || node == root)
            break;
        node = node.next_sibling();
    }
    return found;
}

} // namespace

TEST(TwcReadings, IntegersAndWindSpeed) {
    struct Case {
        const char* text;
        int integer;
        int wind;
    };
    // ReadInteger rounds halves to even (47.5 gives 48, 46.5 gives 46) and keeps -999.
    // ReadWindSpeed keeps only whole values below 1000 other than -999, so -12 survives while
    // 47.5, -999 and 1000 give 0. Words, NaN, exponent forms, numbers too large for an int and
    // INT_MIN give 0 for both.
    const Case cases[] = {
        {"72", 72, 72},        {" 41 ", 41, 41},      {"47.5", 48, 0},
        {"46.5", 46, 0},       {"-999", -999, 0},     {"-12", -12, -12},
        {"N/A", 0, 0},         {"-", 0, 0},           {"", 0, 0},
        {"abc", 0, 0},         {"nan", 0, 0},         {"1e20", 0, 0},
        {"99999999999", 0, 0}, {"-2147483648", 0, 0}, {"CALM", 0, 0},
        {"1000", 1000, 0},     {"999999", 999999, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(twc::ReadInteger(c.text), c.integer) << c.text;
        EXPECT_EQ(twc::ReadWindSpeed(c.text), c.wind) << c.text;
    }
}

TEST(TwcWeatherDocument, ReadsEveryElementOfTheImperialDocument) {
    const auto w = ReadWeather(ReadFile(Fixture("TwcFeed/weather/local/USMA0046")));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->head.ut, "F");
    EXPECT_EQ(w->head.us, "mph");
    EXPECT_EQ(w->head.ud, "mi");
    EXPECT_EQ(w->loc.id, "USMA0046");
    EXPECT_EQ(w->loc.dnam, "Boston, MA (02108)");
    EXPECT_EQ(w->loc.lat, "42.36");
    EXPECT_EQ(w->loc.lon, "-71.06");
    EXPECT_EQ(w->loc.sunr, "7:03 AM");
    EXPECT_EQ(w->loc.suns, "4:12 PM");
    EXPECT_EQ(w->cc.lsup, "12/12/26 9:54 AM EST");
    EXPECT_EQ(w->cc.t, "Light Snow and Breezy");
    EXPECT_EQ(w->cc.icon, "14");
    EXPECT_EQ(w->cc.tmp, 28);
    EXPECT_EQ(w->cc.flik, 15);
    EXPECT_EQ(w->cc.hmid, 79);
    EXPECT_EQ(w->cc.dewp, 23);
    EXPECT_EQ(w->cc.vis, "2.5");
    EXPECT_EQ(w->cc.bar.r, "30.12");
    EXPECT_EQ(w->cc.bar.d, "rising");
    EXPECT_EQ(w->cc.wind.s, 22);
    EXPECT_EQ(w->cc.wind.gust, 32);
    EXPECT_EQ(w->cc.wind.d, 50);
    EXPECT_EQ(w->cc.wind.t, "NE");
    EXPECT_EQ(w->cc.moon, "Waxing Crescent");
    EXPECT_EQ(w->dayf.lsup, "12/12/26 9:30 AM EST");
    ASSERT_EQ(w->dayf.days.size(), 10u);
    // Index 1 is the second forecast day; parts[0] is its day half and parts[1] its night half.
    const TWChDay& sunday = w->dayf.days[1];
    EXPECT_EQ(sunday.t, "Sunday");
    EXPECT_EQ(sunday.hi, 31);
    EXPECT_EQ(sunday.low, 19);
    ASSERT_EQ(sunday.parts.size(), 2u);
    EXPECT_TRUE(sunday.parts[0].IsDayPart());
    EXPECT_FALSE(sunday.parts[1].IsDayPart());
    EXPECT_EQ(sunday.parts[0].icon, "5");
    EXPECT_EQ(sunday.parts[0].t, "Rain / Snow");
    EXPECT_EQ(sunday.parts[0].ppcp, 40);
    ASSERT_EQ(w->dayd.days.size(), 10u);
    EXPECT_EQ(w->dayd.days[1].parts[1].t, "Partly cloudy. Low 19F. Winds NW at 10 to 15 mph.");
    EXPECT_TRUE(w->swa.alerts.empty());
}

TEST(TwcWeatherDocument, EveningWordsAndAlerts) {
    const auto evening = ReadWeather(ReadFile(Fixture("TwcFeed/weather/local/USNY0998")));
    ASSERT_TRUE(evening);
    EXPECT_EQ(evening->cc.flik, 0);      // "N/A"
    EXPECT_EQ(evening->cc.wind.s, 0);    // "CALM"
    EXPECT_EQ(evening->cc.wind.gust, 0); // "N/A"
    EXPECT_EQ(evening->cc.icon, "-");
    EXPECT_EQ(evening->dayf.days[0].hi, 0); // "N/A"
    EXPECT_EQ(evening->dayf.days[0].parts[0].t, "N/A");
    // This day has only a night part, so the daytime half is absent rather than present and empty.
    ASSERT_EQ(evening->dayd.days[0].parts.size(), 1u);
    EXPECT_EQ(evening->dayd.days[0].parts[0].p, "n");
    // An empty icon stays an empty string instead of taking a default.
    EXPECT_EQ(evening->dayf.days[2].parts[1].icon, "");

    const auto alerts = ReadWeather(ReadFile(Fixture("TwcAlerts/weather/local/USMA0046")));
    ASSERT_TRUE(alerts);
    ASSERT_EQ(alerts->swa.alerts.size(), 2u);
    EXPECT_EQ(alerts->swa.alerts[0]->uc, 1);
    EXPECT_EQ(alerts->swa.alerts[0]->t, "WINTER STORM WARNING UNTIL DEC 13 2026 07:00 AM EST");
    EXPECT_EQ(alerts->swa.alerts[1]->l,
              "http://www.weather.com/weather/alerts?alertId=BOXNPWBOX202612120954002&par=xoap");
    // The alert document has warnings but no forecast, so days is empty rather than missing.
    EXPECT_TRUE(alerts->dayf.days.empty());

    // The weather reader refuses another root element, and a document carrying a DOCTYPE fails to
    // parse at all.
    EXPECT_FALSE(ReadWeather("<search/>"));
    EXPECT_FALSE(ReadWeather("<?xml version=\"1.0\"?><!DOCTYPE weather [<!ENTITY x \"y\">]><weather/>"));
}

// No element is required: deleting any one of them (and everything below it) still reads, and so does a
// document whose every text is a wrong type.
TEST(TwcWeatherDocument, SurvivesEachElementDeletedAndWrongTypes) {
    pugi::xml_document original;
    pugi::xml_document alerts;
    ASSERT_TRUE(ParseXmlText(ReadFile(Fixture("TwcFeed/weather/local/USMA0046")), original));
    ASSERT_TRUE(ParseXmlText(ReadFile(Fixture("TwcAlerts/weather/local/USMA0046")), alerts));
    // Grafts the alert block into the full document so the deletion loop also removes each alert
    // element.
    original.document_element().append_copy(alerts.document_element().child("swa"));
    const size_t count = Elements(original.document_element()).size();
    // Guards against a shrunken fixture, which would make the loop cover far fewer elements.
    ASSERT_GT(count, 300u);
    for (size_t i = 0; i < count; ++i) {
        pugi::xml_document doc;
        // reset copies the whole original, so each round deletes from an untouched tree, and index
        // i names the same element in both because the order is unchanged.
        doc.reset(original);
        pugi::xml_node victim = Elements(doc.document_element())[i];
        // Removing an element removes everything below it as well.
        victim.parent().remove_child(victim);
        // Serialising and reparsing sends the damaged tree through the same text path as real
        // input.
        const auto w = ReadWeather(Serialized(doc));
        ASSERT_TRUE(w) << "element " << i;
    }
    for (const char* wrong : {"abc", "-999", "99999999999999999999", "", "N/A"}) {
        pugi::xml_document doc;
        doc.reset(original);
        for (pugi::xml_node e : Elements(doc.document_element())) {
            // Only elements that start with text get the wrong text, so container elements gain no
            // text nodes; every attribute is overwritten as well.
            if (e.first_child().type() == pugi::node_pcdata)
                e.text().set(wrong);
            for (pugi::xml_attribute a : e.attributes())
                a.set_value(wrong);
        }
        const auto w = ReadWeather(Serialized(doc));
        ASSERT_TRUE(w) << wrong;
        // Of the wrong texts only "-999" reads as a number; the 20-digit value, the empty text,
        // "N/A" and "abc" read as 0.
        const int expected = std::string(wrong) == "-999" ? -999 : 0;
        EXPECT_EQ(w->cc.tmp, expected) << wrong;
        EXPECT_EQ(w->dayf.days[3].hi, expected) << wrong;
    }
}

TEST(TwcWeatherDocument, EmptyAndTruncatedTextsNeverCrash) {
    const QString text = ReadFile(Fixture("TwcFeed/weather/local/USMA0046"));
    EXPECT_FALSE(ReadWeather(QString()));
    int read = 0;
    // Cuts are made every 97 characters starting at length 0, and no prefix includes the closing
    // root tag, so every parse must fail without reading past the cut.
    for (qsizetype length = 0; length < text.size(); length += 97)
        read += ReadWeather(text.left(length)) ? 1 : 0;
    EXPECT_EQ(read, 0); // a cut document is never well-formed
}

TEST(TwcSearchDocument, ReadsEveryPlaceAndRefusesOtherDocuments) {
    pugi::xml_document doc;
    ASSERT_TRUE(ParseXmlText(ReadFile(Fixture("TwcFeed/search/search?where=Boston")), doc));
    const auto search = TWChSearch::Read(doc.document_element());
    ASSERT_TRUE(search);
    ASSERT_EQ(search->locs.size(), 5u);
    EXPECT_EQ(search->locs[0].id, "USMA0046");
    EXPECT_EQ(search->locs[0].name, "Boston, MA");
    EXPECT_EQ(search->locs[4].name, "Boston, United Kingdom");

    pugi::xml_document empty;
    ASSERT_TRUE(ParseXmlText(ReadFile(Fixture("TwcFeed/search/search?where=Xyzzy")), empty));
    // A search with no places still gives a value holding an empty list, unlike the nullopt
    // returned for a different document.
    ASSERT_TRUE(TWChSearch::Read(empty.document_element()));
    EXPECT_TRUE(TWChSearch::Read(empty.document_element())->locs.empty());

    pugi::xml_document partial;
    ASSERT_TRUE(
        ParseXmlText("<search><loc id='A1'>Name</loc><loc>no code</loc><loc id='B2'/></search>", partial));
    // Only A1 survives: a loc without an id is dropped, and so is one with an id but no name.
    EXPECT_EQ(TWChSearch::Read(partial.document_element())->locs.size(), 1u);

    pugi::xml_document weather;
    ASSERT_TRUE(ParseXmlText("<weather/>", weather));
    EXPECT_FALSE(TWChSearch::Read(weather.document_element()));

    QString many = "<search>";
    for (int i = 0; i < 20000; ++i)
        many += QStringLiteral("<loc id=\"X%1\" type=\"1\">Place %1</loc>").arg(i);
    pugi::xml_document large;
    ASSERT_TRUE(ParseXmlText(many + "</search>", large));
    // 20000 places are all kept, which shows the list has no size cap.
    EXPECT_EQ(TWChSearch::Read(large.document_element())->locs.size(), 20000u);
}

TEST(TwcAlertPage, DescriptionBetweenTheTextTags) {
    struct Case {
        const char* page;
        const char* description;
    };
    // Each <BR/> becomes "\n\r". An opening CDATA marker becomes "\n\r" and the last "]]>" before
    // </t> is removed along with the newline after it, while inner markers stay as text. "]]>"
    // without an opening marker is kept. A missing </t> gives an empty result, and a </t> before
    // the first <t> is ignored.
    const Case cases[] = {
        {"", ""},
        {"<alert><t>plain</t></alert>", "plain"},
        {"<t>one<BR/>two<BR/><BR/>three</t>", "one\n\rtwo\n\r\n\rthree"},
        {"<t><![CDATA[first<![CDATA[second]]></t>", "\n\rfirst<![CDATA[second"},
        {"<t><![CDATA[inner ]]> text]]>\n</t>", "\n\rinner ]]> text"},
        {"<t>no section]]></t>", "no section]]>"},
        {"<alert><t>no end", ""},
        {"no text element at all", ""},
        {"</t> before <t>after</t>", "after"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TwcAlertDescription(QString::fromUtf8(c.page)), QString::fromUtf8(c.description)) << c.page;
}

TEST(TwcServerFault, ReadsTheErrorAnswerOnly) {
    const auto fault = ReadServerFault(ReadFile(Fixture("TwcFeed/weather/local/BADKEY")));
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->value, "100");
    EXPECT_EQ(fault->reason, "Invalid license key.");

    // The type attribute supplies value, and the element's text supplies reason.
    const auto single = ReadServerFault("<error><err type='2'>Bad location</err></error>");
    ASSERT_TRUE(single);
    EXPECT_EQ(single->value, "2");
    EXPECT_EQ(single->reason, "Bad location");

    // An unclosed <error> still counts as a fault, with both fields empty.
    const auto bare = ReadServerFault("<error>");
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->reason.isEmpty());
    EXPECT_TRUE(bare->value.isEmpty());

    EXPECT_FALSE(ReadServerFault(""));
    // The word "error" inside a weather document's text is not taken for a fault, nor is a normal
    // weather document.
    EXPECT_FALSE(ReadServerFault("<weather><cc><t>Terror of an error-free day</t></cc></weather>"));
    EXPECT_FALSE(ReadServerFault(ReadFile(Fixture("TwcFeed/weather/local/USMA0046"))));
}

// The documents the feed really published, when that collection is beside the project.
TEST(TwcExternalDocuments, PublishedAnswersRead) {
    const QDir root(QStringLiteral(NIMBREL_EXTERNAL_FIXTURES "/twc-xoap"));
    // Skipping keeps the suite passing where the external collection is absent.
    if (!root.exists())
        GTEST_SKIP() << "no external fixtures here";
    const auto imperial = ReadWeather(
        ReadFile(root.filePath("xoap_weather_local_10001_NewYork_cc-dayf_imperial_2013-03-27.xml")));
    ASSERT_TRUE(imperial);
    EXPECT_EQ(imperial->cc.tmp, 47);
    EXPECT_EQ(imperial->cc.t, "Fair");
    EXPECT_EQ(imperial->cc.wind.gust, 0);
    // A cc-dayf request gives five forecast days, while the dayf10 document below gives ten.
    EXPECT_EQ(imperial->dayf.days.size(), 5u);
    EXPECT_EQ(imperial->dayf.days[4].parts[1].t, "Showers");

    const auto metric =
        ReadWeather(ReadFile(root.filePath("xoap_weather_local_USNY0998_cc-dayf10_metric_2005-04-21.xml")));
    ASSERT_TRUE(metric);
    EXPECT_EQ(metric->head.ut, "C");
    EXPECT_EQ(metric->cc.tmp, 14);
    EXPECT_EQ(metric->cc.wind.gust, 29);
    // The pressure stays text, so the thousands separator is kept exactly as published.
    EXPECT_EQ(metric->cc.bar.r, "1,014.6");
    ASSERT_EQ(metric->dayf.days.size(), 10u);
    EXPECT_EQ(metric->dayf.days[0].hi, 0); // "N/A"
    EXPECT_EQ(metric->dayf.days[0].parts[0].t, "N/A");

    pugi::xml_document doc;
    ASSERT_TRUE(ParseXmlText(ReadFile(root.filePath("xoap_search_where-NewYork_2005-04.xml")), doc));
    const auto search = TWChSearch::Read(doc.document_element());
    ASSERT_TRUE(search);
    ASSERT_EQ(search->locs.size(), 4u);
    EXPECT_EQ(search->locs[1].id, "USNY0998");
    EXPECT_EQ(search->locs[1].name, "New York/Central Park, NY");
}
