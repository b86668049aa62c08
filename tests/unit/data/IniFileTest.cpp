// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/IniFile.h"
#include "support/TempProfile.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Unit tests for the INI reader and writer. Each test builds an IniFile from bytes through
// SetText, using this helper, or from a path, then checks lookups, typed reads and the exact bytes
// that Text returns after writes. Together they pin down that section and key names match without
// regard to case and that values are trimmed. They also check that lines never written keep their
// original bytes and line endings, and that a write changes only its target line or appends to the
// end of a section or of the file. UpdateFile is run against a temporary profile to cover saving
// to disk and reporting a failure.
IniFile FromText(const QByteArray& text) {
    IniFile ini;
    ini.SetText(text);
    return ini;
}

// Mixes a comment before any section, padding around names and values, a '#' comment line, a
// section name containing spaces and a line without '=', so the tests can check that each is
// parsed or kept as it is.
const QByteArray handWritten = "; Nimbrel settings, edited by hand\n"
                               "[service]\n"
                               "default = Service2\n"
                               "\n"
                               "[Wx]\n"
                               "  ccInterval=20   \n"
                               "# a note\n"
                               "Periods =12\n"
                               "\n"
                               "[My Own Stuff]\n"
                               "whatever=kept\n"
                               "a line without an equals sign\n";

} // namespace

// Lookups use a different case than the file. ReadSections and ReadSection still return names as
// the file spells them, in file order. The '# a note' line is a comment, not a key.
TEST(IniFile, NamesCompareWithoutCaseAndValuesAreTrimmed) {
    const IniFile ini = FromText(handWritten);
    EXPECT_EQ(ini.ReadString("SERVICE", "Default", "x"), "Service2");
    EXPECT_EQ(ini.ReadInteger("wx", "CCINTERVAL", 15), 20);
    EXPECT_EQ(ini.ReadInteger("Wx", "periods", 24), 12);
    EXPECT_TRUE(ini.SectionExists("my own stuff"));
    EXPECT_FALSE(ini.ValueExists("Wx", "a note"));
    EXPECT_EQ(ini.ReadSections(), QStringList({"service", "Wx", "My Own Stuff"}));
    EXPECT_EQ(ini.ReadSection("Wx"), QStringList({"ccInterval", "Periods"}));
}

// An unedited file must come back byte for byte. Rewriting ccInterval drops that line's leading
// spaces and trailing padding. A new key in an existing section goes right after that section's
// last key line, before the blank line. A new section is appended after one blank separator line.
TEST(IniFile, RoundTripKeepsEveryByteButTheChangedValues) {
    IniFile ini = FromText(handWritten);
    EXPECT_EQ(ini.Text(), handWritten);

    ini.WriteString("Wx", "ccInterval", "30");
    // The section is given as 'wx' yet the key lands in the existing [Wx]; '05' is stored as text
    // with its leading zero.
    ini.WriteString("wx", "NumDays", "05");
    ini.WriteString("Options", "Tray", "1");
    QByteArray expected = handWritten;
    expected.replace("  ccInterval=20   \n", "  ccInterval=30\n");
    expected.replace("Periods =12\n", "Periods =12\nNumDays=05\n");
    expected += "\n[Options]\nTray=1\n";
    EXPECT_EQ(ini.Text(), expected);
}

// The line keeps its space before '=' because writing an equal value does not rewrite it as
// 'Periods=12'.
TEST(IniFile, WritingTheSameValueChangesNothing) {
    IniFile ini = FromText(handWritten);
    ini.WriteString("Wx", "Periods", "12");
    EXPECT_EQ(ini.Text(), handWritten);
}

