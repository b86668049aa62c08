// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/IniFile.h"

#include "platform/Logging.h"
#include "platform/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <algorithm>

namespace {

// Remembered on read and written back in front of the text.
const QByteArray utf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool IsBlank(QChar c) {
    return c == ' ' || c == '\t';
}

// The name of a section header: "[name]", or "[name]" followed by blanks and a comment ("[Wx] ; note").
bool HeaderName(const QString& trimmed, QString& name) {
    // Tries each ";" or "#" in turn: if the text before it, less trailing blanks, ends in "]",
    // that is the header. "[Wx] ; note" gives Wx, while "[a;b]" has no "]" before its ";" and
    // falls through to the whole-line rule, giving a;b.
    if (!trimmed.startsWith('['))
        return false;
    for (qsizetype p = 1; p < trimmed.size(); ++p) {
        if (trimmed[p] != ';' && trimmed[p] != '#')
            continue;
        qsizetype close = p - 1;
        while (close > 0 && IsBlank(trimmed[close]))
            --close;
        // close > 0 keeps the opening "[" from being taken for the closing one, as in "[;".
        if (close > 0 && trimmed[close] == ']') {
            name = trimmed.mid(1, close - 1).trimmed();
            return true;
        }
    }
    if (!trimmed.endsWith(']'))
        return false;
    name = trimmed.mid(1, trimmed.size() - 2).trimmed();
    return true;
}

} // namespace

// A missing or unreadable file leaves the configuration empty but keeps the name, so UpdateFile
// can create the file later.
IniFile::IniFile(const QString& fileName)
    : fileName_(fileName) {
    if (fileName.isEmpty())
        return;
    QFile file(fileName);
    if (file.open(QIODevice::ReadOnly))
        SetText(file.readAll());
}

// Blank, comment and unparseable lines keep their default kind and are carried only as text.
IniFile::Line IniFile::ParseLine(const QString& text) {
    Line line;
    line.text = text;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(';') || trimmed.startsWith('#'))
        return line;
    if (HeaderName(trimmed, line.name)) {
        line.kind = Line::Section;
        return line;
    }
    // The first "=" splits key from value, so "a=b=c" is key a with value b=c. A line with no key
    // before its "=", such as "=x", stays plain text.
    const int eq = text.indexOf('=');
    if (eq <= 0 || text.left(eq).trimmed().isEmpty())
        return line;
    int valueStart = eq + 1;
    while (valueStart < text.size() && IsBlank(text[valueStart]))
        ++valueStart;
    line.kind = Line::Entry;
    line.name = text.left(eq).trimmed();
    // The prefix keeps everything before the value: "  Port =  80 " has name Port, prefix "  Port
    // =  " and value 80, so a rewritten value keeps the layout.
    line.prefix = text.left(valueStart);
    line.value = text.mid(valueStart).trimmed();
    return line;
}

// Keeps the original bytes and ending; while the line is unchanged, Text writes those bytes, so a
// line read as Windows-1252 is not re-encoded.
IniFile::Line IniFile::ReadLine(const QByteArray& raw, const QByteArray& eol) {
    Line line = ParseLine(platform::DecodeUtf8OrWindows1252(raw));
    line.raw = raw;
    line.eol = eol;
    line.unchanged = true;
    return line;
}

void IniFile::SetText(const QByteArray& bytes) {
    // A file saved as UTF-16 is read through its byte-order mark and written back as UTF-8.
    if (platform::ByteOrderMarkEncoding(bytes).startsWith(QLatin1String("UTF-16"))) {
        SetText(platform::DecodeText(bytes).toUtf8());
        return;
    }
    prologue_.clear();
    blocks_.clear();
    bom_ = bytes.startsWith(utf8Bom);
    crlf_ = false;
    const QByteArray body = bom_ ? bytes.mid(utf8Bom.size()) : bytes;
    // An empty body counts as ending in a newline, so every line added to an empty file is
    // followed by a line break.
    finalNewline_ = body.isEmpty() || body.endsWith('\n');
    // Splits on LF only. A CR just before the LF becomes part of a CRLF ending and sets crlf_; a
    // CR anywhere else stays in the line. A final newline adds no empty last line, because start
    // then equals the size.
    for (qsizetype start = 0; start < body.size();) {
        const qsizetype lf = body.indexOf('\n', start);
        const qsizetype end = lf < 0 ? body.size() : lf;
        QByteArray raw = body.mid(start, end - start);
        QByteArray eol = lf < 0 ? QByteArray() : QByteArrayLiteral("\n");
        if (lf >= 0 && raw.endsWith('\r')) {
            raw.chop(1);
            eol = QByteArrayLiteral("\r\n");
            crlf_ = true;
        }
        start = end + 1;
        Line line = ReadLine(raw, eol);
        // Lines before the first header go to the prologue; every header, duplicates included,
        // opens a new block.
        if (line.kind == Line::Section)
            blocks_.push_back({std::move(line), {}});
        else if (blocks_.empty())
            prologue_.push_back(std::move(line));
        else
            blocks_.back().lines.push_back(std::move(line));
    }
    // Needed after every change to the block list, since index_ holds block positions.
    Reindex();
}

