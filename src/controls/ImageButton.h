// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/ImageLabel.h"
#include "controls/Picture.h"

#include <functional>

// Which picture of the image list a button shows in each state.
class TImageIndexes {
public:
    enum Kind { Up, Active, Down, Disabled, Mask };

    int Index(Kind kind) const { return indexes_[kind]; }
    void SetIndex(Kind kind, int value);
    Kind LastChanged() const { return lastChanged_; }

    std::function<void(TImageIndexes*)> OnIndexChange;

private:
    int indexes_[5] = {1, 2, 3, 0, -1};
    Kind lastChanged_ = Up;
};

// A clickable picture: shows the image list's picture for its state (up, hot, down, disabled), optionally
// shaped by a mask picture that is pure white where the button is, with an optional caption over it.
class TImageButton : public TCustomImageLabel {
    Q_OBJECT
public:
    explicit TImageButton(QWidget* parent = nullptr);

    const TImageList* Images() const { return images_; }
    void SetImages(const TImageList* images); // not owned
    TImageIndexes& ImageIndexes() { return indexes_; }
    int ImageIndex() const { return imageIndex_; }
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int value) { modalResult_ = value; }

    void ShowImage(int index);
    // Whether the client point lies on the button (the mask's pure white, or anywhere without a mask).
    bool IsOverButton(QPoint point) const;

    std::function<void(TImageButton*)> OnClick;
    std::function<void(TImageButton*, QMouseEvent*)> OnMouseDown;
    std::function<void(TImageButton*, QMouseEvent*)> OnMouseUp;

protected:
    void MouseEntered() override;
    void MouseLeft() override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ShowKind(TImageIndexes::Kind kind) { ShowImage(indexes_.Index(kind)); }
    bool PointerOver() const;

    const TImageList* images_ = nullptr;
    TImageIndexes indexes_;
    int imageIndex_ = -1;
    int modalResult_ = 0;
    bool inside_ = false;
    bool pressed_ = false;
};
