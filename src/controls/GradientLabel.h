// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/Bevels.h"
#include "controls/RotatedText.h"
#include "controls/Types.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>

// The program's label: a two-colour gradient background with optional rounded ends, text with a drop shadow
// that may be turned to any angle, and optional bevels. With `AutoSize` it takes the size of its turned text.
class TgLabel : public QWidget {
    Q_OBJECT
    // Read by the balloon hints when this label's hint shows (0 / invalid: the application's defaults).
    Q_PROPERTY(QColor HintColor READ HintColor WRITE SetHintColor)
    Q_PROPERTY(int HintTimeOut READ HintTimeOut WRITE SetHintTimeOut)
    Q_PROPERTY(int HintMaxWidth READ HintMaxWidth WRITE SetHintMaxWidth)
public:
    explicit TgLabel(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    QColor FontColor() const { return fontColor_; }
    void SetFontColor(const QColor& color);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    TTextLayout Layout() const { return layout_; }
    void SetLayout(TTextLayout value);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool value);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool value);
    QString BreakAfter() const { return breakAfter_; }
    void SetBreakAfter(const QString& characters); // see TTextOptions::breakAfter
    TAlign Align() const { return align_; }
    void SetAlign(TAlign value);

    QColor Color() const { return color_; }
    void SetColor(const QColor& value);
    QColor Color2() const { return color2_; }
    void SetColor2(const QColor& value);
    bool Gradient() const { return gradient_; }
    // Virtual, so descendants can react when the gradient is switched on or off.
    virtual void SetGradient(bool value);
    bool Vertical() const { return vertical_; }
    virtual void SetVertical(bool value);
    TRoundCorners RoundCorners() const { return roundCorners_; }
    void SetRoundCorners(TRoundCorners value);
    int Radius() const { return radius_; }
    void SetRadius(int value);
    bool DropShadow() const { return dropShadow_; }
    void SetDropShadow(bool value);
    QColor ShadowColor() const { return shadowColor_; }
    void SetShadowColor(const QColor& value);
    int ShadowWidth() const { return shadowWidth_; }
    void SetShadowWidth(int value);
    int Angle() const { return angle_; }
    void SetAngle(int value);
    int Margin() const { return margin_; }
    void SetMargin(int value);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int value);
    TBevelKind BevelKind() const { return bevel_.kind; }
    void SetBevelKind(TBevelKind value);
    TBevelCut BevelInner() const { return bevel_.inner; }
    void SetBevelInner(TBevelCut value);
    TBevelCut BevelOuter() const { return bevel_.outer; }
    void SetBevelOuter(TBevelCut value);
    TBevelEdges BevelEdges() const { return bevel_.edges; }
    void SetBevelEdges(TBevelEdges value);
    int BevelWidth() const { return bevel_.width; }
    void SetBevelWidth(int value);
    bool Selected() const { return selected_; }
    // Called by a left press and, through KeyPressed, by the space key. Each real change repaints
    // and sends "1" or "0" to OnChange.
    virtual void SetSelected(bool value);
    QColor HintColor() const { return hintColor_; }
    void SetHintColor(const QColor& value) { hintColor_ = value; }
    int HintTimeOut() const { return hintTimeOut_; }
    void SetHintTimeOut(int value) { hintTimeOut_ = value; }
    int HintMaxWidth() const { return hintMaxWidth_; }
    void SetHintMaxWidth(int value) { hintMaxWidth_ = value; }

    // The caption's turned box and where the text rectangle starts (client coordinates).
    TTextBox TextBox() const;
    // The top-left follows alignment, layout, margin plus extraMargin, and the turned box's
    // offset. The bottom-right stays inside the border.
    QRect TextRect(int extraMargin = 0) const;

    using TTextEvent = std::function<void(TgLabel* sender, QString& message)>;
    TTextEvent OnChange;   // after the caption or `Selected` changed
    TTextEvent OnChanging; // before the caption changes
    // Whether OnClick is set decides whether presses and releases on the label reach its parent:
    // when set, they are accepted here.
    std::function<void(TgLabel*)> OnClick;
    std::function<void(TgLabel*)> OnMouseEnter;
    std::function<void(TgLabel*)> OnMouseLeave;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

    // The message is a caption copy or "1"/"0" for Selected, passed by reference so overrides can
    // change what OnChange sees.
    virtual void DoChange(QString& message);
    virtual void DoChanging(QString& message);
    // Receives the first character of a key press's text. The base version toggles Selected on a
    // space.
    virtual void KeyPressed(QChar key);
    // The base version draws bevel_ around the whole client rectangle.
    virtual void DrawBevels(QPainter& painter);
    // Paints background, text and bevels; the text moves right by extraMargin.
    void PaintLabel(QPainter& painter, int extraMargin = 0);
    // Resizes to the turned text when `AutoSize` is on; `extraWidth` is added by descendants.
    virtual void AdjustBounds();
    // Does nothing unless AutoSize is on. The width adds extraWidth; the height never does.
    void AdjustBoundsBy(int extraWidth);
    TTextOptions TextOptions() const;
    // Equal values return without a repaint. This never resizes, so setters whose value changes
    // the text size call AdjustBounds after it.
    template <typename T> void Assign(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        update();
    }

private:
    void PaintBackground(QPainter& painter);
    void RecomputeBorderWidth();
    int BevelTerms() const;

    QString caption_;
    QColor fontColor_;
    TAlignment alignment_ = TAlignment::taLeftJustify;
    TTextLayout layout_ = TTextLayout::tlTop;
    bool wordWrap_ = false;
    // On by default, so a new label follows its text size once anything calls AdjustBounds.
    bool autoSize_ = true;
    bool transparent_ = false;
    bool showAccelChar_ = true;
    QString breakAfter_;
    TAlign align_ = TAlign::alNone;
    QColor color_;
    QColor color2_;
    // Defaults to a top-to-bottom gradient from color_ to color2_.
    bool gradient_ = true;
    bool vertical_ = true;
    TRoundCorners roundCorners_;
    // Full width in pixels of each rounded end. Half of it is overlapped by the flat fill.
    int radius_ = 10;
    bool dropShadow_ = true;
    QColor shadowColor_;
    int shadowWidth_ = 1;
    int angle_ = 0;
    int margin_ = 0;
    // Set from the bevel settings by RecomputeBorderWidth, but also settable directly. It insets
    // both the text area and the auto size.
    int borderWidth_ = 0;
    TBevelSettings bevel_;
    bool selected_ = false;
    QColor hintColor_;
    int hintTimeOut_ = 0;
    int hintMaxWidth_ = 0;
    // True only between a left press on this label and the next release, so a release after a
    // press elsewhere is not a click.
    bool pressed_ = false;
};
