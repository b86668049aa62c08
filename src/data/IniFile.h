// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// The configuration file held in memory for the whole run. Section and key names compare without regard
// to case; every line the file had (comments, blank lines, unknown or unreadable lines, duplicates) keeps its
// place and its text, so a rewrite changes only the values that were written. Readers apply their own
// defaults: a missing key or a malformed number never fails.
class IniFile {
public:
    // Loads the file when it exists; a missing or unreadable file starts empty.
    explicit IniFile(const QString& fileName = QString());

    QString FileName() const { return fileName_; }

    // Replaces the content with the given file text (UTF-8, else Windows-1252).
    void SetText(const QByteArray& bytes);
    // The file text as the next rewrite stores it (UTF-8).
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
    };

    static Line ParseLine(const QString& text);
    int FindSection(const QString& section) const;
    int SectionEnd(int header) const;
    int FindEntry(const QString& section, const QString& key) const;

    QString fileName_;
    QString lastError_;
    std::vector<Line> lines_;
    bool crlf_ = false;
    bool bom_ = false;
    bool finalNewline_ = true;
};
