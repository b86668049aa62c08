// SPDX-License-Identifier: GPL-3.0-or-later
// The image loop on frames already on disk: options and views, drawing, frame selection and the animation.
#include "imagery/core/CustomRxImage.h"
#include "support/TempProfile.h"
#include "support/TestPictures.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace testpictures;

namespace {

// A loop without a server: the tests hand it frame files.
class TLocalLoop : public TCustomRxImage {
public:
    explicit TLocalLoop(QObject* owner)
        : TCustomRxImage(owner) {
        // Each animation tick steps straight to the next frame, so a timer alone drives the loop
        // in these tests.
        OnAnimateFrame = [this](QObject*) { StepFrame(); };
    }
    bool CheckOnline() override { return false; }
    // GetOptions is expected to list exactly these three, in this order. So the base InitOptions
    // adds none that GetOptions reports.
    void InitOptions() override {
        TCustomRxImage::InitOptions();
        AddOption("BackGround", true, "255");
        AddOption("Warnings", false, "255");
        AddOption("Animate", false, "128");
    }
};

class RxImage : public ::testing::Test {
protected:
    RxImage() {
        loop = TCustomRxImage::CreateImageLoop<TLocalLoop>(&owner, nullptr);
        // Drawing goes into target, which At reads back pixel by pixel.
        loop->SetTargetPicture(&target);
    }

    // Writes under the temporary profile root and returns the full path that Frames expects.
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = profile.Root() + name;
        TempProfile::WriteFile(path, bytes);
        return path;
    }
    QColor At(int x, int y) const { return QColor(target.Image().pixel(x, y)); }

    TempProfile profile;
    QObject owner;
    TRxPicture target;
    TLocalLoop* loop = nullptr;
};

} // namespace

TEST_F(RxImage, OptionsAreFoundWithoutRegardToCaseAndAnnounceOnlyChanges) {
    EXPECT_EQ(loop->GetOptions(), QStringList({"BackGround", "Warnings", "Animate"}));
    EXPECT_EQ(loop->GetViews(), QStringList({"No View Options"}));
    EXPECT_EQ(loop->GetOptionName(-1), QString());
    EXPECT_EQ(loop->GetOptionName(1), "Warnings");
    // An index past the end still names an option. Index 7 with three options gives the same name
    // as index 1, since 7 mod 3 is 1.
    EXPECT_EQ(loop->GetOptionName(7), "Warnings");

    QString value;
    EXPECT_TRUE(loop->GetOptionChecked("background", value));
    EXPECT_EQ(value, "255");
    EXPECT_FALSE(loop->GetOptionChecked("Topography", value));
    EXPECT_EQ(value, QString());

    QStringList changes;
    // The handler calls GetOptionName(-1) while the change is being reported. The expected text
    // shows that -1 names the option being changed, although it gave an empty name before any
    // change.
    loop->OnOptionChange = [&](QObject*, bool checked, QString& v) {
        changes << loop->GetOptionName(-1) + (checked ? "=on " : "=off ") + v;
    };
    // Of these four calls only two are reported. The upper-case name still finds Warnings, setting
    // the same state again is silent, and an unknown name is ignored. SetOption reports BackGround
    // with its stored value 255, not "ignored".
    loop->SetOptionChecked("WARNINGS", true);
    loop->SetOptionChecked("Warnings", true);
    loop->SetOptionChecked("Topography", true);
    loop->SetOption("BackGround", false, "ignored");
    EXPECT_EQ(changes, QStringList({"Warnings=on 255", "BackGround=off 255"}));
    // OptionIndex is left on BackGround, the last option changed.
    EXPECT_EQ(loop->OptionIndex, 0);
}

TEST_F(RxImage, AGifLoopWrapsAndWaitsHalfItsOwnDelay) {
    loop->Frames = {Write("loop.gif", AnimatedGif(10, 240))};
    loop->GetFrame(0);
    ASSERT_NE(loop->Gif(), nullptr);
    // The loop waits half the GIF's own delay, so 240 becomes 120.
    EXPECT_EQ(loop->FrameDelay, 120);
    loop->GetFrame(9);
    EXPECT_EQ(loop->FrameIndex, 9);
    EXPECT_EQ(loop->Gif()->CurrentFrame(), 9);
    // Twelve is past the last index 9. The loop goes back to 0, not to 12 mod 10, in both its own
    // index and the GIF.
    loop->GetFrame(12);
    EXPECT_EQ(loop->FrameIndex, 0);
    EXPECT_EQ(loop->Gif()->CurrentFrame(), 0);

    loop->Frames = {Write("single.gif", PlainGif(Qt::red))};
    loop->FrameIndex = -1;
    loop->GetFrame(0);
    // A still, one-frame GIF gets a fixed delay of 160 instead of half a frame delay.
    EXPECT_EQ(loop->FrameDelay, 160);
    EXPECT_EQ(At(5, 5), QColor(Qt::red));
}

