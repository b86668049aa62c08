// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "art/GifWriter.h"

#include <QByteArray>
#include <QList>

namespace art {

// Both animations are stored as GIF with their soft edges blended onto a light window grey.

// The service picker's animated picture ("SERVICES.GIF"): the sun rising and setting behind a drifting cloud
// on a sky tile, looping seamlessly.
constexpr int ServicesAnimationSide = 120;
QList<GifFrame> ServicesAnimationFrames();
QByteArray ServicesAnimationGif();

// The busy indicator beside the status bar: a ring of dots with a bright one running round.
constexpr int BusyAnimationSide = 16;
QList<GifFrame> BusyAnimationFrames();
QByteArray BusyAnimationGif();

} // namespace art
