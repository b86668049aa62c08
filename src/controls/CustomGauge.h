// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/OverlayImage.h"
#include "controls/Types.h"

#include <QColor>
#include <QFlags>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <functional>

enum TGaugeStyle {
    gsVertical = 1,        // linear gauge with a vertical slide and scale
    gsHorizontal = 2,      // linear gauge drawn vertically and without scale
    gsElipse = 4,          // round dial (also when neither linear shape is set)
    gsDefaultBack = 8,     // background picture from the class's back resource
    gsDefaultPicture = 16, // foreground picture from the class's fore resource
    gsArrow = 32,          // linear markers are triangles instead of bars
};
Q_DECLARE_FLAGS(TGaugeStyles, TGaugeStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(TGaugeStyles)

// The slide's geometry: top-left, width across the slide and length along it (round gauges: the dial width).
struct TSlideRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int length = 0;
};

// A gauge drawn in layers: an optional dial face, the background picture, the value slide with its scale and
// markers, and the foreground picture (glass, lens or tube) on top. This class draws the linear gauge.
class TCustomGauge : public TOverlayImage {
    Q_OBJECT
public:
    explicit TCustomGauge(QWidget* parent = nullptr);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    bool Gradient() const { return gradient_; }
    void SetGradient(bool value);
    int ItemOffset() const { return itemOffset_; }
    void SetItemOffset(int value);
    QString Prefix() const { return prefix_; }
    void SetPrefix(const QString& value);
    QString Postfix() const { return postfix_; }
    void SetPostfix(const QString& value);
    int SlideX() const { return slideX_; }
    void SetSlideX(int value);
    int SlideY() const { return slideY_; }
    void SetSlideY(int value);
    int SlideWidth() const { return slideWidth_; }
    void SetSlideWidth(int value);
    int SlideLength() const { return slideLength_; }
    void SetSlideLength(int value);
    TGaugeStyles Style() const { return style_; }
    virtual void SetStyle(TGaugeStyles value);
    int TikLength() const { return tikLength_; }
    void SetTikLength(int value);
    int Tiks() const { return tiks_; }
    void SetTiks(int value);
    int Min() const { return min_; }
    void SetMin(int value);
    int Max() const { return max_; }
    void SetMax(int value);
    int Step() const { return step_; }
    void SetStep(int value);
    int Alpha() const { return alpha_; }
    void SetAlpha(int value);
    int AlphaSize() const { return alphaSize_; }
    void SetAlphaSize(int value);
    int Beta() const { return beta_; }
    void SetBeta(int value);
    int BetaSize() const { return betaSize_; }
    void SetBetaSize(int value);
    // Reading clamps the stored value into Min..Max (and keeps the clamped value).
    int Value() const;
    void SetValue(int value);
    QColor BackColor() const { return backColor_; }
    void SetBackColor(const QColor& value);
    QColor Color() const { return color_; }
    void SetColor(const QColor& value);
    QColor Color2() const { return color2_; }
    void SetColor2(const QColor& value);
    QColor ColorA() const { return colorA_; }
    void SetColorA(const QColor& value);
    QColor ColorB() const { return colorB_; }
    void SetColorB(const QColor& value);
    QColor TikColor() const { return tikColor_; }
    void SetTikColor(const QColor& value);
    int Margin() const { return margin_; }
    void SetMargin(int value);
    QColor FontColor() const { return fontColor_; }
    void SetFontColor(const QColor& value);

    // Replaces the drawing of one scale label; the painter is the gauge's canvas.
    using TDrawGaugeItemEvent =
        std::function<void(TCustomGauge& gauge, QPainter& canvas, int value, QRect rect)>;
    TDrawGaugeItemEvent OnDrawItem;
    std::function<void(TCustomGauge*)> OnAlphaChange;
    std::function<void(TCustomGauge*)> OnBetaChange;

    virtual TSlideRect GetSlideRect() const;
    // The slide rectangle shortened from the top by the part above the value.
    TSlideRect ValueRect() const;
    // The label text of a scale value.
    virtual QString ItemText(int value) const;
    // The label as drawn: the item text with a true minus sign, which a short hyphen beside a tick is not.
    QString LabelText(int value) const;
    // The points of a linear marker for value m and size s (empty when s is 0).
    QPolygon LinearMarker(int value, int size) const;
    // Whether the gauge can be drawn (Min < Max and Step > 0).
    bool Drawable() const { return min_ < max_ && step_ > 0; }

protected:
    void PaintLayer(QPainter& canvas, int phase) override;

    virtual void DoAlphaChange();
    virtual void DoBetaChange();
    virtual void DoDrawItem(QPainter& canvas, int value, QRect rect);
    virtual QString GetBackResource() const { return QString(); }
    virtual QString GetForeResource() const { return QString(); }
    virtual void DrawAlpha(QPainter& canvas, const TSlideRect& rect);
    virtual void DrawBeta(QPainter& canvas, const TSlideRect& rect);
    virtual void DrawScale(QPainter& canvas, const TSlideRect& rect);
    virtual void DrawSlide(QPainter& canvas, const TSlideRect& rect);
    virtual void DrawMarkers(QPainter& canvas);
    virtual void DrawExtra(QPainter&, const TSlideRect&) {}
    virtual void DrawGauge(QPainter& canvas);

    // Stores a property value and repaints when it differs.
    template <typename T> void Assign(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        update();
    }
    void StoreStyle(TGaugeStyles value) { style_ = value; }
    bool FontBold() const { return font().bold(); }
    void DrawLinearMarker(QPainter& canvas, int value, int size, const QColor& color);
    // A label's text in the font colour, in the canvas font, at its box's top-left.
    void DrawItemText(QPainter& canvas, const QString& text, const QRectF& box) const;

private:
    TAlignment alignment_ = TAlignment::taRightJustify;
    bool gradient_ = true;
    int itemOffset_ = 4;
    QString prefix_;
    QString postfix_;
    int slideX_ = 20;
    int slideY_ = 20;
    int slideWidth_ = 23;
    int slideLength_ = 160;
    TGaugeStyles style_ = TGaugeStyles(gsVertical) | gsArrow;
    int tikLength_ = 20;
    int tiks_ = 3;
    int min_ = 0;
    int max_ = 100;
    int step_ = 10;
    int alpha_ = 0;
    int alphaSize_ = 6;
    int beta_ = 0;
    int betaSize_ = 6;
    mutable int value_ = 50;
    QColor backColor_ = QColor(255, 255, 255);
    QColor color_ = QColor(0, 255, 0);
    QColor color2_ = QColor(255, 255, 0);
    QColor colorA_ = QColor(255, 0, 0);
    QColor colorB_ = QColor(128, 0, 0);
    QColor tikColor_ = QColor(255, 0, 0);
    int margin_ = 0;
    QColor fontColor_ = QColor(0, 0, 0);
};
