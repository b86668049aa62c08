// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/Picture.h"

#include <QColor>
#include <QList>
#include <QWidget>
#include <functional>

// A page control that draws its own gradient tabs. Side tabs carry their caption turned to read downwards;
// hidden pages take no tab. The pages fill the area beside the tabs, inset by `ClientBorder`.
class TnPageControl : public QWidget {
    Q_OBJECT
public:
    enum TTabPosition { tpTop, tpBottom, tpLeft, tpRight };

    explicit TnPageControl(QWidget* parent = nullptr);

    // Takes ownership of the page; returns its index.
    int AddPage(QWidget* page, const QString& caption, int imageIndex = -1);
    int PageCount() const { return int(pages_.size()); }
    QWidget* Page(int index) const { return pages_.at(index).widget; }
    QString Caption(int index) const { return pages_.at(index).caption; }
    void SetTabVisible(int index, bool visible);
    bool TabVisible(int index) const { return pages_.at(index).visible; }
    int ActivePageIndex() const { return active_; }
    void SetActivePageIndex(int index);

    TTabPosition TabPosition() const { return position_; }
    void SetTabPosition(TTabPosition value);
    int TabHeight() const { return tabHeight_; }
    void SetTabHeight(int value);
    QColor Color() const { return color_; }
    void SetColor(const QColor& value);
    QColor Color2() const { return color2_; }
    void SetColor2(const QColor& value);
    bool Gradient() const { return gradient_; }
    void SetGradient(bool value);
    bool Vertical() const { return vertical_; }
    void SetVertical(bool value);
    bool Border() const { return border_; }
    void SetBorder(bool value);
    int ClientBorder() const { return clientBorder_; }
    void SetClientBorder(int value);
    const TImageList* Images() const { return images_; }
    void SetImages(const TImageList* images);

    QRect TabRect(int index) const; // empty for a hidden page
    QRect PageRect() const;
    // How far the visible tabs reach along their edge (the bottom of the last side tab).
    int TabExtent() const;
    int TabAt(QPoint point) const;

    using TDrawTabEvent =
        std::function<void(TnPageControl*, QPainter&, int index, const QRect& rect, bool active)>;
    TDrawTabEvent OnDrawTab;
    std::function<void(TnPageControl*, int newIndex, bool& allow)> OnChanging;
    std::function<void(TnPageControl*)> OnChange;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct PageEntry {
        QWidget* widget;
        QString caption;
        int imageIndex;
        bool visible;
    };

    bool SideTabs() const { return position_ == tpLeft || position_ == tpRight; }
    int TabLength(int index) const;
    QRect TabColumn() const;
    void LayoutPages();
    void DrawTab(QPainter& painter, int index, const QRect& rect, bool active);

    QList<PageEntry> pages_;
    int active_ = -1;
    TTabPosition position_ = tpTop;
    int tabHeight_ = 24;
    QColor color_;
    QColor color2_;
    bool gradient_ = true;
    bool vertical_ = true;
    bool border_ = false;
    int clientBorder_ = 4;
    const TImageList* images_ = nullptr;
};
