// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/nScrollBox.h"

#include "controls/Colors.h"

#include <QPainter>

namespace {

// Horizontal space after every item. AddItem and DeleteItem both add or remove an item's width
// plus this gap, so contentWidth_ stays the sum of (width + 8) over the items, measured when each
// was added.
constexpr int kItemGap = 8;

// The scroll area's inner widget. It paints nothing itself; it hands its whole rect to the box, so
// the gradient covers the full scrollable extent and not just the visible viewport.
class TScrollContent : public QWidget {
public:
    explicit TScrollContent(TnScrollBox* box)
        : box_(box) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        box_->PaintContent(painter, rect());
    }

private:
    TnScrollBox* box_;
};

} // namespace

TnScrollBox::TnScrollBox(QWidget* parent)
    : QScrollArea(parent)
    , color_(SysColor::BtnHighlight())
    , color2_(SysColor::BtnFace()) {
    setFrameShape(QFrame::NoFrame);
    // Not resizable, so the content keeps the size ResizeContent gives it and the horizontal bar
    // can scroll across it.
    setWidgetResizable(false);
    // There is no vertical scrolling: ResizeContent always makes the content as tall as the
    // viewport.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidget(new TScrollContent(this));
    ResizeContent();
}

void TnScrollBox::SetColor(const QColor& value) {
    if (value == color_)
        return;
    color_ = value;
    widget()->update();
}

void TnScrollBox::SetColor2(const QColor& value) {
    if (value == color2_)
        return;
    color2_ = value;
    widget()->update();
}

void TnScrollBox::SetGradient(bool value) {
    if (value == gradient_)
        return;
    gradient_ = value;
    widget()->update();
}

void TnScrollBox::SetVertical(bool value) {
    if (value == vertical_)
        return;
    vertical_ = value;
    widget()->update();
}

void TnScrollBox::PaintContent(QPainter& painter, const QRect& extent) const {
    if (!gradient_) {
        painter.fillRect(extent, color_);
        return;
    }
    // The end point is one past the last pixel, so color2_ is reached exactly at the far edge. For
    // example, an extent with rows 0..99 gives a gradient from y 0 to y 100.
    QLinearGradient fill = vertical_ ? QLinearGradient(0, extent.top(), 0, extent.bottom() + 1)
                                     : QLinearGradient(extent.left(), 0, extent.right() + 1, 0);
    fill.setColorAt(0, color_);
    fill.setColorAt(1, color2_);
    painter.fillRect(extent, fill);
}

void TnScrollBox::AddItem(QWidget* item) {
    item->setParent(widget());
    // The item is placed at the current running width and keeps its own y. For example, a first
    // item 40 wide goes to x 0 and the next one to x 48.
    item->move(contentWidth_, item->y());
    item->show();
    items_.append(item);
    contentWidth_ += item->width() + kItemGap;
    ResizeContent();
    // The index passed is that of the new item, which is always the last one.
    if (OnAddItem)
        OnAddItem(this, int(items_.size()) - 1);
}

void TnScrollBox::DeleteItem(int index) {
    if (index < 0 || index >= items_.size())
        return;
    QWidget* item = items_.takeAt(index);
    // Measured before the delete, because the item's width cannot be read afterwards.
    const int freed = item->width() + kItemGap;
    delete item;
    contentWidth_ -= freed;
    // Every later item shifts left by the same amount, so the gaps between the remaining items
    // stay 8 pixels.
    for (int i = index; i < items_.size(); ++i)
        items_[i]->move(items_[i]->x() - freed, items_[i]->y());
    ResizeContent();
    if (OnDeleteItem)
        OnDeleteItem(this, index);
}

void TnScrollBox::Clear() {
    // Deleting from the last index down keeps each remaining index valid and means no item has to
    // be shifted. OnDeleteItem fires once per item, in descending index order.
    for (int i = int(items_.size()) - 1; i >= 0; --i)
        DeleteItem(i);
    // The running width is set outright rather than trusting the subtractions, which used the
    // widths items had at deletion time.
    contentWidth_ = 0;
}

void TnScrollBox::ResizeContent() {
    // The content is at least as wide as the viewport, so the gradient fills the view when there
    // are few items. For example, 120 px of items in a 300 px viewport gives 300.
    widget()->resize(std::max(contentWidth_, viewport()->width()), viewport()->height());
}

void TnScrollBox::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    // Runs after the base class has applied the new viewport size, so ResizeContent reads the
    // updated width and height.
    ResizeContent();
}
