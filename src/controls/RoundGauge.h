// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/CustomGauge.h"

#include <QFont>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <vector>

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

    // Where a round scale's labels are drawn. Each label sits on its tick's ray, its box a little inside the
    // tick's inner end, so every label reads as its tick's; the text takes the largest size up to the gauge's
    // font at which no two boxes overlap, as a small dial has no room for wide labels at full size.
    struct TScaleLabel {
        int value;
        QString text;
        QRectF box; // the text's ink: its width and the font's cap height
    };
    std::vector<TScaleLabel> ScaleLabels(QFont* font = nullptr) const;

protected:
    void DrawBackground(QPainter& canvas) override;
    void DrawAlpha(QPainter& canvas, const TSlideRect& rect) override;
    void DrawBeta(QPainter& canvas, const TSlideRect& rect) override;
    void DrawScale(QPainter& canvas, const TSlideRect& rect) override;
    void DrawSlide(QPainter& canvas, const TSlideRect& rect) override;
    void DrawMarkers(QPainter& canvas) override;
    void DoDrawItem(QPainter& canvas, int value, QRect rect) override;

private:
    void DrawArcSegment(QPainter& canvas, double from, double to, const QBrush& brush) const;
    std::vector<TScaleLabel> LabelsInFont(const QFont& font) const;
    int degreeOffset_ = 180;
    // The labels of the scale being drawn and their font.
    std::vector<TScaleLabel> labels_;
    QFont labelFont_;
};
