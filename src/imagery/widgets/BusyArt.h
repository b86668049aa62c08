// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "imagery/widgets/GifObject.h"

#include <QSize>
#include <vector>

// The busy indicator's animation, drawn: a ring of dots whose bright head runs clockwise, frame 0 at rest
// (every dot dim). `tint` colours the dots.
std::vector<TGifFrame> BusyFrames(QSize size, qreal devicePixelRatio, const QColor& tint, int frames = 13);
