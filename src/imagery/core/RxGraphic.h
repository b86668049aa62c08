// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

// A picture file as the image loop draws it: its frames (one, or every frame of an animated GIF, each the
// whole picture as it shows at that step), each frame's own delay, and the kind of transparency it carries,
// which decides how it is made translucent. Frames are kept premultiplied (or opaque), ready to draw.
class TRxGraphic {
public:
    // How a picture is made translucent (TranslucentFrame):
    // - TrueColour: no transparency of its own (JPEG, grey or true-colour PNG, bitmap); the colour of its
    //   top-left pixel is its key colour.
    // - Palette: a palette picture (GIF, palette PNG) with at most one fully transparent colour, its key.
    // - OwnAlpha: an alpha channel of its own (PNG with alpha, palette PNG with per-entry alpha), kept as it
    //   is.
    enum class TKind { TrueColour, Palette, OwnAlpha };

    // Limits on what a file may unfold to, so a small hostile file cannot fill memory.
    static constexpr int MaxFrames = 300;
    static constexpr qint64 MaxDecodedBytes = qint64(192) << 20;

    // Reads a picture file by its content (GIF, JPEG, PNG, BMP). False, leaving this picture as it was, when
    // the file is missing, is no picture, is cut short before its first frame, or is larger than
    // MaxPictureSide pixels either way. A GIF cut short later keeps the frames before the break.
    bool Load(const QString& fileName);
    bool LoadData(const QByteArray& data);
    void Clear();

    bool IsEmpty() const { return frames_.isEmpty(); }
    bool IsGif() const { return gif_; }
    TKind Kind() const { return kind_; }
    QSize Size() const { return frames_.isEmpty() ? QSize() : frames_.first().size(); }
    int FrameCount() const { return int(frames_.size()); }
    // The frame shown; setting a frame that does not exist is ignored.
    int CurrentFrame() const { return current_; }
    void SetCurrentFrame(int index);
    const QImage& Frame(int index) const { return frames_.at(index); }
    const QImage& Current() const { return frames_.at(current_); }
    // The frame's own delay in milliseconds as the file gives it (0 when it gives none).
    int FrameDelay(int index) const;

private:
    bool Decode(class QImageReader& reader);

    QList<QImage> frames_;
    QList<int> delays_;
    int current_ = 0;
    bool gif_ = false;
    TKind kind_ = TKind::TrueColour;
};

// The frame at opacity alpha (0-255) as the image loop lays it translucently over what is below: for a
// true-colour picture every pixel of its key colour becomes fully transparent and every other pixel gets
// opacity alpha; for a palette picture its transparent pixels stay transparent and every other pixel gets
// opacity alpha; a picture with an alpha channel of its own is returned as it is. The result is
// premultiplied.
QImage TranslucentFrame(const QImage& frame, TRxGraphic::TKind kind, int alpha);
