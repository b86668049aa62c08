// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/ImageryArt.h"

#include "art/Canvas.h"

#include <QConicalGradient>
#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

namespace art {

// Paints the imagery page's radar art from one fourteen-colour scale that the legend and the scope
// echoes both index. The legend keeps a right-aligned "dBZ" strip at the left, fills the rest with
// equal cells and labels every second cell. Each label is centred on its cell's left edge, with
// values starting at RadarScaleStartDbz and stepping by RadarScaleStepDbz. The scope draws a glass
// disc with quarter-radius rings and cross hairs, then a conical sweep fading from 60 degrees.
// Last come four echoes placed counter-clockwise from the right, since y is negated.
QList<QColor> RadarScale() {
    return {QColor(4, 233, 231), QColor(1, 159, 244), QColor(3, 0, 244),   QColor(2, 253, 2),
            QColor(1, 197, 1),   QColor(0, 142, 0),   QColor(253, 248, 2), QColor(229, 188, 0),
            QColor(253, 149, 0), QColor(253, 0, 0),   QColor(212, 0, 0),   QColor(188, 0, 0),
            QColor(248, 0, 253), QColor(152, 84, 198)};
}

void PaintRadarLegend(QPainter& painter, QSize size) {
    Smooth(painter);
    const QList<QColor> scale = RadarScale();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(8, size.height() * 9 / 20));
    font.setBold(true);
    painter.setFont(font);
    const QString unit = QStringLiteral("dBZ");
    const qreal unitWidth = painter.fontMetrics().horizontalAdvance(unit) + 8;
    const qreal cell = (size.width() - unitWidth) / scale.size();
    const qreal barTop = 1;
    const qreal barHeight = size.height() * 0.5;
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < scale.size(); ++i) {
        painter.setBrush(scale.at(i));
        painter.drawRect(QRectF(unitWidth + i * cell, barTop, cell + 0.5, barHeight));
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 40), 1));
    painter.drawRect(QRectF(unitWidth, barTop, cell * scale.size(), barHeight));
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 0, unitWidth - 4, size.height()), Qt::AlignRight | Qt::AlignVCenter, unit);
    const QRectF labels(unitWidth, barTop + barHeight, cell * scale.size(),
                        size.height() - barHeight - barTop);
    for (int i = 0; i < scale.size(); i += 2) {
        const QString text = QString::number(RadarScaleStartDbz + i * RadarScaleStepDbz);
        painter.drawText(QRectF(labels.left() + i * cell - cell, labels.top(), cell * 2, labels.height()),
                         Qt::AlignHCenter | Qt::AlignVCenter, text);
    }
}

void PaintWarningSwatch(QPainter& painter, QSize size, const QColor& colour) {
    Smooth(painter);
    const QRectF box = QRectF(QPointF(0, 0), size).adjusted(1, 1, -1, -1);
    QLinearGradient shine(box.topLeft(), box.bottomLeft());
    shine.setColorAt(0, colour.lighter(135));
    shine.setColorAt(1, colour.darker(115));
    painter.setPen(QPen(colour.darker(170), 1));
    painter.setBrush(shine);
    painter.drawRoundedRect(box, 3, 3);
}

void PaintRadarScope(QPainter& painter, QSize size) {
    Smooth(painter);
    const qreal side = std::min(size.width(), size.height());
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    const qreal radius = side / 2 - 2;
    QRadialGradient glass(centre, radius);
    glass.setColorAt(0, QColor(10, 70, 40));
    glass.setColorAt(1, QColor(4, 30, 18));
    painter.setPen(QPen(QColor(150, 160, 170), 2));
    painter.setBrush(glass);
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(QColor(60, 200, 110, 150), 1));
    painter.setBrush(Qt::NoBrush);
    for (int ring = 1; ring <= 3; ++ring)
        painter.drawEllipse(centre, radius * ring / 4, radius * ring / 4);
    painter.drawLine(centre - QPointF(radius, 0), centre + QPointF(radius, 0));
    painter.drawLine(centre - QPointF(0, radius), centre + QPointF(0, radius));
    // The sweep fades behind its beam.
    QConicalGradient sweep(centre, 60);
    sweep.setColorAt(0, QColor(90, 255, 140, 190));
    sweep.setColorAt(0.18, QColor(90, 255, 140, 0));
    sweep.setColorAt(1, QColor(90, 255, 140, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sweep);
    painter.drawEllipse(centre, radius - 1, radius - 1);
    const QList<QColor> scale = RadarScale();
    const struct {
        qreal angle, distance, size;
        int colour;
    } echoes[] = {{40, 0.55, 0.13, 6}, {25, 0.62, 0.09, 9}, {200, 0.4, 0.1, 3}, {120, 0.7, 0.07, 4}};
    for (const auto& echo : echoes) {
        const qreal a = echo.angle * M_PI / 180;
        painter.setBrush(scale.at(echo.colour));
        painter.drawEllipse(centre + QPointF(std::cos(a), -std::sin(a)) * radius * echo.distance,
                            radius * echo.size, radius * echo.size * 0.8);
    }
}

} // namespace art
