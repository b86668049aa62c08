// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/nPageControl.h"

#include "controls/Colors.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kTabStart = 2;      // first tab's distance from the control's edge
constexpr int kActiveOverlap = 2; // the active tab reaches this far into the page frame

} // namespace

TnPageControl::TnPageControl(QWidget* parent)
    : QWidget(parent)
    , color_(SysColor::BtnFace())
    , color2_(SysColor::BtnHighlight()) {
    // By default the tabs use a 12-pixel Arial font.
    QFont tabFont(QStringLiteral("Arial"));
    tabFont.setPixelSize(12);
    setFont(tabFont);
    resize(289, 193);
}

int TnPageControl::AddPage(QWidget* page, const QString& caption, int imageIndex) {
    // The page is hidden until it becomes active. The first page added becomes active, because
    // active_ is still -1. With no previous page, OnChanging is skipped but OnChange still fires.
    page->setParent(this);
    pages_.append({page, caption, imageIndex, true});
    page->setVisible(false);
    if (active_ < 0)
        SetActivePageIndex(int(pages_.size()) - 1);
    LayoutPages();
    update();
    return int(pages_.size()) - 1;
}

void TnPageControl::SetTabVisible(int index, bool visible) {
    if (index < 0 || index >= pages_.size() || pages_[index].visible == visible)
        return;
    pages_[index].visible = visible;
    // Hiding the active page moves the selection to the first visible page. If none is visible, or
    // OnChanging refuses, the hidden page stays active and its widget stays shown.
    if (!visible && index == active_) {
        for (int i = 0; i < pages_.size(); ++i) {
            if (pages_[i].visible) {
                SetActivePageIndex(i);
                break;
            }
        }
    }
    update();
}

void TnPageControl::SetActivePageIndex(int index) {
    // A repeated, out-of-range or hidden index is ignored. allow starts true, so a handler vetoes
    // by clearing it.
    if (index == active_ || index < 0 || index >= pages_.size() || !pages_[index].visible)
        return;
    bool allow = true;
    if (OnChanging && active_ >= 0)
        OnChanging(this, index, allow);
    if (!allow)
        return;
    // The old page is hidden before the index moves and the new one is shown after layout.
    // OnChange fires last, once the switch is complete.
    if (active_ >= 0)
        pages_[active_].widget->hide();
    active_ = index;
    LayoutPages();
    pages_[active_].widget->show();
    update();
    if (OnChange)
        OnChange(this);
}

void TnPageControl::SetTabPosition(TTabPosition value) {
    if (value == position_)
        return;
    position_ = value;
    // The tab position, tab height and ClientBorder change the page area, so those setters
    // re-layout. Colour and style setters only repaint.
    LayoutPages();
    update();
}

void TnPageControl::SetTabHeight(int value) {
    if (value == tabHeight_)
        return;
    tabHeight_ = value;
    LayoutPages();
    update();
}

void TnPageControl::SetColor(const QColor& value) {
    if (value == color_)
        return;
    color_ = value;
    update();
}

void TnPageControl::SetColor2(const QColor& value) {
    if (value == color2_)
        return;
    color2_ = value;
    update();
}

void TnPageControl::SetGradient(bool value) {
    if (value == gradient_)
        return;
    gradient_ = value;
    update();
}

void TnPageControl::SetVertical(bool value) {
    if (value == vertical_)
        return;
    vertical_ = value;
    update();
}

void TnPageControl::SetBorder(bool value) {
    if (value == border_)
        return;
    border_ = value;
    update();
}

void TnPageControl::SetClientBorder(int value) {
    if (value == clientBorder_)
        return;
    clientBorder_ = value;
    LayoutPages();
    update();
}

void TnPageControl::SetImages(const TImageList* images) {
    images_ = images;
    update();
}

QRect TnPageControl::TabColumn() const {
    switch (position_) {
    case tpRight:
        // The tab column is a strip tabHeight_ thick along the chosen edge, spanning the full
        // opposite dimension.
        return QRect(width() - tabHeight_, 0, tabHeight_, height());
    case tpLeft:
        return QRect(0, 0, tabHeight_, height());
    case tpBottom:
        return QRect(0, height() - tabHeight_, width(), tabHeight_);
    case tpTop:
        break;
    }
    return QRect(0, 0, width(), tabHeight_);
}

