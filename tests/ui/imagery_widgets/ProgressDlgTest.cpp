// SPDX-License-Identifier: GPL-3.0-or-later
#include "imagery/widgets/ProgressDlg.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

TEST(ProgressDlg, PercentageIsTheTruncatedShareOfTheMaximum) {
    TProgressDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), "    Progress    ");
    EXPECT_EQ(dialog.size(), QSize(370, 90));
    EXPECT_EQ(dialog.FPercentage->text(), "0%");
    struct Case {
        int max;
        int position;
        QString shown;
    };
    // The share is truncated, so 2 of 3 shows 66%; a position past the maximum caps at 100%, and a
    // maximum of 0 shows 0%.
    for (const Case& c : {Case{200, 50, "25%"}, Case{3, 2, "66%"}, Case{430081, 430081, "100%"},
                          Case{100, 250, "100%"}, Case{0, 0, "0%"}}) {
        dialog.SetMin(0);
        dialog.SetMax(c.max);
        dialog.SetPosition(c.position);
        EXPECT_EQ(dialog.FPercentage->text(), c.shown) << c.max << " " << c.position;
        EXPECT_EQ(dialog.GetMax(), c.max);
    }
}

TEST(ProgressDlg, CloseOnlyHides) {
    TProgressDlg dialog;
    // Closing must keep the message, its bold font and the stay-on-top flag.
    dialog.SetMessage("Retrieving information...500000 :bytes ");
    dialog.show();
    dialog.CloseButton->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.FMessage->text(), "Retrieving information...500000 :bytes ");
    EXPECT_TRUE(dialog.FMessage->font().bold());
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
}
