// SPDX-License-Identifier: GPL-3.0-or-later
#include "RadarScenes.h"

#include "art/ImageryArt.h"
#include "art/NamedPictures.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace radargen {
namespace {

// A small seeded generator, so every run draws the same map.
class Random {
public:
    // A linear congruential generator. The same seed always gives the same sequence, so the
    // drawings repeat from run to run.
    explicit Random(quint32 seed)
        : state_(seed) {}
    qreal Next() {
        // Unsigned arithmetic wraps modulo 2^32, so the overflow here is defined.
        state_ = state_ * 1664525u + 1013904223u;
        // Keeps the top 24 bits. The largest result is (2^24-1)/2^24, so Next stays in [0, 1).
        return qreal(state_ >> 8) / qreal(1 << 24);
    }
    qreal Between(qreal low, qreal high) { return low + (high - low) * Next(); }

private:
    quint32 state_;
};

// Corners of the county grid, jittered: the same for every layer of a size.
QList<QList<QPointF>> CountyGrid(QSize size) {
    // Builds 10 by 9 corners for 9 columns and 8 rows of cells. The fixed seed 11 gives identical
    // corners for the same size on every call, so Counties, OfficeMap and OfficeOverlay line up.
    constexpr int columns = 9;
    constexpr int rows = 8;
    Random random(11);
    QList<QList<QPointF>> grid;
    for (int r = 0; r <= rows; ++r) {
        QList<QPointF> line;
        for (int c = 0; c <= columns; ++c) {
            // Border corners get zero jitter, so the outer lines lie on the image edges. Between
            // is still called for them, so the random sequence for inner corners does not depend
            // on which corners are edges.
            const bool edge = r == 0 || c == 0 || r == rows || c == columns;
            const qreal jitter = edge ? 0 : 18;
            line.append(QPointF(size.width() * c / qreal(columns) + random.Between(-jitter, jitter),
                                size.height() * r / qreal(rows) + random.Between(-jitter, jitter)));
        }
        grid.append(line);
    }
    return grid;
}

// The quadrilateral of one cell, taken clockwise from its top-left corner. row must be below 8 and
// column below 9 to stay inside the grid.
QPolygonF Cell(const QList<QList<QPointF>>& grid, int row, int column) {
    return QPolygonF(
        {grid[row][column], grid[row][column + 1], grid[row + 1][column + 1], grid[row + 1][column]});
}

QImage Transparent(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage Filled(QSize size, const QColor& colour) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// The warned counties: (row, column, colour).
struct Warned {
    int row;
    int column;
    QColor colour;
    const char* label;
};
// Each (row, column) must name a cell of the 8 by 9 grid CountyGrid builds.
const Warned WarnedCounties[] = {
    {3, 4, QColor(255, 0, 0), "Tornado Warning"},
    {3, 5, QColor(255, 165, 0), "Severe Thunderstorm Warning"},
    {4, 5, QColor(255, 165, 0), "Severe Thunderstorm Warning"},
    {5, 2, QColor(0, 255, 0), "Flood Warning"},
    {1, 8, QColor(216, 191, 216), "Special Marine Warning"},
};

// With fill, each county is painted in its colour and outlined in darker(140). Without fill, it is
// only outlined, and darker(100) leaves the outline in the colour itself.
void DrawWarnedCounties(QPainter& painter, QSize size, bool fill) {
    const auto grid = CountyGrid(size);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const Warned& w : WarnedCounties) {
        painter.setPen(QPen(w.colour.darker(fill ? 140 : 100), 2));
        painter.setBrush(fill ? QBrush(w.colour) : QBrush(Qt::NoBrush));
        painter.drawPolygon(Cell(grid, w.row, w.column));
    }
}

// Smooth noise in -1..1 from a hashed lattice, for the texture of rain.
qreal Lattice(int x, int y) {
    // Hashes the lattice point, then maps its low 16 bits onto [-1, 1]: 0 gives -1 and 0xFFFF
    // gives 1.
    quint32 h = quint32(x) * 0x8DA6B343u ^ quint32(y) * 0xD8163841u;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return qreal(h & 0xFFFF) / 0xFFFF * 2 - 1;
}

// Blends the four surrounding lattice values with the smoothstep weight f*f*(3-2f). At
// whole-number points it returns the lattice value exactly, and at fx 0.5 the weight sx is 0.5.
qreal Noise(qreal x, qreal y) {
    const int ix = int(std::floor(x));
    const int iy = int(std::floor(y));
    const qreal fx = x - ix;
    const qreal fy = y - iy;
    const qreal sx = fx * fx * (3 - 2 * fx);
    const qreal sy = fy * fy * (3 - 2 * fy);
    const qreal top = Lattice(ix, iy) + (Lattice(ix + 1, iy) - Lattice(ix, iy)) * sx;
    const qreal bottom = Lattice(ix, iy + 1) + (Lattice(ix + 1, iy + 1) - Lattice(ix, iy + 1)) * sx;
    return top + (bottom - top) * sy;
}

// A line of storm cells with a band of lighter rain behind it, moving east-north-east from step to step.
qreal Intensity(qreal x, qreal y, qreal shift) {
    static const struct {
        qreal x, y, radius, peak;
    } cells[] = {{150, 330, 24, 0.55}, {185, 295, 30, 0.8},  {220, 262, 22, 0.6},  {252, 236, 28, 0.9},
                 {290, 205, 20, 0.5},  {320, 180, 26, 0.75}, {355, 158, 22, 0.65}, {390, 132, 18, 0.5},
                 {180, 350, 70, 0.2},  {260, 275, 80, 0.22}, {340, 200, 70, 0.2}};
    const qreal px = x - shift;
    const qreal py = y + shift * 0.35;
    qreal sum = 0;
    for (const auto& cell : cells) {
        const qreal dx = px - cell.x;
        const qreal dy = py - cell.y;
        const qreal spread = 2 * cell.radius * cell.radius;
        // Beyond three radii a cell adds nothing that shows.
        if (dx * dx + dy * dy < 4.5 * spread)
            sum += cell.peak * std::exp(-(dx * dx + dy * dy) / spread);
    }
    const qreal texture = 0.6 * Noise(px / 14, py / 14) + 0.4 * Noise(px / 5, py / 5);
    // texture lies in -1..1, so the factor ranges from 0.5 to 1.1.
    return sum * (0.8 + 0.3 * texture);
}

} // namespace

