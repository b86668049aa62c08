// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "imagery/core/RxPicture.h"

#include <QElapsedTimer>
#include <QRect>
#include <QWidget>
#include <functional>

// A zoomable, pannable picture: it shows a part of its picture (the view) stretched over the whole control.
// Zoom levels run from zMin (the whole picture) to zMax (a small middle part); the wheel zooms through the
// owner's wheel events, a right-button drag marks the part to show, a left or middle drag pans, a double
// click shows the whole picture again. The picture is a TRxPicture an image loop may draw into.
class TZImage : public QWidget {
    Q_OBJECT
public:
    explicit TZImage(QWidget* parent = nullptr);

    // The picture shown; an image loop draws into it. Assigning a new picture resets the view at the current
    // zoom; drawing into it repaints.
    TRxPicture* Picture() const { return picture_; }
    void SetPicture(const QImage& image);

    int Zoom() const { return zoom_; }
    // Ignored outside zMin...zMax or when it is the zoom already; otherwise the view is reset at that zoom
    // and OnZoomChange runs.
    void SetZoom(int zoom);
    int zMin = 0;
    int zMax = 10;
    bool Proportional = true;
    bool DblClickEnable = true;
    bool ForceRepaint = true;
    int HintNoShow = 20000; // ms before a hint shows again
    bool UseMouseWheel = true;

    // Resets the view at the current zoom for a picture of the rectangle's size (normally the whole
    // picture).
    void ZoomTo(const QRect& rect);
    // The part of the picture shown (before the proportional cut), in picture pixels.
    QRect SourceRect() const { return source_; }
    // The part actually drawn over the control.
    QRect DrawnRect() const;

    std::function<void(TZImage*)> OnZoomChange;
    // A wheel step down or up over the control; set handled when it was used.
    std::function<void(TZImage*, bool& handled)> OnMouseWheelDown;
    std::function<void(TZImage*, bool& handled)> OnMouseWheelUp;

    // Offers a wheel event (also one the window passes on): true when a wheel handler took it.
    bool HandleWheel(QWheelEvent* event);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    enum class Drag { None, Pan, ZoomRect };

    void ResetView(QSize pictureSize, int zoom, bool force = false);
    void PictureChanged();
    void Pan(QPoint delta);
    void FinishZoomRect(QPoint end);

    TRxPicture* picture_;
    QSize shownSize_;
    int zoom_ = 2;
    QRect source_;
    Drag drag_ = Drag::None;
    QPoint dragStart_;
    QPoint lastPos_;
    QRect band_; // the zoom rectangle being drawn
    QElapsedTimer hintHidden_;
};
