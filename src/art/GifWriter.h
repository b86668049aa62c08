// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>

// Writes animated GIF89a pictures (Qt reads GIF but cannot write it).
namespace art {

struct GifFrame {
    QImage image;
    int delayMs = 100;
};

// Encodes frames of one size as a GIF that loops `loops` times (0: for ever). All frames share one palette of
// at most 255 colours chosen from their pixels; a pixel less than half opaque becomes the transparent colour.
// GIF has no partial transparency: with a valid `matte`, the other soft-edged pixels are blended onto it, so
// edges look smooth on a ground of about that colour. Frames of another size than the first are left out; no
// frames give an empty result.
QByteArray EncodeGif(const QList<GifFrame>& frames, int loops = 0, const QColor& matte = QColor());

} // namespace art