// Pixel positions are scaled into a 600 by 550 space, so the storm line sits in the same place at
// any image size. The last step (step = steps-1) has shift 40, and each earlier step is 9 less;
// with 6 steps, step 0 has shift -5.
QImage Echoes(QSize size, int step, int steps) {
    QList<QRgb> scale;
    for (const QColor& colour : art::RadarScale())
        scale.append(colour.rgb());
    QImage image = Transparent(size);
    const qreal shift = (step - (steps - 1)) * 9.0 + 40;
    const qreal sx = 600.0 / size.width();
    const qreal sy = 550.0 / size.height();
    // The radar's bins are about two pixels across.
    for (int y = 0; y < size.height(); y += 2) {
        for (int x = 0; x < size.width(); x += 2) {
            // dBZ is intensity times 58. Values below 5 stay transparent, and each 5 dBZ above
            // that moves one colour up the scale, capped at the last colour. Intensity 0.5 gives
            // 29 dBZ and colour index 4.
            const qreal dbz = Intensity(x * sx, y * sy, shift) * 58;
            if (dbz < 5)
                continue;
            const QRgb colour = scale[std::min<int>(int(scale.size()) - 1, int((dbz - 5) / 5))];
            // The std::min bounds keep a two-pixel block inside the image when the width or height
            // is odd.
            for (int row = y; row < std::min(y + 2, size.height()); ++row) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
                for (int column = x; column < std::min(x + 2, size.width()); ++column)
                    line[column] = colour;
            }
        }
    }
    return image;
}

QImage Topography(QSize size) {
    // Scales red by 1.1 and adds 12, capped at 255, and scales blue by 0.9. Red 200 becomes 232,
    // and blue 100 becomes 90.
    QImage image = art::RadarBackground(size).convertToFormat(QImage::Format_RGB32);
    // Warmer, stronger relief than the plain base map, so the two layers tell apart.
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgb(std::min(255, qRed(p) * 11 / 10 + 12), qGreen(p), qBlue(p) * 9 / 10);
        }
    }
    return image;
}

// The fixed seed 23 draws the same five rivers each time. Each starts on the top edge and steps 10
// to 22 px down and up to 14 px sideways until it passes the bottom.
QImage Rivers(QSize size) {
    QImage image = Filled(size, Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    Random random(23);
    const QColor water(40, 90, 210);
    for (int river = 0; river < 5; ++river) {
        QPainterPath path(QPointF(random.Between(0, size.width()), 0));
        QPointF at = path.currentPosition();
        while (at.y() < size.height()) {
            at += QPointF(random.Between(-14, 14), random.Between(10, 22));
            path.lineTo(at);
        }
        painter.setPen(QPen(water, 2));
        painter.drawPath(path);
    }
    painter.setPen(QPen(water.darker(120), 1));
    painter.setBrush(QColor(110, 160, 235));
    painter.drawEllipse(QRectF(size.width() * 0.62, size.height() * 0.58, 48, 26));
    painter.drawEllipse(QRectF(size.width() * 0.18, size.height() * 0.22, 30, 40));
    return image;
}

// Draws a polyline through each row of corners, then one through each column, tracing the cell
// borders that CountyGrid jitters.
QImage Counties(QSize size) {
    QImage image = Transparent(size);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(120, 110, 100), 1));
    const auto grid = CountyGrid(size);
    for (const QList<QPointF>& line : grid)
        painter.drawPolyline(QPolygonF(line));
    for (int c = 0; c < grid.first().size(); ++c) {
        QPolygonF column;
        for (const QList<QPointF>& line : grid)
            column.append(line[c]);
        painter.drawPolyline(column);
    }
    return image;
}

