// SPDX-License-Identifier: GPL-3.0-or-later
#include "imagery/widgets/ZImage.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

// A hint stays up for five seconds.
constexpr int HintShowMs = 5000;
// Right-drags narrower than this many pixels do not zoom.
constexpr int MinimumBand = 5;

} // namespace

TZImage::TZImage(QWidget* parent)
    : QWidget(parent)
    , picture_(new TRxPicture(this)) {
    resize(100, 100);
    // paintEvent fills every pixel, with either the picture or the dark fill, so Qt need not clear
    // the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
    // A newly assigned picture always gets a fresh view at the current zoom, even when the
    // computed view equals the old one.
    connect(picture_, &TRxPicture::PictureAssigned, this, [this] {
        shownSize_ = picture_->Size();
        ResetView(shownSize_, zoom_, true);
    });
    connect(picture_, &TRxPicture::PictureChanged, this, &TZImage::PictureChanged);
}

void TZImage::SetPicture(const QImage& image) {
    picture_->Assign(image);
}

// A picture drawn into at another size (another image) needs a view of its own.
void TZImage::PictureChanged() {
    // A redraw at the same size keeps the current pan and zoom.
    if (picture_->Size() != shownSize_) {
        shownSize_ = picture_->Size();
        ResetView(shownSize_, zoom_, true);
    }
    // When ForceRepaint is set and the control is visible, it paints at once; otherwise the paint
    // is only scheduled.
    if (ForceRepaint && isVisible())
        repaint();
    else
        update();
}

void TZImage::SetZoom(int zoom) {
    // Returning early also keeps OnZoomChange from firing when nothing changes.
    if (zoom < zMin || zoom > zMax || zoom == zoom_)
        return;
    zoom_ = zoom;
    ResetView(picture_->Size(), zoom_);
    if (OnZoomChange)
        OnZoomChange(this);
}

void TZImage::ZoomTo(const QRect& rect) {
    ResetView(rect.size(), zoom_);
}

void TZImage::ResetView(QSize pictureSize, int zoom, bool force) {
    const int w = pictureSize.width();
    const int h = pictureSize.height();
    QRect view(0, 0, w, h);
    // Each zoom step trims w/(2*zMax) from each side. For w=400, zMax=10, zoom=2: a=40, so the
    // view spans 320 pixels from x=40. At zoom 10, a would be 200, but it is capped at
    // (400-10)/2=195, leaving the 10 middle pixels. The zMax>0 test guards the division.
    if (zoom > zMin && zMax > 0) {
        // At the top zoom the formula leaves nothing to show; a few pixels of the middle stay.
        const int minW = std::min(w, std::max(4, w / 40));
        const int minH = std::min(h, std::max(4, h / 40));
        const int a = std::min(int(std::lround(w / (2.0 * zMax) * zoom)), (w - minW) / 2);
        const int b = std::min(int(std::lround(h / (2.0 * zMax) * zoom)), (h - minH) / 2);
        view = QRect(a, b, w - 2 * a, h - 2 * b);
    }
    // A forced reset always stores the view and repaints; an unforced one skips this when the view
    // is unchanged.
    if (!force && view == source_)
        return;
    source_ = view;
    update();
}

QRect TZImage::DrawnRect() const {
    QRect s = source_;
    // A zero or negative width or height means the view reaches to the picture's right or bottom
    // edge.
    if (s.width() <= 0)
        s.setWidth(picture_->Size().width() - s.left());
    if (s.height() <= 0)
        s.setHeight(picture_->Size().height() - s.top());
    if (!Proportional || width() <= 0 || height() <= 0 || s.width() <= 0 || s.height() <= 0)
        return s;
    const qint64 cw = width();
    const qint64 ch = height();
    // The view is trimmed to the control's aspect ratio. For a 200x100 control and a 320x320 view,
    // 200*320 is not less than 320*100, so keep=160 and cut=80, and the rows are trimmed to
    // 320x160.
    if (cw * s.height() < qint64(s.width()) * ch) {
        const int keep = int(s.height() * cw / ch);
        const int cut = (s.width() - keep) / 2;
        s.adjust(cut, 0, -cut, 0);
    } else {
        const int keep = int(s.width() * ch / cw);
        const int cut = (s.height() - keep) / 2;
        s.adjust(0, cut, 0, -cut);
    }
    return s;
}

void TZImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QImage& image = picture_->Image();
    if (image.isNull()) {
        painter.fillRect(rect(), palette().color(QPalette::Dark));
        return;
    }
    const QRect drawn = DrawnRect();
    // Enlarged two device pixels per picture pixel or more, pixels stay crisp; smaller steps read better
    // smoothed.
    const qreal scale = drawn.width() > 0 ? width() * devicePixelRatioF() / drawn.width() : 1.0;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scale < 2.0);
    painter.drawImage(rect(), image, drawn);
    // The band is drawn solid white under black dots so it shows on any background.
    if (drag_ == Drag::ZoomRect && !band_.isEmpty()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(band_.adjusted(0, 0, -1, -1));
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(band_.adjusted(0, 0, -1, -1));
    }
}

