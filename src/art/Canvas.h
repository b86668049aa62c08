// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>

#include <functional>

namespace art {

// A transparent canvas of `logical` size whose pixels are `devicePixelRatio` times as many; painting on it
// happens in logical coordinates.
QImage Canvas(QSize logical, qreal devicePixelRatio);

// Antialiased shapes, text and pixmap scaling.
void Smooth(QPainter& painter);

// Blurs the alpha channel of an Alpha8 image with three box passes (close to a Gaussian of `radius`).
void BlurAlpha(QImage& mask, int radius);

// The image of `source`'s alpha, blurred by `radius` pixels, in `colour`.
QImage SoftShadow(const QImage& source, int radius, const QColor& colour);

using Paint = std::function<void(QPainter&)>;

// Builds a picture from layers painted back to front in a square space of `units` on each side; every
// layer casts a soft shadow on what lies below it, so overlapping shapes read as stacked.
class Layers {
public:
    Layers(int units, int side, qreal devicePixelRatio);

    void Add(const Paint& paint);
    void AddFlat(const Paint& paint);
    QImage Result() const;

private:
    QImage Render(const Paint& paint) const;

    qreal pixelsPerUnit_;
    qreal devicePixelRatio_;
    QImage picture_;
};

} // namespace art
