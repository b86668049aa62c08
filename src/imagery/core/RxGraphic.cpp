// SPDX-License-Identifier: GPL-3.0-or-later
#include "imagery/core/RxGraphic.h"

#include "platform/Logging.h"
#include "services/core/Picture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <algorithm>

namespace {

// Only a side strictly above MaxPictureSide counts. A size the reader cannot tell in advance is
// invalid, with negative sides, so it passes here, and Decode checks again on the first decoded
// frame.
bool TooLarge(QSize size) {
    return size.width() > MaxPictureSide || size.height() > MaxPictureSide;
}

// A GIF is always Palette whatever format its frame decodes to. A 1-bit or 8-bit palette image is
// OwnAlpha when any colour-table entry has alpha below 255. Any other image is OwnAlpha only when
// it has an alpha channel.
TRxGraphic::TKind KindOf(const QImage& image, bool gif) {
    if (gif)
        return TRxGraphic::TKind::Palette;
    if (image.format() == QImage::Format_Indexed8 || image.format() == QImage::Format_Mono ||
        image.format() == QImage::Format_MonoLSB) {
        const QList<QRgb> table = image.colorTable();
        const bool ownAlpha = std::any_of(table.begin(), table.end(), [](QRgb c) { return qAlpha(c) < 255; });
        return ownAlpha ? TRxGraphic::TKind::OwnAlpha : TRxGraphic::TKind::Palette;
    }
    return image.hasAlphaChannel() ? TRxGraphic::TKind::OwnAlpha : TRxGraphic::TKind::TrueColour;
}

// Frames are kept in the formats a painter draws fastest onto the loop's opaque output.
QImage Prepared(const QImage& image) {
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

} // namespace

// A file that cannot be opened returns false without a log line. A decode failure is logged with
// the reader's error text.
bool TRxGraphic::Load(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QImageReader reader(&file);
    // The format is taken from the bytes, so a wrong file suffix does not stop a picture from
    // loading.
    reader.setDecideFormatFromContent(true);
    if (Decode(reader))
        return true;
    qCDebug(lcImagery) << "not a picture:" << fileName << reader.errorString();
    return false;
}

bool TRxGraphic::LoadData(const QByteArray& data) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return Decode(reader);
}

// Nothing is written to the members until the end, so every early return leaves the current
// picture as it was.
bool TRxGraphic::Decode(QImageReader& reader) {
    // A header that declares an oversized picture is rejected before any frame is decoded.
    if (TooLarge(reader.size()))
        return false;
    const bool gif = reader.format() == "gif";
    QList<QImage> frames;
    QList<int> delays;
    TKind kind = TKind::TrueColour;
    qint64 bytes = 0;
    // The loop stops at MaxFrames frames, at the first unreadable frame, or at the first frame
    // whose size differs from frame 0. Frames read before the stop are kept.
    while (frames.size() < MaxFrames) {
        QImage image;
        if (!reader.read(&image) || image.isNull())
            break;
        if (frames.isEmpty()) {
            if (TooLarge(image.size()))
                return false;
            kind = KindOf(image, gif);
        } else if (image.size() != frames.first().size()) {
            break;
        }
        // The limit counts the decoded bytes before conversion, and the frame that crosses it is
        // dropped. With frames of 4,000,000 bytes, 50 frames make 200,000,000 bytes, which is
        // within 201,326,592, and a 51st frame would exceed it, so 50 frames are kept.
        bytes += image.sizeInBytes();
        if (bytes > MaxDecodedBytes)
            break;
        // The reader's delay after reading a frame belongs to that frame. A negative report is
        // stored as 0.
        delays.append(std::max(0, reader.nextImageDelay()));
        frames.append(Prepared(image));
        // A picture that is not a GIF keeps only its first frame.
        if (!gif)
            break;
    }
    if (frames.isEmpty())
        return false;
    frames_ = frames;
    delays_ = delays;
    current_ = 0;
    gif_ = gif;
    kind_ = kind;
    return true;
}

void TRxGraphic::Clear() {
    frames_.clear();
    delays_.clear();
    current_ = 0;
    gif_ = false;
    kind_ = TKind::TrueColour;
}

// An index outside 0 to FrameCount()-1 leaves the current frame unchanged.
void TRxGraphic::SetCurrentFrame(int index) {
    if (index >= 0 && index < frames_.size())
        current_ = index;
}

// An index with no stored delay gives 0, the same as a frame whose file gives no delay.
int TRxGraphic::FrameDelay(int index) const {
    return index >= 0 && index < delays_.size() ? delays_.at(index) : 0;
}

QImage TranslucentFrame(const QImage& frame, TRxGraphic::TKind kind, int alpha) {
    // The conversion happens first, so even an OwnAlpha frame comes back premultiplied.
    QImage out = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (kind == TRxGraphic::TKind::OwnAlpha || out.isNull())
        return out;
    // Out-of-range opacities are pinned, so 300 acts as 255 and -5 acts as 0.
    alpha = std::clamp(alpha, 0, 255);
    // The key is the top-left pixel's RGB with alpha masked off. Only TrueColour frames use it.
    const QRgb key = out.pixel(0, 0) & RGB_MASK;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb pixel = line[x];
            const bool transparent =
                kind == TRxGraphic::TKind::TrueColour ? (pixel & RGB_MASK) == key : qAlpha(pixel) == 0;
            // Each pixel keeps its colour and gets the new alpha, premultiplied. With alpha 128, a
            // red channel of 200 becomes about 100.
            line[x] = transparent ? 0 : qPremultiply(qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel), alpha));
        }
    }
    return out;
}
