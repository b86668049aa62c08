// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/nLabel.h"

#include "controls/Colors.h"

#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

TnLabel::TnLabel(QWidget* parent)
    : TnControl(parent)
    , fontColor_(SysColor::WindowText())
    , selectColor_(SysColor::Highlight()) {
    // The starting size holds until something resizes the label. AutoSize is off by default, so
    // AdjustBounds leaves it alone until SetAutoSize(true) re-measures through Change.
    resize(64, 32);
}

void TnLabel::SetCaption(const QString& value) {
    if (value == caption_)
        return;
    // The caption is stored before AdjustBounds because the measurement reads caption_. OnChange
    // receives a copy, so a handler that edits `message` does not alter the caption.
    caption_ = value;
    AdjustBounds();
    update();
    QString message = caption_;
    if (OnChange)
        OnChange(this, message);
}

void TnLabel::SetFontColor(const QColor& value) {
    // Each of these setters goes through Change. It ignores an equal value, re-fits the size (a
    // no-op unless AutoSize is on) and repaints.
    Change(fontColor_, value);
}
void TnLabel::SetAlignment(TAlignment value) {
    Change(alignment_, value);
}
void TnLabel::SetLayout(TTextLayout value) {
    Change(layout_, value);
}
void TnLabel::SetMargin(int value) {
    Change(margin_, value);
}
void TnLabel::SetAngle(int value) {
    Change(angle_, value);
}
void TnLabel::SetWordWrap(bool value) {
    Change(wordWrap_, value);
}
void TnLabel::SetShowAccelChar(bool value) {
    Change(showAccelChar_, value);
}
void TnLabel::SetDropShadow(bool value) {
    Change(dropShadow_, value);
}
void TnLabel::SetShadowColor(const QColor& value) {
    Change(shadowColor_, value);
}
void TnLabel::SetShadowWidth(int value) {
    Change(shadowWidth_, value);
}
void TnLabel::SetAutoSize(bool value) {
    Change(autoSize_, value);
}

void TnLabel::SetSelectColor(const QColor& value) {
    if (value == selectColor_)
        return;
    selectColor_ = value;
    // The blend starts from the saved unselectedColor2_, not the current ClientColor2, so changing
    // the colour several times never stacks blends. While unselected, the colour is only stored
    // for the next selection.
    if (selected_)
        SetClientColor2(BlendColor(unselectedColor2_, selectColor_, 20, 24));
}

void TnLabel::SetSelected(bool value) {
    if (value == selected_)
        return;
    selected_ = value;
    if (selected_) {
        // The unselected gradient end is saved here and put back on deselection. Any ClientColor2
        // set while selected is lost when the label is deselected.
        unselectedColor2_ = ClientColor2();
        SetClientColor2(BlendColor(unselectedColor2_, selectColor_, 20, 24));
    } else {
        SetClientColor2(unselectedColor2_);
    }
    QString message = selected_ ? QStringLiteral("1") : QStringLiteral("0");
    if (OnChange)
        OnChange(this, message);
}

TTextOptions TnLabel::CaptionOptions() const {
    TTextOptions options;
    options.angle = angle_;
    options.wordWrap = wordWrap_;
    options.showAccelChar = showAccelChar_;
    // Only centre and right justification map to their own flag; every other alignment value falls
    // back to left.
    options.alignment = alignment_ == TAlignment::taCenter         ? Qt::AlignHCenter
                        : alignment_ == TAlignment::taRightJustify ? Qt::AlignRight
                                                                   : Qt::AlignLeft;
    return options;
}

TTextBox TnLabel::CaptionBox() const {
    return MeasureTextBox(font(), caption_, CaptionOptions(), contentsRect());
}

