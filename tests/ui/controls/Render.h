// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QWidget>

// Renders a widget and its children into a transparent image at a device pixel ratio.
inline QImage Render(QWidget& widget, qreal ratio = 1.0) {
    QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Counts the paint events a shown widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget)
        : widget_(widget) {
        widget.installEventFilter(this);
    }
    // Lets pending paints happen, then starts counting afresh.
    void Settle() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        count = 0;
    }
    int Paints() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return count;
    }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &widget_ && event->type() == QEvent::Paint)
            ++count;
        return false;
    }

private:
    QWidget& widget_;
};

// Whether a colour is within `tolerance` of another in each channel.
inline bool Near(QRgb pixel, const QColor& expected, int tolerance = 12) {
    return qAbs(qRed(pixel) - expected.red()) <= tolerance &&
           qAbs(qGreen(pixel) - expected.green()) <= tolerance &&
           qAbs(qBlue(pixel) - expected.blue()) <= tolerance && qAlpha(pixel) > 200;
}
