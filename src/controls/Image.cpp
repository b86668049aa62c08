// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Image.h"

#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget* parent)
    : QWidget(parent) {
    resize(105, 105);
}

// An equal picture returns without work. Otherwise the image may resize to it under AutoSize and
// always repaints.
void TImage::SetPicture(const TPicture& picture) {
    if (picture == picture_)
        return;
    picture_ = picture;
    PictureChanged();
}

void TImage::SetStretch(bool stretch) {
    if (stretch == stretch_)
        return;
    stretch_ = stretch;
    update();
}

void TImage::SetCenter(bool center) {
    if (center == center_)
        return;
    center_ = center;
    update();
}

void TImage::SetTransparent(bool transparent) {
    if (transparent == transparent_)
        return;
    transparent_ = transparent;
    update();
}

void TImage::SetAutoSize(bool autoSize) {
    if (autoSize == autoSize_)
        return;
    autoSize_ = autoSize;
    // Switching AutoSize on resizes to the current picture at once. Switching it off keeps the
    // current size.
    AdjustToPicture();
}

QRect TImage::DestRect() const {
    // A stretched or empty picture fills the whole client area. Otherwise the picture keeps its
    // own size at the top-left, or is centred: a 50 x 50 picture in 105 x 105 is moved so its
    // top-left is (28, 28).
    if (stretch_ || picture_.IsEmpty())
        return rect();
    QRect target(QPoint(0, 0), picture_.Size());
    if (center_)
        target.moveCenter(rect().center());
    return target;
}

void TImage::PictureChanged() {
    AdjustToPicture();
    update();
}

void TImage::AdjustToPicture() {
    // An empty picture never changes the size, so clearing the picture leaves the last size in
    // place.
    if (autoSize_ && !picture_.IsEmpty() && size() != picture_.Size())
        resize(picture_.Size());
}

void TImage::DrawPicture(QPainter& painter) const {
    picture_.Draw(painter, DestRect());
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawPicture(painter);
}

// A picture that acts on its clicks keeps them from its parent, as a label does.
void TImage::mousePressEvent(QMouseEvent* event) {
    // Any other button's press clears pressed_, so a click needs a left press followed by a left
    // release.
    pressed_ = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
    if (OnClick)
        event->accept();
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    // As in the label, the release must be inside the image. The event is accepted only when an
    // OnClick handler is set, and pressed_ is cleared before the handler runs.
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    QWidget::mouseReleaseEvent(event);
    if (!OnClick)
        return;
    event->accept();
    if (click)
        OnClick();
}
