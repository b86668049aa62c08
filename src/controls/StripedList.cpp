// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/StripedList.h"

#include "controls/Colors.h"

#include <QPainter>

// The delegate holds no list pointer. It paints and sizes rows only through the three callbacks it
// is given.
TStripeDelegate::TStripeDelegate(QObject* parent, Draw draw, Width width, std::function<int()> height)
    : QAbstractItemDelegate(parent)
    , draw_(std::move(draw))
    , width_(std::move(width))
    , height_(std::move(height)) {}

void TStripeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    // Saving and restoring keeps DrawRow's font and pen changes from leaking into the next row.
    painter->save();
    draw_(*painter, index.row(), option.rect, option.state);
    painter->restore();
}

QSize TStripeDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    // The option is ignored: width comes per row from the callback, and height is the list's
    // current ItemHeight.
    return QSize(width_(index.row()), height_());
}

TclListBox::TclListBox(QWidget* parent)
    : QListWidget(parent)
    , color1_(clr::MoneyGreen)
    , color2_(clr::SkyBlue)
    , textColor1_(clr::Black)
    , textColor2_(clr::Black) {
    QFont listFont(QStringLiteral("Arial"));
    listFont.setPixelSize(12);
    setFont(listFont);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list is the delegate's parent, so the delegate and the `this`-capturing lambdas live
    // exactly as long as the list.
    setItemDelegate(new TStripeDelegate(
        this, [this](QPainter& p, int row, const QRect& r, QStyle::State s) { DrawRow(p, row, r, s); },
        [this](int row) { return RowWidth(row); }, [this] { return itemHeight_; }));
    resize(121, 97);
}

void TclListBox::SetColor1(const QColor& value) {
    // Each colour setter skips equal values and otherwise repaints the viewport, as RowColors
    // reads the new colour on the next paint.
    if (value == color1_)
        return;
    color1_ = value;
    viewport()->update();
}

void TclListBox::SetColor2(const QColor& value) {
    if (value == color2_)
        return;
    color2_ = value;
    viewport()->update();
}

void TclListBox::SetTextColor1(const QColor& value) {
    if (value == textColor1_)
        return;
    textColor1_ = value;
    viewport()->update();
}

void TclListBox::SetTextColor2(const QColor& value) {
    if (value == textColor2_)
        return;
    textColor2_ = value;
    viewport()->update();
}

void TclListBox::SetNameValueSeperator(const QString& value) {
    // An empty separator falls back to "=". A change alters ItemText, GetItemValue and
    // GetImageIndex for every row.
    separator_ = value.isEmpty() ? QStringLiteral("=") : value;
    viewport()->update();
}

