// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The program's windows are laid out for Arial at pixel sizes, so text fits the same on every screen.
QFont ArialFont(int pixels, bool bold = false);
