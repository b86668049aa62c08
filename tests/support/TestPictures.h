// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small pictures for the imagery tests, drawn here (link nimbrel_art for the GIF encoder).
#include "art/GifWriter.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>

namespace testpictures {

// A GIF of `count` frames of size, each transparent but for a block of its own colour at its own place (so
// frames tell apart by pixel), each with delayMs (a multiple of 10).
inline QByteArray AnimatedGif(int count, int delayMs, QSize size = QSize(60, 40)) {
    QList<art::GifFrame> frames;
    for (int i = 0; i < count; ++i) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.fillRect(QRect(i * 4 % (size.width() - 4), 2, 4, 4), QColor::fromHsv(i * 36 % 360, 255, 200));
        painter.end();
        frames.append({image, delayMs});
    }
    return art::EncodeGif(frames);
}

// A one-colour opaque GIF, or one whose left half is transparent.
inline QByteArray PlainGif(const QColor& colour, QSize size = QSize(60, 40), bool leftTransparent = false) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    if (leftTransparent) {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(QRect(0, 0, size.width() / 2, size.height()), Qt::transparent);
    }
    return art::EncodeGif({{image, 100}});
}

inline QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// An opaque true-colour picture: the key colour all round and a block of `inner` in the middle.
inline QImage Framed(const QColor& key, const QColor& inner, QSize size = QSize(60, 40)) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(key);
    QPainter painter(&image);
    painter.fillRect(QRect(size.width() / 4, size.height() / 4, size.width() / 2, size.height() / 2), inner);
    return image;
}

} // namespace testpictures
