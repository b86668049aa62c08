// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/Picture.h"

#include <QColor>
#include <QListWidget>
#include <QStyle>
#include <functional>

// A list box whose rows alternate between two colours. Items may be name=value pairs: the row shows the
// name, and the value may choose the row's picture from `ImageList`.
class TclListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TclListBox(QWidget* parent = nullptr);

    QColor Color1() const { return color1_; }
    void SetColor1(const QColor& value);
    QColor Color2() const { return color2_; }
    void SetColor2(const QColor& value);
    QColor TextColor1() const { return textColor1_; }
    void SetTextColor1(const QColor& value);
    QColor TextColor2() const { return textColor2_; }
    void SetTextColor2(const QColor& value);
    QString NameValueSeperator() const { return separator_; }
    void SetNameValueSeperator(const QString& value);
    QString Delimiter() const { return delimiter_; }
    void SetDelimiter(const QString& value) { delimiter_ = value; }
    bool HScrollBar() const { return hScrollBar_; }
    void SetHScrollBar(bool value);
    const TImageList* ImageList() const { return imageList_; }
    void SetImageList(const TImageList* list); // not owned; a non-empty list switches Images on
    bool Images() const { return images_; }
    void SetImages(bool value);
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int value);

    // The item strings, and the items as one delimited text.
    QStringList Items() const;
    void SetItems(const QStringList& items);
    QString DelimitedText() const { return Items().join(delimiter_); }
    void AddItem(const QString& item);
    int ItemIndex() const { return currentRow(); }
    void SetItemIndex(int row);
    bool ValidRow(int row) const { return row >= 0 && row < count(); }

    // The text a row shows: the part before the first separator, or the whole item.
    QString ItemText(int row) const;
    virtual int GetImageIndex(int row) const;
    virtual QString GetItemValue(int row) const;
    virtual void SetItemValue(int row, const QString& value);

    // The stripe colours of a row (background, text) as it is drawn now.
    virtual QPair<QColor, QColor> RowColors(int row, bool selected) const;

    std::function<void(TclListBox*, int row, int& index)> OnImageIndex;

    // Draws one row; the delegate calls this.
    virtual void DrawRow(QPainter& painter, int row, const QRect& rect, QStyle::State state);
    virtual int RowWidth(int row) const;

protected:
    virtual void DrawItemImage(QPainter& painter, int row, QRect& rect, QStyle::State state);
    void DrawRowText(QPainter& painter, int row, const QRect& rect, const QColor& color, bool bold = false);

private:
    QColor color1_;
    QColor color2_;
    QColor textColor1_;
    QColor textColor2_;
    QString separator_ = QStringLiteral("=");
    QString delimiter_ = QStringLiteral(",");
    bool hScrollBar_ = false;
    const TImageList* imageList_ = nullptr;
    bool images_ = false;
    int itemHeight_ = 16;
};

// Paints a list's rows through its DrawRow and gives every row the list's fixed height.
class TStripeDelegate : public QAbstractItemDelegate {
public:
    using Draw = std::function<void(QPainter&, int row, const QRect&, QStyle::State)>;
    using Width = std::function<int(int row)>;
    TStripeDelegate(QObject* parent, Draw draw, Width width, std::function<int()> height);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    Draw draw_;
    Width width_;
    std::function<int()> height_;
};
