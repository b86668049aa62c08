// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFlags>

// Layout and decoration settings shared by the drawn controls.
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TTextLayout { tlTop, tlCenter, tlBottom };

// How the parent lays a control out; a control sized to its text keeps the dimension its alignment fixes.
enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

enum class TBevelKind { bkNone, bkTile, bkSoft, bkFlat };
enum class TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
enum TBevelEdge { beLeft = 1, beTop = 2, beRight = 4, beBottom = 8 };
Q_DECLARE_FLAGS(TBevelEdges, TBevelEdge)
Q_DECLARE_OPERATORS_FOR_FLAGS(TBevelEdges)
inline constexpr TBevelEdges AllBevelEdges = TBevelEdges(beLeft | beTop | beRight | beBottom);

enum TRoundCorner { rcLeft = 1, rcTop = 2, rcRight = 4, rcBottom = 8 };
Q_DECLARE_FLAGS(TRoundCorners, TRoundCorner)
Q_DECLARE_OPERATORS_FOR_FLAGS(TRoundCorners)