// Each value goes into a one-key file and is read with fallback -99. Accepted forms are an
// optional sign, plain decimal, or hex after '0x', '0X' or '$', with surrounding spaces trimmed.
// Hex is taken as 32 bits, so '$FFFFFFFF' reads -1, while decimal above INT_MAX falls back.
// Trailing junk, a bare prefix, a fraction or a sign after '$' also give the fallback.
TEST(IniFile, IntegerReadersAcceptDecimalAndHexAndFallBackOtherwise) {
    struct Case {
        const char* value;
        int expected;
    };
    const Case cases[] = {
        {"42", 42},
        {"-7", -7},
        {"0x1F", 31},
        {"$FF", 255},
        {"0XfF", 255},
        {"8388608", 8388608},
        {"$FFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"-2147483648", INT_MIN},
        {"2147483648", -99},
        {"", -99},
        {"12abc", -99},
        {"true", -99},
        {"0x", -99},
        {"1.5", -99},
        {"$-5", -99},
        {" 17 ", 17},
    };
    for (const Case& c : cases) {
        const IniFile ini = FromText(QByteArray("[S]\nK=") + c.value + "\n");
        EXPECT_EQ(ini.ReadInteger("S", "K", -99), c.expected) << "value '" << c.value << "'";
    }
}

// ReadBool goes through the integer reading. Any integer other than zero is true and zero is
// false. Text that is not an integer ('true', 'False', empty) gives the default, so 'true' with
// default false reads false. WriteBool stores 1 or 0, and the section created in an empty file has
// no blank line before it.
TEST(IniFile, BooleansAreIntegersOtherThanZero) {
    struct Case {
        const char* value;
        bool defaultValue;
        bool expected;
    };
    const Case cases[] = {
        {"1", false, true},     {"0", true, false},   {"2", false, true},    {"-1", false, true},
        {"true", false, false}, {"true", true, true}, {"False", true, true}, {"", false, false},
    };
    for (const Case& c : cases) {
        const IniFile ini = FromText(QByteArray("[S]\nK=") + c.value + "\n");
        EXPECT_EQ(ini.ReadBool("S", "K", c.defaultValue), c.expected) << "value '" << c.value << "'";
    }
    IniFile written;
    written.WriteBool("S", "On", true);
    written.WriteBool("S", "Off", false);
    EXPECT_EQ(written.Text(), "[S]\nOn=1\nOff=0\n");
}

// A key with nothing after '=' reads as the empty string; only a missing key or a missing section
// returns the default.
TEST(IniFile, EmptyValueIsNotTheDefault) {
    const IniFile ini = FromText("[Service0]\nLocation=\n");
    EXPECT_EQ(ini.ReadString("Service0", "Location", "KBOS"), "");
    EXPECT_EQ(ini.ReadString("Service0", "Missing", "KBOS"), "KBOS");
    EXPECT_EQ(ini.ReadString("Nowhere", "Location", "KBOS"), "KBOS");
}

// [a] repeats [A] without regard to case, so ReadSections lists it once, under its first spelling.
// Reads take the first k; a write changes only that first line and leaves the second k and the
// whole [a] block untouched.
TEST(IniFile, DuplicatesReadTheFirstAndKeepTheRest) {
    const QByteArray text = "[A]\nk=1\nk=2\n[a]\nk=3\nother=4\n";
    IniFile ini = FromText(text);
    EXPECT_EQ(ini.ReadInteger("A", "k", 0), 1);
    EXPECT_EQ(ini.ReadSections(), QStringList({"A"}));
    ini.WriteInteger("A", "k", 9);
    EXPECT_EQ(ini.Text(), "[A]\nk=9\nk=2\n[a]\nk=3\nother=4\n");
}

// With CRLF input the appended URL line also ends in CRLF. The BOM case has no trailing newline
// and no write, and Text returns it unchanged, mark included.
TEST(IniFile, LineEndingsAndByteOrderMarkSurvive) {
    const QByteArray crlf = "[Wx]\r\nNumDays=5\r\n";
    IniFile a = FromText(crlf);
    EXPECT_EQ(a.ReadInteger("Wx", "NumDays", 0), 5);
    a.WriteString("Wx", "URL", "x");
    EXPECT_EQ(a.Text(), "[Wx]\r\nNumDays=5\r\nURL=x\r\n");

    const QByteArray bom = "\xEF\xBB\xBF[Wx]\nNumDays=5";
    const IniFile b = FromText(bom);
    EXPECT_EQ(b.ReadInteger("Wx", "NumDays", 0), 5);
    EXPECT_EQ(b.Text(), bom);
}

// The CityName line is not valid UTF-8, yet ReadString returns the text the test expects, so such
// a line is read with a second encoding.
TEST(IniFile, Windows1252TextIsReadAndWrittenAsUtf8) {
    IniFile ini = FromText("[Service0]\nCityName=Caf\xE9 \x80\n");
    EXPECT_EQ(ini.ReadString("Service0", "CityName", ""), QString::fromUtf8("Café €"));
    // Read as it was until a value is written; the written value is UTF-8.
    EXPECT_EQ(ini.Text(), QByteArray("[Service0]\nCityName=Caf\xE9 \x80\n"));
    ini.WriteString("Service0", "CityName", QString::fromUtf8("Café € 2"));
    EXPECT_EQ(ini.Text(), QByteArray("[Service0]\nCityName=Caf\xC3\xA9 \xE2\x82\xAC 2\n"));
}

// The encoding is chosen per line: valid UTF-8 lines, multi-byte characters included, decode as
// UTF-8 while the CountyCode line falls back on its own.
TEST(IniFile, EachLineIsDecodedOnItsOwn) {
    // One line in Windows-1252 does not turn the UTF-8 lines around it into mojibake.
    const IniFile ini = FromText("[Service0]\nCityName=Z\xC3\xBCrich\nCountyCode=Caf\xE9\n"
                                 "[Services]\nService0=Ni\xC3\xB1o \xE2\x82\xAC\n");
    EXPECT_EQ(ini.ReadString("Service0", "CityName", ""), QString::fromUtf8("Zürich"));
    EXPECT_EQ(ini.ReadString("Service0", "CountyCode", ""), QString::fromUtf8("Café"));
    EXPECT_EQ(ini.ReadString("Services", "Service0", ""), QString::fromUtf8("Niño €"));
}

// Builds UTF-16 little-endian bytes by hand: the FF FE byte order mark, then each code unit low
// byte first; every character here fits in one unit. Text returns UTF-8 with no mark even without
// a write, so unlike UTF-8 or single-byte input this file is not kept byte for byte.
TEST(IniFile, AFileSavedAsUtf16IsReadAndWrittenAsUtf8) {
    const QString text = QString::fromUtf8("[Service0]\r\nCityName=Zürich\r\n");
    QByteArray utf16("\xFF\xFE", 2);
    for (const QChar c : text) {
        utf16 += char(c.unicode() & 0xFF);
        utf16 += char(c.unicode() >> 8);
    }
    IniFile ini = FromText(utf16);
    EXPECT_EQ(ini.ReadString("Service0", "CityName", ""), QString::fromUtf8("Zürich"));
    EXPECT_EQ(ini.Text(), text.toUtf8());
}

// garbage holds each byte value from 1 to 255, with '\n' replaced so the run stays one line. The
// text mixes CRLF and LF endings, a comment that is not UTF-8, a stray byte after valid UTF-8, and
// a last line with no newline. Only NumDays changes. Notify is joined to the unterminated last
// line with CRLF and is itself left without an ending.
TEST(IniFile, LinesThatWereNotWrittenKeepTheirBytes) {
    QByteArray garbage;
    for (int i = 1; i < 256; ++i)
        garbage += char(i == '\n' ? 0xFF : i);
    const QByteArray text = "; caf\xE9 notes\r\n"
                            "[Wx]\r\n"
                            "NumDays=5\n" +
                            garbage + "\r\n" +
                            "City=Z\xC3\xBCrich\xFF\n"
                            "[Options]\n"
                            "Tray=1";
    IniFile ini = FromText(text);
    EXPECT_EQ(ini.Text(), text);

    ini.WriteString("Wx", "NumDays", "7");
    ini.WriteString("Options", "Notify", "0");
    QByteArray expected = text;
    expected.replace("NumDays=5\n", "NumDays=7\n");
    expected += "\r\nNotify=0";
    EXPECT_EQ(ini.Text(), expected);
}

// A header may be followed by whitespace and a ';' or '#' comment. Other trailing text, or a
// missing ']', makes the line an ordinary line of [Service], which then owns NumDays. For real
// headers the writes edit that section, append Periods after NumDays and keep the header's
// comment.
TEST(IniFile, ASectionHeaderMayCarryAComment) {
    struct Case {
        const char* header;
        bool isHeader;
    };
    const Case cases[] = {
        {"[Wx] ; note", true},          {"[Wx]\t# note", true}, {"[Wx];", true},
        {"[Wx] ; see [Options]", true}, {"[Wx] junk", false},   {"[Wx ; note", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        IniFile ini = FromText(QByteArray("[Service]\nDefault=Service0\n") + c.header + "\nNumDays=5\n");
        EXPECT_EQ(ini.SectionExists("Wx"), c.isHeader);
        EXPECT_EQ(ini.ReadInteger("Wx", "NumDays", 0), c.isHeader ? 5 : 0);
        EXPECT_EQ(ini.ValueExists("Service", "NumDays"), !c.isHeader);
        if (!c.isHeader)
            continue;
        // The next write changes that section; no second [Wx] appears.
        ini.WriteString("Wx", "NumDays", "7");
        ini.WriteString("Wx", "Periods", "12");
        EXPECT_EQ(ini.Text(),
                  QByteArray("[Service]\nDefault=Service0\n") + c.header + "\nNumDays=7\nPeriods=12\n");
    }
}

// The case-different [section42] is not counted again and reads go to the first Section42. Adding
// Section10000 and then erasing Section42 brings the count back to 10000. SectionExists turns
// false, which shows that both blocks named Section42 were removed.
TEST(IniFile, ThousandsOfSectionsReadAsOne) {
    QByteArray text;
    for (int i = 0; i < 10000; ++i)
        text += "[Section" + QByteArray::number(i) + "]\nName=S" + QByteArray::number(i) + "\n";
    text += "[section42]\nName=duplicate\n";
    IniFile ini = FromText(text);
    EXPECT_EQ(ini.ReadSections().size(), 10000);
    EXPECT_EQ(ini.ReadString("SECTION9999", "Name", ""), "S9999");
    EXPECT_EQ(ini.ReadString("Section42", "Name", ""), "S42");
    ini.WriteString("Section10000", "Name", "new");
    ini.EraseSection("Section42");
    EXPECT_FALSE(ini.SectionExists("Section42"));
    EXPECT_EQ(ini.ReadString("Section10000", "Name", ""), "new");
    EXPECT_EQ(ini.ReadString("Section43", "Name", ""), "S43");
    EXPECT_EQ(ini.ReadSections().size(), 10000);
}

// Loading must survive an arbitrary byte run, a 200000-character line, a line starting with '=',
// an empty header '[]' and an unclosed header.
TEST(IniFile, GarbageLoadsAndEveryLineSurvivesARewrite) {
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage += char((i * 7919) % 256);
    const QByteArray longLine(200000, 'x');
    const QByteArray text = "[Wx]\nNumDays=5\n" + garbage + "\n" + longLine + "\n=no key\n[]\n[Wx\nK=v\n";
    IniFile ini = FromText(text);
    EXPECT_EQ(ini.ReadInteger("Wx", "NumDays", 0), 5);
    // "[Wx" is no section header; "[]" before it opened a section with an empty name.
    EXPECT_EQ(ini.ReadString("", "K", ""), "v");
    ini.WriteString("Wx", "NumDays", "7");

    // Rereading the saved text gives the same Text, so a second load and save changes nothing.
    const IniFile reread = FromText(ini.Text());
    EXPECT_EQ(reread.ReadInteger("Wx", "NumDays", 0), 7);
    EXPECT_EQ(reread.Text(), ini.Text());
    // The output is decoded as UTF-8 for these checks, so the long line, the keyless line and the
    // unclosed header must survive as plain lines.
    const QString written = QString::fromUtf8(ini.Text());
    EXPECT_TRUE(written.contains(QString(longLine)));
    EXPECT_TRUE(written.contains("=no key"));
    EXPECT_TRUE(written.contains("[Wx\n"));
    // No line was lost or added.
    EXPECT_EQ(written.count('\n'), QString::fromLatin1(text).count('\n'));
}

// Each line-break character in a value becomes a space, so CRLF gives two spaces. The value
// therefore cannot open a new line or a [Evil] section, and the '=' inside it is kept.
TEST(IniFile, ValuesNeverBreakTheLine) {
    IniFile ini;
    ini.WriteString("Wx", "URL", "a\nb=c\r\n[Evil]");
    EXPECT_EQ(ini.ReadSections(), QStringList({"Wx"}));
    EXPECT_EQ(ini.ReadString("Wx", "URL", ""), "a b=c  [Evil]");
}

// DeleteKey finds the section and key without regard to case. EraseSection removes every block
// whose name matches, here both [A] and [a] with their keys, which leaves only [B].
TEST(IniFile, DeleteAndErase) {
    IniFile ini = FromText("[A]\nx=1\ny=2\n[B]\nz=3\n[a]\nw=4\n");
    ini.DeleteKey("a", "X");
    EXPECT_FALSE(ini.ValueExists("A", "x"));
    ini.EraseSection("A");
    EXPECT_EQ(ini.Text(), "[B]\nz=3\n");
}

// The parent directories do not exist yet, so a successful save creates them. The blocked path
// puts a file where a directory must be, so UpdateFile returns false and LastError holds a
// message, while the written value stays readable in memory.
TEST(IniFile, UpdateFileWritesAtomicallyAndReportsFailure) {
    TempProfile home;
    const QString path = home.Root() + "sub/dir/nimbrel.ini";
    IniFile ini(path);
    ini.WriteString("Wx", "NumDays", "5");
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(TempProfile::ReadFile(path), "[Wx]\nNumDays=5\n");
    EXPECT_EQ(IniFile(path).ReadInteger("Wx", "NumDays", 0), 5);

    IniFile blocked(home.Root() + "sub/dir/nimbrel.ini/inside.ini");
    blocked.WriteString("Wx", "NumDays", "6");
    EXPECT_FALSE(blocked.UpdateFile());
    EXPECT_FALSE(blocked.LastError().isEmpty());
    EXPECT_EQ(blocked.ReadInteger("Wx", "NumDays", 0), 6);
}

// A path that does not exist gives an empty document: no sections and empty Text.
TEST(IniFile, MissingFileStartsEmpty) {
    TempProfile home;
    const IniFile ini(home.Root() + "none.ini");
    EXPECT_TRUE(ini.ReadSections().isEmpty());
    EXPECT_EQ(ini.Text(), "");
}
