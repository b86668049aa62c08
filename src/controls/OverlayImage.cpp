// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/OverlayImage.h"

#include <QPainter>

TOverlayImage::TOverlayImage(QWidget* parent)
    : TImage(parent) {}

void TOverlayImage::SetBackground(const TPicture& picture) {
    // Pictures compare by shared identity, so a copy of the current background is ignored. A
    // non-empty background makes the control transparent.
    if (picture == background_)
        return;
    background_ = picture;
    if (!picture.IsEmpty())
        SetTransparent(true);
    PictureChanged();
    Changed();
}

bool TOverlayImage::TransparentBack() const {
    return background_.IsEmpty() || background_.Transparent();
}

void TOverlayImage::SetTransparentBack(bool transparent) {
    // Without a background this does nothing. SetTransparent gives the background its own content,
    // so other copies keep their setting.
    if (background_.IsEmpty() || background_.Transparent() == transparent)
        return;
    background_.SetTransparent(transparent);
    update();
}

void TOverlayImage::PaintLayer(QPainter& canvas, int phase) {
    if (OnPaint)
        OnPaint(this, canvas, phase);
}

void TOverlayImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Draw order: phase 0, then the background (stretched to DestRect, or at natural size at its
    // top-left), then phase 1, the picture, and phase 2.
    PaintLayer(painter, 0);
    if (!background_.IsEmpty()) {
        if (Stretch())
            background_.Draw(painter, DestRect());
        else
            background_.Draw(painter, QRect(DestRect().topLeft(), background_.Size()));
    }
    PaintLayer(painter, 1);
    DrawPicture(painter);
    PaintLayer(painter, 2);
}
