// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/ImageLists.h"

#include "art/Buttons.h"
#include "art/Glyphs.h"
#include "art/MessageImages.h"
#include "art/MoonPhases.h"
#include "art/TrayArt.h"

namespace art {

// Describes the main window's image lists, using one switch per question over the same five lists.
// ImageListPicture first checks the index against ImageListCount and takes the side from
// ImageListSize, since every list is square. It then hands the index to that list's own painter.
// The button list counts ButtonCount times ButtonLookCount pictures, so its indices cover every
// button in every look. An enum value outside the five gives a count of 0, an empty size and a
// null picture.
int ImageListCount(ImageList list) {
    switch (list) {
    case ImageList::GlyphImages:
        return GlyphCount;
    case ImageList::MsgImages:
        return MessageImageCount;
    case ImageList::MoonImages:
        return MoonPhaseCount;
    case ImageList::ButtonImages:
        return ButtonCount * ButtonLookCount;
    case ImageList::TrayIcons32:
        return TrayFrameCount;
    }
    return 0;
}

QSize ImageListSize(ImageList list) {
    switch (list) {
    case ImageList::GlyphImages:
        return {GlyphSide, GlyphSide};
    case ImageList::MsgImages:
        return {MessageImageSide, MessageImageSide};
    case ImageList::MoonImages:
        return {MoonPhaseSide, MoonPhaseSide};
    case ImageList::ButtonImages:
        return {ButtonSide, ButtonSide};
    case ImageList::TrayIcons32:
        return {TrayFrameSide, TrayFrameSide};
    }
    return {};
}

QImage ImageListPicture(ImageList list, int index, qreal devicePixelRatio) {
    if (index < 0 || index >= ImageListCount(list))
        return {};
    const int side = ImageListSize(list).width();
    switch (list) {
    case ImageList::GlyphImages:
        return GlyphImage(index, side, devicePixelRatio);
    case ImageList::MsgImages:
        return MessageImage(index, side, devicePixelRatio);
    case ImageList::MoonImages:
        return MoonPhase(index, side, devicePixelRatio);
    case ImageList::ButtonImages:
        return ButtonImage(index, side, devicePixelRatio);
    case ImageList::TrayIcons32:
        return TrayFrame(index, side, devicePixelRatio);
    }
    return {};
}

} // namespace art