// Six roads leave the hub, spaced about π/3 apart with up to 0.3 rad of jitter. Each has 8 legs of
// about 45 px, so most roads run off the image.
QImage Highways(QSize size) {
    QImage image = Filled(size, Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(170, 60, 40), 2));
    Random random(37);
    const QPointF hub(size.width() * 0.55, size.height() * 0.45);
    for (int road = 0; road < 6; ++road) {
        const qreal angle = road * M_PI / 3 + random.Between(-0.3, 0.3);
        QPolygonF line({hub});
        QPointF at = hub;
        for (int leg = 0; leg < 8; ++leg) {
            at += QPointF(std::cos(angle) * 45 + random.Between(-8, 8),
                          std::sin(angle) * 45 + random.Between(-8, 8));
            line.append(at);
        }
        painter.drawPolyline(line);
    }
    return image;
}

// Only as many names as there are places, eight, are drawn, and later names are ignored. Positions
// are fractions of the size, so they scale with the image.
QImage Cities(QSize size, const QStringList& names) {
    QImage image = Transparent(size);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    // Places as shares of the map, the first at the radar.
    static const QPointF places[] = {{0.55, 0.45}, {0.22, 0.34}, {0.5, 0.78}, {0.42, 0.12},
                                     {0.8, 0.62},  {0.86, 0.85}, {0.3, 0.6},  {0.12, 0.18}};
    for (int i = 0; i < names.size() && i < int(std::size(places)); ++i) {
        const QPointF at(size.width() * places[i].x(), size.height() * places[i].y());
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRect(QRectF(at.x() - 2, at.y() - 2, 5, 5));
        const QPointF label = at + QPointF(6, 4);
        painter.setPen(Qt::white);
        // Drawing the label in white at four one-pixel offsets, then dark on top, leaves a halo
        // that keeps it readable on any background.
        for (const QPointF& halo : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
            painter.drawText(label + halo, names.at(i));
        painter.setPen(QColor(20, 20, 20));
        painter.drawText(label, names.at(i));
    }
    return image;
}

// The polygons use fixed pixel coordinates and do not scale with size.
QImage Warnings(QSize size) {
    QImage image = Transparent(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(255, 0, 0), 2));
    painter.drawPolygon(
        QPolygonF({QPointF(280, 150), QPointF(350, 130), QPointF(372, 196), QPointF(300, 214)}));
    painter.setPen(QPen(QColor(255, 255, 0), 2));
    painter.drawPolygon(
        QPolygonF({QPointF(150, 230), QPointF(268, 196), QPointF(290, 300), QPointF(170, 330)}));
    painter.drawPolygon(
        QPolygonF({QPointF(360, 90), QPointF(450, 80), QPointF(455, 150), QPointF(380, 160)}));
    return image;
}

// Layers a light background, the county lines and the filled warned counties, then the centred
// title with the office upper-cased.
QImage OfficeMap(QSize size, const QString& office) {
    QImage image = Filled(size, QColor(236, 236, 228));
    QPainter painter(&image);
    painter.drawImage(0, 0, Counties(size));
    DrawWarnedCounties(painter, size, true);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(20, 30, 80));
    painter.drawText(QRectF(0, 6, size.width(), 20), Qt::AlignCenter,
                     QStringLiteral("Watches, Warnings and Advisories - ") + office.toUpper());
    return image;
}

// Outlines only, so the overlay can sit over another map without covering it.
QImage OfficeOverlay(QSize size) {
    QImage image = Transparent(size);
    QPainter painter(&image);
    DrawWarnedCounties(painter, size, false);
    return image;
}

namespace {

// The base map in few colours (a GIF holds 255), drawn once per size.
const QImage& RegionalMap(QSize size) {
    // Keyed by width and height. An entry is built on first use, for as long as map is still null,
    // and reused afterwards.
    static QHash<QPair<int, int>, QImage> maps;
    QImage& map = maps[qMakePair(size.width(), size.height())];
    if (map.isNull()) {
        map = art::RadarBackground(size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < map.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(map.scanLine(y));
            for (int x = 0; x < map.width(); ++x)
                line[x] = qRgb(qRed(line[x]) & 0xF0, qGreen(line[x]) & 0xF0, qBlue(line[x]) & 0xF0);
        }
        QPainter painter(&map);
        painter.drawImage(0, 0, Counties(size));
    }
    return map;
}

} // namespace

// Paints the echoes onto a copy of the cached map. QImage detaches before painting, so the cached
// map stays unchanged.
QImage RegionalRadar(QSize size, int step, int steps) {
    QImage image = RegionalMap(size);
    QPainter painter(&image);
    painter.drawImage(0, 0, Echoes(size, step, steps));
    return image;
}

} // namespace radargen
