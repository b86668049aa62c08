// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QString>

namespace art {

// The tray animation that announces an advisory: a warning sign with a ripple spreading from it; shown in
// order, one frame after another, the frames loop smoothly.
constexpr int TrayFrameCount = 8;
constexpr int TrayFrameSide = 32;

QImage TrayFrame(int index, int side = TrayFrameSide, qreal devicePixelRatio = 1.0);

// The program's icon (window and tray before the first temperature): a sun behind a cloud on a sky tile.
QImage AppIconImage(int side, qreal devicePixelRatio = 1.0);
QIcon AppIcon();

// The temperature in the tray: `text` centred on a 48-unit canvas in `colour`, with a faint halo of the
// opposite brightness so any colour stays readable on any panel. `highlight` puts it on a light orange
// rounded tile (temperatures of 100 and more show their last digits there); `smaller` uses a slightly smaller
// face (below zero).
constexpr int TrayTemperatureSide = 48;

QImage TrayTemperature(const QString& text, const QColor& colour, bool highlight, bool smaller,
                       int side = TrayTemperatureSide, qreal devicePixelRatio = 1.0);

} // namespace art
