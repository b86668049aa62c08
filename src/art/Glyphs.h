// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// The main window's small glyphs (its glyph list): page tabs, the setup tree's nodes and the connection
// light.
namespace art {

enum Glyph : int {
    GlyphCurrent = 0,
    GlyphAdvisory = 1,
    GlyphImagery = 2,
    GlyphGeneral = 3,
    GlyphAdvisories = 4,
    GlyphStatements = 5,
    GlyphWatches = 6,
    GlyphAdvisoryNotices = 7,
    GlyphWarnings = 8,
    GlyphOther = 9,
    GlyphPicture = 10,
    GlyphLocation = 11,
    GlyphOptions = 12,
    GlyphSound = 13,
    GlyphColours = 14,
    GlyphForecast = 15,
    GlyphConnected = 16,
    GlyphChecking = 17,
    GlyphDownload = 18,
    GlyphDisconnected = 19,
};

constexpr int GlyphCount = 20;
constexpr int GlyphSide = 16;

QImage GlyphImage(int index, int side = GlyphSide, qreal devicePixelRatio = 1.0);

} // namespace art
