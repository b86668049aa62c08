// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSet>

#include <cstdlib>

// Pixel statistics for judging drawn pictures.
struct Coverage {
    int opaque = 0;      // alpha 255
    int transparent = 0; // alpha 0
    int total = 0;
};

inline Coverage CoverageOf(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    Coverage c;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            c.opaque += qAlpha(line[x]) == 255;
            c.transparent += qAlpha(line[x]) == 0;
        }
    }
    c.total = image.width() * image.height();
    return c;
}

// A picture that shows something on a transparent ground: some solid paint, some clear ground.
inline bool HasFigureAndGround(const QImage& image, double least = 0.02) {
    const Coverage c = CoverageOf(image);
    return c.total > 0 && c.opaque >= least * c.total && c.transparent >= least * c.total;
}

// Mean difference per channel (0 to 255) between two pictures of one size, alpha included.
inline double MeanDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    if (x.size() != y.size())
        return 255;
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col])) +
                   std::abs(qBlue(p[col]) - qBlue(q[col])) + std::abs(qAlpha(p[col]) - qAlpha(q[col]));
    }
    return sum / (4.0 * x.width() * x.height());
}

// Number of distinct colours, to tell a drawn picture from a flat fill.
inline int ColourCount(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            colours.insert(line[x]);
    }
    return int(colours.size());
}
