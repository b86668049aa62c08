// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/Image.h"
#include "controls/RotatedText.h"
#include "controls/Types.h"

#include <QColor>
#include <functional>

// A picture control that draws a caption over its picture with the gradient labels' text layout.
class TCustomImageLabel : public TImage {
    Q_OBJECT
    Q_PROPERTY(QColor HintColor READ HintColor WRITE SetHintColor)
    Q_PROPERTY(int HintTimeOut READ HintTimeOut WRITE SetHintTimeOut)
    Q_PROPERTY(int HintMaxWidth READ HintMaxWidth WRITE SetHintMaxWidth)
public:
    explicit TCustomImageLabel(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& value);
    QColor FontColor() const { return fontColor_; }
    void SetFontColor(const QColor& value);
    QColor Color() const { return color_; }
    void SetColor(const QColor& value);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    TTextLayout Layout() const { return layout_; }
    void SetLayout(TTextLayout value);
    int Margin() const { return margin_; }
    void SetMargin(int value);
    int Angle() const { return angle_; }
    void SetAngle(int value);
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool value);
    QColor HintColor() const { return hintColor_; }
    // The hint values are only stored: setting them neither refits nor repaints.
    void SetHintColor(const QColor& value) { hintColor_ = value; }
    int HintTimeOut() const { return hintTimeOut_; }
    void SetHintTimeOut(int value) { hintTimeOut_ = value; }
    int HintMaxWidth() const { return hintMaxWidth_; }
    void SetHintMaxWidth(int value) { hintMaxWidth_ = value; }

    // Where the caption's text starts (client coordinates) and its turned box.
    TTextBox CaptionBox() const;
    // The text origin is the box's top-left plus the box's (ox, oy).
    QPoint CaptionTopLeft() const;

    // Fired from MouseEntered and MouseLeft, which Qt's enter and leave events call.
    std::function<void(TCustomImageLabel*)> OnMouseEnter;
    std::function<void(TCustomImageLabel*)> OnMouseLeave;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void PictureChanged() override;
    // Overridable so subclasses can run their own hover logic before or after the callbacks.
    virtual void MouseEntered();
    virtual void MouseLeft();
    virtual void DrawCaption(QPainter& painter);
    // False here; TImageLabel returns its WordWrap setting.
    virtual bool CaptionWordWrap() const { return false; }
    // Resizes the control to the rotated caption box, only when AutoSize is on and the caption is
    // non-empty.
    void AdjustCaptionBounds();
    TTextOptions CaptionOptions() const;
    // T must support == and assignment; an unchanged value skips both the refit and the repaint.
    template <typename T> void Assign(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        AdjustCaptionBounds();
        update();
    }

private:
    // An empty caption draws nothing and is never auto-sized.
    QString caption_;
    QColor fontColor_;
    // Fills the control behind the caption only when it is opaque and has no picture.
    QColor color_;
    TAlignment alignment_ = TAlignment::taLeftJustify;
    TTextLayout layout_ = TTextLayout::tlTop;
    int margin_ = 0;
    // In degrees, drawn counterclockwise; MeasureTextBox picks its corner by ranges from 0 to 360.
    int angle_ = 0;
    bool showAccelChar_ = true;
    QColor hintColor_;
    int hintTimeOut_ = 0;
    int hintMaxWidth_ = 0;
    // Guards against re-entry during paintEvent and against picture changes made while drawing.
    bool painting_ = false;
};

// An image label whose caption may wrap.
class TImageLabel : public TCustomImageLabel {
    Q_OBJECT
public:
    explicit TImageLabel(QWidget* parent = nullptr);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool value);

protected:
    // Lets WordWrap feed CaptionOptions, and with it both measuring and drawing.
    bool CaptionWordWrap() const override { return wordWrap_; }

private:
    bool wordWrap_ = false;
};
