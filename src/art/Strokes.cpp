// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Strokes.h"

#include <QLineF>
#include <QList>

#include <algorithm>
#include <cmath>

namespace art {

// Samples `steps` + 1 points and offsets each by half the interpolated width along the normal.
// Left points are appended and right points prepended, so joining the two lists walks around the
// band. `steps` must be positive, since t divides by it.
QPainterPath TaperedBand(const std::function<QPointF(qreal)>& at, qreal startWidth, qreal endWidth,
                         int steps) {
    QList<QPointF> left;
    QList<QPointF> right;
    for (int i = 0; i <= steps; ++i) {
        const qreal t = qreal(i) / steps;
        const QPointF p = at(t);
        // The tangent comes from points half a step either side, clamped to 0..1, so the two ends
        // use one-sided differences.
        const QPointF ahead = at(std::min(1.0, t + 0.5 / steps));
        const QPointF behind = at(std::max(0.0, t - 0.5 / steps));
        QPointF tangent = ahead - behind;
        const qreal length = std::hypot(tangent.x(), tangent.y());
        // Where the curve stands still the tangent stays zero, and both sides collapse onto the
        // curve at that sample.
        if (length > 0)
            tangent /= length;
        const QPointF normal(-tangent.y(), tangent.x());
        const qreal half = (startWidth + (endWidth - startWidth) * t) / 2;
        left.append(p + normal * half);
        right.prepend(p - normal * half);
    }
    // Round ends, so the band never looks cut off.
    const qreal endHalf = endWidth / 2;
    const QPointF endCentre = at(1.0);
    QPainterPath outline;
    // Joining the lists goes out along one edge and back along the other, giving one closed
    // outline.
    QPolygonF polygon(left + right);
    outline.addPolygon(polygon);
    outline.closeSubpath();
    if (startWidth / 2 > 0.01)
        outline.addEllipse(at(0.0), startWidth / 2, startWidth / 2);
    if (endHalf > 0.01)
        outline.addEllipse(endCentre, endHalf, endHalf);
    // With winding fill, the end caps that overlap the polygon count as inside, and simplified()
    // merges everything into one outline without inner edges.
    outline.setFillRule(Qt::WindingFill);
    return outline.simplified();
}

// Each corner becomes a quadratic curve from r before the corner to r after it, with the corner as
// control point. r is capped at half of each adjacent edge so neighbouring roundings cannot cross.
// For example, edges 10 long with radius 8 use r = 5.
QPainterPath RoundedPolygon(const QList<QPointF>& points, qreal radius) {
    QPainterPath path;
    const int n = int(points.size());
    for (int i = 0; i < n; ++i) {
        const QPointF previous = points[(i + n - 1) % n];
        const QPointF corner = points[i];
        const QPointF next = points[(i + 1) % n];
        const QLineF in(corner, previous);
        const QLineF out(corner, next);
        const qreal r = std::min({radius, in.length() / 2, out.length() / 2});
        const QPointF a = in.pointAt(r / in.length());
        const QPointF b = out.pointAt(r / out.length());
        if (i == 0)
            path.moveTo(a);
        else
            path.lineTo(a);
        path.quadTo(corner, b);
    }
    // Closes from the last corner's curve back to the first point `a`, which the loop drew no line
    // to.
    path.closeSubpath();
    return path;
}

} // namespace art
