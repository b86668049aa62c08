// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <vector>

namespace artgen {

struct Sound {
    QString name;
    std::vector<float> samples;
};

// "Connect" (the update sound) and the advisory sounds the setup dialog offers ("Warning" is the default):
// short, soft-edged chimes and tones, peaking a little below full scale.
std::vector<Sound> Sounds();

} // namespace artgen
