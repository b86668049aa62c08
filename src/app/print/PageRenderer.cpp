// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/print/PageRenderer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>
#include <cmath>

namespace {

// Tab stops come every 8 characters, counted in characters, not widths.
constexpr int TabWidth = 8;

// Tabs become blanks up to the next tab stop; text drawing knows no tab stops.
QString ExpandTabs(const QString& line) {
    if (!line.contains('\t'))
        return line;
    QString expanded;
    expanded.reserve(line.size() + TabWidth);
    for (const QChar c : line) {
        // Blanks are added up to the next multiple of 8 of the expanded length: "ab\tc" becomes
        // "ab", six blanks and "c".
        if (c == '\t')
            expanded += QString(TabWidth - expanded.size() % TabWidth, ' ');
        else
            expanded += c;
    }
    return expanded;
}

// The visual lines of one paragraph within `width`.
void Wrap(const QString& paragraph, const QFont& font, qreal width, QStringList& out) {
    // An empty paragraph still takes one visual line.
    if (paragraph.isEmpty()) {
        out.append(QString());
        return;
    }
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    // Every line gets the full text width. Trailing blanks are chopped because a break at a word
    // boundary leaves the blank at the end of the line.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        QString text = paragraph.mid(line.textStart(), line.textLength());
        while (text.endsWith(' '))
            text.chop(1);
        out.append(text);
    }
    layout.endLayout();
}

} // namespace

void TPageRenderer::SetPageSize(const QSize& size) {
    if (size.width() > 0 && size.height() > 0)
        pageSize_ = size;
}

void TPageRenderer::SetMargins(const QMargins& margins) {
    margins_ = QMargins(std::max(0, margins.left()), std::max(0, margins.top()), std::max(0, margins.right()),
                        std::max(0, margins.bottom()));
}

QFont TPageRenderer::PageFont() const {
    QFont font(fontName_);
    // Points are converted to pixels at 300 dpi: 10 pt is 10 × 300 / 72 = 41.67, which rounds to
    // 42 px.
    font.setPixelSize(std::max(1, int(std::lround(fontSize_ * double(Resolution) / 72.0))));
    return font;
}

QStringList TPageRenderer::Paragraphs() const {
    // The two-character pairs come first in the alternation, so each pair counts as one break, not
    // two.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n\r|\n|\r"));
    QStringList paragraphs;
    paragraphs.reserve(lines_.size());
    for (const QString& entry : lines_) {
        QStringList parts = entry.split(lineBreak);
        // "abc\r\n" splits into "abc" and an empty part, and the empty part is dropped; an empty
        // entry gives a single part, which is kept as one empty line.
        if (parts.size() > 1 && parts.last().isEmpty())
            parts.removeLast();
        paragraphs.append(parts);
    }
    return paragraphs;
}

void TPageRenderer::Render() {
    const QFont font = PageFont();
    const QFontMetricsF metrics(font);
    lineHeight_ = std::max<qreal>(1, metrics.lineSpacing());
    ascent_ = metrics.ascent();
    const qreal width = std::max(1, pageSize_.width() - margins_.left() - margins_.right());
    const qreal height = std::max(1, pageSize_.height() - margins_.top() - margins_.bottom());
    // The count is rounded down and is at least 1; for example, an A4 text height of 3507 − 64 −
    // 54 = 3389 with a line spacing of 50 gives 67 lines.
    linesPerPage_ = std::max(1, int(std::floor(height / lineHeight_)));

    visual_.clear();
    for (const QString& paragraph : Paragraphs())
        Wrap(ExpandTabs(paragraph), font, width, visual_);
    pages_.clear();
    // Each page is a slice of visual_, and the last page may be short; with no lines at all there
    // are no pages.
    for (int first = 0; first < visual_.size(); first += linesPerPage_)
        pages_.emplace_back(first, std::min<int>(linesPerPage_, int(visual_.size()) - first));
}

QStringList TPageRenderer::PageLines(int index) const {
    if (index < 0 || index >= PageCount())
        return {};
    const auto [first, count] = pages_[size_t(index)];
    return visual_.mid(first, count);
}

void TPageRenderer::DrawPage(QPainter& painter, int index, const QRectF& target) const {
    if (index < 0 || index >= PageCount())
        return;
    painter.save();
    painter.translate(target.topLeft());
    // The page model is stretched onto the target and clipped to the page, so an overlong line
    // cannot spill past the sheet.
    painter.scale(target.width() / pageSize_.width(), target.height() / pageSize_.height());
    painter.setClipRect(QRectF(QPointF(0, 0), QSizeF(pageSize_)));
    painter.setFont(PageFont());
    painter.setPen(Qt::black);
    const auto [first, count] = pages_[size_t(index)];
    for (int i = 0; i < count; ++i) {
        // drawText at a point places the baseline there, so the ascent is added to each line's
        // top.
        const QPointF baseline(margins_.left(), margins_.top() + i * lineHeight_ + ascent_);
        painter.drawText(baseline, visual_[first + i]);
    }
    painter.restore();
}

QString TPageRenderer::Text() const {
    return Paragraphs().join(QStringLiteral("\r\n"));
}
