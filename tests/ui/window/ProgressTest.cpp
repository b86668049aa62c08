// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFixture.h"

#include "imagery/widgets/ProgressDlg.h"

#include <QLabel>
#include <QProgressBar>

// The cut-off lies between 430080 and 430081 bytes, and a write never shows progress even at
// 900000. The bar's maximum is the announced size, progress sets its value, and DownloadEnd hides
// the dialog.
TEST_F(WindowTest, OnlyDownloadsAnnouncingMoreThanTheThresholdShowProgress) {
    WriteTestConfig();
    Create();
    ShowWindow();
    form->activateWindow();
    // The window is shown and active here; the next test shows that a hidden window gets no
    // visible dialog.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

    form->DownloadBegin(nullptr, TWorkMode::wmRead, 430080);
    EXPECT_EQ(form->ProgressDialog(), nullptr);
    form->DownloadBegin(nullptr, TWorkMode::wmWrite, 900000);
    EXPECT_EQ(form->ProgressDialog(), nullptr);

    form->DownloadBegin(nullptr, TWorkMode::wmRead, 430081);
    TProgressDlg* progress = form->ProgressDialog();
    ASSERT_TRUE(progress);
    EXPECT_TRUE(progress->isVisible());
    EXPECT_EQ(progress->FMessage->text(), "Retrieving information...430081 :bytes ");
    EXPECT_EQ(progress->GetMax(), 430081);
    form->DownloadProgress(nullptr, TWorkMode::wmRead, 215040);
    EXPECT_EQ(progress->FProgressBar->value(), 215040);
    form->DownloadEnd(nullptr, TWorkMode::wmRead);
    EXPECT_FALSE(progress->isVisible());
}

TEST_F(WindowTest, AHiddenWindowShowsNoProgress) {
    WriteTestConfig();
    Create();
    // Ten million bytes is far over the cut-off, yet a hidden window gets either no dialog or a
    // hidden one.
    form->DownloadBegin(nullptr, TWorkMode::wmRead, 10000000);
    EXPECT_TRUE(!form->ProgressDialog() || !form->ProgressDialog()->isVisible());
}
