// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/SetupData.h"

#include "data/DataMod.h"

namespace SetupData {

// The comparison is exact and case-sensitive, so "nws" or "Acu " gives -1.
int ServiceNumber(const QString& name) {
    // The live NWS service shows the NWS's images and pictures.
    if (name == QLatin1String("NWS") || name == QLatin1String("NWSAPI"))
        return 0;
    if (name == QLatin1String("Acu"))
        return 1;
    if (name == QLatin1String("TWC"))
        return 2;
    return -1;
}

QString ImageField(int key, const QString& field) {
    const TData* data = TData::Instance();
    if (!data)
        return QString();
    const TTable* images = data->ImageSet();
    // Both column indexes are found first; a table lacking "Key" or the requested field returns
    // empty without reading a row.
    const int keyField = images->FieldIndex(QStringLiteral("Key"));
    const int wanted = images->FieldIndex(field);
    if (keyField < 0 || wanted < 0)
        return QString();
    // Returns the first row whose Key matches, so a later row with the same key is never read.
    for (const TRecord& row : images->Rows()) {
        if (row.at(keyField).toInt() == key)
            return row.at(wanted).toString();
    }
    return QString();
}

} // namespace SetupData
