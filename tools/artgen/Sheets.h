// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// Contact sheets for looking at the artwork as a whole.
namespace artgen {

// Every condition picture at its master size with its number and title.
QImage ConditionSheet();
// The condition pictures at the sizes the windows show them (64 and 48), on a dark and on a light panel.
QImage ConditionSizesSheet();
// The program's icon at every size it is installed in, on a light, a grey and a dark panel, the small sizes
// also magnified four times pixel for pixel.
QImage AppIconSheet();
// Everything else: moon phases, tray frames, glyphs, buttons, message pictures, named pictures, badges.
QImage PictureSheet();

} // namespace artgen
