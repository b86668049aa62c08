// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/ImageButton.h"
#include "controls/RotatedText.h"
#include "controls/nControl.h"

// A gradient panel carrying a caption laid out like the gradient label's; it can be selected (its gradient
// end turns towards `SelectColor`) and, when `Movable`, dragged with the left button.
class TnLabel : public TnControl {
    Q_OBJECT
public:
    explicit TnLabel(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& value);
    QColor FontColor() const { return fontColor_; }
    void SetFontColor(const QColor& value);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    TTextLayout Layout() const { return layout_; }
    void SetLayout(TTextLayout value);
    int Margin() const { return margin_; }
    void SetMargin(int value);
    int Angle() const { return angle_; }
    void SetAngle(int value);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool value);
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool value);
    bool DropShadow() const { return dropShadow_; }
    void SetDropShadow(bool value);
    QColor ShadowColor() const { return shadowColor_; }
    void SetShadowColor(const QColor& value);
    int ShadowWidth() const { return shadowWidth_; }
    void SetShadowWidth(int value);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    bool Selected() const { return selected_; }
    void SetSelected(bool value);
    QColor SelectColor() const { return selectColor_; }
    void SetSelectColor(const QColor& value);
    bool Movable() const { return movable_; }
    void SetMovable(bool value) { movable_ = value; }

    TTextBox CaptionBox() const;
    QPoint CaptionTopLeft() const; // where the text starts

    std::function<void(TnLabel*, QString& message)> OnChange;
    std::function<void(TnLabel*)> OnDblClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

    virtual bool CaptionVisible() const { return true; }
    void PaintCaption(QPainter& painter);
    void AdjustBounds();
    TTextOptions CaptionOptions() const;
    template <typename T> void Change(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        AdjustBounds();
        update();
    }

private:
    QString caption_;
    QColor fontColor_;
    TAlignment alignment_ = TAlignment::taLeftJustify;
    TTextLayout layout_ = TTextLayout::tlTop;
    int margin_ = 0;
    int angle_ = 0;
    bool wordWrap_ = false;
    bool showAccelChar_ = true;
    bool dropShadow_ = true;
    QColor shadowColor_ = QColor(128, 128, 128);
    int shadowWidth_ = 1;
    bool autoSize_ = false;
    bool selected_ = false;
    QColor selectColor_;
    QColor unselectedColor2_;
    bool movable_ = false;
    bool dragging_ = false;
    QPoint dragOffset_;
};

// A rounded gradient button: pressing turns its gradients over until it is released; a click, or Space,
// Return or Enter while it has the focus, closes its dialog with `ModalResult`. With images it shows the
// picture of its state instead of the caption.
class TnButton : public TnLabel {
    Q_OBJECT
public:
    explicit TnButton(QWidget* parent = nullptr);

    // What a click does: OnClick, then closing the dialog with ModalResult. Nothing while disabled.
    void Click();

    int ModalResult() const { return modalResult_; }
    void SetModalResult(int value) { modalResult_ = value; }
    const TImageList* Images() const { return images_; }
    void SetImages(const TImageList* images);
    TImageIndexes& ImageIndexes() { return indexes_; }
    bool Down() const { return down_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool CaptionVisible() const override;

private:
    void SwapColors();
    void CloseDialog();
    int StateImage() const;

    int modalResult_ = 0;
    const TImageList* images_ = nullptr;
    TImageIndexes indexes_;
    bool down_ = false;
    bool hot_ = false;
};
