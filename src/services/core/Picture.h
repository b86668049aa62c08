// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

// Pictures read from disk (icons, image-loop frames, logos). A file that does not decode, or that announces
// more than MaxPictureSide pixels in either direction, gives false and leaves the picture as it was.
constexpr int MaxPictureSide = 4096;

bool LoadPicture(const QString& fileName, QImage& picture);

// The "not available" tile drawn when a picture is missing and no installed "na.jpg" stands in for it.
QImage PlaceholderPicture();
