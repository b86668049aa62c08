// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QMargins>
#include <QRectF>
#include <QSize>
#include <QStringList>
#include <vector>

class QPainter;

// Lays text lines out into pages and draws them. A page is modelled in device pixels at 300 dpi (A4 by
// default: 2480 x 3507); the text fills it less the margins, one visual line under the other, a line wider
// than the text area broken at word boundaries (within a word when it has none). Each entry of Lines is one
// paragraph: line breaks inside it (CR-LF, LF-CR, LF or CR) start new lines, and a trailing one adds none, so
// an entry of only a line break prints as one empty line.
class TPageRenderer {
public:
    static constexpr int Resolution = 300;
    static constexpr QSize A4 = QSize(2480, 3507);
    static constexpr QMargins DefaultMargins = QMargins(54, 64, 54, 54);

    QStringList Lines() const { return lines_; }
    void SetLines(const QStringList& lines) { lines_ = lines; }
    QString FontName() const { return fontName_; }
    void SetFontName(const QString& name) { fontName_ = name; }
    // In points.
    int FontSize() const { return fontSize_; }
    void SetFontSize(int points) { fontSize_ = points; }
    QSize PageSize() const { return pageSize_; }
    void SetPageSize(const QSize& size);
    QMargins Margins() const { return margins_; }
    void SetMargins(const QMargins& margins);

    // Lays the lines out with the current font, page and margins.
    void Render();
    int PageCount() const { return int(pages_.size()); }
    int LinesPerPage() const { return linesPerPage_; }
    // The visual lines of a page, as drawn.
    QStringList PageLines(int index) const;
    // Draws page `index` into `target` (the whole page model, margins included, stretched onto it).
    void DrawPage(QPainter& painter, int index, const QRectF& target) const;
    // The text's lines as they print (paragraphs split at their line breaks, not wrapped), joined with CR-LF.
    QString Text() const;

private:
    QFont PageFont() const;
    QStringList Paragraphs() const;

    QStringList lines_;
    QString fontName_ = QStringLiteral("Tahoma");
    int fontSize_ = 10;
    QSize pageSize_ = A4;
    QMargins margins_ = DefaultMargins;

    QStringList visual_;                     // every visual line, in order
    std::vector<std::pair<int, int>> pages_; // first visual line and count, per page
    int linesPerPage_ = 1;
    qreal lineHeight_ = 1;
    qreal ascent_ = 0;
};
