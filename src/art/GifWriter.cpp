// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/GifWriter.h"

#include "art/ColourPalette.h"

#include <QHash>

#include <unordered_map>
#include <vector>

namespace art {
namespace {

// Turns a list of frames into GIF89a bytes in memory. EncodeGif brings the frames to one size and
// premultiplied ARGB, optionally blending soft edges onto a matte, and then builds one shared
// palette from the opaque pixels of every frame. Header writes the screen descriptor, that palette
// and the looping extension. Each frame is then mapped to palette indices, LZW-packed through
// BitWriter and cut into sub-blocks. Palette index 255 is kept for transparency throughout.
constexpr int paletteBits = 8;
constexpr int paletteSize = 1 << paletteBits;
constexpr int transparentIndex = paletteSize - 1;
constexpr int maxCode = 4095;

void Word(QByteArray& out, int value) {
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

bool Opaque(QRgb pixel) {
    // Alpha 128 is the single threshold: Matte, PaletteOf and Indices all treat pixels below it as
    // transparent.
    return qAlpha(pixel) >= 128;
}

// Straight colour of a pixel of a premultiplied image.
QRgb Colour(QRgb pixel) {
    // Unpremultiplying and forcing alpha to 255 lets equal colours with different alpha share one
    // histogram entry.
    return qUnpremultiply(pixel) | 0xFF000000;
}

// Soft-edged pixels that stay visible take their look over the matte; the rest are left for the threshold.
void Matte(QImage& image, const QColor& matte) {
    const QRgb ground = matte.rgb();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(line[x]);
            // Pixels below half alpha become transparent anyway, and fully opaque ones need no
            // blend.
            if (a < 128 || a == 255)
                continue;
            // Premultiplied channels already hold colour times alpha, so adding the matte times
            // the missing coverage gives the blend. For example, alpha 192 over white adds
            // 255*63/255 = 63 to each channel, and qRgb leaves the pixel fully opaque.
            const int rest = 255 - a;
            line[x] =
                qRgb(qRed(line[x]) + qRed(ground) * rest / 255, qGreen(line[x]) + qGreen(ground) * rest / 255,
                     qBlue(line[x]) + qBlue(ground) * rest / 255);
        }
    }
}

QList<QImage> Normalised(const QList<GifFrame>& frames, const QColor& matte) {
    QList<QImage> images;
    for (const GifFrame& frame : frames) {
        // Frames of another size than the first kept one are dropped. EncodeGif skips the same
        // frames again, so kept images and frames stay in step.
        if (!images.isEmpty() && frame.image.size() != images.first().size())
            continue;
        images.append(frame.image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        if (matte.isValid())
            Matte(images.last(), matte);
    }
    return images;
}

QList<QRgb> PaletteOf(const QList<QImage>& images) {
    QHash<QRgb, int> histogram;
    for (const QImage& image : images)
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (Opaque(line[x]))
                    ++histogram[Colour(line[x])];
        }
    // One fewer than the table size, so no colour takes index 255.
    return MedianCut(histogram, paletteSize - 1);
}

std::vector<uint8_t> Indices(const QImage& image, NearestColour& nearest) {
    std::vector<uint8_t> indices;
    indices.reserve(size_t(image.width()) * size_t(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            indices.push_back(Opaque(line[x]) ? uint8_t(nearest(Colour(line[x])))
                                              : uint8_t(transparentIndex));
    }
    return indices;
}

// Variable-width codes packed from the least significant bit up.
class BitWriter {
public:
    void Put(int code, int width) {
        // bits_ stays below 8 between calls and codes are at most 12 bits wide, so the 32-bit
        // buffer cannot overflow.
        buffer_ |= uint32_t(code) << bits_;
        bits_ += width;
        while (bits_ >= 8) {
            bytes_.append(char(buffer_ & 0xFF));
            buffer_ >>= 8;
            bits_ -= 8;
        }
    }
    QByteArray Finish() {
        if (bits_ > 0)
            bytes_.append(char(buffer_ & 0xFF));
        return bytes_;
    }

private:
    QByteArray bytes_;
    uint32_t buffer_ = 0;
    int bits_ = 0;
};

QByteArray Lzw(const std::vector<uint8_t>& indices) {
    // With 8-bit indices the clear code is 256 and end-of-information is 257. New strings
    // therefore start at 258, and codes start 9 bits wide.
    const int clear = paletteSize;
    const int end = clear + 1;
    BitWriter out;
    std::unordered_map<uint32_t, int> table;
    int next = end + 1;
    int width = paletteBits + 1;
    out.Put(clear, width);
    if (indices.empty()) {
        out.Put(end, width);
        return out.Finish();
    }
    int prefix = indices[0];
    for (size_t i = 1; i < indices.size(); ++i) {
        // A string is keyed by its prefix code shifted above the next 8-bit index; codes up to
        // 4095 fit the key.
        const uint32_t key = (uint32_t(prefix) << 8) | indices[i];
        const auto found = table.find(key);
        if (found != table.end()) {
            prefix = found->second;
            continue;
        }
        out.Put(prefix, width);
        table.emplace(key, next);
        // The code width grows when the code just added reaches 1 << width. For example, code 512
        // moves the width from 9 to 10 bits, up to a cap of 12.
        if (next >= (1 << width) && width < 12)
            ++width;
        // Once the table is full, a clear code resets the decoder as well, and both sides restart
        // at code 258 and 9 bits.
        if (++next > maxCode) {
            out.Put(clear, width);
            table.clear();
            next = end + 1;
            width = paletteBits + 1;
        }
        prefix = indices[i];
    }
    out.Put(prefix, width);
    out.Put(end, width);
    return out.Finish();
}

void SubBlocks(QByteArray& out, const QByteArray& data) {
    // Data goes out in blocks of at most 255 bytes, each led by its length and the run ended by a
    // zero byte. For example, 600 bytes become blocks of 255, 255 and 90.
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const qsizetype length = std::min<qsizetype>(255, data.size() - at);
        out.append(char(length));
        out.append(data.mid(at, length));
    }
    out.append('\0');
}

void Header(QByteArray& out, QSize size, const QList<QRgb>& palette, int loops) {
    out.append("GIF89a");
    Word(out, size.width());
    Word(out, size.height());
    // 0xF7: a global table is present, colour resolution is 8 bits and the table has 2^(7+1) = 256
    // entries.
    out.append(char(0x80 | ((paletteBits - 1) << 4) | (paletteBits - 1)));
    out.append(char(transparentIndex));
    out.append('\0');
    for (int i = 0; i < paletteSize; ++i) {
        // Missing entries are padded with black so the table holds the 256 entries the descriptor
        // announces.
        const QRgb c = i < palette.size() ? palette[i] : qRgb(0, 0, 0);
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    // The looping extension every browser and Qt understand.
    out.append("\x21\xFF\x0B", 3);
    out.append("NETSCAPE2.0");
    out.append("\x03\x01", 2);
    Word(out, loops);
    out.append('\0');
}

void Frame(QByteArray& out, QSize size, const std::vector<uint8_t>& indices, int delayMs) {
    // Graphic control: restore to background after showing, transparent colour set.
    out.append("\x21\xF9\x04", 3);
    // Disposal method 2 sits in bits 2 to 4 and the transparency flag in bit 0, giving 0x09.
    out.append(char((2 << 2) | 1));
    // The delay is stored in rounded hundredths of a second, at least 1. For example, 100 ms gives
    // 10 and 4 ms gives 1.
    Word(out, std::max(1, (delayMs + 5) / 10));
    out.append(char(transparentIndex));
    out.append('\0');
    out.append(',');
    Word(out, 0);
    Word(out, 0);
    Word(out, size.width());
    Word(out, size.height());
    // Packed byte 0: no local colour table and no interlace.
    out.append('\0');
    out.append(char(paletteBits));
    SubBlocks(out, Lzw(indices));
}

} // namespace

QByteArray EncodeGif(const QList<GifFrame>& frames, int loops, const QColor& matte) {
    const QList<QImage> images = Normalised(frames, matte);
    if (images.isEmpty() || images.first().isNull())
        return {};
    const QSize size = images.first().size();
    const QList<QRgb> palette = PaletteOf(images);
    NearestColour nearest(palette);
    QByteArray out;
    Header(out, size, palette, loops);
    int frameIndex = 0;
    for (const GifFrame& frame : frames) {
        if (frame.image.size() != size)
            continue;
        // frameIndex advances only for frames Normalised kept, so each image is paired with its
        // own frame's delay.
        Frame(out, size, Indices(images[frameIndex++], nearest), frame.delayMs);
    }
    out.append(';');
    return out;
}

} // namespace art