int TnPageControl::TabLength(int index) const {
    const QFontMetrics metrics(font());
    const PageEntry& page = pages_.at(index);
    // The length is the caption width plus 20, plus the image and a 4-pixel gap, with a floor of
    // 40. Side tabs run vertically, so they take the image's height. Example: a 30-pixel caption
    // without an image gives 50; a 10-pixel caption gives 40.
    int length = metrics.horizontalAdvance(page.caption) + 20;
    if (images_ && page.imageIndex >= 0 && page.imageIndex < images_->Count())
        length += (SideTabs() ? images_->Height() : images_->Width()) + 4;
    return std::max(length, 40);
}

QRect TnPageControl::TabRect(int index) const {
    if (index < 0 || index >= pages_.size() || !pages_[index].visible)
        return QRect();
    const QRect column = TabColumn();
    int start = kTabStart;
    // Tabs sit end to end from kTabStart, and hidden pages take no space. Example: lengths 50,
    // hidden, 60 put the third tab at 2 + 50 = 52.
    for (int i = 0; i < index; ++i) {
        if (pages_[i].visible)
            start += TabLength(i);
    }
    const int length = TabLength(index);
    if (SideTabs())
        return QRect(column.x(), start, column.width(), length);
    return QRect(start, column.y(), length, column.height());
}

int TnPageControl::TabExtent() const {
    int extent = 0;
    for (int i = 0; i < pages_.size(); ++i) {
        const QRect tab = TabRect(i);
        // Tabs are laid out in index order, so the last visible one sets the extent. It is an
        // exclusive end coordinate.
        if (!tab.isEmpty())
            extent = SideTabs() ? tab.bottom() + 1 : tab.right() + 1;
    }
    return extent;
}

QRect TnPageControl::PageRect() const {
    QRect area = rect();
    switch (position_) {
    case tpRight:
        area.setRight(width() - tabHeight_ - 1);
        break;
    case tpLeft:
        area.setLeft(tabHeight_);
        break;
    case tpBottom:
        area.setBottom(height() - tabHeight_ - 1);
        break;
    case tpTop:
        area.setTop(tabHeight_);
        break;
    }
    // Example: a 289x193 control with top tabs 24 high and ClientBorder 4 gives QRect(4, 28, 281,
    // 161).
    return area.adjusted(clientBorder_, clientBorder_, -clientBorder_, -clientBorder_);
}

int TnPageControl::TabAt(QPoint point) const {
    for (int i = 0; i < pages_.size(); ++i) {
        // Hidden pages have empty rectangles and never match. The active tab's extra reach drawn
        // in paintEvent is not part of the hit area.
        if (TabRect(i).contains(point))
            return i;
    }
    return -1;
}

void TnPageControl::LayoutPages() {
    const QRect page = PageRect();
    // Every page gets the same geometry; only the active one is visible.
    for (const PageEntry& entry : pages_)
        entry.widget->setGeometry(page);
}

