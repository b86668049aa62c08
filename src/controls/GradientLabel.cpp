// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/GradientLabel.h"

#include "controls/Colors.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

TgLabel::TgLabel(QWidget* parent)
    : QWidget(parent)
    , fontColor_(SysColor::WindowText())
    , color_(SysColor::BtnHighlight())
    , color2_(SysColor::BtnFace())
    , shadowColor_(SysColor::BtnShadow()) {
    // The fixed 65 x 17 size is set after the font, so it is the starting size whatever the font
    // change did.
    QFont labelFont(QStringLiteral("Arial"));
    labelFont.setPixelSize(11);
    setFont(labelFont);
    resize(65, 17);
}

// OnChanging receives a copy of the incoming caption before it is stored. OnChange receives a copy
// of the stored caption after the resize and repaint request. A handler that edits its message
// therefore never alters caption_.
void TgLabel::SetCaption(const QString& caption) {
    if (caption == caption_)
        return;
    QString before = caption;
    DoChanging(before);
    caption_ = caption;
    AdjustBounds();
    update();
    QString after = caption_;
    DoChange(after);
}

void TgLabel::SetFontColor(const QColor& color) {
    Assign(fontColor_, color);
}
void TgLabel::SetColor(const QColor& value) {
    Assign(color_, value);
}
void TgLabel::SetColor2(const QColor& value) {
    Assign(color2_, value);
}
void TgLabel::SetGradient(bool value) {
    Assign(gradient_, value);
}
void TgLabel::SetVertical(bool value) {
    Assign(vertical_, value);
}
void TgLabel::SetRoundCorners(TRoundCorners value) {
    Assign(roundCorners_, value);
}
void TgLabel::SetRadius(int value) {
    Assign(radius_, value);
}
void TgLabel::SetDropShadow(bool value) {
    Assign(dropShadow_, value);
}
void TgLabel::SetShadowColor(const QColor& value) {
    Assign(shadowColor_, value);
}
void TgLabel::SetShadowWidth(int value) {
    // A negative width is clamped to 0, which makes the drop-shadow loop in PaintLabel draw
    // nothing.
    Assign(shadowWidth_, std::max(value, 0));
}
void TgLabel::SetTransparent(bool value) {
    Assign(transparent_, value);
}
void TgLabel::SetBevelEdges(TBevelEdges value) {
    Assign(bevel_.edges, value);
}
void TgLabel::SetAlign(TAlign value) {
    // Only stores the value, with no repaint or resize. It takes effect at the next AdjustBounds.
    align_ = value;
}

void TgLabel::SetAlignment(TAlignment value) {
    Assign(alignment_, value);
    AdjustBounds();
}

void TgLabel::SetLayout(TTextLayout value) {
    Assign(layout_, value);
}

void TgLabel::SetWordWrap(bool value) {
    Assign(wordWrap_, value);
    AdjustBounds();
}

void TgLabel::SetAutoSize(bool value) {
    Assign(autoSize_, value);
    AdjustBounds();
}

void TgLabel::SetShowAccelChar(bool value) {
    Assign(showAccelChar_, value);
    AdjustBounds();
}

void TgLabel::SetBreakAfter(const QString& characters) {
    Assign(breakAfter_, characters);
    AdjustBounds();
}

void TgLabel::SetAngle(int value) {
    Assign(angle_, value);
    AdjustBounds();
}

void TgLabel::SetMargin(int value) {
    if (value == margin_)
        return;
    margin_ = value;
    // AdjustBoundsBy returns early without AutoSize anyway. The repaint is still needed because
    // TextRect shifts the text by the margin.
    if (autoSize_)
        AdjustBounds();
    update();
}

void TgLabel::SetBorderWidth(int value) {
    Assign(borderWidth_, value);
    AdjustBounds();
}

// Adds one bevel width for each cut that is drawn, and nothing when there is no bevel kind. For
// example, a bevel kind with both cuts set and width 2 gives a border of 4.
void TgLabel::RecomputeBorderWidth() {
    int width = 0;
    if (bevel_.kind != TBevelKind::bkNone) {
        width += bevel_.inner != TBevelCut::bvNone ? bevel_.width : 0;
        width += bevel_.outer != TBevelCut::bvNone ? bevel_.width : 0;
    }
    SetBorderWidth(width);
}

void TgLabel::SetBevelKind(TBevelKind value) {
    if (value == bevel_.kind)
        return;
    bevel_.kind = value;
    RecomputeBorderWidth();
    AdjustBounds();
    update();
}

void TgLabel::SetBevelWidth(int value) {
    if (value == bevel_.width)
        return;
    bevel_.width = value;
    RecomputeBorderWidth();
    update();
}

