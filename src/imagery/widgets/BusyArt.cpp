// SPDX-License-Identifier: GPL-3.0-or-later
#include "imagery/widgets/BusyArt.h"

#include <QPainter>
#include <cmath>
#include <numbers>

std::vector<TGifFrame> BusyFrames(QSize size, qreal devicePixelRatio, const QColor& tint, int frames) {
    std::vector<TGifFrame> result;
    const int dots = 12;
    // The ring fits the smaller side. Dot centres sit at radius - dot - 0.5, so even a dot grown
    // by 15% stays close to the edge.
    const double radius = std::min(size.width(), size.height()) / 2.0;
    const double dot = radius * 0.16;
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    for (int frame = 0; frame < frames; ++frame) {
        QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(devicePixelRatio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < dots; ++i) {
            // Dot 0 is at the top (-90°), and increasing angles run clockwise because y grows
            // downwards.
            const double angle = (i * 360.0 / dots - 90) * std::numbers::pi / 180.0;
            const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * (radius - dot - 0.5);
            // Frame 0 rests with every dot dim; later frames carry a bright head with a fading tail.
            const int head = (frame - 1) * dots / std::max(frames - 1, 1);
            // With 13 frames, frame 1 puts the head on dot 0 and frame 12 puts it on dot 11
            // (11*12/12), so the head moves one dot per frame. behind counts dots back from the
            // head, wrapping around the ring.
            const int behind = (head - i + dots) % dots;
            // Glow falls by 0.2 per dot, from 1.0 at the head to 0.2 four dots back, and is 0 from
            // five dots back. Alpha runs from 1.0 at the head down to 0.22 for unlit dots.
            const double glow = frame == 0 ? 0.0 : std::max(0.0, 1.0 - behind / 5.0);
            QColor color = tint;
            color.setAlphaF(0.22 + 0.78 * glow);
            painter.setBrush(color);
            painter.drawEllipse(at, dot * (0.8 + 0.35 * glow), dot * (0.8 + 0.35 * glow));
        }
        painter.end();
        // Every frame gets the same delay of 80.
        result.push_back({image, 80});
    }
    return result;
}
