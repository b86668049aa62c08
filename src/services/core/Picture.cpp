// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/core/Picture.h"

#include <QImageReader>
#include <QPainter>

bool LoadPicture(const QString& fileName, QImage& picture) {
    QImageReader reader(fileName);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > MaxPictureSide || size.height() > MaxPictureSide))
        return false;
    QImage loaded;
    if (!reader.read(&loaded) || loaded.isNull())
        return false;
    if (loaded.width() > MaxPictureSide || loaded.height() > MaxPictureSide)
        return false;
    picture = loaded;
    return true;
}

QImage PlaceholderPicture() {
    // The size of a condition icon; a ringed, struck-through circle on a light tile reads as "no picture" at
    // any size and needs no font.
    QImage tile(55, 58, QImage::Format_RGB32);
    tile.fill(QColor(0xE8, 0xE8, 0xE8));
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 1));
    painter.drawRect(tile.rect().adjusted(0, 0, -1, -1));
    const QRectF ring(12.5, 14.5, 30, 30);
    painter.setPen(QPen(QColor(0x90, 0x90, 0x90), 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawEllipse(ring);
    painter.drawLine(QPointF(ring.left() + 5, ring.bottom() - 5), QPointF(ring.right() - 5, ring.top() + 5));
    return tile;
}