void TnPageControl::DrawTab(QPainter& painter, int index, const QRect& rect, bool active) {
    // A handler replaces all of the default tab drawing.
    if (OnDrawTab) {
        OnDrawTab(this, painter, index, rect, active);
        return;
    }
    const bool leading = position_ == tpTop || position_ == tpLeft;
    // Top and left tabs run from Color2 to Color, bottom and right ones the other way. With a
    // vertical gradient, a top tab ends in Color where it meets the page frame filled with Color.
    const QColor from = leading ? color2_ : color_;
    const QColor to = leading ? color_ : color2_;
    if (gradient_) {
        // The gradient spans the tab's own rectangle; the active tab's extra reach keeps the end colours.
        const QRect span = TabRect(index);
        QLinearGradient fill = vertical_ ? QLinearGradient(0, span.top(), 0, span.bottom() + 1)
                                         : QLinearGradient(span.left(), 0, span.right() + 1, 0);
        fill.setColorAt(0, from);
        fill.setColorAt(1, to);
        painter.fillRect(rect, fill);
    } else {
        painter.fillRect(rect, palette().color(QPalette::Button));
    }
    // The active tab gets a darker outline. The half-pixel inset keeps the 1-pixel line inside the
    // rectangle.
    painter.setPen(QColor(0, 0, 0, active ? 90 : 60));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5));

    const PageEntry& page = pages_.at(index);
    QFont captionFont = font();
    captionFont.setBold(active);
    painter.setFont(captionFont);
    const QFontMetrics metrics(captionFont);
    const int textWidth = metrics.horizontalAdvance(page.caption);
    const int textHeight = metrics.height();
    const bool hasImage = images_ && page.imageIndex >= 0 && page.imageIndex < images_->Count();
    const int imageWidth = hasImage ? (SideTabs() ? images_->Height() : images_->Width()) : 0;
    painter.setPen(palette().color(QPalette::ButtonText));
    if (SideTabs()) {
        // After a 90-degree turn the text extends leftwards from x by textHeight, so this centres
        // it across the tab. Example: width 24 and textHeight 14 give x = left + 19, with the text
        // covering left+5..left+19.
        const int x = rect.left() + (textHeight + rect.width()) / 2;
        const int y = rect.top() + (rect.height() - textWidth + imageWidth) / 2;
        if (hasImage)
            images_->Draw(painter, rect.center().x() - images_->Width() / 2, y - 4 - images_->Height(),
                          page.imageIndex, isEnabled());
        painter.save();
        painter.translate(x, y);
        painter.rotate(90);
        painter.drawText(QRect(0, 0, textWidth + 1, textHeight), Qt::AlignLeft | Qt::AlignTop, page.caption);
        painter.restore();
    } else {
        // Example: tab width 80, caption 40, image 16 give x = left + 28. The image is drawn at
        // left + 8 and the caption ends at left + 68.
        const int x = rect.left() + (rect.width() - textWidth + imageWidth) / 2;
        const int y = rect.top() + (rect.height() - textHeight) / 2;
        if (hasImage)
            images_->Draw(painter, x - 4 - images_->Width(), rect.center().y() - images_->Height() / 2,
                          page.imageIndex, isEnabled());
        painter.drawText(QRect(x, y, textWidth + 1, textHeight), Qt::AlignLeft | Qt::AlignTop, page.caption);
    }
}

void TnPageControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The frame is the page area grown back by ClientBorder, which is the whole area beside the
    // tab column.
    QRect frame = PageRect().adjusted(-clientBorder_, -clientBorder_, clientBorder_, clientBorder_);
    painter.fillRect(frame, color_);
    if (border_) {
        painter.setPen(SysColor::BtnShadow());
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
    }
    // Inactive tabs are drawn first. The active tab goes last so its enlarged rectangle overlaps
    // its neighbours and the frame edge.
    for (int i = 0; i < pages_.size(); ++i) {
        if (i != active_ && pages_[i].visible)
            DrawTab(painter, i, TabRect(i), false);
    }
    if (active_ >= 0) {
        QRect tab = TabRect(active_);
        switch (position_) {
        case tpRight:
            // The active tab grows by kActiveOverlap at both ends along the edge and towards the
            // page. Example: top tab (52,0,60,24) becomes (50,0,64,26).
            tab.adjust(-kActiveOverlap, -kActiveOverlap, 0, kActiveOverlap);
            break;
        case tpLeft:
            tab.adjust(0, -kActiveOverlap, kActiveOverlap, kActiveOverlap);
            break;
        case tpBottom:
            tab.adjust(-kActiveOverlap, -kActiveOverlap, kActiveOverlap, 0);
            break;
        case tpTop:
            tab.adjust(-kActiveOverlap, 0, kActiveOverlap, kActiveOverlap);
            break;
        }
        DrawTab(painter, active_, tab, true);
    }
}

void TnPageControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Pages follow the new page area after a resize.
    LayoutPages();
}

void TnPageControl::mousePressEvent(QMouseEvent* event) {
    const int tab = TabAt(event->position().toPoint());
    // Only a left press on a visible tab switches pages; the event still reaches QWidget.
    if (event->button() == Qt::LeftButton && tab >= 0)
        SetActivePageIndex(tab);
    QWidget::mousePressEvent(event);
}

void TnPageControl::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Tab lengths and captions depend on the font, so a font change repaints them.
    if (event->type() == QEvent::FontChange)
        update();
}
