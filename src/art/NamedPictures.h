// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// The pictures the program asks for by resource name, drawn on request at any device pixel ratio:
//   "MENUIMG00.PNG"   96 x 32   the tray menu's title item
//   "DOWNLOAD00.PNG"  56 x 56   message picture: a newer version is offered
//   "DOWNLOAD01.PNG"  56 x 56   message picture: the update check found nothing or failed
//   "DOWNLOAD02.PNG"  56 x 56   message picture: the server could not be reached
//   "BACKGROUND.JPG" 600 x 550  the base map under the radar overlays (opaque)
//   "DAYEDGE.PNG"    114 x 156  the forecast day panels' sheen, stretched over each panel
// Names are matched ignoring case.
namespace art {

QStringList NamedPictureNames();
// The picture's size in logical pixels; an invalid size for a name that is not known.
QSize NamedPictureSize(const QString& name);
// The picture; a null image for a name that is not known.
QImage NamedPicture(const QString& name, qreal devicePixelRatio = 1.0);

// The tray menu's title ("MENUIMG00.PNG") at any size, so it spans the menu's width.
QImage MenuTitlePicture(QSize size, qreal devicePixelRatio = 1.0);

// The radar base map alone, at any size.
QImage RadarBackground(QSize size, qreal devicePixelRatio = 1.0);

} // namespace art
