// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The balloons' own 16 x 16 icons, used when no image list is given: 0 application, 1 error, 2 information,
// 3 question, 4 warning. Drawn, so they stay sharp at any scale.
QIcon BalloonIcon(int index);
