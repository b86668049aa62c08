// SPDX-License-Identifier: GPL-3.0-or-later
// The options window: the image's options as ticks, and the opacity bar.
#include "imagery/widgets/ImgOptionForm.h"

#include "controls/CheckList.h"
#include "imagery/core/CustomRxImage.h"
#include "support/TempProfile.h"
#include "support/TestPictures.h"

#include <QSlider>
#include <gtest/gtest.h>

namespace {

// Adds three named options, the first ticked, for the form to list.
class TLayersLoop : public TCustomRxImage {
public:
    explicit TLayersLoop(QObject* owner)
        : TCustomRxImage(owner) {}
    // Always reports offline.
    bool CheckOnline() override { return false; }
    void InitOptions() override {
        TCustomRxImage::InitOptions();
        AddOption("BackGround", true);
        AddOption("Warnings", false);
        AddOption("Animate", false);
    }
};

// Adds no options of its own, so the form's list stays empty for it.
class TPlainLoop : public TCustomRxImage {
public:
    explicit TPlainLoop(QObject* owner)
        : TCustomRxImage(owner) {}
    bool CheckOnline() override { return false; }
};

} // namespace

TEST(ImgOptionForm, ListsTheOptionsAndTicksThemThrough) {
    QObject owner;
    auto* loop = TCustomRxImage::CreateImageLoop<TLayersLoop>(&owner, nullptr);
    TImgOptionForm form;
    EXPECT_EQ(form.windowTitle(), "Image Options");
    EXPECT_EQ(form.size(), QSize(270, 242));
    EXPECT_EQ(form.Transparency->value(), 10);
    EXPECT_EQ(form.Transparency->toolTip(), "Tranparency Level");

    form.AssignImage(loop);
    EXPECT_EQ(form.clImgOptions->Items(), QStringList({"BackGround", "Warnings", "Animate"}));
    EXPECT_TRUE(form.clImgOptions->Checked(0));
    EXPECT_FALSE(form.clImgOptions->Checked(1));

    // Each click flips the option in the image: Warnings goes from off to on, BackGround from on
    // to off.
    form.clImgOptions->ClickCheck(1);
    QString value;
    EXPECT_TRUE(loop->GetOptionChecked("Warnings", value));
    form.clImgOptions->ClickCheck(0);
    EXPECT_FALSE(loop->GetOptionChecked("BackGround", value));

    auto* plain = TCustomRxImage::CreateImageLoop<TPlainLoop>(&owner, nullptr);
    form.AssignImage(plain);
    EXPECT_EQ(form.clImgOptions->count(), 0);
    form.AssignImage(nullptr);
    EXPECT_EQ(form.clImgOptions->count(), 0);
    EXPECT_EQ(form.Image(), nullptr);
}

TEST(ImgOptionForm, TheBarSetsTheOpacityAndRedraws) {
    TempProfile profile;
    QObject owner;
    TRxPicture target;
    auto* loop = TCustomRxImage::CreateImageLoop<TLayersLoop>(&owner, nullptr);
    loop->SetTargetPicture(&target);
    const QString frame = profile.Root() + "frame.png";
    // The frame is a real PNG on disk so that GetFrame loads and draws it into the target.
    TempProfile::WriteFile(frame, testpictures::Encoded(testpictures::Framed(Qt::white, Qt::red), "PNG"));
    loop->Frames = {frame};
    loop->GetFrame(0);
    // The target is filled blue after the frame is drawn, giving a known background for the blend.
    target.Image().fill(Qt::blue);

    TImgOptionForm form;
    form.AssignImage(loop);
    // Bar values map to opacity by times 25, with 10 giving 255: 4 gives 100, 9 gives 225, and 50
    // back gives 2.
    form.Transparency->setValue(4);
    EXPECT_EQ(loop->Transparency, 100);
    const QColor mixed(target.Image().pixel(30, 20));
    // Red at opacity 100 over blue gives about 255·100/255 = 100 red and 255·155/255 = 155 blue.
    EXPECT_NEAR(mixed.red(), 100, 2);
    EXPECT_NEAR(mixed.blue(), 155, 2);
    // The corner pixel must stay plain blue after the redraw.
    EXPECT_EQ(QColor(target.Image().pixel(0, 0)), QColor(Qt::blue));

    form.Transparency->setValue(0);
    EXPECT_EQ(loop->Transparency, 0);
    form.Transparency->setValue(10);
    EXPECT_EQ(loop->Transparency, 255);

    // While animating the new opacity waits for the next frame.
    loop->SetAnimating(true);
    form.Transparency->setValue(9);
    EXPECT_EQ(loop->Transparency, 225);
    loop->SetAnimating(false);

    // Given again, the bar shows the image's opacity.
    loop->SetTransparency(50);
    form.AssignImage(loop);
    EXPECT_EQ(form.Transparency->value(), 2);
}
