// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QRect;

// A picture that a control shows: a raster image, or artwork drawn on demand at the pixel density of the
// screen that shows it (the program's own pictures are drawn, so they stay crisp at any scale). Copies share
// the same content; comparing two pictures compares that identity.
class TPicture {
public:
    // Draws the artwork into a painter whose logical size is the picture's size.
    using Art = std::function<void(QPainter& painter, QSize size)>;

    TPicture() = default;
    static TPicture FromImage(const QImage& image);
    static TPicture FromPixmap(const QPixmap& pixmap);
    static TPicture FromArt(const QString& name, QSize size, Art art);
    // Encoded picture data (PNG, JPEG, GIF, ...); the data is kept so an animation player can take it over.
    static TPicture FromData(const QByteArray& data);

    bool IsEmpty() const;
    QSize Size() const; // logical pixels
    int Width() const { return Size().width(); }
    int Height() const { return Size().height(); }
    QString Name() const;    // the artwork's resource name, empty for raster pictures
    QByteArray Data() const; // the encoded data it was loaded from, if any

    // Whether the picture's transparent parts let what is underneath show through.
    bool Transparent() const;
    void SetTransparent(bool transparent);

    // The picture rendered for a pixel density; drawn artwork is cached per size and density.
    QPixmap Pixmap(qreal devicePixelRatio = 1.0) const;
    QImage ToImage(qreal devicePixelRatio = 1.0) const;

    // Draws the picture into target (logical coordinates): artwork is drawn at the target's size, a raster
    // picture scaled to it.
    void Draw(QPainter& painter, const QRect& target) const;

    bool operator==(const TPicture& other) const { return d_ == other.d_; }
    bool operator!=(const TPicture& other) const { return d_ != other.d_; }

private:
    struct Content;
    QPixmap ArtPixmap(QSize size, qreal devicePixelRatio) const;
    std::shared_ptr<Content> d_;
};

// An ordered list of equally sized pictures, drawn by index (button states, row glyphs, icons).
class TImageList {
public:
    TImageList() = default;
    TImageList(int width, int height)
        : width_(width)
        , height_(height) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Count() const { return int(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }

    void Add(const TPicture& picture) { items_.push_back(picture); }
    void Clear() { items_.clear(); }
    const TPicture& Item(int index) const { return items_.at(std::size_t(index)); }

    // Draws picture `index` at (x, y) in its natural size; a disabled one is drawn greyed.
    void Draw(QPainter& painter, int x, int y, int index, bool enabled = true) const;

private:
    int width_ = 16;
    int height_ = 16;
    std::vector<TPicture> items_;
};
