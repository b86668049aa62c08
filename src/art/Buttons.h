// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// The pictures of the main window's image buttons: round glossy buttons with a white symbol, each in four
// looks. Index = button * ButtonLookCount + look.
namespace art {

enum Button : int { ButtonSetup, ButtonHelp, ButtonHistory, ButtonPrint, ButtonImageOptions, ButtonRefresh };
enum ButtonLook : int { LookUp, LookHot, LookDown, LookDisabled };

constexpr int ButtonCount = 6;
constexpr int ButtonLookCount = 4;
constexpr int ButtonSide = 32;

constexpr int ButtonIndex(Button button, ButtonLook look) {
    return button * ButtonLookCount + look;
}

QImage ButtonImage(int index, int side = ButtonSide, qreal devicePixelRatio = 1.0);

} // namespace art
