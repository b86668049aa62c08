// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QPainter>
#include <QSize>

// The Imagery page's own pictures, painted at any pixel density: the radar colour scale, the warning-colour
// swatches of its legend and the radar scope that decorates its side panel.
namespace art {

// The radar's reflectivity colours, from 5 dBZ upwards in steps of 5 dBZ.
QList<QColor> RadarScale();
constexpr int RadarScaleStartDbz = 5;
constexpr int RadarScaleStepDbz = 5;

// The warning outlines the radar's warnings layer and the office maps use.
inline const QColor TornadoColour(255, 0, 0);
inline const QColor SevereColour(255, 255, 0);
inline const QColor FloodColour(0, 255, 0);
inline const QColor MarineColour(255, 165, 0);

// The colour scale as a labelled strip filling `size`.
void PaintRadarLegend(QPainter& painter, QSize size);
// A rounded swatch of a warning colour filling `size`.
void PaintWarningSwatch(QPainter& painter, QSize size, const QColor& colour);
// A radar scope with its sweep and a few echoes filling `size`.
void PaintRadarScope(QPainter& painter, QSize size);

} // namespace art
