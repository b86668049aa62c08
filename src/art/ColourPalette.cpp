// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/ColourPalette.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace art {
namespace {

// One distinct colour and the number of pixels that have it.
struct Weighted {
    QRgb colour;
    int count;
};

int Channel(QRgb colour, int channel) {
    switch (channel) {
    case 0:
        return qRed(colour);
    case 1:
        return qGreen(colour);
    default:
        return qBlue(colour);
    }
}

// A set of weighted colours that ends up as one palette entry.
struct Box {
    std::vector<Weighted> colours;

    // The channel with the widest spread and that spread, weighted by how many pixels the box covers.
    std::pair<int, long> Widest() const {
        int best = 0;
        int bestRange = -1;
        long pixels = 0;
        for (const Weighted& w : colours)
            pixels += w.count;
        for (int c = 0; c < 3; ++c) {
            int lo = 255;
            int hi = 0;
            for (const Weighted& w : colours) {
                lo = std::min(lo, Channel(w.colour, c));
                hi = std::max(hi, Channel(w.colour, c));
            }
            if (hi - lo > bestRange) {
                bestRange = hi - lo;
                best = c;
            }
        }
        // The score is the channel's range times the box's pixel count; a red range of 100 over 50
        // pixels scores 5000. A box with a single colour scores 0 and is never split.
        return {best, colours.size() < 2 ? 0 : long(bestRange) * pixels};
    }

    QRgb Average() const {
        std::array<long, 3> sum{};
        long pixels = 0;
        for (const Weighted& w : colours) {
            for (int c = 0; c < 3; ++c)
                sum[c] += long(Channel(w.colour, c)) * w.count;
            pixels += w.count;
        }
        // The pixel-weighted mean of each channel, truncated by integer division. Alpha is not
        // carried over.
        return qRgb(int(sum[0] / pixels), int(sum[1] / pixels), int(sum[2] / pixels));
    }
};

// Splits a box at the pixel-weighted median of its widest channel.
std::pair<Box, Box> Split(Box box) {
    // Colours are sorted along the widest channel before the box is cut.
    const int channel = box.Widest().first;
    std::sort(box.colours.begin(), box.colours.end(), [channel](const Weighted& a, const Weighted& b) {
        return Channel(a.colour, channel) < Channel(b.colour, channel);
    });
    long total = 0;
    for (const Weighted& w : box.colours)
        total += w.count;
    long running = 0;
    // cut starts at 1 and stops at size − 1 at the latest, so both halves keep at least one
    // colour. With counts {6, 2, 2}, it cuts after the first colour, since 6 · 2 ≥ 10. With counts
    // {1, 1, 8}, it runs to cut 2, giving {1, 1} and {8}.
    size_t cut = 1;
    for (; cut < box.colours.size() - 1; ++cut) {
        running += box.colours[cut - 1].count;
        if (running * 2 >= total)
            break;
    }
    Box low{{box.colours.begin(), box.colours.begin() + long(cut)}};
    Box high{{box.colours.begin() + long(cut), box.colours.end()}};
    return {low, high};
}

} // namespace

QList<QRgb> MedianCut(const QHash<QRgb, int>& histogram, int maximum) {
    QList<QRgb> palette;
    // When there are few enough colours, they come back exactly, sorted by QRgb value so that the
    // order does not depend on the hash.
    if (histogram.size() <= maximum) {
        for (auto it = histogram.cbegin(); it != histogram.cend(); ++it)
            palette.append(it.key());
        std::sort(palette.begin(), palette.end());
        return palette;
    }
    Box all;
    for (auto it = histogram.cbegin(); it != histogram.cend(); ++it)
        all.colours.push_back({it.key(), it.value()});
    std::vector<Box> boxes{all};
    // Each round splits the box with the highest score, until there are maximum boxes.
    while (int(boxes.size()) < maximum) {
        const auto widest = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
            return a.Widest().second < b.Widest().second;
        });
        // The loop stops early when no box can be split, for example when every box holds one
        // colour or holds colours that differ only in alpha.
        if (widest->Widest().second == 0)
            break;
        auto [low, high] = Split(std::move(*widest));
        *widest = std::move(low);
        boxes.push_back(std::move(high));
    }
    for (const Box& box : boxes)
        palette.append(box.Average());
    return palette;
}

NearestColour::NearestColour(const QList<QRgb>& palette)
    : palette_(palette) {}

int NearestColour::operator()(QRgb colour) {
    const auto known = known_.constFind(colour);
    if (known != known_.cend())
        return known.value();
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < palette_.size(); ++i) {
        const int dr = qRed(colour) - qRed(palette_[i]);
        const int dg = qGreen(colour) - qGreen(palette_[i]);
        const int db = qBlue(colour) - qBlue(palette_[i]);
        // The distance sums the squared channel differences weighted 3, 4 and 2, so green counts
        // most, and alpha is ignored. The largest possible sum, 9 · 255², fits in an int. Because
        // the comparison is strict, a tie keeps the earlier index.
        const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    // Each distinct colour is searched once; later pixels of the same colour are answered from
    // known_.
    known_.insert(colour, best);
    return best;
}

} // namespace art
