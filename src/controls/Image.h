// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/Picture.h"

#include <QWidget>
#include <functional>

// The picture control the drawn controls build on: shows `Picture` at its top-left, stretched over the
// control with `Stretch`, centred with `Center`; `AutoSize` makes the control take the picture's size.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    const TPicture& Picture() const { return picture_; }
    void SetPicture(const TPicture& picture);
    void ClearPicture() { SetPicture(TPicture()); }

    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);
    bool Center() const { return center_; }
    void SetCenter(bool center);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    // The rectangle the picture is drawn into.
    QRect DestRect() const;

    std::function<void()> OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    // The picture control's own painting of `Picture`.
    void DrawPicture(QPainter& painter) const;
    // Runs after `Picture` changed: sizes the control and repaints.
    virtual void PictureChanged();
    void AdjustToPicture();

private:
    TPicture picture_;
    bool stretch_ = false;
    bool center_ = false;
    bool transparent_ = false;
    bool autoSize_ = false;
    bool pressed_ = false;
};