void TgLabel::SetBevelInner(TBevelCut value) {
    if (value == bevel_.inner)
        return;
    bevel_.inner = value;
    // Only a change to bvNone alters the border width here: one bevel width is taken off, never
    // going below zero.
    if (value == TBevelCut::bvNone)
        SetBorderWidth(std::max(borderWidth_ - bevel_.width, 0));
    AdjustBounds();
    update();
}

void TgLabel::SetBevelOuter(TBevelCut value) {
    if (value == bevel_.outer)
        return;
    bevel_.outer = value;
    if (value == TBevelCut::bvNone)
        SetBorderWidth(std::max(borderWidth_ - bevel_.width, 0));
    AdjustBounds();
    update();
}

void TgLabel::SetSelected(bool value) {
    if (value == selected_)
        return;
    selected_ = value;
    update();
    QString message = selected_ ? QStringLiteral("1") : QStringLiteral("0");
    DoChange(message);
}

void TgLabel::DoChange(QString& message) {
    if (OnChange)
        OnChange(this, message);
}

void TgLabel::DoChanging(QString& message) {
    if (OnChanging)
        OnChanging(this, message);
}

void TgLabel::KeyPressed(QChar key) {
    if (key == QLatin1Char(' '))
        SetSelected(!selected_);
}

TTextOptions TgLabel::TextOptions() const {
    TTextOptions options;
    options.angle = angle_;
    options.wordWrap = wordWrap_;
    options.showAccelChar = showAccelChar_;
    options.breakAfter = breakAfter_;
    // Only the horizontal alignment is passed on. The vertical placement is done by TextRect from
    // the layout.
    options.alignment = alignment_ == TAlignment::taCenter         ? Qt::AlignHCenter
                        : alignment_ == TAlignment::taRightJustify ? Qt::AlignRight
                                                                   : Qt::AlignLeft;
    return options;
}

TTextBox TgLabel::TextBox() const {
    // The text is measured inside the border, a band borderWidth_ wide on every side.
    const QRect area(borderWidth_, borderWidth_, width() - 2 * borderWidth_, height() - 2 * borderWidth_);
    return MeasureTextBox(font(), caption_, TextOptions(), area);
}

QRect TgLabel::TextRect(int extraMargin) const {
    const TTextBox box = TextBox();
    const int bw = borderWidth_;
    // spareWidth simplifies to width - bw - box.width. For example, width 100, bw 2, box width 60
    // and centred text give spare 38, dx 19 and a left edge of 2 + 19 + ox.
    const int spareWidth = (width() - 2 * bw) - (box.width - bw);
    const int spareHeight = (height() - bw) - (box.height - bw);
    const int margin = margin_ + extraMargin;
    int dx = margin;
    if (alignment_ == TAlignment::taRightJustify)
        dx = spareWidth + margin;
    else if (alignment_ == TAlignment::taCenter)
        dx = spareWidth / 2 + margin;
    // tlTop keeps the text one border width down. Bottom and centre use the spare height, which is
    // height minus the box height.
    int dy = bw;
    if (layout_ == TTextLayout::tlBottom)
        dy = spareHeight;
    else if (layout_ == TTextLayout::tlCenter)
        dy = spareHeight / 2;
    const QPoint topLeft(bw + dx + box.ox, bw + dy + box.oy);
    // The right and bottom edges are always at (width - 2*bw, height - 2*bw), whatever the text
    // size. Only the top-left follows alignment, layout and the box offset.
    return QRect(topLeft, QPoint(width() - 2 * bw, height() - 2 * bw));
}

// Counts 2 pixels for each drawn bevel cut, added by AdjustBoundsBy on top of the two border
// widths.
int TgLabel::BevelTerms() const {
    if (bevel_.kind == TBevelKind::bkNone)
        return 0;
    return (bevel_.inner != TBevelCut::bvNone ? 2 : 0) + (bevel_.outer != TBevelCut::bvNone ? 2 : 0);
}

void TgLabel::AdjustBounds() {
    AdjustBoundsBy(0);
}

void TgLabel::AdjustBoundsBy(int extraWidth) {
    if (!autoSize_)
        return;
    const TTextBox box = TextBox();
    // The margin is added once, not on both sides. For example, a 40 x 13 box with no border or
    // bevel and margin 3 gives 43 x 13.
    int newWidth = box.width + 2 * borderWidth_ + BevelTerms() + margin_ + extraWidth;
    int newHeight = box.height + 2 * borderWidth_ + BevelTerms();
    // When the parent's alignment sets a side, that side keeps its current length: top, bottom and
    // client keep the width, and left, right and client keep the height.
    if (align_ == TAlign::alTop || align_ == TAlign::alBottom || align_ == TAlign::alClient)
        newWidth = width();
    if (align_ == TAlign::alLeft || align_ == TAlign::alRight || align_ == TAlign::alClient)
        newHeight = height();
    // Resizing only on a real difference avoids extra resize events for an unchanged size.
    if (QSize(newWidth, newHeight) != size())
        resize(newWidth, newHeight);
}

