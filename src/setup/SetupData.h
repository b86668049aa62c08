// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Lookups in the reference tables that the setup windows share. Both need the data module (TData).
namespace SetupData {

// The number the reference tables give a service by its short name: 0 "NWS" (and the live "NWSAPI", whose
// images are the NWS's), 1 "Acu", 2 "TWC"; -1 else.
int ServiceNumber(const QString& name);

// A field of the imagery catalogue row with this key, whatever the catalogue's filter shows; empty when
// there is no such row or no data module.
QString ImageField(int key, const QString& field);

} // namespace SetupData
