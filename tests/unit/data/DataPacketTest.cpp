// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/DataPacket.h"
#include "data/Table.h"
#include "platform/TextCodec.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The fourth value of Key is read back as readOnly, and the String widths are 32 and 512.
std::vector<TFieldDef> Fields() {
    return {{"Key", TFieldType::AutoInc, 0, true},
            {"Service", TFieldType::Integer},
            {"Name", TFieldType::String, 32},
            {"URL", TFieldType::String, 512}};
}

// The rows cover null values, zero, a negative number, the largest 32-bit integer, XML special
// characters, tab, newline, CR LF and non-ASCII text. This checks that every such value survives a
// write and read unchanged.
std::unique_ptr<TTable> Sample() {
    auto table = std::make_unique<TTable>("Sample", Fields());
    table->SetIndexFields("Key", true);
    table->SetRows({
        {0, QVariant(), "Not Assigned", QVariant()},
        {1, 0, "Montague", QVariant()},
        {2, -7, "<Ampersand & \"quotes\" 'too'>",
         "http://image.weather.com/images/sat/africasat_720x486.jpg"},
        {3, 2147483647, "Tab\tand\nnew line\r\n", "°C ± ü — 東京"},
    });
    return table;
}

// Wraps field and row XML in a packet envelope that declares no encoding. The eight-bit test
// relies on that missing declaration.
QByteArray Packet(const QByteArray& fields, const QByteArray& rows) {
    return "<?xml version=\"1.0\" standalone=\"yes\"?>\n<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>" +
           fields + "</FIELDS><PARAMS LCID=\"1033\"/></METADATA><ROWDATA>" + rows + "</ROWDATA></DATAPACKET>";
}

// Two fields: an i4 Key and an eight-wide string Name.
const QByteArray KeyName =
    "<FIELD attrname=\"Key\" fieldtype=\"i4\"/><FIELD attrname=\"Name\" fieldtype=\"string\" "
    "WIDTH=\"8\"/>";

} // namespace

// The writer declares UTF-8 and marks the AutoInc Key as a readonly i4 with SUBTYPE Autoinc. Read
// parses the packet into fields and rows, and LoadTable fills a table from it.
TEST(DataPacket, WhatTheWriterWritesReadsBackIdentically) {
    auto original = Sample();
    const QByteArray bytes = DataPacket::WriteTable(*original);
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"));
    EXPECT_TRUE(
        bytes.contains("<FIELD attrname=\"Key\" fieldtype=\"i4\" readonly=\"true\" SUBTYPE=\"Autoinc\" />"));
    EXPECT_TRUE(bytes.contains("<FIELD attrname=\"Name\" fieldtype=\"string\" WIDTH=\"32\" />"));

    TDataPacket packet;
    QString error;
    ASSERT_TRUE(DataPacket::Read(bytes, packet, &error)) << error.toStdString();
    ASSERT_EQ(packet.fields.size(), 4u);
    EXPECT_EQ(packet.fields[0].type, TFieldType::AutoInc);
    EXPECT_TRUE(packet.fields[0].readOnly);
    EXPECT_EQ(packet.fields[3].size, 512);

    TTable copy("Sample", Fields());
    copy.SetIndexFields("Key", true);
    ASSERT_TRUE(DataPacket::LoadTable(copy, bytes, &error)) << error.toStdString();
    EXPECT_EQ(copy.Rows(), original->Rows());
    // Writing the loaded copy must give the very same bytes, so the writer's output depends only
    // on the fields and rows.
    EXPECT_EQ(DataPacket::WriteTable(copy), bytes);
}

TEST(DataPacket, FilesAreSavedAndLoaded) {
    QTemporaryDir dir;
    auto original = Sample();
    const QString path = dir.filePath("Sample.wxd");
    QString error;
    ASSERT_TRUE(DataPacket::SaveTableFile(*original, path, &error)) << error.toStdString();
    TTable copy("Sample", Fields());
    ASSERT_TRUE(DataPacket::LoadTableFile(copy, path, &error)) << error.toStdString();
    EXPECT_EQ(copy.Rows(), original->Rows());

    // On failure the error text names the missing file, and a save into a folder that doesn't
    // exist reports "Cannot write".
    EXPECT_FALSE(DataPacket::LoadTableFile(copy, dir.filePath("missing.wxd"), &error));
    EXPECT_TRUE(error.contains("missing.wxd"));
    EXPECT_FALSE(DataPacket::SaveTableFile(*original, dir.filePath("no/such/folder/x.wxd"), &error));
    EXPECT_TRUE(error.startsWith("Cannot write"));
}

