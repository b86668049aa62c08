// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/Picture.h"

#include <QColor>

// Pictures the gallery shows its controls with (the program's windows bring their own).
namespace GalleryArt {

// A round glossy button with a glyph, in the image-list order disabled, up, hot, down, and a mask (white
// inside the circle) at index 4. Glyphs: 0 gear, 1 question mark, 2 printer, 3 clock.
TImageList ButtonImages(int glyph, int size = 40);

// Small row glyphs for lists and tabs: 0 sun, 1 cloud, 2 rain, 3 snow, 4 storm.
TImageList RowImages(int size = 16);

} // namespace GalleryArt