void TZImage::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        drag_ = Drag::ZoomRect;
        dragStart_ = at;
        band_ = QRect();
    } else if (event->button() == Qt::LeftButton || event->button() == Qt::MiddleButton) {
        drag_ = Drag::Pan;
        lastPos_ = at;
        setCursor(Qt::SizeAllCursor);
    }
}

void TZImage::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (drag_ == Drag::ZoomRect) {
        band_ = QRect(dragStart_, at).normalized();
        update();
    } else if (drag_ == Drag::Pan) {
        Pan(at - lastPos_);
        lastPos_ = at;
    }
}

void TZImage::mouseReleaseEvent(QMouseEvent* event) {
    // drag_ is cleared before finishing, so the repaint FinishZoomRect asks for no longer draws
    // the band.
    const Drag drag = drag_;
    drag_ = Drag::None;
    if (drag == Drag::ZoomRect) {
        const QPoint at = event->position().toPoint();
        // The end point is clamped into the control, so a release outside it zooms only to the
        // visible edge.
        FinishZoomRect(QPoint(std::clamp(at.x(), 0, width()), std::clamp(at.y(), 0, height())));
    } else if (drag == Drag::Pan) {
        setCursor(Qt::PointingHandCursor);
    }
}

void TZImage::FinishZoomRect(QPoint end) {
    const QRect band(QPoint(std::min(dragStart_.x(), end.x()), std::min(dragStart_.y(), end.y())),
                     QSize(std::abs(end.x() - dragStart_.x()), std::abs(end.y() - dragStart_.y())));
    band_ = QRect();
    update();
    const QSize size = picture_->Size();
    const QRect drawn = DrawnRect();
    if (band.width() < MinimumBand || size.isEmpty())
        return;
    // sx is control pixels per picture pixel. For a 320x160 drawn part on a 200x100 control,
    // sx=0.625, so a band starting at x=50 starts 80 picture pixels into the drawn part.
    const qreal sx = drawn.width() > 0 ? qreal(width()) / drawn.width() : 100000.0;
    const qreal sy = drawn.height() > 0 ? qreal(height()) / drawn.height() : 100000.0;
    source_ = QRect(drawn.left() + int(band.left() / sx), drawn.top() + int(band.top() / sy),
                    std::max(1, int(band.width() / sx)), std::max(1, int(band.height() / sy)));
    // The same scale as SetZoom: the smaller the part shown, the higher the zoom.
    zoom_ = int(std::lround((1.0 - qreal(source_.width()) / size.width()) * zMax));
    update();
    if (OnZoomChange)
        OnZoomChange(this);
}

void TZImage::Pan(QPoint delta) {
    const QSize size = picture_->Size();
    if (size.isEmpty() || width() <= 0 || height() <= 0)
        return;
    // The mouse movement in control pixels becomes picture pixels at the view's current scale.
    const int dx = int(std::lround(delta.x() * qreal(source_.width()) / width()));
    const int dy = int(std::lround(delta.y() * qreal(source_.height()) / height()));
    // Dragging right brings in what lies left of the view, as far as the picture's edge.
    const int left = std::clamp(source_.left() - dx, 0, std::max(0, size.width() - source_.width()));
    const int top = std::clamp(source_.top() - dy, 0, std::max(0, size.height() - source_.height()));
    if (left == source_.left() && top == source_.top())
        return;
    source_.moveTo(left, top);
    if (ForceRepaint)
        repaint();
    else
        update();
}

void TZImage::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!DblClickEnable || event->button() != Qt::LeftButton)
        return;
    drag_ = Drag::None;
    // Also after a dragged zoom at the lowest level, the whole picture shows again.
    if (zoom_ != zMin)
        SetZoom(zMin);
    else
        ResetView(picture_->Size(), zMin, true);
    repaint();
}

bool TZImage::HandleWheel(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    if (!UseMouseWheel || delta == 0)
        return false;
    bool handled = false;
    if (delta < 0 && OnMouseWheelDown)
        OnMouseWheelDown(this, handled);
    else if (delta > 0 && OnMouseWheelUp)
        OnMouseWheelUp(this, handled);
    return handled;
}

void TZImage::wheelEvent(QWheelEvent* event) {
    if (HandleWheel(event))
        event->accept();
    else
        event->ignore();
}

// A hint shows for five seconds, then rests for HintNoShow milliseconds.
bool TZImage::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        // While the show time plus HintNoShow has not passed since the last hint, the event is
        // eaten, so no hint appears.
        if (hintHidden_.isValid() && hintHidden_.elapsed() < HintShowMs + HintNoShow)
            return true;
        if (!toolTip().isEmpty()) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), toolTip(), this, rect(),
                               HintShowMs);
            hintHidden_.start();
        }
        // The event is consumed even with no tooltip text, so Qt's own tooltip handling never
        // runs.
        return true;
    }
    return QWidget::event(event);
}
