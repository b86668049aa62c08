// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <vector>

namespace artgen {

constexpr int SampleRate = 44100;

// A mono 16-bit PCM RIFF/WAVE file of `samples` (each from -1 to 1; beyond is clipped).
QByteArray WaveFile(const std::vector<float>& samples);

} // namespace artgen
