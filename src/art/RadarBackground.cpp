// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/NamedPictures.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// The radar base map: made-up land and water with shaded relief, quiet enough in tone that radar echoes and
// warning outlines drawn over it stand out. Seeded, so every run draws the same map.
namespace art {
namespace {

// Elevations below this are water; those at or above it are land.
constexpr qreal seaLevel = 0.0;

// Mixes a lattice corner and an octave number into 32 bits. Equal inputs always give equal output,
// which is why every run draws the same map.
uint32_t Hash(int x, int y, int octave) {
    uint32_t h = uint32_t(x) * 0x8DA6B343u ^ uint32_t(y) * 0xD8163841u ^ uint32_t(octave) * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return h;
}

qreal Lattice(int x, int y, int octave) {
    // Keeps the low 16 bits and maps them to -1..1: 0 gives -1, and 0xFFFF gives 1.
    return qreal(Hash(x, y, octave) & 0xFFFF) / 0xFFFF * 2 - 1;
}

// Quintic smoothstep 6t^5 - 15t^4 + 10t^3: 0 maps to 0, 0.5 to 0.5 and 1 to 1. Its slope is zero
// at both ends, so neighbouring cells join without creases.
qreal Fade(qreal t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

// Blends the four corner values of the cell holding (x, y) with faded weights, first along x and
// then along y. The result stays within -1..1.
qreal ValueNoise(qreal x, qreal y, int octave) {
    const int ix = int(std::floor(x));
    const int iy = int(std::floor(y));
    const qreal fx = Fade(x - ix);
    const qreal fy = Fade(y - iy);
    const qreal top = Lattice(ix, iy, octave) + (Lattice(ix + 1, iy, octave) - Lattice(ix, iy, octave)) * fx;
    const qreal bottom =
        Lattice(ix, iy + 1, octave) + (Lattice(ix + 1, iy + 1, octave) - Lattice(ix, iy + 1, octave)) * fx;
    return top + (bottom - top) * fy;
}

// Elevation at a point of a 600 x 550 map: fractal noise over a tilt that puts open water in the south-east.
qreal Elevation(qreal x, qreal y) {
    // Five octaves with amplitudes 0.6, 0.3, 0.15, 0.075 and 0.0375 (up to 1.1625 in all). The
    // first octave has one noise cell per 170 map units, and each later one is 2.05 times finer.
    // Each octave uses its own hash input, so the layers do not repeat one another.
    qreal sum = 0;
    qreal amplitude = 0.6;
    qreal frequency = 1.0 / 170;
    for (int octave = 0; octave < 5; ++octave) {
        sum += amplitude * ValueNoise(x * frequency, y * frequency, octave);
        amplitude *= 0.5;
        frequency *= 2.05;
    }
    // The tilt is 0.52 at the top left and 0.52 - 0.75 = -0.23 at the bottom right. For example,
    // at the centre (300, 275) it is 0.52 - 0.75 * 0.5 = 0.145.
    const qreal tilt = 0.52 - 0.75 * (x / 600 * 0.55 + y / 550 * 0.45);
    return sum + tilt;
}

QColor Mix(const QColor& a, const QColor& b, qreal t) {
    // Clamping makes heights or depths past the ramp's ends keep the end colours. Alpha is
    // dropped, so the result is opaque.
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

// `stops` must be non-empty and sorted by position. For example, t = 0.29 in LandColour lies
// halfway between 0.18 and 0.40, so it gets an even mix of those two colours.
QColor Ramp(const std::vector<std::pair<qreal, QColor>>& stops, qreal t) {
    if (t <= stops.front().first)
        return stops.front().second;
    for (size_t i = 1; i < stops.size(); ++i)
        if (t <= stops[i].first)
            return Mix(stops[i - 1].second, stops[i].second,
                       (t - stops[i - 1].first) / (stops[i].first - stops[i - 1].first));
    return stops.back().second;
}

QColor LandColour(qreal height) {
    static const std::vector<std::pair<qreal, QColor>> stops = {
        {0.00, QColor(0xC8, 0xD0, 0xB2)}, {0.18, QColor(0xBB, 0xC6, 0xA4)}, {0.40, QColor(0xCE, 0xCB, 0xA9)},
        {0.62, QColor(0xD2, 0xC2, 0xA4)}, {0.82, QColor(0xBA, 0xA8, 0x93)}, {1.00, QColor(0xE8, 0xE5, 0xDF)}};
    return Ramp(stops, height);
}

QColor WaterColour(qreal depth) {
    static const std::vector<std::pair<qreal, QColor>> stops = {
        {0.00, QColor(0xBE, 0xD5, 0xE8)}, {0.15, QColor(0xA6, 0xC3, 0xDE)}, {1.00, QColor(0x84, 0xA7, 0xCE)}};
    return Ramp(stops, depth);
}

// Scales each channel by `light` and clamps, so light above 1 cannot overflow a channel.
QColor Shade(const QColor& colour, qreal light) {
    return QColor::fromRgbF(std::clamp(colour.redF() * light, 0.0, 1.0),
                            std::clamp(colour.greenF() * light, 0.0, 1.0),
                            std::clamp(colour.blueF() * light, 0.0, 1.0));
}

} // namespace

QImage RadarBackground(QSize size, qreal devicePixelRatio) {
    // Works in device pixels and samples the fixed 600 x 550 map space, so any size shows the same
    // map, stretched. For example, 600 x 550 at ratio 2 gives 1200 x 1100 pixels with sx = 0.5.
    const QSize pixels = size * devicePixelRatio;
    const int w = pixels.width();
    const int h = pixels.height();
    // max(1, ...) avoids a division by zero when the size is empty.
    const qreal sx = 600.0 / std::max(1, w);
    const qreal sy = 550.0 / std::max(1, h);
    // All heights are computed before shading because each pixel's shade reads the four neighbours
    // around it.
    std::vector<qreal> height(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            height[size_t(y) * w + x] = Elevation(x * sx, y * sy);
    // Out-of-range neighbours are clamped to the nearest edge pixel, so border pixels see a flat
    // edge.
    auto at = [&](int x, int y) {
        return height[size_t(std::clamp(y, 0, h - 1)) * w + std::clamp(x, 0, w - 1)];
    };

    // Format_RGB32 has no alpha, so the map is opaque.
    QImage image(pixels, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    // Neighbours two pixels apart lie 2 * sx map units apart, so multiplying by 9 / sx makes the
    // slope independent of resolution.
    const qreal relief = 9.0 / sx;
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const qreal e = at(x, y);
            if (e < seaLevel) {
                // A water pixel with land in any of the four directions gets the darker shoreline
                // mix.
                const bool shore = at(x - 1, y) >= seaLevel || at(x + 1, y) >= seaLevel ||
                                   at(x, y - 1) >= seaLevel || at(x, y + 1) >= seaLevel;
                // Water 0.6 or more below sea level reaches the deepest colour.
                const QColor water = WaterColour((seaLevel - e) / 0.6);
                line[x] = (shore ? Mix(water, QColor(0x5F, 0x84, 0xA6), 0.6) : water).rgb();
                continue;
            }
            // Light from the north-west: slopes facing it brighten, the others darken.
            const qreal dx = (at(x + 1, y) - at(x - 1, y)) * relief;
            const qreal dy = (at(x, y + 1) - at(x, y - 1)) * relief;
            // The change is capped at -22% and +18%. For example, dx + dy = 0.2 gives light 0.9,
            // and dx + dy = -0.5 hits the cap at 1.18.
            const qreal light = 1.0 + std::clamp(-(dx + dy) * 0.5, -0.22, 0.18);
            // Land 0.75 or more above sea level reaches the last colour of the ramp.
            line[x] = Shade(LandColour((e - seaLevel) / 0.75), light).rgb();
        }
    }
    return image;
}

} // namespace art
