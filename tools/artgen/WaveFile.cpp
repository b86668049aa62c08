// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaveFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace artgen {
namespace {

// Serialises float samples into a mono 16-bit PCM RIFF/WAVE byte array. Put16 and Put32 emit
// little-endian fields for the 44-byte header, whose RIFF size of 36 plus the data bytes counts
// everything after the first eight bytes. Each sample is clamped to [-1, 1] and rounded to 16
// bits, so 0.5 becomes lround(16383.5) = 16384.
void Put16(QByteArray& out, int value) {
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

void Put32(QByteArray& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((value >> shift) & 0xFF));
}

} // namespace

QByteArray WaveFile(const std::vector<float>& samples) {
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    QByteArray out;
    out.append("RIFF");
    Put32(out, 36 + dataBytes);
    out.append("WAVEfmt ");
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, 1); // mono
    Put32(out, SampleRate);
    Put32(out, SampleRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.append("data");
    Put32(out, dataBytes);
    for (const float s : samples)
        Put16(out, int(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767)));
    return out;
}

} // namespace artgen
