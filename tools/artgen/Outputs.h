// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Writes every generated file; each returns false after reporting what could not be written.
namespace artgen {

// The condition pictures and "SERVICES.GIF" in `work`/Services/, and `work`/Services.qrc listing them under
// the resource prefix the program reads ("Services.rcc" is compiled from it).
bool WriteServicesSources(const QString& work);
// Sound/*.wav beside the program.
bool WriteSounds(const QString& bin);
// The service badges and the "not available" placeholders in the Images folders beside the program.
bool WriteServiceImages(const QString& bin);
// The Weather Channel's large icon set, Images/TWC/128x128/<code>.png beside the program: for each of the
// service's condition codes, the program's own picture that the condition table gives it.
bool WriteTwcIconSet(const QString& bin);
// Contact sheets in `work`/sheets/.
bool WriteSheets(const QString& work);

} // namespace artgen
