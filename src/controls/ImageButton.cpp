// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ImageButton.h"

#include <QDialog>
#include <QMouseEvent>

// Stores the index and notifies only on a real change, recording the kind first so the handler can
// read it through LastChanged; the button's constructor installs that handler.
void TImageIndexes::SetIndex(Kind kind, int value) {
    if (indexes_[kind] == value)
        return;
    indexes_[kind] = value;
    lastChanged_ = kind;
    if (OnIndexChange)
        OnIndexChange(this);
}

TImageButton::TImageButton(QWidget* parent)
    : TCustomImageLabel(parent) {
    // Mouse tracking makes mouseMoveEvent arrive with no button held, which the hot (Active)
    // picture relies on.
    setMouseTracking(true);
    // Changing any state's index shows that state's picture at once, even if the button is not in
    // that state.
    indexes_.OnIndexChange = [this](TImageIndexes* indexes) { ShowKind(indexes->LastChanged()); };
}

void TImageButton::SetImages(const TImageList* images) {
    // With a null or empty list the current picture is kept; otherwise the Up or Disabled picture
    // is shown to match the enabled state.
    images_ = images;
    if (images_ && !images_->IsEmpty())
        ShowKind(isEnabled() ? TImageIndexes::Up : TImageIndexes::Disabled);
}

void TImageButton::ShowImage(int index) {
    // The requested index is recorded even when it is rejected below. A negative index, the mask's
    // index (-1 by default) or an index past the list's end leaves the picture unchanged.
    imageIndex_ = index;
    if (index < 0 || index == indexes_.Index(TImageIndexes::Mask) || !images_ || images_->IsEmpty() ||
        index >= images_->Count())
        return;
    SetPicture(images_->Item(index));
}

bool TImageButton::IsOverButton(QPoint point) const {
    const int mask = indexes_.Index(TImageIndexes::Mask);
    // Without images or a valid mask index, the whole control counts as the button.
    if (!images_ || mask < 0 || mask >= images_->Count())
        return true;
    const TPicture& picture = images_->Item(mask);
    const QImage image = picture.ToImage(1.0);
    const QRect target = DestRect();
    if (target.isEmpty() || !target.contains(point))
        return false;
    // Scales the client point to mask pixels: with a 64-wide target and a 32-wide mask, x = 10
    // maps to 10 * 32 / 64 = 5.
    const QPoint at((point.x() - target.left()) * image.width() / target.width(),
                    (point.y() - target.top()) * image.height() / target.height());
    if (!image.valid(at))
        return false;
    const QRgb pixel = image.pixel(at);
    // Only pixels with some alpha and RGB exactly white are on the button.
    return qAlpha(pixel) > 0 && (pixel & 0xFFFFFF) == 0xFFFFFF;
}

bool TImageButton::PointerOver() const {
    return IsOverButton(mapFromGlobal(QCursor::pos()));
}

void TImageButton::MouseEntered() {
    if (!isEnabled())
        return;
    TCustomImageLabel::MouseEntered();
    // inside_ limits this to the first entry, and the Active picture is shown only when the cursor
    // is on the mask.
    if (!inside_ && imageIndex_ != indexes_.Index(TImageIndexes::Active) && PointerOver())
        ShowKind(TImageIndexes::Active);
    inside_ = true;
}

void TImageButton::MouseLeft() {
    if (!isEnabled())
        return;
    TCustomImageLabel::MouseLeft();
    // Returns to Up only if an entry was recorded while enabled.
    if (inside_)
        ShowKind(TImageIndexes::Up);
    inside_ = false;
}

void TImageButton::mouseMoveEvent(QMouseEvent* event) {
    TCustomImageLabel::mouseMoveEvent(event);
    if (!isEnabled())
        return;
    inside_ = true;
    // Shows Active while hovering unpressed over the mask; moving off the mask does not switch
    // back to Up.
    if (!pressed_ && imageIndex_ != indexes_.Index(TImageIndexes::Active) &&
        IsOverButton(event->position().toPoint()))
        ShowKind(TImageIndexes::Active);
}

void TImageButton::mousePressEvent(QMouseEvent* event) {
    // Any left press on the control shows Down, whether or not it is on the mask.
    if (!isEnabled() || event->button() != Qt::LeftButton)
        return;
    pressed_ = true;
    ShowKind(TImageIndexes::Down);
    if (OnMouseDown)
        OnMouseDown(this, event);
}

void TImageButton::mouseReleaseEvent(QMouseEvent* event) {
    // Needs a preceding press on this button. Up and OnMouseUp follow even when the release is
    // outside; the click needs a release inside rect().
    if (!isEnabled() || event->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    ShowKind(TImageIndexes::Up);
    if (OnMouseUp)
        OnMouseUp(this, event);
    if (!rect().contains(event->position().toPoint()))
        return;
    // A nonzero modal result closes the enclosing QDialog with that code before OnClick runs.
    if (modalResult_ != 0) {
        if (auto* dialog = qobject_cast<QDialog*>(window()))
            dialog->done(modalResult_);
    }
    if (OnClick)
        OnClick(this);
}

void TImageButton::changeEvent(QEvent* event) {
    TCustomImageLabel::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        // Clears hover and press state, so a press made before disabling cannot complete as a
        // click.
        inside_ = false;
        pressed_ = false;
        ShowKind(isEnabled() ? TImageIndexes::Up : TImageIndexes::Disabled);
    }
}