void TgLabel::PaintBackground(QPainter& painter) {
    QRect area = rect();
    const QColor endColor = gradient_ ? color2_ : color_;
    // The flat fill later overlaps each rounded end by half the radius, so only the outer half of
    // an end shows its rounding. With radius 10, each end is a 10-pixel rounded rectangle and the
    // fill starts 5 pixels in.
    const int half = int(std::nearbyint(radius_ / 2.0));
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing);
    // The first end (left or top) takes color_. The last end takes color2_ when the gradient is
    // on, matching the colour the fill reaches there.
    auto roundEnd = [&](const QRectF& end, const QColor& fill) {
        painter.setBrush(fill);
        painter.drawRoundedRect(end, radius_ / 2.0, radius_ / 2.0);
    };
    if (!vertical_) {
        if (roundCorners_ & rcLeft) {
            roundEnd(QRectF(area.left(), area.top(), radius_, area.height()), color_);
            area.setLeft(area.left() + half);
        }
        if (roundCorners_ & rcRight) {
            roundEnd(QRectF(area.right() + 1 - radius_, area.top(), radius_, area.height()), endColor);
            area.setRight(area.right() - half);
        }
    } else {
        if (roundCorners_ & rcTop) {
            roundEnd(QRectF(area.left(), area.top(), area.width(), radius_), color_);
            area.setTop(area.top() + half);
        }
        if (roundCorners_ & rcBottom) {
            roundEnd(QRectF(area.left(), area.bottom() + 1 - radius_, area.width(), radius_), endColor);
            area.setBottom(area.bottom() - half);
        }
    }
    // The saved state comes back before the fill, so the no-pen setting and antialiasing hint used
    // for the ends do not apply to it.
    painter.restore();
    if (!gradient_) {
        painter.fillRect(area, color_);
        return;
    }
    // The gradient's end point is one pixel past the last row or column, so color2_ lands exactly
    // at the far edge.
    QLinearGradient fill = vertical_ ? QLinearGradient(0, area.top(), 0, area.bottom() + 1)
                                     : QLinearGradient(area.left(), 0, area.right() + 1, 0);
    fill.setColorAt(0, color_);
    fill.setColorAt(1, color2_);
    painter.fillRect(area, fill);
}

void TgLabel::DrawBevels(QPainter& painter) {
    ::DrawBevels(painter, rect(), bevel_);
}

void TgLabel::PaintLabel(QPainter& painter, int extraMargin) {
    painter.setFont(font());
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (!transparent_)
        PaintBackground(painter);
    const TTextBox box = TextBox();
    const QRect textRect = TextRect(extraMargin);
    // Subtracting the box offset turns the text rectangle's start back into the origin of the
    // turned box that DrawTextBox expects.
    const QPoint boxTopLeft = textRect.topLeft() - QPoint(box.ox, box.oy);
    const TTextOptions options = TextOptions();
    if (dropShadow_ && isEnabled()) {
        // Shadow copies go 1 to shadowWidth_ pixels down and right, drawn before the text so the
        // text lies on top. A disabled label draws no shadow.
        for (int i = 1; i <= shadowWidth_; ++i)
            DrawTextBox(painter, caption_, box, options, boxTopLeft + QPoint(i, i), shadowColor_);
    }
    DrawTextBox(painter, caption_, box, options, boxTopLeft, fontColor_, isEnabled());
    // Bevels are drawn last so they sit over the background and text.
    DrawBevels(painter);
}

void TgLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintLabel(painter);
}

// A label that acts on its clicks keeps them: the press and release do not go on to its parent, which may
// act on clicks of its own.
void TgLabel::mousePressEvent(QMouseEvent* event) {
    // A left press selects the label, so OnChange fires with "1". A release does not deselect it.
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        SetSelected(true);
    }
    QWidget::mousePressEvent(event);
    // The base handler leaves the event ignored, so accepting must come after that call.
    if (OnClick)
        event->accept();
}

void TgLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs a left press that started on this label and a left release inside it. pressed_
    // is cleared before OnClick runs.
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    QWidget::mouseReleaseEvent(event);
    if (!OnClick)
        return;
    event->accept();
    if (click)
        OnClick(this);
}

void TgLabel::keyPressEvent(QKeyEvent* event) {
    // Only the first character of the typed text is passed on. A key with no text, such as an
    // arrow key, is skipped.
    if (!event->text().isEmpty())
        KeyPressed(event->text().at(0));
    QWidget::keyPressEvent(event);
}

void TgLabel::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void TgLabel::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (OnMouseLeave)
        OnMouseLeave(this);
}

void TgLabel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A font change re-measures the text for AutoSize. An enabled change only repaints, because
    // the shadow and text colour depend on it.
    if (event->type() == QEvent::FontChange) {
        AdjustBounds();
        update();
    } else if (event->type() == QEvent::EnabledChange) {
        update();
    }
}
