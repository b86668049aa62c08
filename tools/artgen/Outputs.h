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
// The program's icon for the desktop's menus, `work`/icons/hicolor/<n>x<n>/apps/nimbrel.png at each of
// AppIconSides, and a contact sheet of them in `work`/sheets/app-icons.png.
bool WriteAppIcons(const QString& work);
inline constexpr int AppIconSides[] = {16, 22, 24, 32, 48, 64, 128, 256};
// Contact sheets in `work`/sheets/.
bool WriteSheets(const QString& work);

} // namespace artgen
