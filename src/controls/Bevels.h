// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/Types.h"

#include <QRect>

class QPainter;

struct TBevelSettings {
    TBevelKind kind = TBevelKind::bkNone;
    TBevelCut inner = TBevelCut::bvLowered;
    TBevelCut outer = TBevelCut::bvRaised;
    TBevelEdges edges = AllBevelEdges;
    int width = 1;

    // The width both bevel rings take on an edge.
    int Thickness() const;
};

// One bevel ring: light on the left and top and dark on the right and bottom when raised, the reverse when
// lowered; only the listed edges are drawn.
void DrawBevel(QPainter& painter, const QRect& rect, bool raised, const TBevelSettings& bevel);

// Both rings inside `rect`: the outer one on its edge, the inner one a bevel width further in.
void DrawBevels(QPainter& painter, const QRect& rect, const TBevelSettings& bevel);
