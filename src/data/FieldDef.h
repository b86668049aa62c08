// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>
#include <vector>

// The kinds of value a table column holds. Integers are 32-bit; an auto-increment column numbers new rows
// itself. A string column holds at most its size in characters; longer values are cut to that size.
enum class TFieldType { Integer, AutoInc, String };

struct TFieldDef {
    QString name;
    TFieldType type = TFieldType::String;
    int size = 0; // characters, for strings
    bool readOnly = false;

    bool IsNumeric() const { return type != TFieldType::String; }
};

// One row's values in field order. A null QVariant is a missing value; integers are int, strings QString.
using TRecord = std::vector<QVariant>;
