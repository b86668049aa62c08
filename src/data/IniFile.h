// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

// The configuration file held in memory for the whole run. Section and key names compare without regard
// to case; every line the file had (comments, blank lines, unknown or unreadable lines, duplicates) keeps its
// place and its bytes, so a rewrite changes only the lines whose values were written. Each line is decoded on
// its own (UTF-8 when it is valid UTF-8, else Windows-1252), so one stray byte never changes how the rest of
// the file reads. Readers apply their own defaults: a missing key or a malformed number never fails. Sections
// are found through an index, so a file with thousands of sections loads and reads quickly.
class IniFile {
public:
    // Loads the file when it exists; a missing or unreadable file starts empty.
    explicit IniFile(const QString& fileName = QString());

    QString FileName() const { return fileName_; }

    // Replaces the content with the given file text.
    void SetText(const QByteArray& bytes);
    // The file text as the next rewrite stores it: unchanged lines as they were read, written ones as UTF-8.
    QByteArray Text() const;

    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    QStringList ReadSections() const;
    QStringList ReadSection(const QString& section) const;

    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
    // Decimal, or hexadecimal with a leading "0x" or "$"; anything else gives the default.
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    // True for an integer other than 0; a value that is not an integer gives the default.
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;

    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);

    void DeleteKey(const QString& section, const QString& key);
    void EraseSection(const QString& section);

    // Rewrites the whole file from memory, atomically. On failure the in-memory settings stay in use and
    // LastError() tells why.
    bool UpdateFile();
    QString LastError() const { return lastError_; }

    // Parses an integer the way every reader of the file does.
    static bool ParseInteger(const QString& text, int& value);

private:
    struct Line {
        enum Kind { Other, Section, Entry };
        Kind kind = Other;
        QString text;   // the line as read or last written
        QString name;   // section name or key, trimmed
        QString prefix; // entry text up to and including "=" and the blanks after it
        QString value;  // entry value, trimmed
        QByteArray raw; // the bytes as read (without the line break) while the line is unchanged
        QByteArray eol; // the line break it was read with; empty for a new line or the file's last line
        bool unchanged = false;
    };
    // A section header and the lines up to the next header. Lines before the first header form the prologue.
    struct Block {
        Line header;
        std::vector<Line> lines;
    };
    struct EntryAt {
        int block = -1;
        int line = -1;
        bool Found() const { return line >= 0; }
    };

    static Line ParseLine(const QString& text);
    static Line ReadLine(const QByteArray& raw, const QByteArray& eol);
    static QString Folded(const QString& name) { return name.toCaseFolded(); }
    void Reindex();
    int FindSection(const QString& section) const;
    EntryAt FindEntry(const QString& section, const QString& key) const;
    const Line* LastLine() const;
    void AppendBlock(const QString& section);
    QByteArray LineBreak() const { return crlf_ ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n"); }
    void AppendLine(QByteArray& out, const Line& line, bool last) const;

    QString fileName_;
    QString lastError_;
    std::vector<Line> prologue_;
    std::vector<Block> blocks_;
    QHash<QString, int> index_; // folded section name -> its first block
    bool crlf_ = false;         // the line break of new lines
    bool bom_ = false;
    bool finalNewline_ = true;
};
