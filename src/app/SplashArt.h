// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QSize>

class QPainter;

// The splash screen's artwork, drawn rather than shipped.
namespace SplashArt {

void PaintBackground(QPainter& painter, const QSize& size);

// The three service badges: 0 National Weather Service, 1 AccuWeather, 2 The Weather Channel.
QPixmap ServiceLogo(int service, qreal devicePixelRatio);
QSize ServiceLogoSize(int service);

} // namespace SplashArt
