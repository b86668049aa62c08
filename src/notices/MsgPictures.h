// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>

// The message dialog's pictures, drawn at 56 x 56: 0 plain window, 1 question mark, 2 information,
// 3 exclamation mark, 4 error sign. Set 0 is flat, set 1 glossy.
QPixmap MsgPicture(int set, int index, qreal devicePixelRatio = 1.0);
