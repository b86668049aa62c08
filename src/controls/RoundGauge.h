// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/CustomGauge.h"

#include <QPoint>
#include <QPointF>

// A gauge that draws a round dial whenever neither linear shape is in its style: a value arc, a round scale
// and a needle for `Alpha`. Angles run clockwise on screen; `DegreeOffset` is subtracted from every scale
// angle, so with 90 the scale starts straight up.
class TRoundGauge : public TCustomGauge {
    Q_OBJECT
public:
    explicit TRoundGauge(QWidget* parent = nullptr);

    int DegreeOffset() const { return degreeOffset_; }
    void SetDegreeOffset(int value);

    bool IsRound() const { return !(Style() & (TGaugeStyles(gsVertical) | gsHorizontal)); }
    TSlideRect GetSlideRect() const override;

    // Dial geometry.
    QPoint Centre() const;
    int AngleOf(int value) const; // degrees along the scale
    QPoint PolarPoint(double radius, double angle) const;
    QPointF PolarPointF(double radius, double angle) const;
    int ScaleSpacing() const; // degrees between two labels
    int ScaleRadius() const;  // outer end of the ticks
    int ArcRadius() const;    // outer edge of the value arc
    QPolygon Needle() const;  // empty when AlphaSize < 1

protected:
    void DrawBackground(QPainter& canvas) override;
    void DrawAlpha(QPainter& canvas, const TSlideRect& rect) override;
    void DrawBeta(QPainter& canvas, const TSlideRect& rect) override;
    void DrawScale(QPainter& canvas, const TSlideRect& rect) override;
    void DrawSlide(QPainter& canvas, const TSlideRect& rect) override;
    void DrawMarkers(QPainter& canvas) override;

private:
    void DrawArcSegment(QPainter& canvas, double from, double to, const QBrush& brush) const;
    int degreeOffset_ = 180;
};