QPoint TnLabel::CaptionTopLeft() const {
    const TTextBox box = CaptionBox();
    const QRect client = contentsRect();
    int dx = margin_;
    // Example: client width 100, box width 40, margin 4. Centre gives dx = (100 - 40) / 2 + 4 = 34
    // and right gives 100 - 40 + 4 = 64, so the margin shifts right-justified text rightwards too.
    if (alignment_ == TAlignment::taRightJustify)
        dx = client.width() - box.width + margin_;
    else if (alignment_ == TAlignment::taCenter)
        dx = (client.width() - box.width) / 2 + margin_;
    int dy = 0;
    if (layout_ == TTextLayout::tlBottom)
        dy = client.height() - box.height;
    else if (layout_ == TTextLayout::tlCenter)
        dy = (client.height() - box.height) / 2;
    // The box offsets are added here; PaintCaption subtracts them again to get back the box's
    // top-left corner.
    return client.topLeft() + QPoint(dx + box.ox, dy + box.oy);
}

void TnLabel::AdjustBounds() {
    if (!autoSize_)
        return;
    const TTextBox box = CaptionBox();
    // The border band counts on both sides. The margin is added to the width only. Example: box
    // 50x14, BorderBand 3, margin 2 gives a size of 58x20.
    const int band = 2 * BorderBand();
    const QSize wanted(box.width + band + margin_, box.height + band);
    if (wanted == size())
        return;
    // The right edge is read before resizing, so a right-justified label keeps it. Example: right
    // 199, new width 58 moves x to 142, so the label still spans 142..199.
    const int right = geometry().right();
    resize(wanted);
    if (alignment_ == TAlignment::taRightJustify)
        move(right - wanted.width() + 1, y());
}

void TnLabel::PaintCaption(QPainter& painter) {
    if (caption_.isEmpty() || !CaptionVisible())
        return;
    painter.setFont(font());
    painter.setRenderHint(QPainter::TextAntialiasing);
    const TTextBox box = CaptionBox();
    const QPoint boxTopLeft = CaptionTopLeft() - QPoint(box.ox, box.oy);
    const TTextOptions options = CaptionOptions();
    if (dropShadow_ && isEnabled()) {
        // Shadow copies are drawn first, one per pixel of ShadowWidth. Width 3 paints them at
        // (1,1), (2,2) and (3,3), then the text goes on top. A disabled label gets no shadow.
        for (int i = 1; i <= shadowWidth_; ++i)
            DrawTextBox(painter, caption_, box, options, boxTopLeft + QPoint(i, i), shadowColor_);
    }
    DrawTextBox(painter, caption_, box, options, boxTopLeft, fontColor_, isEnabled());
}

void TnLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The panel is painted first so the caption lands on top of the gradients.
    PaintPanel(painter);
    PaintCaption(painter);
}

void TnLabel::mousePressEvent(QMouseEvent* event) {
    if (movable_ && event->button() == Qt::LeftButton) {
        dragging_ = true;
        // The grab point is kept in widget coordinates. The move below subtracts it from the
        // cursor's parent position, so the grabbed pixel stays under the cursor.
        dragOffset_ = event->position().toPoint();
    }
    TnControl::mousePressEvent(event);
}

void TnLabel::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_ && (event->buttons() & Qt::LeftButton))
        move(mapToParent(event->position().toPoint()) - dragOffset_);
    TnControl::mouseMoveEvent(event);
}

void TnLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Any button release ends a drag.
    dragging_ = false;
    TnControl::mouseReleaseEvent(event);
}

void TnLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    TnControl::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && OnDblClick)
        OnDblClick(this);
}

void TnLabel::keyPressEvent(QKeyEvent* event) {
    // Space is matched by its text and toggles the selection; the key still reaches the base
    // handler afterwards.
    if (event->text() == QLatin1String(" "))
        SetSelected(!selected_);
    TnControl::keyPressEvent(event);
}

void TnLabel::changeEvent(QEvent* event) {
    TnControl::changeEvent(event);
    // A font change alters the measured caption box, so the size is re-fitted.
    if (event->type() == QEvent::FontChange)
        AdjustBounds();
}

