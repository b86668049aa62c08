// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainterPath>
#include <QPointF>

#include <functional>

namespace art {

// A band along the curve `at`(t), t from 0 to 1, whose width runs from `startWidth` to `endWidth`:
// the arms of the tropical storm signs taper this way.
QPainterPath TaperedBand(const std::function<QPointF(qreal)>& at, qreal startWidth, qreal endWidth,
                         int steps = 48);

// A closed shape of the points given, with corners rounded by `radius`.
QPainterPath RoundedPolygon(const QList<QPointF>& points, qreal radius);

} // namespace art
