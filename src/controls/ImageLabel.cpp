// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ImageLabel.h"

#include "controls/Colors.h"

#include <QEvent>
#include <QPainter>

TCustomImageLabel::TCustomImageLabel(QWidget* parent)
    : TImage(parent)
    , fontColor_(SysColor::WindowText())
    , color_(SysColor::BtnFace()) {
    // An 11-pixel Arial font is the caption default.
    QFont labelFont(QStringLiteral("Arial"));
    labelFont.setPixelSize(11);
    setFont(labelFont);
}

void TCustomImageLabel::SetCaption(const QString& value) {
    // Every setter goes through Assign: an equal value does nothing; otherwise the caption is
    // refitted and the control repainted.
    Assign(caption_, value);
}
void TCustomImageLabel::SetFontColor(const QColor& value) {
    Assign(fontColor_, value);
}
void TCustomImageLabel::SetColor(const QColor& value) {
    Assign(color_, value);
}
void TCustomImageLabel::SetAlignment(TAlignment value) {
    Assign(alignment_, value);
}
void TCustomImageLabel::SetLayout(TTextLayout value) {
    Assign(layout_, value);
}
void TCustomImageLabel::SetMargin(int value) {
    Assign(margin_, value);
}
void TCustomImageLabel::SetAngle(int value) {
    Assign(angle_, value);
}
void TCustomImageLabel::SetShowAccelChar(bool value) {
    Assign(showAccelChar_, value);
}

TTextOptions TCustomImageLabel::CaptionOptions() const {
    TTextOptions options;
    options.angle = angle_;
    // Goes through the virtual CaptionWordWrap, so TImageLabel can turn wrapping on.
    options.wordWrap = CaptionWordWrap();
    options.showAccelChar = showAccelChar_;
    options.alignment = alignment_ == TAlignment::taCenter         ? Qt::AlignHCenter
                        : alignment_ == TAlignment::taRightJustify ? Qt::AlignRight
                                                                   : Qt::AlignLeft;
    return options;
}

TTextBox TCustomImageLabel::CaptionBox() const {
    return MeasureTextBox(font(), caption_, CaptionOptions(), rect());
}

QPoint TCustomImageLabel::CaptionTopLeft() const {
    const TTextBox box = CaptionBox();
    // The margin is added for every alignment, and for right-justified text it pushes the text
    // further right. Centred example: width 100 and box width 40 give dx = 30 + margin.
    int dx = margin_;
    if (alignment_ == TAlignment::taRightJustify)
        dx = width() - box.width + margin_;
    else if (alignment_ == TAlignment::taCenter)
        dx = (width() - box.width) / 2 + margin_;
    int dy = 0;
    if (layout_ == TTextLayout::tlBottom)
        dy = height() - box.height;
    else if (layout_ == TTextLayout::tlCenter)
        dy = (height() - box.height) / 2;
    // Adding the box's (ox, oy) turns the box's top-left into the text's own origin.
    return QPoint(dx + box.ox, dy + box.oy);
}

void TCustomImageLabel::AdjustCaptionBounds() {
    // Sizes only with AutoSize and a caption. CaptionBox measures against rect(), so the current
    // width limits wrapping.
    if (!AutoSize() || caption_.isEmpty())
        return;
    const TTextBox box = CaptionBox();
    if (QSize(box.width, box.height) != size())
        resize(box.width, box.height);
}

void TCustomImageLabel::PictureChanged() {
    // Picture changes made while painting do not resize or repaint the control.
    if (painting_)
        return;
    TImage::PictureChanged();
}

void TCustomImageLabel::DrawCaption(QPainter& painter) {
    if (caption_.isEmpty())
        return;
    painter.setFont(font());
    // The background colour fills the control only when it is opaque and has no picture.
    if (!Transparent() && Picture().IsEmpty())
        painter.fillRect(rect(), color_);
    const TTextBox box = CaptionBox();
    // Subtracts the offset that CaptionTopLeft added; DrawTextBox adds it back when it positions
    // the text.
    const QPoint boxTopLeft = CaptionTopLeft() - QPoint(box.ox, box.oy);
    DrawTextBox(painter, caption_, box, CaptionOptions(), boxTopLeft, fontColor_, isEnabled());
}

void TCustomImageLabel::paintEvent(QPaintEvent*) {
    // painting_ stays set for the whole paint, so any nested paintEvent is skipped.
    if (painting_)
        return;
    painting_ = true;
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    DrawPicture(painter);
    DrawCaption(painter);
    painting_ = false;
}

void TCustomImageLabel::MouseEntered() {
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void TCustomImageLabel::MouseLeft() {
    if (OnMouseLeave)
        OnMouseLeave(this);
}

void TCustomImageLabel::enterEvent(QEnterEvent* event) {
    TImage::enterEvent(event);
    // Routed through the virtual hooks so TImageButton can add its state changes.
    MouseEntered();
}

void TCustomImageLabel::leaveEvent(QEvent* event) {
    TImage::leaveEvent(event);
    MouseLeft();
}

void TCustomImageLabel::changeEvent(QEvent* event) {
    TImage::changeEvent(event);
    // The caption box depends on font metrics, so a new font refits it.
    if (event->type() == QEvent::FontChange) {
        AdjustCaptionBounds();
        update();
    }
}

TImageLabel::TImageLabel(QWidget* parent)
    : TCustomImageLabel(parent) {}

void TImageLabel::SetWordWrap(bool value) {
    if (value == wordWrap_)
        return;
    wordWrap_ = value;
    // Wrapping changes what CaptionBox measures, so the caption is refitted here as well.
    AdjustCaptionBounds();
    update();
}
