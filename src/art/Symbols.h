// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

// Small pictograms shared by the glyphs, buttons and message pictures, painted in a 32-unit square.
namespace art::symbols {

// Side of the square that all symbol coordinates assume. TrayFrame scales its painter by side /
// Units, so a 32-pixel frame maps one unit to one pixel and a 64-pixel frame maps one unit to two.
constexpr int Units = 32;

void Badge(QPainter& painter, const QRectF& box, const QColor& light, const QColor& dark);
void Letter(QPainter& painter, const QRectF& box, const QString& text, const QColor& colour, qreal size);
// TrayFrame passes a 24 x 22 box at (4, 5) in unit coordinates. It also passes a light and a dark
// colour, which it brightens and dims over the animation cycle.
void WarningTriangle(QPainter& painter, const QRectF& box, const QColor& light, const QColor& dark);
// Gear, Globe, Radar, Clock and RefreshArrows are placed by a centre point and a radius rather
// than a box. Cross takes a centre and a size. Their extents are therefore set around a point, not
// fitted into a rectangle.
void Gear(QPainter& painter, QPointF centre, qreal radius, const QColor& light, const QColor& dark);
void Globe(QPainter& painter, QPointF centre, qreal radius, const QColor& light, const QColor& dark);
void Radar(QPainter& painter, QPointF centre, qreal radius);
void Document(QPainter& painter, const QRectF& box);
void Eye(QPainter& painter, const QRectF& box);
void Bell(QPainter& painter, const QRectF& box);
void Picture(QPainter& painter, const QRectF& box);
void Pin(QPainter& painter, const QRectF& box);
void Sliders(QPainter& painter, const QRectF& box, const QColor& colour);
void Speaker(QPainter& painter, const QRectF& box);
void Palette(QPainter& painter, const QRectF& box);
void Calendar(QPainter& painter, const QRectF& box);
void DownloadArrow(QPainter& painter, const QRectF& box, const QColor& light, const QColor& dark);
void MiniWeather(QPainter& painter, const QRectF& box);
void Window(QPainter& painter, const QRectF& box);
void Clock(QPainter& painter, QPointF centre, qreal radius, const QColor& colour);
void Printer(QPainter& painter, const QRectF& box, const QColor& colour);
void RefreshArrows(QPainter& painter, QPointF centre, qreal radius, const QColor& colour);
void Cross(QPainter& painter, QPointF centre, qreal size, const QColor& colour);

} // namespace art::symbols