TnButton::TnButton(QWidget* parent)
    : TnLabel(parent) {
    // These go through the label setters, so each one may re-fit and repaint.
    SetAlignment(TAlignment::taCenter);
    SetLayout(TTextLayout::tlCenter);
    SetRoundCorners(true);
    SetRadius(12);
    SetBorderWidth(1);
    resize(72, 24);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Changing an image index repaints, so the state picture follows it.
    indexes_.OnIndexChange = [this](TImageIndexes*) { update(); };
}

void TnButton::SetImages(const TImageList* images) {
    images_ = images;
    update();
}

// Swaps both gradient pairs. A second call restores the colours, so every swap on press must be
// matched by one on release.
void TnButton::SwapColors() {
    const QColor client = ClientColor();
    SetClientColor(ClientColor2());
    SetClientColor2(client);
    const QColor border = Color();
    SetColor(Color2());
    SetColor2(border);
}

int TnButton::StateImage() const {
    // Priority is disabled, then down, then hovered (Active), then Up. The result may be out of
    // range; paintEvent checks it before drawing.
    if (!isEnabled())
        return indexes_.Index(TImageIndexes::Disabled);
    if (down_)
        return indexes_.Index(TImageIndexes::Down);
    return indexes_.Index(hot_ ? TImageIndexes::Active : TImageIndexes::Up);
}

bool TnButton::CaptionVisible() const {
    // The caption is hidden only when a non-empty image list is set and an Active index is
    // assigned.
    return !(images_ && !images_->IsEmpty() && indexes_.Index(TImageIndexes::Active) >= 0);
}

void TnButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintPanel(painter);
    const int index = StateImage();
    if (images_ && index >= 0 && index < images_->Count()) {
        const QSize picture = images_->Item(index).Size();
        // Centres the picture, nudged one pixel down-right. Example: a 72x24 button has
        // rect().center() (35,11), so a 16x16 picture is drawn at (28,4).
        const QPoint at = rect().center() - QPoint(picture.width() / 2, picture.height() / 2) + QPoint(1, 1);
        images_->Draw(painter, at.x(), at.y(), index);
    }
    PaintCaption(painter);
}

void TnButton::mousePressEvent(QMouseEvent* event) {
    // down_ guards against a second swap if another left press arrives while the button is already
    // down.
    if (event->button() == Qt::LeftButton && !down_) {
        down_ = true;
        SwapColors();
    }
    TnLabel::mousePressEvent(event);
}

void TnButton::mouseReleaseEvent(QMouseEvent* event) {
    // The down state and the hit test are captured before the base handler runs. The QPointer then
    // shows whether the button still exists before the dialog is closed. The dialog closes only
    // when the press began on the button and the release ends inside it.
    const bool wasDown = down_;
    if (event->button() == Qt::LeftButton && down_) {
        down_ = false;
        SwapColors();
    }
    const bool inside = rect().contains(event->position().toPoint());
    const QPointer<TnButton> self(this);
    TnLabel::mouseReleaseEvent(event);
    if (self && wasDown && inside)
        CloseDialog();
}

void TnButton::Click() {
    if (!isEnabled())
        return;
    // OnClick may destroy the button, so the QPointer is checked before closing the dialog.
    const QPointer<TnButton> self(this);
    if (OnClick)
        OnClick(this);
    if (self)
        CloseDialog();
}

void TnButton::CloseDialog() {
    // A ModalResult of 0 never closes anything. Otherwise the dialog closes only when the
    // top-level window is a QDialog, which ends with done(ModalResult).
    if (modalResult_ == 0)
        return;
    if (auto* dialog = qobject_cast<QDialog*>(window()))
        dialog->done(modalResult_);
}

void TnButton::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Auto-repeat is ignored, so holding the key clicks once. A handled key is not passed on to
    // the label.
    if (!event->isAutoRepeat() && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        Click();
        return;
    }
    TnLabel::keyPressEvent(event);
}

void TnButton::enterEvent(QEnterEvent* event) {
    TnLabel::enterEvent(event);
    // hot_ picks the Active image while the cursor is over the button.
    hot_ = true;
    update();
}

void TnButton::leaveEvent(QEvent* event) {
    TnLabel::leaveEvent(event);
    hot_ = false;
    update();
}