// With no declared encoding, the Windows-1252 byte for ° still reads back as °. A packet that
// declares ISO-8859-1 is decoded by that declaration, as é shows.
TEST(DataPacket, ReadsOlderEightBitPacketsAndDeclaredEncodings) {
    const QByteArray name = platform::EncodeWindows1252(QStringLiteral("72°F"));
    TDataPacket packet;
    QString error;
    ASSERT_TRUE(DataPacket::Read(Packet(KeyName, "<ROW Key=\"1\" Name=\"" + name + "\"/>"), packet, &error))
        << error.toStdString();
    EXPECT_EQ(packet.rows[0][1].toString(), QStringLiteral("72°F"));

    const QByteArray latin1 =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><DATAPACKET><METADATA><FIELDS>" + KeyName +
        "</FIELDS></METADATA><ROWDATA><ROW Key=\"2\" Name=\"caf\xe9\"/></ROWDATA>"
        "</DATAPACKET>";
    ASSERT_TRUE(DataPacket::Read(latin1, packet, &error)) << error.toStdString();
    EXPECT_EQ(packet.rows[0][1].toString(), QStringLiteral("café"));
}

// Each case must fail with its phrase in the error. The "Untouched" sentinel field checks that
// Read changes the packet only when it succeeds.
TEST(DataPacket, RefusesWhatIsNotAPacketItCanRead) {
    const QByteArray good = DataPacket::WriteTable(*Sample());
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* message;
    };
    const Case cases[] = {
        {"empty", "", "empty"},
        {"binary packet", QByteArray("\x96\x19\xe0\xbd\x01\x00\x00\x00", 8) + good, "binary data"},
        {"truncated", good.left(good.size() / 2), "not well-formed XML"},
        {"not XML", "Key,Name\n1,Boston\n", "not well-formed XML"},
        {"other root", "<html><body/></html>", "root element is <html>"},
        {"doctype",
         "<?xml version=\"1.0\"?><!DOCTYPE DATAPACKET [<!ENTITY x \"y\">]>" +
             good.mid(good.indexOf("<DATAPACKET")),
         "DOCTYPE"},
        {"no fields", Packet("", ""), "describes no fields"},
        {"no rowdata", "<DATAPACKET><METADATA><FIELDS>" + KeyName + "</FIELDS></METADATA></DATAPACKET>",
         "no ROWDATA"},
        {"unknown type", Packet("<FIELD attrname=\"When\" fieldtype=\"dateTime\"/>", ""),
         "type \"dateTime\""},
        {"no width", Packet("<FIELD attrname=\"Name\" fieldtype=\"string\"/>", ""), "no valid WIDTH"},
        {"huge width", Packet("<FIELD attrname=\"Name\" fieldtype=\"string\" WIDTH=\"99999\"/>", ""),
         "WIDTH"},
        {"nameless field", Packet("<FIELD fieldtype=\"i4\"/>", ""), "has no name"},
        {"twice", Packet(KeyName + "<FIELD attrname=\"KEY\" fieldtype=\"i4\"/>", ""), "appears twice"},
        {"bad integer", Packet(KeyName, "<ROW Key=\"one\"/>"), "Row 1: \"one\" is not a whole number"},
        {"too big", Packet(KeyName, "<ROW Key=\"1\"/><ROW Key=\"4294967296\"/>"), "Row 2: \"4294967296\""},
        {"unknown column", Packet(KeyName, "<ROW Key=\"1\" Colour=\"red\"/>"), "unknown field Colour"},
        {"change log", Packet(KeyName, "<ROW RowState=\"4\" Key=\"1\"/>"), "never merged"},
        {"too large", QByteArray(DataPacket::MaxBytes + 1, ' '), "larger than 16 MiB"},
    };
    for (const Case& c : cases) {
        TDataPacket packet;
        packet.fields.push_back({"Untouched"});
        QString error;
        EXPECT_FALSE(DataPacket::Read(c.bytes, packet, &error)) << c.what;
        EXPECT_TRUE(error.contains(c.message)) << c.what << ": " << error.toStdString();
        EXPECT_EQ(packet.fields.size(), 1u) << c.what;
    }
}

