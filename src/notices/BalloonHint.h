// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notices/BalloonGeometry.h"

#include <QColor>
#include <QIcon>
#include <QList>
#include <QTimer>
#include <QWidget>
#include <functional>

enum TIconKind { ikCustom, ikNone, ikApplication, ikError, ikInformation, ikQuestion, ikWarning };

class TCustomHintWindow;

// Lets an owner style a balloon before it is sized; setting `handled` stops the default reset to a plain
// balloon.
using THintShowEvent = std::function<void(TCustomHintWindow* window, bool& handled)>;

// A speech-balloon hint window: a rounded, optionally translucent panel with a stem aimed at the anchor
// point, an optional bold header with a small icon, and the hint text.
class TCustomHintWindow : public QWidget {
    Q_OBJECT
public:
    explicit TCustomHintWindow(QWidget* parent = nullptr);

    bool AlphaBlend = false;
    int AlphaValue = 255;
    TIconKind Icon = ikInformation;
    QString Header;
    QString HintText;
    int TextTop = 7;
    int StemHeight = 16;
    int StemWidth = 16;
    int StemOffset = 15;
    bool ShowIcon = false;
    bool ShowHeader = false;
    bool PlaySound = false;
    int IconWidth = 16;
    int IconHeight = 16;
    int Orientation = 0;
    int ContentTop = 0;
    int CursorHeight = 20;
    QList<QIcon> Icons; // for the kinds ikApplication..ikWarning
    QIcon CustomPicture;
    THintShowEvent OnHintShow;

    int StemSize() const { return stemSize_; }
    void SetStemSize(int size);
    QColor Color() const { return color_; }
    void SetColor(const QColor& color);
    // Re-applies AlphaBlend and AlphaValue.
    void ApplyTranslucency();

    // The balloon's rectangle for the hint within maxWidth, shifted so that the stem tip is at (0, 0).
    virtual QRect CalcHintRect(int maxWidth, const QString& hint);
    // Shows the balloon for a rectangle whose stem tip sits on the anchor point.
    virtual void ActivateHint(QRect rect, const QString& hint);
    // Sizes and shows the hint with its stem on `anchor` (global coordinates).
    void ShowAt(QPoint anchor, const QString& hint, int maxWidth);
    void HideHint();

    // The desktop area the balloon must stay inside, for the screen at a point; tests may replace it.
    static std::function<QRect(QPoint)> WorkArea;

    // The parts as laid out by CalcHintRect (client coordinates).
    QRect HeaderRect() const;
    QRect IconRect() const;
    QRect TextRect() const;
    balloon::Stem StemGeometry() const { return {StemHeight, StemWidth, StemOffset}; }

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    QFont HintFont() const;
    QFont HeaderFont() const;
    void FireHintShow();

private:
    void PlayIconSound() const;
    void KeepInside(QRect& rect, const QRect& area);
    QIcon IconFor(TIconKind kind) const;

    int stemSize_ = 1;
    QColor color_;
    QSize textSize_;
    QSize headerSize_;
    int headerHeight_ = 9;
};

// The balloon the application's hints use; styled by the application's `TBalloonHints`.
class TBalloonHint : public TCustomHintWindow {
    Q_OBJECT
public:
    explicit TBalloonHint(QWidget* parent = nullptr);
};
