// SPDX-License-Identifier: GPL-3.0-or-later
#include "notices/BalloonIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

namespace {

// The radial gradient's centre sits 20% of the width left of and 25% of the height above the
// middle, with a radius of 0.75 times the width. The outline is 1/16 of the width (1 px at 16 px).
// The ellipse is inset half a pixel so that outline is not clipped at the edges.
void DrawDisc(QPainter& p, const QRectF& r, const QColor& light, const QColor& dark) {
    QRadialGradient fill(r.center() - QPointF(r.width() * 0.2, r.height() * 0.25), r.width() * 0.75);
    fill.setColorAt(0, light);
    fill.setColorAt(1, dark);
    p.setPen(QPen(dark.darker(130), r.width() / 16));
    p.setBrush(fill);
    p.drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

void DrawGlyph(QPainter& p, const QRectF& r, const QString& glyph, const QColor& color) {
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    // The glyph is 72% of the icon height, truncated: a 16 px icon gets an 11 px glyph.
    font.setPixelSize(int(r.height() * 0.72));
    p.setFont(font);
    p.setPen(color);
    p.drawText(r, Qt::AlignCenter, glyph);
}

void PaintIcon(QPainter& p, const QRectF& r, int index) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Index 1 is a red disc with a white cross, 2 and 3 are blue discs with "i" and "?", 4 is a
    // yellow triangle with "!", and any other index, 0 included, is the window picture.
    switch (index) {
    case 1: {
        DrawDisc(p, r, QColor(255, 120, 110), QColor(190, 20, 20));
        // The cross arms start 32% of the width in from each corner, about 5 px at 16 px.
        const double m = r.width() * 0.32;
        p.setPen(QPen(Qt::white, r.width() / 8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(r.topLeft() + QPointF(m, m), r.bottomRight() - QPointF(m, m));
        p.drawLine(r.topRight() + QPointF(-m, m), r.bottomLeft() + QPointF(m, -m));
        break;
    }
    case 2:
        DrawDisc(p, r, QColor(120, 180, 255), QColor(20, 80, 200));
        DrawGlyph(p, r, QStringLiteral("i"), Qt::white);
        break;
    case 3:
        DrawDisc(p, r, QColor(120, 180, 255), QColor(20, 80, 200));
        DrawGlyph(p, r, QStringLiteral("?"), Qt::white);
        break;
    case 4: {
        QPainterPath triangle;
        // The apex sits 6% below the top, and the base 8% above the bottom and 3% in from each
        // side.
        triangle.moveTo(r.center().x(), r.top() + r.height() * 0.06);
        triangle.lineTo(r.right() - r.width() * 0.03, r.bottom() - r.height() * 0.08);
        triangle.lineTo(r.left() + r.width() * 0.03, r.bottom() - r.height() * 0.08);
        triangle.closeSubpath();
        QLinearGradient fill(r.topLeft(), r.bottomLeft());
        fill.setColorAt(0, QColor(255, 230, 90));
        fill.setColorAt(1, QColor(235, 170, 0));
        p.setPen(QPen(QColor(150, 100, 0), r.width() / 16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(fill);
        p.drawPath(triangle);
        // The glyph box starts 14% lower so the "!" sits in the triangle's wider lower part.
        DrawGlyph(p, r.adjusted(0, r.height() * 0.14, 0, 0), QStringLiteral("!"), QColor(40, 30, 0));
        break;
    }
    default: {
        const QRectF window =
            r.adjusted(r.width() * 0.06, r.height() * 0.12, -r.width() * 0.06, -r.height() * 0.1);
        p.setPen(QPen(QColor(40, 60, 100), r.width() / 16));
        p.setBrush(Qt::white);
        p.drawRoundedRect(window, 1.5, 1.5);
        QLinearGradient title(window.topLeft(), window.topRight());
        title.setColorAt(0, QColor(40, 90, 200));
        title.setColorAt(1, QColor(110, 170, 240));
        // The blue title band covers the top 28% of the window shape.
        p.fillRect(QRectF(window.left(), window.top(), window.width(), window.height() * 0.28), title);
        break;
    }
    }
}

class TBalloonIconEngine : public QIconEngine {
public:
    explicit TBalloonIconEngine(int index)
        : index_(index) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        // save and restore keep this engine's render hints, pen, brush and font from leaking into
        // the caller's painter.
        painter->save();
        PaintIcon(*painter, rect, index_);
        painter->restore();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        // Filling with transparency first keeps everything outside the drawn shape see-through.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return pixmap;
    }
    // Copies of the icon get an engine with the same index, so they draw the same picture.
    QIconEngine* clone() const override { return new TBalloonIconEngine(index_); }

private:
    int index_;
};

} // namespace

QIcon BalloonIcon(int index) {
    // The QIcon takes ownership of the engine.
    return QIcon(new TBalloonIconEngine(index));
}
