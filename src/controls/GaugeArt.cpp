// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/GaugeArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <map>

namespace {

// This is the side, in pixels, of the square dial backs and lenses.
constexpr int kDial = 128;

// With integer halving, a 128-pixel picture puts the centre at (64, 65).
QPointF DialCentre(QSize size) {
    return QPointF(size.width() / 2, size.width() / 2 + 1);
}

// The radius is limited by both half the width and the room below the centre, less half a pixel.
// For 128 that is min(64, 63) - 0.5 = 62.5.
double DialRadius(QSize size) {
    const QPointF centre = DialCentre(size);
    return std::min(centre.x(), size.height() - centre.y()) - 0.5;
}

// A polished metal ring between two radii, lit from the top left.
void DrawBezel(QPainter& p, QPointF centre, double outer, double inner, bool bright) {
    QPainterPath ring;
    ring.addEllipse(centre, outer, outer);
    ring.addEllipse(centre, inner, inner);
    // The odd-even rule turns the inner ellipse into a hole, so only the ring between the radii is
    // filled.
    ring.setFillRule(Qt::OddEvenFill);
    QLinearGradient metal(centre - QPointF(outer, outer), centre + QPointF(outer, outer));
    metal.setColorAt(0.0, bright ? QColor(255, 255, 255) : QColor(236, 241, 247));
    metal.setColorAt(0.45, bright ? QColor(214, 220, 228) : QColor(160, 170, 184));
    metal.setColorAt(1.0, bright ? QColor(140, 148, 160) : QColor(58, 64, 76));
    p.fillPath(ring, metal);
    p.setPen(QPen(QColor(20, 24, 32, 160), 0.8));
    p.setBrush(Qt::NoBrush);
    // A dark line on the outer edge and a faint light line on the inner edge give the ring its
    // rims.
    p.drawEllipse(centre, outer - 0.4, outer - 0.4);
    p.setPen(QPen(QColor(255, 255, 255, 70), 0.8));
    p.drawEllipse(centre, inner + 0.4, inner + 0.4);
}

void DrawFace(QPainter& p, QPointF centre, double radius, const QColor& middle, const QColor& edge) {
    // Centring the gradient a quarter radius above the middle, and widening it past the rim,
    // lights the face from above.
    QRadialGradient face(centre - QPointF(0, radius * 0.25), radius * 1.15);
    face.setColorAt(0.0, middle);
    face.setColorAt(1.0, edge);
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawEllipse(centre, radius, radius);
    // A soft shadow under the bezel gives the face its depth.
    QRadialGradient shade(centre, radius);
    // The shade stays clear up to 86% of the radius and darkens only in the outer band.
    shade.setColorAt(0.86, QColor(0, 0, 0, 0));
    shade.setColorAt(1.0, QColor(0, 0, 0, 90));
    p.setBrush(shade);
    p.drawEllipse(centre, radius, radius);
}

void DrawDialBack(QPainter& p, QSize size, int kind) {
    const QPointF centre = DialCentre(size);
    const double radius = DialRadius(size);
    const double inner = radius - 2.2;
    // Kind 1 is a light face with a bright bezel and kind 2 a dark face. Any other kind gets a
    // translucent face, so whatever is drawn behind it shows through.
    if (kind == 1)
        DrawFace(p, centre, inner, QColor(255, 255, 255), QColor(206, 212, 220));
    else if (kind == 2)
        DrawFace(p, centre, inner, QColor(58, 62, 70), QColor(18, 20, 26));
    else
        DrawFace(p, centre, inner, QColor(255, 255, 255, 18), QColor(0, 0, 20, 120));
    DrawBezel(p, centre, radius, inner, kind == 1);
}

void DrawHub(QPainter& p, QPointF centre) {
    // The cap's highlight is offset up and to the left, matching the bezel's light. The cap's
    // radius is 5.
    QRadialGradient cap(centre - QPointF(1.5, 1.5), 6.5);
    cap.setColorAt(0.0, QColor(255, 255, 255));
    cap.setColorAt(0.5, QColor(176, 184, 194));
    cap.setColorAt(1.0, QColor(70, 76, 86));
    p.setPen(QPen(QColor(20, 24, 32, 200), 0.8));
    p.setBrush(cap);
    p.drawEllipse(centre, 5.0, 5.0);
}

void DrawLens(QPainter& p, QSize size, bool hub) {
    const QPointF centre = DialCentre(size);
    // The glass uses the face's radius (the dial radius minus 2.2), so the lens sits inside the
    // bezel.
    const double radius = DialRadius(size) - 2.2;
    QPainterPath glass;
    glass.addEllipse(centre, radius, radius);
    p.save();
    // Clipping keeps the glare and the bounce light inside the glass. The restore lifts the clip
    // before the rim is drawn.
    p.setClipPath(glass);
    // The window reflection across the upper half of the glass.
    QPainterPath glare;
    glare.addEllipse(QPointF(centre.x(), centre.y() - radius * 0.52), radius * 0.86, radius * 0.56);
    QLinearGradient glareFill(0, centre.y() - radius, 0, centre.y() + radius * 0.05);
    glareFill.setColorAt(0.0, QColor(255, 255, 255, 120));
    glareFill.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillPath(glare, glareFill);
    // A faint bounce light along the bottom edge.
    QRadialGradient bounce(QPointF(centre.x(), centre.y() + radius * 1.25), radius * 0.8);
    bounce.setColorAt(0.55, QColor(255, 255, 255, 34));
    bounce.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(centre.x() - radius, centre.y(), 2 * radius, radius), bounce);
    p.restore();
    p.setPen(QPen(QColor(255, 255, 255, 60), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius - 0.5, radius - 0.5);
    if (hub)
        DrawHub(p, centre);
}

void DrawThermometer(QPainter& p, QSize size, QRect slide) {
    const double left = slide.x() - 2.0;
    const double right = slide.x() + slide.width() + 2.0;
    const double tubeWidth = right - left;
    const double cx = (left + right) / 2;
    // The bulb is the smaller of 0.72 of the slide width and the room below the slide. For the 116
    // by 240 picture with slide (48, 36, 18, 160): min(12.96, (240 - 2 - 196) / 2 + 4 = 25) gives
    // 12.96.
    const double bulbRadius =
        std::min(slide.width() * 0.72, (size.height() - 2.0 - (slide.bottom() + 1)) / 2 + 4);
    // For that picture cy is min(36 + 160 + 12.96 - 2, 240 - 12.96 - 3.5), which is 206.96. The
    // glass around the bulb is 3 pixels wider than the liquid.
    const double cy = std::min(slide.y() + slide.height() + bulbRadius - 2, size.height() - bulbRadius - 3.5);
    const double glassRadius = bulbRadius + 3;

    QPainterPath tube;
    // The tube is 2 pixels wider than the slide on each side and starts 12 pixels above it. Its
    // round ends come from a corner radius of half its width.
    tube.addRoundedRect(QRectF(left, slide.y() - 12, tubeWidth, cy - slide.y() + 12), tubeWidth / 2,
                        tubeWidth / 2);
    QPainterPath bulb;
    bulb.addEllipse(QPointF(cx, cy), glassRadius, glassRadius);
    const QPainterPath glass = tube.united(bulb);

    // The neck that joins the column to the bulb, then the liquid in the bulb over the neck's square end.
    p.fillRect(
        QRectF(slide.x(), slide.y() + slide.height() - 2, slide.width(), cy - slide.y() - slide.height() + 2),
        QColor(245, 8, 8));
    QRadialGradient liquid(QPointF(cx - bulbRadius * 0.35, cy - bulbRadius * 0.35), bulbRadius * 1.3);
    liquid.setColorAt(0.0, QColor(255, 120, 110));
    liquid.setColorAt(0.45, QColor(226, 28, 28));
    liquid.setColorAt(1.0, QColor(120, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(liquid);
    p.drawEllipse(QPointF(cx, cy), bulbRadius, bulbRadius);

    // The glass: a faint veil, a bright rim and a highlight down the left of the tube.
    p.fillPath(glass, QColor(255, 255, 255, 28));
    QLinearGradient streak(left, 0, right, 0);
    streak.setColorAt(0.0, QColor(255, 255, 255, 0));
    streak.setColorAt(0.18, QColor(255, 255, 255, 150));
    streak.setColorAt(0.36, QColor(255, 255, 255, 0));
    streak.setColorAt(1.0, QColor(255, 255, 255, 0));
    // The highlight stops just above the bulb, so it does not streak across the liquid.
    p.fillRect(QRectF(left, slide.y() - 6, tubeWidth, cy - slide.y() - bulbRadius + 2), streak);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(QPointF(cx - bulbRadius * 0.4, cy - bulbRadius * 0.4), bulbRadius * 0.28, bulbRadius * 0.2);
    p.setBrush(Qt::NoBrush);
    // The rim is stroked twice, wide and dark first and then narrower and light, so a bright rim
    // shows with a dark edge.
    p.setPen(QPen(QColor(40, 48, 60, 170), 2.2));
    p.drawPath(glass);
    p.setPen(QPen(QColor(232, 238, 246), 1.2));
    p.drawPath(glass);
}

// The scale plate behind a thermometer tube: brushed metal under the tube, the ticks and the markers.
void DrawScalePlate(QPainter& p, QSize size, QRect slide, int tickEnd) {
    // The plate runs from 12.5 pixels left of the slide to one pixel before the tick end, with 2.5
    // pixels of margin top and bottom. With slide x 46 and tick end 86 it starts at 33.5 and is
    // 51.5 wide.
    const QRectF plate(slide.x() - 12.5, 2.5, tickEnd - 1 - (slide.x() - 12.5), size.height() - 5.0);
    QLinearGradient metal(plate.left(), 0, plate.right(), 0);
    metal.setColorAt(0.0, QColor(214, 220, 228));
    metal.setColorAt(0.35, QColor(246, 248, 250));
    metal.setColorAt(1.0, QColor(196, 204, 214));
    p.setPen(QPen(QColor(20, 24, 40, 180), 1.0));
    p.setBrush(metal);
    p.drawRoundedRect(plate, 9, 9);
    p.setPen(QPen(QColor(255, 255, 255, 160), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(plate.adjusted(1, 1, -1, -1), 8, 8);
}

// This binds the drawing function and its kind into a 128-pixel square art picture.
TPicture Dial(const QString& name, void (*draw)(QPainter&, QSize, int), int kind) {
    return TPicture::FromArt(name, QSize(kDial, kDial),
                             [draw, kind](QPainter& p, QSize size) { draw(p, size, kind); });
}

} // namespace

QStringList GaugeResourceNames() {
    return {"GAUGEBACK01.PNG",  "GAUGEBACK02.PNG",   "GAUGEBACK03.PNG",   "GAUGELENSE00.PNG",
            "GAUGELENSE01.PNG", "THERMOMETER00.PNG", "THERMOMETER0A.PNG", "THERMOMETERBACK0A.PNG"};
}

TPicture ThermometerPicture(const QString& name, QSize size, QRect slide) {
    return TPicture::FromArt(name, size, [slide](QPainter& p, QSize s) { DrawThermometer(p, s, slide); });
}

TPicture ScalePlatePicture(const QString& name, QSize size, QRect slide, int tickEnd) {
    return TPicture::FromArt(
        name, size, [slide, tickEnd](QPainter& p, QSize s) { DrawScalePlate(p, s, slide, tickEnd); });
}

TPicture ResourcePicture(const QString& name) {
    // Pictures are shared, so every gauge that names one draws from the same cache.
    static std::map<QString, TPicture> loaded;
    auto found = loaded.find(name);
    if (found != loaded.end())
        return found->second;
    TPicture picture;
    const QString upper = name.toUpper();
    // This adapts the lens drawing to the dial signature: kind 0 draws no hub and any other kind
    // draws one.
    auto lens = [](QPainter& p, QSize size, int hub) { DrawLens(p, size, hub != 0); };
    if (upper == "GAUGEBACK01.PNG")
        picture = Dial(upper, DrawDialBack, 1);
    else if (upper == "GAUGEBACK02.PNG")
        picture = Dial(upper, DrawDialBack, 2);
    else if (upper == "GAUGEBACK03.PNG")
        picture = Dial(upper, DrawDialBack, 3);
    else if (upper == "GAUGELENSE00.PNG")
        picture = Dial(upper, lens, 0);
    else if (upper == "GAUGELENSE01.PNG")
        picture = Dial(upper, lens, 1);
    else if (upper == "THERMOMETER00.PNG")
        picture = ThermometerPicture(upper, QSize(116, 240), QRect(48, 36, 18, 160));
    else if (upper == "THERMOMETER0A.PNG")
        picture = ThermometerPicture(upper, QSize(116, 240), QRect(46, 18, 20, 192));
    else if (upper == "THERMOMETERBACK0A.PNG")
        picture = ScalePlatePicture(upper, QSize(116, 240), QRect(46, 18, 20, 192), 86);
    if (!picture.IsEmpty())
        loaded[name] = picture;
    return picture;
}

bool LoadResourcePicture(const QString& name, TPicture* picture) {
    // An empty name, a null output or an unknown name returns false and leaves *picture as it was.
    if (name.isEmpty() || !picture)
        return false;
    TPicture loaded = ResourcePicture(name);
    if (loaded.IsEmpty())
        return false;
    *picture = loaded;
    return true;
}
