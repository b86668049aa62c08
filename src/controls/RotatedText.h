// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

class QFont;
class QPainter;

// The box of a caption turned by `angle` degrees counter-clockwise, as the labels lay it out: the text's own
// width and height, the turned box's width and height, and where the text starts inside that box.
struct TTextBox {
    int textWidth = 0;
    int textHeight = 0;
    int width = 0;
    int height = 0;
    int ox = 0;
    int oy = 0;
};

struct TTextOptions {
    int angle = 0;
    bool wordWrap = false;
    bool showAccelChar = true;
    int alignment = Qt::AlignLeft; // how wrapped lines sit within the text's width
    // Characters after which a wrapped line may also break inside a word (an address's "/", "?", "&", "#"),
    // so a long word breaks there rather than anywhere.
    QString breakAfter;
};

// Measures within `area` (its width limits wrapping).
TTextBox MeasureTextBox(const QFont& font, const QString& caption, const TTextOptions& options,
                        const QRect& area);

// Draws the caption whose turned box starts at `boxTopLeft` (the text starts at that point plus the offsets).
// A disabled caption is drawn embossed.
void DrawTextBox(QPainter& painter, const QString& caption, const TTextBox& box, const TTextOptions& options,
                 QPoint boxTopLeft, const QColor& color, bool enabled = true);
