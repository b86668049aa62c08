// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/Bevels.h"
#include "controls/Types.h"

#include <QColor>
#include <QRegion>
#include <QWidget>
#include <functional>

// A panel that paints two-colour gradients: `ClientColor` to `ClientColor2` over the client area and `Color`
// to `Color2` over the border band (`BorderWidth` plus the bevels) around it, optionally with rounded
// corners. The client area is the widget's contentsRect().
class TnControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor HintColor READ HintColor WRITE SetHintColor)
    Q_PROPERTY(int HintTimeOut READ HintTimeOut WRITE SetHintTimeOut)
    Q_PROPERTY(int HintMaxWidth READ HintMaxWidth WRITE SetHintMaxWidth)
public:
    explicit TnControl(QWidget* parent = nullptr);

    QColor ClientColor() const { return clientColor_; }
    void SetClientColor(const QColor& value);
    QColor ClientColor2() const { return clientColor2_; }
    void SetClientColor2(const QColor& value);
    QColor Color() const { return color_; }
    void SetColor(const QColor& value);
    QColor Color2() const { return color2_; }
    void SetColor2(const QColor& value);
    bool Gradient() const { return gradient_; }
    void SetGradient(bool value);
    bool Vertical() const { return vertical_; }
    void SetVertical(bool value);
    bool RoundCorners() const { return roundCorners_; }
    void SetRoundCorners(bool value);
    int Radius() const { return radius_; }
    void SetRadius(int value);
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
    // Let the parent's background show through the client area instead of the gradient.
    bool ParentBackground() const { return parentBackground_; }
    void SetParentBackground(bool value);
    TAlign Align() const { return align_; }
    void SetAlign(TAlign value) { align_ = value; }
    QColor HintColor() const { return hintColor_; }
    void SetHintColor(const QColor& value) { hintColor_ = value; }
    int HintTimeOut() const { return hintTimeOut_; }
    void SetHintTimeOut(int value) { hintTimeOut_ = value; }
    int HintMaxWidth() const { return hintMaxWidth_; }
    void SetHintMaxWidth(int value) { hintMaxWidth_ = value; }

    // The window shape: a rounded rectangle from (0, 0) to (width + 1, height + 1) with corner diameter
    // `Radius`, or the plain rectangle, united with any added region.
    QRegion WindowRegion() const;
    void AddClipRegion(const QRegion& region);
    // The width of the border band on each edge.
    int BorderBand() const;

    std::function<void(TnControl*, const QRect& geometry)> OnMoving;
    std::function<void(TnControl*)> OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    void PaintPanel(QPainter& painter);
    void UpdateShape();
    void UpdateBand();
    template <typename T> void Assign(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        update();
    }

private:
    QBrush Fill(const QRectF& area, const QColor& from, const QColor& to) const;

    QColor clientColor_;
    QColor clientColor2_;
    QColor color_;
    QColor color2_;
    bool gradient_ = true;
    bool vertical_ = true;
    bool roundCorners_ = false;
    int radius_ = 16;
    int borderWidth_ = 0;
    TBevelSettings bevel_;
    bool parentBackground_ = false;
    TAlign align_ = TAlign::alNone;
    QRegion extraRegion_;
    QColor hintColor_;
    int hintTimeOut_ = 0;
    int hintMaxWidth_ = 0;
    bool pressed_ = false;
};
