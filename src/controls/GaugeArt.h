// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/Picture.h"

#include <QRect>
#include <QString>
#include <QStringList>

// The gauges' pictures, drawn rather than shipped, under the resource names the forms use:
//   "GAUGEBACK01.PNG"   light dial face with a bright bezel
//   "GAUGEBACK02.PNG"   dark opaque dial face
//   "GAUGEBACK03.PNG"   tinted glass dial face that lets the panel colour through, chrome bezel
//   "GAUGELENSE00.PNG"  glass lens
//   "GAUGELENSE01.PNG"  glass lens with the needle hub
//   "THERMOMETER00.PNG" thermometer tube for the default slide (48, 36, 18 wide, 160 long) on 116 x 240
//   "THERMOMETER0A.PNG" thermometer tube for the main window's slide (46, 18, 20 wide, 192 long) on 116 x 240
//   "THERMOMETERBACK0A.PNG" the scale plate behind that tube and its ticks (the main window's background)
// Dials are 128 x 128 and centred where the round gauges put their centre (width div 2, width div 2 + 1).
QStringList GaugeResourceNames();
TPicture ResourcePicture(const QString& name); // empty for an unknown name

// Loads the named picture into *picture; false (and nothing loaded) for an empty or unknown name or no
// target.
bool LoadResourcePicture(const QString& name, TPicture* picture);

// A thermometer tube for any slide geometry: glass around the slide and a filled bulb below it.
TPicture ThermometerPicture(const QString& name, QSize size, QRect slide);
// A metal plate behind a tube and its ticks, which end at x = tickEnd.
TPicture ScalePlatePicture(const QString& name, QSize size, QRect slide, int tickEnd);
