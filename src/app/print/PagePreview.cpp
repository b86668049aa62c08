// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/print/PagePreview.h"

#include "app/print/PageRenderer.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

namespace {

// The grey the sheets lie on.
const QColor Desk(0x80, 0x80, 0x80);

} // namespace

// paintEvent fills the whole exposed area itself, so the viewport need not be cleared first.
TPagePreview::TPagePreview(const TPageRenderer& renderer, QWidget* parent)
    : QAbstractScrollArea(parent)
    , renderer_(renderer) {
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
}

void TPagePreview::SetScale(int percent) {
    // Scales below 1 become 1, and an unchanged scale returns before any layout or repaint.
    const int scale = std::max(1, percent);
    if (scale == scale_)
        return;
    // The page at the middle of the view stays there.
    const qreal across = horizontalScrollBar()->maximum() > 0
                             ? qreal(horizontalScrollBar()->value()) / horizontalScrollBar()->maximum()
                             : 0;
    // Only the horizontal position is kept, as a fraction of the range: value 300 of maximum 600
    // gives 0.5, and a new maximum of 1200 then gives 600. The vertical bar keeps its raw value.
    scale_ = scale;
    UpdateScrollBars();
    horizontalScrollBar()->setValue(int(std::lround(across * horizontalScrollBar()->maximum())));
    viewport()->update();
}

void TPagePreview::PagesChanged() {
    UpdateScrollBars();
    viewport()->update();
}

// The paper's size on this screen: 300-dpi page pixels at the screen's logical resolution, scaled.
QSize TPagePreview::PageSizeOnScreen() const {
    // For example, at 96 dpi and scale 54 the factor is 96/300 × 0.54 = 0.1728, so A4 (2480 ×
    // 3507) shows as 429 × 606.
    const qreal factor = logicalDpiX() / qreal(TPageRenderer::Resolution) * scale_ / 100.0;
    return QSize(std::max(1, int(std::lround(renderer_.PageSize().width() * factor))),
                 std::max(1, int(std::lround(renderer_.PageSize().height() * factor))));
}

QSize TPagePreview::RowSize() const {
    const QSize page = PageSizeOnScreen();
    // With no pages, the row is still laid out one page wide.
    const int pages = std::max(1, renderer_.PageCount());
    // Two pages 429 wide give 16 + 2 × (429 + 6 + 16) = 918.
    return QSize(Gap + pages * (page.width() + ShadowOffset + Gap), page.height() + ShadowOffset + 2 * Gap);
}

void TPagePreview::UpdateScrollBars() {
    const QSize row = RowSize();
    const QSize view = viewport()->size();
    // When the row fits in the view, the range collapses to 0 and the content does not scroll.
    horizontalScrollBar()->setRange(0, std::max(0, row.width() - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setRange(0, std::max(0, row.height() - view.height()));
    verticalScrollBar()->setPageStep(view.height());
}

// A row narrower or lower than the view is centred in it.
QRect TPagePreview::PageRect(int index) const {
    const QSize page = PageSizeOnScreen();
    const QSize row = RowSize();
    const QSize view = viewport()->size();
    // Otherwise the row is shifted left by the scroll position.
    const int left =
        row.width() < view.width() ? (view.width() - row.width()) / 2 : -horizontalScrollBar()->value();
    const int top =
        row.height() < view.height() ? (view.height() - row.height()) / 2 : -verticalScrollBar()->value();
    return QRect(QPoint(left + Gap + index * (page.width() + ShadowOffset + Gap), top + Gap), page);
}

void TPagePreview::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRect exposed = event->rect();
    painter.fillRect(exposed, Desk);
    const int stride = PageSizeOnScreen().width() + ShadowOffset + Gap;
    // This estimates the first page touching the exposed area, one page early so that a shadow
    // reaching in is not missed, and never below 0.
    const int first = std::max(0, (exposed.left() - PageRect(0).left()) / stride - 1);
    for (int i = first; i < renderer_.PageCount(); ++i) {
        const QRect page = PageRect(i);
        // Pages lie left to right, so none after this one can be exposed.
        if (page.left() > exposed.right())
            break;
        if (!page.adjusted(0, 0, ShadowOffset, ShadowOffset).intersects(exposed))
            continue;
        // The shadow is drawn first and the sheet over it, so only the offset strip at the bottom
        // and right shows.
        painter.fillRect(page.translated(ShadowOffset, ShadowOffset), QColor(0x40, 0x40, 0x40));
        painter.fillRect(page, Qt::white);
        renderer_.DrawPage(painter, i, page);
    }
}

void TPagePreview::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The scroll ranges depend on the viewport size.
    UpdateScrollBars();
}

void TPagePreview::wheelEvent(QWheelEvent* event) {
    // Only the vertical wheel delta counts; zero does nothing. The event is always accepted, so
    // the wheel never scrolls the area or its parents.
    const int delta = event->angleDelta().y();
    if (delta > 0 && OnWheelUp)
        OnWheelUp();
    else if (delta < 0 && OnWheelDown)
        OnWheelDown();
    event->accept();
}
