// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/LegacyRadar.h"

#include "data/DataMod.h"
#include "data/IniFile.h"

#include <QRegularExpression>

namespace {

// Trims before matching, so " 12 " and "+5" count as integers, while hexadecimal text such as
// "0x1F" or "$1F" does not and goes on to the id lookup.
bool IsDecimalInteger(const QString& text) {
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    return decimal.match(text.trimmed()).hasMatch();
}

// The Key of the first image (in key order, ignoring the catalogue's filter) whose ID is the text.
bool FindImageKey(const TTable& images, const QString& id, int& key) {
    // Both column lookups ignore case; a catalogue without either column yields no key, so the
    // stored value stays as it is.
    const int idField = images.FieldIndex("ID");
    const int keyField = images.FieldIndex("Key");
    if (idField < 0 || keyField < 0)
        return false;
    // Rows() gives every row in the table's index order, untouched by its filter or master link. A
    // matching row with a null Key is passed over and the search goes on.
    for (const TRecord& row : images.Rows()) {
        if (row[idField].toString().compare(id, Qt::CaseInsensitive) == 0 && !row[keyField].isNull()) {
            key = row[keyField].toInt();
            return true;
        }
    }
    return false;
}

} // namespace

bool ConvertLegacyRadar(IniFile& ini, const QString& section, int serviceNumber, const TTable* imageSet) {
    if (!imageSet && TData::Instance())
        imageSet = TData::Instance()->ImageSet();
    const QString value = ini.ReadString(section, QStringLiteral("Radar"), QString()).trimmed();
    int key = 0;
    // The integer test comes before the lookup, so a value that was already converted is never
    // looked up again.
    if (!imageSet || value.isEmpty() || IsDecimalInteger(value) || !FindImageKey(*imageSet, value, key))
        return false;
    ini.WriteInteger(section, QStringLiteral("Radar"), serviceNumber == 0 ? key : LegacyRadarKey);
    // The true returned below reports the conversion in memory, whatever UpdateFile returns.
    ini.UpdateFile();
    return true;
}
