// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/Canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {
namespace {

// Shadow of a layer, in units of the layer's space.
constexpr qreal shadowDx = 1.0;
constexpr qreal shadowDy = 2.6;
constexpr qreal shadowBlur = 2.6;
// An alpha of 92 out of 255 keeps shadows partly see-through.
const QColor shadowColour(14, 28, 52, 92);

// One box-filter pass of width 2·radius+1 over line. It keeps a running sum and repeats the end
// values past the edges, so line needs at least one entry. With radius 1 and {0, 255, 0}, every
// output is 255 / 3 = 85.
void BoxPass(std::vector<int>& line, std::vector<int>& scratch, int radius) {
    const int n = int(line.size());
    const int window = 2 * radius + 1;
    long sum = 0;
    for (int i = -radius; i <= radius; ++i)
        sum += line[std::clamp(i, 0, n - 1)];
    for (int i = 0; i < n; ++i) {
        scratch[i] = int(sum / window);
        sum += line[std::min(i + radius + 1, n - 1)] - line[std::max(i - radius, 0)];
    }
    // The result ends up in line, and the old line becomes scratch for the next pass.
    line.swap(scratch);
}

// Pixels are read and written one byte each through scanLine, so mask must be an 8-bit format such
// as Alpha8. When rows is true, the horizontal lines are filtered; otherwise the columns are.
void BlurLines(QImage& mask, int radius, bool rows) {
    const int count = rows ? mask.height() : mask.width();
    const int length = rows ? mask.width() : mask.height();
    std::vector<int> line(length);
    std::vector<int> scratch(length);
    for (int k = 0; k < count; ++k) {
        for (int i = 0; i < length; ++i)
            line[i] = rows ? mask.scanLine(k)[i] : mask.scanLine(i)[k];
        for (int pass = 0; pass < 3; ++pass)
            BoxPass(line, scratch, radius);
        for (int i = 0; i < length; ++i)
            (rows ? mask.scanLine(k)[i] : mask.scanLine(i)[k]) = uchar(line[i]);
    }
}

} // namespace

QImage Canvas(QSize logical, qreal devicePixelRatio) {
    // A logical size of 32 at ratio 2 gives 64 × 64 pixels. The ratio set here lets painters work
    // in logical coordinates.
    QImage image(logical * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    return image;
}

void Smooth(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

// Rows are blurred first, then columns. The box filter is separable, so the two directions
// together give the 2D blur. A radius below 1 leaves the mask unchanged.
void BlurAlpha(QImage& mask, int radius) {
    if (radius < 1)
        return;
    BlurLines(mask, radius, true);
    BlurLines(mask, radius, false);
}

QImage SoftShadow(const QImage& source, int radius, const QColor& colour) {
    QImage mask = source.convertToFormat(QImage::Format_Alpha8);
    BlurAlpha(mask, radius);
    QImage shadow(source.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < shadow.height(); ++y) {
        const uchar* in = mask.constScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < shadow.width(); ++x) {
            // The output format is premultiplied, so each colour channel is scaled by a. A full
            // mask of 255 with alpha 92 gives a = 92 and red = 14 · 92 / 255 = 5.
            const int a = in[x] * colour.alpha() / 255;
            out[x] = qRgba(colour.red() * a / 255, colour.green() * a / 255, colour.blue() * a / 255, a);
        }
    }
    shadow.setDevicePixelRatio(source.devicePixelRatio());
    return shadow;
}

// pixelsPerUnit_ maps layer units to physical pixels: side 64 at ratio 2 over 128 units gives 1.0.
// picture_ keeps ratio 1 until Result sets the real one.
Layers::Layers(int units, int side, qreal devicePixelRatio)
    : pixelsPerUnit_(side * devicePixelRatio / units)
    , devicePixelRatio_(devicePixelRatio)
    , picture_(Canvas(QSize(side, side) * devicePixelRatio, 1.0)) {}

QImage Layers::Render(const Paint& paint) const {
    // Each layer is drawn alone on a fresh transparent image, so its shadow comes from its own
    // alpha only.
    QImage layer = Canvas(picture_.size(), 1.0);
    QPainter painter(&layer);
    Smooth(painter);
    painter.scale(pixelsPerUnit_, pixelsPerUnit_);
    paint(painter);
    return layer;
}

void Layers::Add(const Paint& paint) {
    const QImage layer = Render(paint);
    // The blur radius is in pixels and never below 1: 2.6 units at 1.0 pixel per unit rounds to 3.
    const int radius = std::max(1, int(std::lround(shadowBlur * pixelsPerUnit_)));
    const QImage shadow = SoftShadow(layer, radius, shadowColour);
    QPainter painter(&picture_);
    // The shadow goes down first, offset down and right, and the layer goes over it. So the shadow
    // falls only on what earlier layers drew.
    painter.drawImage(QPointF(shadowDx * pixelsPerUnit_, shadowDy * pixelsPerUnit_), shadow);
    painter.drawImage(0, 0, layer);
}

// Same as Add but without a shadow, for shapes that should lie flat on what is below.
void Layers::AddFlat(const Paint& paint) {
    const QImage layer = Render(paint);
    QPainter painter(&picture_);
    painter.drawImage(0, 0, layer);
}

QImage Layers::Result() const {
    QImage result = picture_;
    // The ratio is set on the copy, so the picture shows at side logical pixels.
    result.setDevicePixelRatio(devicePixelRatio_);
    return result;
}

} // namespace art
