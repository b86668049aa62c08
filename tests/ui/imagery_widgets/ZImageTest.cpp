// SPDX-License-Identifier: GPL-3.0-or-later
// The zoomable picture: zoom levels, the dragged zoom rectangle, panning, double click and the wheel.
#include "imagery/widgets/ZImage.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

class ZImage : public ::testing::Test {
protected:
    // The picture is twice the control's size, and zoom runs from 0 to 10.
    ZImage() {
        image.resize(300, 275);
        image.zMin = 0;
        image.zMax = 10;
        QImage picture(600, 550, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        image.SetPicture(picture);
        image.OnZoomChange = [this](TZImage*) { ++zoomChanges; };
        image.show();
    }

    void Drag(Qt::MouseButton button, QPoint from, QPoint to) {
        QTest::mousePress(&image, button, {}, from);
        QMouseEvent move(QEvent::MouseMove, to, image.mapToGlobal(to), Qt::NoButton, button, {});
        QApplication::sendEvent(&image, &move);
        QTest::mouseRelease(&image, button, {}, to);
    }

    TZImage image;
    int zoomChanges = 0;
};

} // namespace

TEST_F(ZImage, ZoomLevelsCropTheMiddleAndStayInRange) {
    EXPECT_EQ(image.Zoom(), 2);
    image.SetZoom(0);
    EXPECT_EQ(image.SourceRect(), QRect(0, 0, 600, 550));
    image.SetZoom(3);
    // Each level crops around the middle: 90 = (600 − 420) / 2 and 83 = (550 − 384) / 2, rounded
    // down.
    EXPECT_EQ(image.SourceRect(), QRect(90, 83, 420, 384));
    EXPECT_EQ(zoomChanges, 2);
    image.SetZoom(3);
    image.SetZoom(11);
    image.SetZoom(-1);
    EXPECT_EQ(image.Zoom(), 3);
    // Setting the same level or one outside 0 to 10 changes nothing and reports no change.
    EXPECT_EQ(zoomChanges, 2);
    // The top level still shows a few pixels of the middle.
    image.SetZoom(10);
    EXPECT_GE(image.SourceRect().width(), 4);
    EXPECT_TRUE(QRect(0, 0, 600, 550).contains(image.SourceRect()));
}

TEST_F(ZImage, AProportionalViewIsCutToTheControlsShape) {
    image.SetZoom(0);
    image.resize(200, 100);
    // A 2:1 control shows a 2:1 cut: 600 wide, 300 high, and centred at (550 − 300) / 2 = 125.
    EXPECT_EQ(image.DrawnRect(), QRect(0, 125, 600, 300));
    image.resize(100, 200);
    EXPECT_EQ(image.DrawnRect(), QRect(162, 0, 276, 550));
    image.Proportional = false;
    EXPECT_EQ(image.DrawnRect(), QRect(0, 0, 600, 550));
}

TEST_F(ZImage, ADraggedRectangleBecomesTheView) {
    image.SetZoom(0);
    image.Proportional = false;
    zoomChanges = 0;
    // A drag only 4 pixels wide is ignored.
    Drag(Qt::RightButton, QPoint(10, 10), QPoint(14, 60));
    EXPECT_EQ(image.SourceRect(), QRect(0, 0, 600, 550));
    EXPECT_EQ(zoomChanges, 0);

    Drag(Qt::RightButton, QPoint(150, 100), QPoint(75, 50));
    // The drag is normalised to (75,50)–(150,100) and doubled to picture pixels, since 600 × 550
    // is shown in 300 × 275.
    EXPECT_EQ(image.SourceRect(), QRect(150, 100, 150, 100));
    EXPECT_EQ(image.Zoom(), 8);
    EXPECT_EQ(zoomChanges, 1);

    // A drag past the control's edge ends at the edge.
    image.SetZoom(0);
    Drag(Qt::RightButton, QPoint(200, 200), QPoint(900, 900));
    // The end clamps to (300,275), so (200,200)–(300,275) doubles to 400,400 with size 200 × 150.
    EXPECT_EQ(image.SourceRect(), QRect(400, 400, 200, 150));

    QTest::mouseDClick(&image, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(image.Zoom(), 0);
    EXPECT_EQ(image.SourceRect(), QRect(0, 0, 600, 550));
}

TEST_F(ZImage, PanningStopsAtThePicturesEdges) {
    image.SetZoom(5);
    ASSERT_EQ(image.SourceRect(), QRect(150, 138, 300, 274));
    Drag(Qt::LeftButton, QPoint(100, 100), QPoint(110, 100));
    // At zoom 5 the view is close to 1:1, so dragging right by 10 moves the view left by 10.
    EXPECT_EQ(image.SourceRect().topLeft(), QPoint(140, 138));
    Drag(Qt::LeftButton, QPoint(10, 10), QPoint(290, 260));
    EXPECT_EQ(image.SourceRect(), QRect(0, 0, 300, 274));
    Drag(Qt::MiddleButton, QPoint(290, 260), QPoint(0, 0));
    Drag(Qt::MiddleButton, QPoint(290, 260), QPoint(0, 0));
    // Two opposite drags push the view as far as it can go: 600 − 300 = 300 and 550 − 274 = 276.
    EXPECT_EQ(image.SourceRect(), QRect(300, 276, 300, 274));
    EXPECT_EQ(image.cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(ZImage, WheelStepsGoToTheOwnersHandlers) {
    QStringList steps;
    image.OnMouseWheelDown = [&](TZImage*, bool& handled) {
        steps << "down";
        handled = true;
    };
    image.OnMouseWheelUp = [&](TZImage*, bool&) { steps << "up"; };
    auto wheel = [&](int delta) {
        QWheelEvent event(QPointF(20, 20), image.mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, {}, Qt::NoScrollPhase, false);
        // HandleWheel returns the handler's handled flag; a down handler sets it, an up handler
        // leaves it false, and with UseMouseWheel off no handler runs.
        return image.HandleWheel(&event);
    };
    EXPECT_TRUE(wheel(-120));
    EXPECT_FALSE(wheel(120));
    image.UseMouseWheel = false;
    EXPECT_FALSE(wheel(-120));
    EXPECT_EQ(steps, QStringList({"down", "up"}));
}

TEST_F(ZImage, DrawingIntoThePictureShowsAtOnce) {
    image.SetZoom(0);
    image.Proportional = false;
    image.Picture()->Image().fill(Qt::red);
    // Changed makes an in-place edit of the picture show on the next paint.
    image.Picture()->Changed();
    const QImage shown = image.grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(shown.width() / 2, shown.height() / 2)), QColor(Qt::red));
    // A picture of another size gets a view of its own.
    image.SetZoom(4);
    image.Picture()->Image() = QImage(200, 100, QImage::Format_RGB32);
    image.Picture()->Changed();
    // At zoom 4 the 200 × 100 picture gets a centred 120 × 60 view: 40 = (200 − 120) / 2 and 20 =
    // (100 − 60) / 2.
    EXPECT_EQ(image.SourceRect(), QRect(40, 20, 120, 60));
}
