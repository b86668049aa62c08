// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/RotatedText.h"

#include "controls/Colors.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>
#include <numbers>

namespace {

int TextFlags(const TTextOptions& options) {
    // Always top-aligned inside its box. With showAccelChar, '&' marks a mnemonic and is not
    // drawn.
    int flags = Qt::TextExpandTabs | Qt::AlignTop | options.alignment;
    if (options.wordWrap)
        flags |= Qt::TextWordWrap;
    flags |= options.showAccelChar ? Qt::TextShowMnemonic : 0;
    return flags;
}

// The angle between the text's baseline and the vertical, folded into 0..90 degrees.
double FoldedAngle(int angle) {
    // Examples: 30 gives 60, 120 gives 30, 300 gives 30, and 0 gives 90.
    if (angle < 90)
        return 90 - angle;
    if (angle < 180)
        return angle - 90;
    if (angle < 270)
        return 270 - angle;
    return angle - 270;
}

bool Unrotated(int angle) {
    // 360 is treated the same as 0.
    return angle == 0 || angle == 360;
}

// The text as laid out: within a word, a zero-width space after each character where it may break and a word
// joiner everywhere else, so the word breaks there or not at all. Blanks stay ordinary break opportunities.
QString LaidOutText(const QString& caption, const TTextOptions& options) {
    // Unchanged when not wrapping or when no break characters are given.
    if (!options.wordWrap || options.breakAfter.isEmpty())
        return caption;
    QString text;
    text.reserve(caption.size() * 2);
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        text += c;
        if (i + 1 == caption.size() || c.isSpace() || caption[i + 1].isSpace())
            continue;
        // Example: "ab-c" with '-' in breakAfter becomes a, joiner, b, joiner, '-', zero-width
        // space, c, so the word can break only after the dash.
        text += options.breakAfter.contains(c) ? QChar(0x200B) : QChar(0x2060);
    }
    return text;
}

} // namespace

TTextBox MeasureTextBox(const QFont& font, const QString& caption, const TTextOptions& options,
                        const QRect& area) {
    const QFontMetrics metrics(font);
    QString text = LaidOutText(caption, options);
    // Empty text or a lone mnemonic '&' is measured as a space, so the box keeps one line's
    // height.
    if (text.isEmpty() || (options.showAccelChar && text == QLatin1String("&")))
        text = QStringLiteral(" ");
    const int flags = TextFlags(options);
    // Keeps the wrapping limit at least 1x1 when the area is empty.
    const QRect limit(0, 0, std::max(area.width(), 1), std::max(area.height(), 1));
    TTextBox box;
    if (options.wordWrap && Unrotated(options.angle)) {
        const QRect measured = metrics.boundingRect(limit, flags, text);
        box.textWidth = measured.width();
        box.textHeight = measured.height();
    } else if (options.wordWrap) {
        // Rotated wrapping takes its width from the first word and its blank, or 0 without a
        // blank, while the height still wraps within the area.
        const int blank = text.indexOf(QLatin1Char(' '));
        box.textWidth = blank < 0 ? 0 : metrics.horizontalAdvance(text.left(blank + 1));
        box.textHeight = metrics.boundingRect(limit, flags, text).height();
    } else {
        // Without wrapping the limit is effectively unbounded, so the text stays on its natural
        // lines.
        const QRect measured =
            metrics.boundingRect(QRect(0, 0, 100000, 100000), flags & ~Qt::TextWordWrap, text);
        box.textWidth = measured.width();
        box.textHeight = measured.height();
    }
    const double theta = FoldedAngle(options.angle) * std::numbers::pi / 180.0;
    const int a = int(std::nearbyint(std::sin(theta) * box.textWidth));
    const int b = int(std::nearbyint(std::cos(theta) * box.textHeight));
    const int c = int(std::nearbyint(std::cos(theta) * box.textWidth));
    const int d = int(std::nearbyint(std::sin(theta) * box.textHeight));
    // The box bounds the rotated text. At angle 0 (theta 90 degrees) it is textWidth by
    // textHeight; at 90 it is textHeight by textWidth.
    box.width = a + b;
    box.height = c + d;
    const int angle = options.angle;
    // (ox, oy) is where the text's unrotated top-left lands in the box. At 90 degrees it is (0,
    // textWidth), the bottom-left, with the text running upward.
    if (angle < 90) {
        box.ox = 0;
        box.oy = c;
    } else if (angle < 180) {
        box.ox = a;
        box.oy = c + d;
    } else if (angle < 270) {
        box.ox = a + b;
        box.oy = d;
    } else {
        box.ox = b;
        box.oy = 0;
    }
    return box;
}

void DrawTextBox(QPainter& painter, const QString& caption, const TTextBox& box, const TTextOptions& options,
                 QPoint boxTopLeft, const QColor& color, bool enabled) {
    const int flags = TextFlags(options) | Qt::TextDontClip;
    // One extra pixel of width and TextDontClip keep the final glyph whole.
    const QRect textRect(0, 0, box.textWidth + 1, box.textHeight);
    auto draw = [&](QPoint shift, const QColor& pen) {
        painter.save();
        painter.translate(boxTopLeft + QPoint(box.ox, box.oy) + shift);
        if (!Unrotated(options.angle))
            painter.rotate(-options.angle);
        painter.setPen(pen);
        // The text is laid out again with the same options, so its breaks match the measured box.
        painter.drawText(textRect, flags, LaidOutText(caption, options));
        painter.restore();
    };
    if (enabled) {
        draw(QPoint(0, 0), color);
        return;
    }
    // Disabled text is embossed: a highlight copy offset by (1, 1), then the shadow copy drawn
    // over it.
    draw(QPoint(1, 1), SysColor::BtnHighlight());
    draw(QPoint(0, 0), SysColor::BtnShadow());
}
