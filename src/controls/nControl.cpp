// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/nControl.h"

#include "controls/Colors.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

TnControl::TnControl(QWidget* parent)
    : QWidget(parent)
    , clientColor_(SysColor::BtnHighlight())
    , clientColor2_(SysColor::BtnFace())
    , color_(SysColor::BtnHighlight())
    , color2_(SysColor::BtnShadow()) {
    QFont panelFont(QStringLiteral("Arial"));
    panelFont.setPixelSize(11);
    setFont(panelFont);
    resize(185, 41);
}

void TnControl::SetClientColor(const QColor& value) {
    Assign(clientColor_, value);
}
void TnControl::SetClientColor2(const QColor& value) {
    Assign(clientColor2_, value);
}
void TnControl::SetColor(const QColor& value) {
    Assign(color_, value);
}
void TnControl::SetColor2(const QColor& value) {
    Assign(color2_, value);
}
void TnControl::SetGradient(bool value) {
    Assign(gradient_, value);
}
void TnControl::SetVertical(bool value) {
    Assign(vertical_, value);
}
void TnControl::SetParentBackground(bool value) {
    Assign(parentBackground_, value);
}
void TnControl::SetBevelEdges(TBevelEdges value) {
    Assign(bevel_.edges, value);
}

void TnControl::SetRoundCorners(bool value) {
    if (value == roundCorners_)
        return;
    // Corner settings change the shape, so the mask is recomputed before the repaint.
    roundCorners_ = value;
    UpdateShape();
    update();
}

void TnControl::SetRadius(int value) {
    if (value == radius_)
        return;
    radius_ = value;
    UpdateShape();
    update();
}

void TnControl::SetBorderWidth(int value) {
    if (value == borderWidth_)
        return;
    borderWidth_ = value;
    // Border and bevel settings change BorderBand. It becomes the contents margins, so children
    // and the client fill stay inside the border.
    UpdateBand();
}

void TnControl::SetBevelKind(TBevelKind value) {
    if (value == bevel_.kind)
        return;
    bevel_.kind = value;
    UpdateBand();
}

void TnControl::SetBevelInner(TBevelCut value) {
    if (value == bevel_.inner)
        return;
    bevel_.inner = value;
    UpdateBand();
}

void TnControl::SetBevelOuter(TBevelCut value) {
    if (value == bevel_.outer)
        return;
    bevel_.outer = value;
    UpdateBand();
}

void TnControl::SetBevelWidth(int value) {
    if (value == bevel_.width)
        return;
    bevel_.width = value;
    UpdateBand();
}

int TnControl::BorderBand() const {
    // For example, a border width of 2 plus a bevel thickness of 2 gives a 4-pixel band on each
    // side.
    return borderWidth_ + bevel_.Thickness();
}

void TnControl::UpdateBand() {
    const int band = BorderBand();
    setContentsMargins(band, band, band, band);
    update();
}

QRegion TnControl::WindowRegion() const {
    QRegion region;
    if (roundCorners_) {
        QPainterPath path;
        // The radius is halved, so Radius 10 gives 5-pixel corner radii. The region reaches one
        // pixel past the width and height.
        path.addRoundedRect(QRectF(0, 0, width() + 1, height() + 1), radius_ / 2.0, radius_ / 2.0);
        region = QRegion(path.toFillPolygon().toPolygon());
    } else {
        region = QRegion(0, 0, width() + 1, height() + 1);
    }
    // Added clip regions are always joined on, whatever the corner setting.
    return region.united(extraRegion_);
}

void TnControl::AddClipRegion(const QRegion& region) {
    // Regions accumulate across calls. Any non-empty extra region forces a mask even on a panel
    // inside a window.
    extraRegion_ = extraRegion_.united(region);
    UpdateShape();
}

// A window takes its outline from a region. A panel inside a window paints its rounded outline antialiased
// instead: a region has no partial pixels, so its corners would be stepped and its bevel trimmed. Its
// children stay inside the outline by their places, or paint their own rounded shapes.
void TnControl::UpdateShape() {
    // Because this depends on isWindow() and the size, resize and parent changes call it again.
    const bool needsMask = !extraRegion_.isEmpty() || (roundCorners_ && isWindow());
    if (needsMask)
        setMask(WindowRegion());
    else
        clearMask();
}

QBrush TnControl::Fill(const QRectF& area, const QColor& from, const QColor& to) const {
    if (!gradient_)
        return QBrush(from);
    // The gradient runs top to bottom or left to right across the given area, not the whole
    // widget.
    QLinearGradient fill = vertical_ ? QLinearGradient(0, area.top(), 0, area.bottom())
                                     : QLinearGradient(area.left(), 0, area.right(), 0);
    fill.setColorAt(0, from);
    fill.setColorAt(1, to);
    return QBrush(fill);
}

void TnControl::PaintPanel(QPainter& painter) {
    const QRectF whole = rect();
    const QRectF client = contentsRect();
    const int band = BorderBand();
    painter.setRenderHint(QPainter::Antialiasing);
    if (roundCorners_) {
        QPainterPath shape;
        shape.addRoundedRect(whole, radius_ / 2.0, radius_ / 2.0);
        // The border colours fill the whole rounded shape, and the client fill then covers all but
        // the band.
        if (band > 0)
            painter.fillPath(shape, Fill(whole, color_, color2_));
        painter.save();
        painter.setClipPath(shape);
        if (!parentBackground_)
            painter.fillRect(client, Fill(client, clientColor_, clientColor2_));
        painter.restore();
        if (bevel_.kind != TBevelKind::bkNone) {
            const QColor outline = bevel_.kind == TBevelKind::bkSoft   ? SysColor::BtnShadow()
                                   : bevel_.kind == TBevelKind::bkFlat ? QColor(0, 0, 0)
                                                                       : color2_;
            painter.setPen(QPen(outline, 1.0));
            painter.setBrush(Qt::NoBrush);
            // The half-pixel inset keeps the 1-pixel outline on pixel centres within the widget.
            painter.drawRoundedRect(whole.adjusted(0.5, 0.5, -0.5, -0.5), radius_ / 2.0, radius_ / 2.0);
        }
        return;
    }
    // Square panels are drawn without antialiasing so their bevel lines stay crisp.
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (band > 0) {
        const int bevels = bevel_.Thickness();
        const QRectF inside = rect().adjusted(bevels, bevels, -bevels, -bevels);
        // The border fill stops inside the bevels, which DrawBevels then paints over the full
        // rect. The client fill, drawn last, leaves only the band visible.
        painter.fillRect(inside, Fill(inside, color_, color2_));
        DrawBevels(painter, rect(), bevel_);
    }
    if (!parentBackground_)
        painter.fillRect(client, Fill(client, clientColor_, clientColor2_));
}

void TnControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintPanel(painter);
}

void TnControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Otherwise the mask would keep the old size.
    UpdateShape();
}

void TnControl::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (OnMoving)
        OnMoving(this, geometry());
}

void TnControl::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Reparenting can turn a panel into a window or back, which changes whether a mask is needed.
    if (event->type() == QEvent::ParentChange)
        UpdateShape();
}

void TnControl::mousePressEvent(QMouseEvent* event) {
    // Any press other than the left button clears a pending click.
    pressed_ = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void TnControl::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs a left press and a left release inside the panel, so pressing and then
    // dragging outside before release gives no click.
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // pressed_ is cleared before the base handler and the OnClick callback run.
    pressed_ = false;
    QWidget::mouseReleaseEvent(event);
    if (click && OnClick)
        OnClick(this);
}
