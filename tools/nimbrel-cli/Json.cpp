// SPDX-License-Identifier: GPL-3.0-or-later
#include "nimbrel-cli/Json.h"

TJson::TJson(bool value)
    : kind_(Kind::Bool)
    , flag_(value) {}

TJson::TJson(int value)
    : kind_(Kind::Integer)
    , integer_(value) {}

TJson::TJson(qint64 value)
    : kind_(Kind::Integer)
    , integer_(value) {}

TJson::TJson(const QString& value)
    : kind_(Kind::String)
    , text_(value) {}

// String literals need this overload. Without it, a const char* would convert to bool, a standard
// conversion that beats the user-defined conversion to QString. With it, .Add("Name", "x") stores
// text.
TJson::TJson(const char* value)
    : TJson(QString::fromUtf8(value)) {}

// Object and Array start as null and only change the kind. Empty ones print as {} and [].
TJson TJson::Object() {
    TJson json;
    json.kind_ = Kind::Object;
    return json;
}

TJson TJson::Array() {
    TJson json;
    json.kind_ = Kind::Array;
    return json;
}

// Keys are not checked for duplicates. A repeated key is stored, and printed, twice, in insertion
// order.
TJson& TJson::Add(const QString& key, TJson value) {
    members_.emplace_back(key, std::move(value));
    return *this;
}

TJson& TJson::Append(TJson value) {
    elements_.push_back(std::move(value));
    return *this;
}

// Writes the value at depth 0 and appends the closing line break.
QByteArray TJson::Dump() const {
    QByteArray out;
    Write(out, 0);
    return out + '\n';
}

void TJson::WriteString(QByteArray& out, const QString& text) {
    static const char hex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20) {
            out += "\\u00";
            out += hex[byte >> 4];
            out += hex[byte & 0x0F];
        } else {
            out += c;
        }
    }
    out += '"';
}

// Members sit 2*(depth+1) blanks in and the closing bracket 2*depth blanks in. An object holding
// "a": [1] prints as {, then two blanks and "a": [, then four blanks and 1, then two blanks and ],
// then }.
void TJson::Write(QByteArray& out, int depth) const {
    const QByteArray indent(2 * (depth + 1), ' ');
    const QByteArray closing(2 * depth, ' ');
    switch (kind_) {
    case Kind::Null:
        out += "null";
        break;
    case Kind::Bool:
        out += flag_ ? "true" : "false";
        break;
    case Kind::Integer:
        out += QByteArray::number(integer_);
        break;
    case Kind::String:
        WriteString(out, text_);
        break;
    case Kind::Object:
        out += '{';
        for (size_t i = 0; i < members_.size(); ++i) {
            out += (i ? ",\n" : "\n") + indent;
            WriteString(out, members_[i].first);
            out += ": ";
            members_[i].second.Write(out, depth + 1);
        }
        // An empty container closes on the same line as it opened.
        out += members_.empty() ? QByteArray("}") : '\n' + closing + '}';
        break;
    case Kind::Array:
        out += '[';
        for (size_t i = 0; i < elements_.size(); ++i) {
            out += (i ? ",\n" : "\n") + indent;
            elements_[i].Write(out, depth + 1);
        }
        out += elements_.empty() ? QByteArray("]") : '\n' + closing + ']';
        break;
    }
}
