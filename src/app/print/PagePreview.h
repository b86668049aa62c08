// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractScrollArea>
#include <functional>

class TPageRenderer;

// The preview's page area: the renderer's pages side by side in one row, each a white sheet with a shadow, at
// a scale in percent of the paper's real size. Only the pages in view are drawn, so long texts scroll freely.
// The mouse wheel over it does not scroll: it reports OnWheelUp / OnWheelDown (the preview zooms).
class TPagePreview : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TPagePreview(const TPageRenderer& renderer, QWidget* parent = nullptr);

    int Scale() const { return scale_; }
    void SetScale(int percent);
    static constexpr int ShadowOffset = 6;
    // The renderer's pages changed: the row is laid out again.
    void PagesChanged();
    // A page's rectangle in the viewport.
    QRect PageRect(int index) const;
    QSize PageSizeOnScreen() const;

    std::function<void()> OnWheelUp;
    std::function<void()> OnWheelDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void UpdateScrollBars();
    QSize RowSize() const;

    const TPageRenderer& renderer_;
    int scale_ = 54;
    static constexpr int Gap = 16;
};
