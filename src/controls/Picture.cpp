// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Picture.h"

#include "controls/Colors.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QRect>
#include <cmath>
#include <map>
#include <tuple>

// Shared by every copy of a picture; only SetTransparent makes a private copy.
struct TPicture::Content {
    QImage image; // raster content (empty for artwork)
    QString name;
    QSize size;
    Art art;
    QByteArray data;
    bool transparent = false;
    // Drawn artwork per size and density (in hundredths); a handful at most, as few sizes are shown.
    mutable std::map<std::tuple<int, int, int>, QPixmap> cache;
};

namespace {

// Once this many sizes are cached, the whole cache is dropped before the next entry is added.
constexpr std::size_t ArtCacheSize = 8;

} // namespace

TPicture TPicture::FromImage(const QImage& image) {
    TPicture picture;
    // A null image gives an empty picture.
    if (image.isNull())
        return picture;
    picture.d_ = std::make_shared<Content>();
    picture.d_->image = image;
    // The logical size divides out the image's density: 200x100 at ratio 2 becomes 100x50.
    picture.d_->size = (QSizeF(image.size()) / image.devicePixelRatio()).toSize();
    picture.d_->transparent = image.hasAlphaChannel();
    return picture;
}

TPicture TPicture::FromPixmap(const QPixmap& pixmap) {
    return FromImage(pixmap.toImage());
}

TPicture TPicture::FromArt(const QString& name, QSize size, Art art) {
    TPicture picture;
    // An empty size or a missing drawing function gives an empty picture. Artwork always counts as
    // transparent.
    if (size.isEmpty() || !art)
        return picture;
    picture.d_ = std::make_shared<Content>();
    picture.d_->name = name;
    picture.d_->size = size;
    picture.d_->art = std::move(art);
    picture.d_->transparent = true;
    return picture;
}

TPicture TPicture::FromData(const QByteArray& data) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Only the first decoded frame is shown. Undecodable data gives an empty picture and the data
    // is not kept.
    TPicture picture = FromImage(reader.read());
    if (picture.d_)
        picture.d_->data = data;
    return picture;
}

bool TPicture::IsEmpty() const {
    return !d_;
}
QSize TPicture::Size() const {
    return d_ ? d_->size : QSize();
}
QString TPicture::Name() const {
    return d_ ? d_->name : QString();
}
QByteArray TPicture::Data() const {
    return d_ ? d_->data : QByteArray();
}
bool TPicture::Transparent() const {
    return d_ && d_->transparent;
}

void TPicture::SetTransparent(bool transparent) {
    if (!d_ || d_->transparent == transparent)
        return;
    // Copies the content, cache included, so other pictures sharing the old content keep their
    // setting.
    d_ = std::make_shared<Content>(*d_); // copies keep their own setting
    d_->transparent = transparent;
}

QPixmap TPicture::Pixmap(qreal devicePixelRatio) const {
    if (!d_)
        return QPixmap();
    // A raster picture ignores the density and returns its image unchanged.
    if (!d_->art)
        return QPixmap::fromImage(d_->image);
    return ArtPixmap(d_->size, devicePixelRatio);
}

QPixmap TPicture::ArtPixmap(QSize size, qreal devicePixelRatio) const {
    // Density is keyed in hundredths: 1.25 becomes 125.
    const auto key = std::tuple(size.width(), size.height(), int(std::lround(devicePixelRatio * 100)));
    auto found = d_->cache.find(key);
    if (found != d_->cache.end())
        return found->second;
    // Device pixels are rounded up: 15x15 at density 1.5 gives 22.5, which becomes a 23x23 pixmap.
    QPixmap pixmap(QSize(int(std::ceil(size.width() * devicePixelRatio)),
                         int(std::ceil(size.height() * devicePixelRatio))));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The artwork draws in logical coordinates at the requested size.
        d_->art(painter, size);
    }
    // When the cache is full it is cleared entirely, not trimmed.
    if (d_->cache.size() >= ArtCacheSize)
        d_->cache.clear();
    d_->cache[key] = pixmap;
    return pixmap;
}

QImage TPicture::ToImage(qreal devicePixelRatio) const {
    if (!d_)
        return QImage();
    // Artwork is rendered at the given density; a raster picture returns its stored image.
    return d_->art ? Pixmap(devicePixelRatio).toImage() : d_->image;
}

void TPicture::Draw(QPainter& painter, const QRect& target) const {
    if (!d_ || target.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Artwork is re-rendered at the target's size, so it stays sharp; a raster picture is scaled
    // into the target.
    if (d_->art)
        painter.drawPixmap(target.topLeft(), ArtPixmap(target.size(), PaintRatio(painter)));
    else
        painter.drawImage(target, d_->image);
    painter.restore();
}

void TImageList::Draw(QPainter& painter, int x, int y, int index, bool enabled) const {
    // An index outside the list draws nothing.
    if (index < 0 || index >= Count())
        return;
    const TPicture& picture = Item(index);
    // The target uses the picture's own size, not the list's Width and Height.
    const QRect target(QPoint(x, y), picture.Size());
    if (enabled) {
        picture.Draw(painter, target);
        return;
    }
    QImage grey = picture.Pixmap(PaintRatio(painter)).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < grey.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(row));
        for (int column = 0; column < grey.width(); ++column) {
            // Greys lie between 96 and 223 and alpha is halved: opaque white gives level 96 + 255
            // / 2 = 223 and alpha 127.
            const int level = 96 + qGray(line[column]) / 2;
            line[column] = qRgba(level, level, level, qAlpha(line[column]) / 2);
        }
    }
    painter.drawImage(target, grey);
}
