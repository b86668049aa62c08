// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a radar folder's directory page into the frames of a loop.
#include "services/nws/NwsLoopList.h"

#include <gtest/gtest.h>

TEST(LoopList, LinksOfTheSitesFramesInPageOrder) {
    const QStringList page = {
        "<title>Index of /RadarImg/NCR/BOX</title>",
        "<pre><img src=\"/icons/blank.gif\" alt=\"Icon \"> <a href=\"?C=N;O=D\">Name</a>",
        "<img src=\"/icons/back.gif\" alt=\"[DIR]\"> <a href=\"/RadarImg/NCR/\">Parent Directory</a>",
        "<img src=\"/icons/image2.gif\" alt=\"[IMG]\"> <a "
        "href=\"BOX_20240601_1115_NCR.gif\">BOX_20240601_1115_NCR.gif</a>  01-Jun-2024 11:15  26K",
        "<IMG SRC=\"/icons/image2.gif\" ALT=\"[IMG]\"> <A HREF=\"box_1120.gif\"> box_1120.gif</A>",
        "<a href=\"OKX_20240601_1120_NCR.gif\">OKX_20240601_1120_NCR.gif</a>",
        "<a href=\"BOX_20240601_1125_NCR.gif\">BOX_20240601_1125_NCR.gif</a>",
        "<a href=\"BOX_20240601_1115_NCR.gif\">BOX_20240601_1115_NCR.gif</a>",
        "<a href=\"../../BOX.gif\">../../BOX.gif</a>",
        "<a href=\"BOX%20x.gif\">BOX x.gif</a>",
        "BOX.gif without a link",
        "<a href=\"BOX.gif\"></a>",
        "<a href=\"BOX_legend.png\">BOX_legend.png</a>",
    };
    // Names come from the trimmed link text. A name is kept when it starts with the site, without
    // regard to case, and ends in .gif. The second link to 1115 is dropped as a repeat, and so are
    // another site's frame, a parent path, a name with a blank, text outside a link, empty link
    // text and the .png.
    EXPECT_EQ(ReadLoopList(page, "box"),
              QStringList({"BOX_20240601_1115_NCR.gif", "box_1120.gif", "BOX_20240601_1125_NCR.gif"}));
    // An empty site name, or an empty page, gives no frames.
    EXPECT_TRUE(ReadLoopList(page, "").isEmpty());
    EXPECT_TRUE(ReadLoopList({}, "BOX").isEmpty());
}

TEST(LoopList, ALongPageKeepsItsNewestFrames) {
    // Every link points to f.gif and only the text differs, which shows the names come from the
    // link text.
    QStringList page;
    for (int i = 0; i < 5000; ++i)
        page << QString("<a href=\"f.gif\">BOX_%1.gif</a>").arg(i, 4, 10, QChar('0'));
    const QStringList frames = ReadLoopList(page, "BOX");
    // Only the newest MaxLoopFrames names are kept, from the end of the page. Frames 4970 to 4999
    // make 30.
    ASSERT_EQ(frames.size(), MaxLoopFrames);
    EXPECT_EQ(frames.first(), "BOX_4970.gif");
    EXPECT_EQ(frames.last(), "BOX_4999.gif");
}
