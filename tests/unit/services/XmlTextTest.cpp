// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/core/XmlText.h"

#include <gtest/gtest.h>

// The text is already a QString, so the ISO-8859-1 declaration is not applied a second time; the
// degree sign must come back from pugixml as its UTF-8 bytes, unchanged by what the declaration
// names.
TEST(XmlText, ParsesDocumentsOfAnyDeclaredEncodingOnceDecoded) {
    pugi::xml_document document;
    const QString text = QString::fromUtf8("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                                           "<current_observation><temp_f>72°</temp_f></current_observation>");
    ASSERT_TRUE(ParseXmlText(text, document));
    EXPECT_STREQ(document.child("current_observation").child_value("temp_f"), "72\xC2\xB0");
}

TEST(XmlText, RejectsDoctypesAndBrokenDocuments) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"<!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><x>&e;</x>", "DOCTYPE"},
        {"<?xml version=\"1.0\"?>\n<!doctype html><html/>", "DOCTYPE"},
        {"<current_observation><temp_f>72</current_observation>", "not well-formed"},
        {"", "not well-formed"},
    };
    for (const auto& c : cases) {
        pugi::xml_document document;
        // A node is added before parsing so the check at the end of the loop proves that a failed
        // parse leaves the document empty rather than keeping earlier content.
        document.append_child("left-over");
        QString error;
        EXPECT_FALSE(ParseXmlText(QString::fromUtf8(c.text), document, &error)) << c.text;
        // The message must name the cause: "DOCTYPE" for an upper- or lower-case declaration, even
        // after an XML declaration, and "not well-formed" for an unclosed element or an empty
        // text.
        EXPECT_TRUE(error.contains(c.reason)) << error.toStdString();
        EXPECT_FALSE(document.first_child());
    }
}

TEST(XmlText, Utf16DocumentsAreRead) {
    const QString xml = QString::fromUtf8("<?xml version=\"1.0\" encoding=\"UTF-16\"?><x>72°</x>");
    QByteArray le;
    // Builds UTF-16 little-endian bytes by hand, low byte then high byte of each code unit, so '<'
    // (0x003C) becomes 3C 00.
    for (const QChar c : xml) {
        le += char(c.unicode() & 0xFF);
        le += char(c.unicode() >> 8);
    }
    // One run has the FF FE byte-order mark and one has none, so in the second run DecodeXmlText
    // must recognise little-endian UTF-16 from the bytes alone.
    for (const QByteArray& bytes : {QByteArray("\xFF\xFE", 2) + le, le}) {
        pugi::xml_document document;
        ASSERT_TRUE(ParseXmlText(DecodeXmlText(bytes), document)) << bytes.left(8).toHex().constData();
        EXPECT_STREQ(document.child_value("x"), "72\xC2\xB0");
    }
}

TEST(XmlText, AStrayByteChangesOnlyItself) {
    const QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><x>Z\xC3\xBCrich \xB0</x>";
    // The expected text shows the valid two-byte sequence read as UTF-8 and the lone invalid byte
    // turned into a single character of its own, with its neighbours intact.
    EXPECT_EQ(DecodeXmlText(bytes),
              QString::fromUtf8("<?xml version=\"1.0\" encoding=\"UTF-8\"?><x>Zürich °</x>"));
}