// Changed lines are written as UTF-8. A line without its own ending, such as a new line or the old
// last line of a file with no final newline, gets LineBreak(); the last line gets an ending only
// when the file had one.
void IniFile::AppendLine(QByteArray& out, const Line& line, bool last) const {
    out += line.unchanged ? line.raw : line.text.toUtf8();
    if (!last || finalNewline_)
        out += line.eol.isEmpty() ? LineBreak() : line.eol;
}

QByteArray IniFile::Text() const {
    QByteArray out = bom_ ? utf8Bom : QByteArray();
    const Line* last = LastLine();
    for (const Line& line : prologue_)
        AppendLine(out, line, &line == last);
    for (const Block& block : blocks_) {
        AppendLine(out, block.header, &block.header == last);
        for (const Line& line : block.lines)
            AppendLine(out, line, &line == last);
    }
    return out;
}

// For duplicate section names the first block wins, so reads and writes see only that block.
void IniFile::Reindex() {
    index_.clear();
    index_.reserve(qsizetype(blocks_.size()));
    for (int i = 0; i < int(blocks_.size()); ++i) {
        const QString name = Folded(blocks_[i].header.name);
        if (!index_.contains(name))
            index_.insert(name, i);
    }
}

int IniFile::FindSection(const QString& section) const {
    return index_.value(Folded(section), -1);
}

// A missing section gives a default EntryAt, and a section without the key gives its block with
// line -1; WriteString tells the two apart by the block. The first matching key wins.
IniFile::EntryAt IniFile::FindEntry(const QString& section, const QString& key) const {
    const int block = FindSection(section);
    if (block < 0)
        return {};
    const std::vector<Line>& lines = blocks_[block].lines;
    for (int i = 0; i < int(lines.size()); ++i) {
        if (lines[i].kind == Line::Entry && SameName(lines[i].name, key))
            return {block, i};
    }
    return {block, -1};
}

// Null for an empty file; otherwise the final line in file order, which is a header when the last
// block has no lines.
const IniFile::Line* IniFile::LastLine() const {
    if (blocks_.empty())
        return prologue_.empty() ? nullptr : &prologue_.back();
    const Block& block = blocks_.back();
    return block.lines.empty() ? &block.header : &block.lines.back();
}

bool IniFile::SectionExists(const QString& section) const {
    return FindSection(section) >= 0;
}

bool IniFile::ValueExists(const QString& section, const QString& key) const {
    return FindEntry(section, key).Found();
}

// Each name once, in file order, spelled as at its first occurrence.
QStringList IniFile::ReadSections() const {
    QStringList names;
    QSet<QString> seen;
    for (const Block& block : blocks_) {
        if (!seen.contains(Folded(block.header.name))) {
            seen.insert(Folded(block.header.name));
            names << block.header.name;
        }
    }
    return names;
}

// Only the first block of that name is listed, with each key once in its first spelling.
QStringList IniFile::ReadSection(const QString& section) const {
    QStringList keys;
    const int block = FindSection(section);
    if (block < 0)
        return keys;
    QSet<QString> seen;
    for (const Line& line : blocks_[block].lines) {
        if (line.kind == Line::Entry && !seen.contains(Folded(line.name))) {
            seen.insert(Folded(line.name));
            keys << line.name;
        }
    }
    return keys;
}

// The value comes back trimmed, because ParseLine trims it.
QString IniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const {
    const EntryAt at = FindEntry(section, key);
    return at.Found() ? blocks_[at.block].lines[at.line].value : defaultValue;
}

// Accepts decimal digits, "$" plus hex, or "0x" plus hex, each after an optional sign. Surrounding
// blanks are ignored; anything else, such as "1.0" or "true", fails.
bool IniFile::ParseInteger(const QString& text, int& value) {
    QString t = text.trimmed();
    bool negative = false;
    if (t.startsWith('-') || t.startsWith('+')) {
        negative = t.startsWith('-');
        t.remove(0, 1);
    }
    bool ok = false;
    qint64 magnitude = 0;
    if (t.startsWith('$')) {
        magnitude = t.mid(1).toLongLong(&ok, 16);
        // toLongLong would accept a sign after the "$", so one is rejected here. Hex values up to
        // 32 bits are read as two's complement, so "$FFFFFFFF" gives -1.
        ok = ok && !t.mid(1).startsWith('-') && !t.mid(1).startsWith('+') && magnitude <= 0xFFFFFFFFLL;
        magnitude = qint64(int32_t(uint32_t(magnitude)));
    } else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        magnitude = t.mid(2).toLongLong(&ok, 16);
        ok = ok && !t.mid(2).startsWith('-') && !t.mid(2).startsWith('+') && magnitude <= 0xFFFFFFFFLL;
        magnitude = qint64(int32_t(uint32_t(magnitude)));
    } else {
        ok = !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        });
        if (ok)
            magnitude = t.toLongLong(&ok);
        // The negative limit is one larger, so "-2147483648" is accepted while "2147483648" fails.
        ok = ok && magnitude <= (negative ? 2147483648LL : 2147483647LL);
    }
    if (!ok)
        return false;
    value = int(negative ? -magnitude : magnitude);
    return true;
}

int IniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const {
    int value = 0;
    return ParseInteger(ReadString(section, key, QString()), value) ? value : defaultValue;
}

// Any integer other than 0 is true; a value that is not an integer, such as "yes", gives the
// default.
bool IniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const {
    int value = 0;
    return ParseInteger(ReadString(section, key, QString()), value) ? value != 0 : defaultValue;
}

void IniFile::AppendBlock(const QString& section) {
    const Line* last = LastLine();
    // One blank line separates the new section from a non-blank last line; an empty file gets no
    // leading blank line.
    if (last && !last->text.trimmed().isEmpty())
        (blocks_.empty() ? prologue_ : blocks_.back().lines).push_back(ParseLine(QString()));
    Block block;
    block.header = ParseLine('[' + section + ']');
    // Kind and name are set directly, so the block is a section with the trimmed name whatever
    // ParseLine makes of the bracketed text.
    block.header.kind = Line::Section;
    block.header.name = section.trimmed();
    const QString name = Folded(block.header.name);
    blocks_.push_back(std::move(block));
    if (!index_.contains(name))
        index_.insert(name, int(blocks_.size()) - 1);
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    // A value never spans lines: a line break would split the entry into an unreadable line.
    QString clean = value;
    clean.replace('\r', ' ').replace('\n', ' ');

    const EntryAt at = FindEntry(section, key);
    if (at.Found()) {
        Line& line = blocks_[at.block].lines[at.line];
        // Writing the same value leaves the line unchanged, keeping its original bytes: writing 80
        // to "  Port =  80" changes nothing.
        if (line.value == clean.trimmed() && line.text == line.prefix + clean)
            return;
        line.value = clean.trimmed();
        // The old prefix is reused, so the key keeps its spelling and spacing; the stored value is
        // trimmed, but the text keeps the blanks given.
        line.text = line.prefix + clean;
        line.unchanged = false;
        return;
    }
    Line entry;
    entry.kind = Line::Entry;
    entry.name = key.trimmed();
    // New entries are written as "key=value", with no blanks around "=".
    entry.prefix = entry.name + '=';
    entry.value = clean.trimmed();
    entry.text = entry.prefix + clean;
    // A missing section is created at the end of the file, with this entry as its only line.
    if (at.block < 0) {
        AppendBlock(section);
        blocks_.back().lines.push_back(std::move(entry));
        return;
    }
    // After the section's last non-blank line, so the blank line before the next section stays in place.
    std::vector<Line>& lines = blocks_[at.block].lines;
    // If the section holds only blank lines, the entry goes before all of them.
    auto position = lines.end();
    while (position != lines.begin() && std::prev(position)->text.trimmed().isEmpty())
        --position;
    lines.insert(position, std::move(entry));
}

void IniFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

void IniFile::WriteBool(const QString& section, const QString& key, bool value) {
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

// Removes only the first matching entry; a later duplicate of the key then becomes the one read.
void IniFile::DeleteKey(const QString& section, const QString& key) {
    const EntryAt at = FindEntry(section, key);
    if (at.Found())
        blocks_[at.block].lines.erase(blocks_[at.block].lines.begin() + at.line);
}

void IniFile::EraseSection(const QString& section) {
    if (FindSection(section) < 0)
        return;
    // Removes every block of that name, duplicates included, with all their entries and comment
    // lines. Block positions shift, so the index is rebuilt.
    std::erase_if(blocks_, [&](const Block& block) { return SameName(block.header.name, section); });
    Reindex();
}

bool IniFile::UpdateFile() {
    // Cleared so that lastError_ describes only this call.
    lastError_.clear();
    if (fileName_.isEmpty()) {
        lastError_ = QStringLiteral("The configuration has no file name.");
        return false;
    }
    QDir().mkpath(QFileInfo(fileName_).absolutePath());
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old file as it was.
    QSaveFile file(fileName_);
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        file.write(Text());
        written = file.commit();
    }
    if (!written) {
        lastError_ = file.errorString();
        qCWarning(lcData) << "The configuration could not be written to" << fileName_ << ":" << lastError_;
        return false;
    }
    return true;
}