TEST_F(RxImage, TransparencyClearsTheKeyColourAndBlendsTheRest) {
    const QString frame = Write("frame.png", Encoded(Framed(Qt::white, QColor(255, 0, 0)), "PNG"));
    loop->Frames = {frame};
    loop->FrameIndex = 0;
    target.Assign(QImage(60, 40, QImage::Format_RGB32));
    target.Image().fill(QColor(0, 0, 255));

    // The frame is blended over a blue target. The white border is the key colour and leaves the
    // blue showing. The red inside at opacity 128 gives red 255·128/255 = 128 and blue 255·127/255
    // = 127.
    loop->SetTransparency(128);
    EXPECT_EQ(At(0, 0), QColor(0, 0, 255));
    EXPECT_NEAR(At(30, 20).red(), 128, 2);
    EXPECT_NEAR(At(30, 20).blue(), 127, 2);

    // At full opacity nothing is keyed out: the white border is drawn as well.
    loop->SetTransparency(255);
    EXPECT_EQ(At(0, 0), QColor(Qt::white));
    EXPECT_EQ(At(30, 20), QColor(255, 0, 0));
}

TEST_F(RxImage, AFrameThatDoesNotLoadLeavesThePictureShown) {
    loop->Frames = {Write("good.gif", PlainGif(Qt::green)), Write("bad.gif", "<html>502</html>")};
    loop->GetFrame(0);
    loop->GetFrame(1);
    // The failed frame still becomes the current index, but the green picture from frame 0 stays
    // drawn.
    EXPECT_EQ(loop->FrameIndex, 1);
    EXPECT_EQ(At(5, 5), QColor(Qt::green));
}

TEST_F(RxImage, AnimationRunsOnATimerAndStopsOnTheRightFrame) {
    // A 20 ms tick keeps the wait short.
    loop->AnimationTickMs = 20;
    loop->Frames = {Write("0.gif", PlainGif(Qt::red)), Write("1.gif", PlainGif(Qt::green)),
                    Write("2.gif", PlainGif(Qt::blue))};
    loop->GetFrame(0);
    QList<int> shown;
    // The handler is swapped in after GetFrame(0), so each recorded index comes from a timer step.
    // Starting at 0 with three frames, the steps run 1, 2, 0, 1, 2.
    loop->OnAnimateFrame = [&](QObject*) {
        loop->StepFrame();
        shown << loop->FrameIndex;
    };
    QSignalSpy started(loop, &TCustomRxImage::AnimatingChanged);

    loop->SetAnimating(true);
    EXPECT_TRUE(loop->Animating());
    EXPECT_TRUE(shown.isEmpty()); // returned at once
    // Starting again while already running must not emit AnimatingChanged a second time.
    loop->SetAnimating(true);
    EXPECT_EQ(started.count(), 1);
    QTRY_VERIFY(shown.size() >= 5);
    EXPECT_EQ(shown.mid(0, 5), QList<int>({1, 2, 0, 1, 2}));

    // Stopping leaves the list on frame 0 and redraws it red. The later 60 ms wait, three ticks
    // long, must add no steps, which shows the timer has stopped.
    loop->SetAnimating(false);
    EXPECT_FALSE(loop->Animating());
    EXPECT_EQ(loop->FrameIndex, 0);
    EXPECT_EQ(At(5, 5), QColor(Qt::red));
    const int steps = int(shown.size());
    QTest::qWait(60);
    EXPECT_EQ(shown.size(), steps);
}

TEST_F(RxImage, StoppingAGifLoopShowsItsLastFrame) {
    loop->Frames = {Write("loop.gif", AnimatedGif(5, 20))};
    loop->GetFrame(0);
    // With one GIF file the frames step inside the GIF. Stopping then moves the loop and the GIF
    // to frame 4, the last frame, wherever the animation was.
    loop->SetAnimating(true);
    QTRY_VERIFY(loop->FrameIndex >= 2);
    loop->SetAnimating(false);
    EXPECT_EQ(loop->FrameIndex, 4);
    EXPECT_EQ(loop->Gif()->CurrentFrame(), 4);
}

TEST_F(RxImage, ReleaseEndsTheAnimationAndTheObject) {
    loop->Frames = {Write("loop.gif", AnimatedGif(5, 20))};
    loop->GetFrame(0);
    loop->SetAnimating(true);
    QPointer<TCustomRxImage> watched(loop);
    // Release stops the animation and drops the target at once. The object goes away only later,
    // which is why QTRY_VERIFY waits for the QPointer to turn null.
    loop->Release();
    EXPECT_FALSE(watched->Animating());
    EXPECT_EQ(watched->TargetPicture(), nullptr);
    QTRY_VERIFY(watched.isNull());
}

TEST_F(RxImage, TransparentModeHandsOnWhiteAsTransparent) {
    loop->SetTransparentMode(true);
    loop->Frames = {Write("frame.png", Encoded(Framed(Qt::white, Qt::red), "PNG"))};
    loop->FrameIndex = -1;
    // With transparent mode on, the white border reaches the target with alpha 0, while the red
    // inside stays opaque.
    loop->GetFrame(0);
    EXPECT_EQ(qAlpha(target.Image().pixel(0, 0)), 0);
    EXPECT_EQ(QColor(target.Image().pixel(30, 20)), QColor(Qt::red));
}
