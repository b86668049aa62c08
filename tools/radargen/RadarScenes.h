// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// The pictures of a made-up radar site, drawn for the local server that plays the NWS radar in tests and in
// the demo. Every picture of one site shares one map, so layers line up; everything is seeded, so every run
// draws the same pictures.
namespace radargen {

constexpr QSize LocalSize(600, 550);

// Radar echoes (transparent elsewhere) of a storm line at step `step` of `steps` (the last is the latest),
// in the radar's colour scale.
QImage Echoes(QSize size, int step, int steps);
// Shaded relief, opaque.
QImage Topography(QSize size);
// Rivers and lakes in blue on white (the program keys the white away).
QImage Rivers(QSize size);
// County lines, transparent elsewhere.
QImage Counties(QSize size);
// Highways in red-brown on white.
QImage Highways(QSize size);
// City dots and names, transparent elsewhere.
QImage Cities(QSize size, const QStringList& names);
// Outlines of a tornado warning and a severe thunderstorm warning, transparent elsewhere.
QImage Warnings(QSize size);
// The forecast office's watch and warning map: counties filled in the warning colours, opaque.
QImage OfficeMap(QSize size, const QString& office);
// The same warnings as an overlay (transparent elsewhere).
QImage OfficeOverlay(QSize size);
// A regional or national radar picture (opaque map with echoes) at animation step `step` of `steps`.
QImage RegionalRadar(QSize size, int step, int steps);

} // namespace radargen
