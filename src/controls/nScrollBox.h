// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QScrollArea>
#include <functional>

// A horizontally scrolling strip whose whole scroll range is painted with one gradient; its child widgets are
// its items, laid out left to right 8 pixels apart.
class TnScrollBox : public QScrollArea {
    Q_OBJECT
public:
    explicit TnScrollBox(QWidget* parent = nullptr);

    QColor Color() const { return color_; }
    void SetColor(const QColor& value);
    QColor Color2() const { return color2_; }
    void SetColor2(const QColor& value);
    bool Gradient() const { return gradient_; }
    void SetGradient(bool value);
    bool Vertical() const { return vertical_; }
    void SetVertical(bool value);

    // Takes ownership and places the item after the last one.
    void AddItem(QWidget* item);
    void DeleteItem(int index);
    void Clear();
    int ItemCount() const { return int(items_.size()); }
    QWidget* Item(int index) const { return items_.at(index); }
    int ContentWidth() const { return contentWidth_; }
    QWidget* Content() const { return widget(); }

    std::function<void(TnScrollBox*, int index)> OnAddItem;
    std::function<void(TnScrollBox*, int index)> OnDeleteItem;

    // Paints the gradient over the content's whole extent.
    void PaintContent(QPainter& painter, const QRect& extent) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ResizeContent();

    QColor color_;
    QColor color2_;
    bool gradient_ = true;
    bool vertical_ = true;
    int contentWidth_ = 0;
    QList<QWidget*> items_;
};