// Each loop runs one past its limit, giving MaxRows + 1 rows and MaxFields + 1 fields. The
// messages name the limits of 200000 rows and 256 fields.
TEST(DataPacket, BoundsTheNumberOfRowsAndFields) {
    QByteArray rows;
    for (int i = 0; i <= DataPacket::MaxRows; ++i)
        rows += "<ROW/>";
    TDataPacket packet;
    QString error;
    EXPECT_FALSE(DataPacket::Read(Packet(KeyName, rows), packet, &error));
    EXPECT_TRUE(error.contains("more than 200000 rows"));

    QByteArray fields;
    for (int i = 0; i <= DataPacket::MaxFields; ++i)
        fields += "<FIELD attrname=\"F" + QByteArray::number(i) + "\" fieldtype=\"i4\"/>";
    EXPECT_FALSE(DataPacket::Read(Packet(fields, ""), packet, &error));
    EXPECT_TRUE(error.contains("more than 256 fields"));
}

// LoadTable needs every column the table defines. It refuses a text packet field for a numeric
// column and refuses repeated key values. On any refusal the table keeps its previous rows.
TEST(DataPacket, LoadingATableNeedsItsColumnsAndKeepsTheRowsOnFailure) {
    auto table = Sample();
    const std::vector<TRecord> before = table->Rows();
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* message;
    };
    const Case cases[] = {
        {"missing column", Packet(KeyName, "<ROW Key=\"1\"/>"),
         "no field Service, which the table Sample needs"},
        {"text for a number",
         Packet("<FIELD attrname=\"Key\" fieldtype=\"string\" WIDTH=\"4\"/><FIELD attrname=\"Service\" "
                "fieldtype=\"i4\"/>"
                "<FIELD attrname=\"Name\" fieldtype=\"string\" WIDTH=\"4\"/><FIELD attrname=\"URL\" "
                "fieldtype=\"string\" "
                "WIDTH=\"4\"/>",
                ""),
         "The field Key holds text in the data packet"},
        {"repeated key",
         Packet("<FIELD attrname=\"Key\" fieldtype=\"i4\"/><FIELD attrname=\"Service\" fieldtype=\"i4\"/>"
                "<FIELD attrname=\"Name\" fieldtype=\"string\" WIDTH=\"4\"/><FIELD attrname=\"URL\" "
                "fieldtype=\"string\" "
                "WIDTH=\"4\"/>",
                "<ROW Key=\"5\"/><ROW Key=\"5\"/>"),
         "The key 5 appears twice"},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(DataPacket::LoadTable(*table, c.bytes, &error)) << c.what;
        EXPECT_TRUE(error.contains(c.message)) << c.what << ": " << error.toStdString();
        EXPECT_EQ(table->Rows(), before) << c.what;
    }

    // Columns match without regard to case and in any order, and the unknown column Extra is
    // ignored. string.uni and i2 fit the String and Integer columns, and WIDTH 600 is accepted for
    // the 512-wide URL. The single row replaces all four sample rows.
    const QByteArray extra =
        Packet("<FIELD attrname=\"url\" fieldtype=\"string\" WIDTH=\"600\"/><FIELD attrname=\"Extra\" "
               "fieldtype=\"i4\"/>"
               "<FIELD attrname=\"NAME\" fieldtype=\"string.uni\" WIDTH=\"40\"/><FIELD attrname=\"Service\" "
               "fieldtype=\"i2\"/><FIELD attrname=\"Key\" fieldtype=\"i4\"/>",
               "<ROW Key=\"9\" Extra=\"1\" NAME=\"Reordered columns\"/>");
    QString error;
    ASSERT_TRUE(DataPacket::LoadTable(*table, extra, &error)) << error.toStdString();
    ASSERT_EQ(table->TotalCount(), 1);
    EXPECT_EQ(table->ValueAt(0, "Name"), QVariant("Reordered columns"));
    EXPECT_EQ(table->ValueAt(0, "Key"), QVariant(9));
}
