// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainter>
#include <QPointF>
#include <QRectF>

#include <initializer_list>

// The parts weather pictures are made of, painted in a 128-unit square space (the condition pictures' master
// grid); other pictures scale the painter to reuse them.
namespace art::weather {

constexpr int Units = 128;

// How heavy a cloud looks, light to threatening; night clouds are cooler and a little darker.
enum class Tone { Light, Grey, Dark, Storm };

// `rayTurn` turns the rays (degrees), for animation.
void Sun(QPainter& painter, QPointF centre, qreal radius, qreal rayTurn = 0);
void SunDisc(QPainter& painter, QPointF centre, qreal radius);
void Moon(QPainter& painter, QPointF centre, qreal radius);
void Stars(QPainter& painter, std::initializer_list<QPointF> at, qreal size);

// A cloud filling `box` (about 5:3, flat bottom).
void Cloud(QPainter& painter, const QRectF& box, Tone tone, bool night);
// A thin streak of high cloud.
void Wisp(QPainter& painter, const QRectF& box);

// Falling things, each placed by its centre.
void Drop(QPainter& painter, QPointF centre, qreal length, bool icy);
void Streak(QPainter& painter, QPointF centre, qreal length);
void Droplet(QPainter& painter, QPointF centre, qreal radius, bool icy);
void Flake(QPainter& painter, QPointF centre, qreal radius);
void Pellet(QPainter& painter, QPointF centre, qreal radius);
void Hailstone(QPainter& painter, QPointF centre, qreal radius);
void Bolt(QPainter& painter, const QRectF& box);
// A glazed ground line with icicles: freezing precipitation.
void Glaze(QPainter& painter, const QRectF& box);

void FogBars(QPainter& painter, const QRectF& box, int bars, const QColor& tint);
void WindLines(QPainter& painter, const QRectF& box, const QColor& colour, const QColor& edge);
void Thermometer(QPainter& painter, const QRectF& box, qreal level, const QColor& fluid);
void Icicles(QPainter& painter, const QRectF& box);
void Tornado(QPainter& painter, const QRectF& box);
void StormSymbol(QPainter& painter, QPointF centre, qreal radius, bool hurricane);
void Smoke(QPainter& painter, const QRectF& box);
void Dust(QPainter& painter, const QRectF& box);
void Question(QPainter& painter, const QRectF& box, const QColor& colour);

} // namespace art::weather
