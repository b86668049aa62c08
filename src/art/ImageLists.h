// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>

// The main window's image lists, by name, for code that fills a list in one loop.
//   GlyphImages   20 x 16 px   Glyphs.h
//   MsgImages      8 x 16 px   MessageImages.h
//   MoonImages     8 x 48 px   MoonPhases.h
//   ButtonImages  24 x 32 px   Buttons.h (six buttons in four looks)
//   TrayIcons32    8 x 32 px   TrayArt.h
namespace art {

enum class ImageList { GlyphImages, MsgImages, MoonImages, ButtonImages, TrayIcons32 };
constexpr ImageList AllImageLists[] = {ImageList::GlyphImages, ImageList::MsgImages, ImageList::MoonImages,
                                       ImageList::ButtonImages, ImageList::TrayIcons32};

int ImageListCount(ImageList list);
// Logical size of every picture of the list.
QSize ImageListSize(ImageList list);
// Picture `index` of the list at its size; a null image outside the list.
QImage ImageListPicture(ImageList list, int index, qreal devicePixelRatio = 1.0);

} // namespace art
