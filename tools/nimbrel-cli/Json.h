// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

// A JSON value whose object members keep the order they were added in, so the output reads in the order of
// the interface it shows.
class TJson {
public:
    TJson() = default; // null
    TJson(bool value);
    TJson(int value);
    TJson(qint64 value);
    TJson(const QString& value);
    TJson(const char* value);

    static TJson Object();
    static TJson Array();

    // Adds an object member (in order) and returns this object.
    TJson& Add(const QString& key, TJson value);
    // Appends an array element and returns this array.
    TJson& Append(TJson value);

    // Indented by two blanks per level, ending with a line break.
    QByteArray Dump() const;

private:
    enum class Kind { Null, Bool, Integer, String, Object, Array };
    void Write(QByteArray& out, int depth) const;
    static void WriteString(QByteArray& out, const QString& text);

    Kind kind_ = Kind::Null;
    bool flag_ = false;
    qint64 integer_ = 0;
    QString text_;
    std::vector<std::pair<QString, TJson>> members_;
    std::vector<TJson> elements_;
};
