// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/IniFile.h"

#include "platform/Logging.h"
#include "platform/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace {

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

IniFile::IniFile(const QString& fileName)
    : fileName_(fileName) {
    if (fileName.isEmpty())
        return;
    QFile file(fileName);
    if (file.open(QIODevice::ReadOnly))
        SetText(file.readAll());
}

IniFile::Line IniFile::ParseLine(const QString& text) {
    Line line;
    line.text = text;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(';') || trimmed.startsWith('#'))
        return line;
    if (trimmed.startsWith('[') && trimmed.endsWith(']')) {
        line.kind = Line::Section;
        line.name = trimmed.mid(1, trimmed.size() - 2).trimmed();
        return line;
    }
    const int eq = text.indexOf('=');
    if (eq <= 0 || text.left(eq).trimmed().isEmpty())
        return line;
    int valueStart = eq + 1;
    while (valueStart < text.size() && (text[valueStart] == ' ' || text[valueStart] == '\t'))
        ++valueStart;
    line.kind = Line::Entry;
    line.name = text.left(eq).trimmed();
    line.prefix = text.left(valueStart);
    line.value = text.mid(valueStart).trimmed();
    return line;
}

void IniFile::SetText(const QByteArray& bytes) {
    lines_.clear();
    bom_ = bytes.startsWith("\xEF\xBB\xBF");
    const QString text = platform::DecodeUtf8OrWindows1252(bytes);
    if (text.isEmpty()) {
        crlf_ = false;
        finalNewline_ = true;
        return;
    }
    crlf_ = text.contains(QLatin1String("\r\n"));
    finalNewline_ = text.endsWith('\n');
    QStringList rows = text.split('\n');
    if (finalNewline_)
        rows.removeLast();
    lines_.reserve(rows.size());
    for (QString& row : rows) {
        if (row.endsWith('\r'))
            row.chop(1);
        lines_.push_back(ParseLine(row));
    }
}

QByteArray IniFile::Text() const {
    const QString eol = crlf_ ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString text;
    for (size_t i = 0; i < lines_.size(); ++i) {
        text += lines_[i].text;
        if (i + 1 < lines_.size() || finalNewline_)
            text += eol;
    }
    QByteArray bytes = text.toUtf8();
    if (bom_)
        bytes.prepend("\xEF\xBB\xBF");
    return bytes;
}

int IniFile::FindSection(const QString& section) const {
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == Line::Section && SameName(lines_[i].name, section))
            return int(i);
    }
    return -1;
}

int IniFile::SectionEnd(int header) const {
    int end = header + 1;
    while (end < int(lines_.size()) && lines_[end].kind != Line::Section)
        ++end;
    return end;
}

int IniFile::FindEntry(const QString& section, const QString& key) const {
    const int header = FindSection(section);
    if (header < 0)
        return -1;
    const int end = SectionEnd(header);
    for (int i = header + 1; i < end; ++i) {
        if (lines_[i].kind == Line::Entry && SameName(lines_[i].name, key))
            return i;
    }
    return -1;
}

bool IniFile::SectionExists(const QString& section) const {
    return FindSection(section) >= 0;
}

bool IniFile::ValueExists(const QString& section, const QString& key) const {
    return FindEntry(section, key) >= 0;
}

QStringList IniFile::ReadSections() const {
    QStringList names;
    for (const Line& line : lines_) {
        if (line.kind == Line::Section && !names.contains(line.name, Qt::CaseInsensitive))
            names << line.name;
    }
    return names;
}

QStringList IniFile::ReadSection(const QString& section) const {
    QStringList keys;
    const int header = FindSection(section);
    if (header < 0)
        return keys;
    const int end = SectionEnd(header);
    for (int i = header + 1; i < end; ++i) {
        if (lines_[i].kind == Line::Entry && !keys.contains(lines_[i].name, Qt::CaseInsensitive))
            keys << lines_[i].name;
    }
    return keys;
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const {
    const int i = FindEntry(section, key);
    return i < 0 ? defaultValue : lines_[i].value;
}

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
        ok = ok && magnitude <= (negative ? 2147483648LL : 2147483647LL);
    }
    if (!ok)
        return false;
    value = int(negative ? -magnitude : magnitude);
    return true;
}

int IniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const {
    const int i = FindEntry(section, key);
    int value = 0;
    return i >= 0 && ParseInteger(lines_[i].value, value) ? value : defaultValue;
}

bool IniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const {
    const int i = FindEntry(section, key);
    int value = 0;
    return i >= 0 && ParseInteger(lines_[i].value, value) ? value != 0 : defaultValue;
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    // A value never spans lines: a line break would split the entry into an unreadable line.
    QString clean = value;
    clean.replace('\r', ' ').replace('\n', ' ');

    const int existing = FindEntry(section, key);
    if (existing >= 0) {
        Line& line = lines_[existing];
        if (line.value == clean.trimmed() && line.text == line.prefix + clean)
            return;
        line.value = clean.trimmed();
        line.text = line.prefix + clean;
        return;
    }
    Line entry = ParseLine(key.trimmed() + '=' + clean);
    int header = FindSection(section);
    if (header < 0) {
        if (!lines_.empty() && !lines_.back().text.trimmed().isEmpty())
            lines_.push_back(ParseLine(QString()));
        lines_.push_back(ParseLine('[' + section + ']'));
        lines_.push_back(entry);
        return;
    }
    // After the section's last non-blank line, so the blank line before the next section stays in place.
    int at = SectionEnd(header);
    while (at - 1 > header && lines_[at - 1].text.trimmed().isEmpty())
        --at;
    lines_.insert(lines_.begin() + at, entry);
}

void IniFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

void IniFile::WriteBool(const QString& section, const QString& key, bool value) {
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::DeleteKey(const QString& section, const QString& key) {
    const int i = FindEntry(section, key);
    if (i >= 0)
        lines_.erase(lines_.begin() + i);
}

void IniFile::EraseSection(const QString& section) {
    for (int header = FindSection(section); header >= 0; header = FindSection(section))
        lines_.erase(lines_.begin() + header, lines_.begin() + SectionEnd(header));
}

bool IniFile::UpdateFile() {
    lastError_.clear();
    if (fileName_.isEmpty()) {
        lastError_ = QStringLiteral("The configuration has no file name.");
        return false;
    }
    QDir().mkpath(QFileInfo(fileName_).absolutePath());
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