void TclListBox::SetHScrollBar(bool value) {
    hScrollBar_ = value;
    setHorizontalScrollBarPolicy(value ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // Relayout makes the view ask the delegate again for RowWidth.
    doItemsLayout();
}

void TclListBox::SetImageList(const TImageList* list) {
    imageList_ = list;
    // A null or empty list switches Images off, and a non-empty one switches it on. The list is
    // not owned.
    SetImages(list && !list->IsEmpty());
}

void TclListBox::SetImages(bool value) {
    if (value == images_)
        return;
    images_ = value;
    viewport()->update();
}

void TclListBox::SetItemHeight(int value) {
    // Values below 1 become 1, so 0 gives 1. The relayout re-reads the height through the
    // delegate.
    itemHeight_ = std::max(value, 1);
    doItemsLayout();
}

QStringList TclListBox::Items() const {
    QStringList items;
    for (int row = 0; row < count(); ++row)
        items << item(row)->text();
    return items;
}

void TclListBox::SetItems(const QStringList& items) {
    clear();
    addItems(items);
}

void TclListBox::AddItem(const QString& text) {
    addItem(text);
}
void TclListBox::SetItemIndex(int row) {
    setCurrentRow(row);
}

QString TclListBox::ItemText(int row) const {
    if (!ValidRow(row))
        return QString();
    const QString text = item(row)->text();
    // Only the first separator splits, so "a=b=c" shows "a".
    const int at = text.indexOf(separator_);
    return at < 0 ? text : text.left(at);
}

QString TclListBox::GetItemValue(int row) const {
    if (!ValidRow(row))
        return QString();
    const QString text = item(row)->text();
    const int at = text.indexOf(separator_);
    // For example, "a=b=c" gives "b=c", "a=" gives an empty value, and an item with no separator
    // also gives an empty value.
    return at < 0 ? QString() : text.mid(at + separator_.size());
}

void TclListBox::SetItemValue(int row, const QString& value) {
    if (!ValidRow(row) || GetItemValue(row) == value)
        return;
    const QString text = item(row)->text();
    const int at = text.indexOf(separator_);
    // This keeps the name and replaces everything after the first separator, adding one if missing
    // ("a" with "v" becomes "a=v"). An item without a separator set to an empty value returns
    // early and stays unchanged.
    item(row)->setText((at < 0 ? text : text.left(at)) + separator_ + value);
}

int TclListBox::GetImageIndex(int row) const {
    if (!images_)
        return -1;
    // A handler overrides the text entirely, is called even for invalid rows, and starts from -1.
    if (OnImageIndex) {
        int index = -1;
        OnImageIndex(const_cast<TclListBox*>(this), row, index);
        return index;
    }
    if (!ValidRow(row))
        return -1;
    const QString text = item(row)->text();
    const int at = text.indexOf(separator_);
    // No separator or an empty name (at <= 0), or an empty value, gives no picture.
    if (at <= 0 || at + separator_.size() >= text.size())
        return -1;
    bool number = false;
    const int index = text.mid(at + separator_.size()).toInt(&number);
    // A numeric value picks that picture, as "Disk=3" gives 3. A non-numeric one picks the row's
    // own index, as "Disk=x" on row 5 gives 5.
    return number ? index : row;
}

QPair<QColor, QColor> TclListBox::RowColors(int row, bool selected) const {
    if (selected)
        return {SysColor::Highlight(), SysColor::HighlightText()};
    // Unselected rows alternate from row 0, which takes color1_ and textColor1_.
    return row % 2 == 0 ? qMakePair(color1_, textColor1_) : qMakePair(color2_, textColor2_);
}

void TclListBox::DrawItemImage(QPainter& painter, int row, QRect& rect, QStyle::State state) {
    const int index = GetImageIndex(row);
    if (!imageList_ || index < 0 || index >= imageList_->Count())
        return;
    // The image is centred vertically; a 16-pixel row with a 12-pixel image gives top + 2.
    const int top = rect.top() + (rect.height() - imageList_->Height()) / 2;
    const bool enabled = isEnabled() && (state & QStyle::State_Enabled);
    imageList_->Draw(painter, rect.left() + 2, top, index, enabled);
    // The rect is narrowed only when an image is drawn, so the text then starts 4 pixels after it.
    rect.setLeft(rect.left() + imageList_->Width() + 4);
}

void TclListBox::DrawRowText(QPainter& painter, int row, const QRect& rect, const QColor& color, bool bold) {
    QFont rowFont = font();
    rowFont.setBold(bold);
    painter.setFont(rowFont);
    painter.setPen(color);
    const QRect textRect = rect.adjusted(2, 0, -2, 0);
    // Text hugs the reading side of the row and stays on one line, with 2 pixels of padding at
    // each end.
    const Qt::Alignment side = layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    painter.drawText(textRect, int(side | Qt::AlignVCenter | Qt::TextSingleLine), ItemText(row));
}

int TclListBox::RowWidth(int row) const {
    // Without a horizontal scroll bar, rows take the viewport's width and never scroll sideways.
    if (!hScrollBar_)
        return viewport()->width();
    // This adds the same 2-pixel padding per side that DrawRowText uses, measured in the regular
    // list font.
    int width = fontMetrics().horizontalAdvance(ItemText(row)) + 4;
    if (images_ && imageList_)
        width += imageList_->Width() + 4;
    return std::max(width, viewport()->width());
}

void TclListBox::DrawRow(QPainter& painter, int row, const QRect& rect, QStyle::State state) {
    const bool selected = state & QStyle::State_Selected;
    const auto [background, text] = RowColors(row, selected);
    // The background fills even for an invalid row. The text is drawn in the copy that
    // DrawItemImage may narrow.
    painter.fillRect(rect, background);
    QRect area = rect;
    DrawItemImage(painter, row, area, state);
    if (ValidRow(row))
        DrawRowText(painter, row, area, text);
}
