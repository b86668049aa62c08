// SPDX-License-Identifier: GPL-3.0-or-later
#include "Render.h"

#include "controls/ImageButton.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

namespace {

// Pictures 0..3 in plain colours (disabled, up, hot, down) and a mask at 4: white only inside a circle.
TImageList ButtonList() {
    // Four 40 by 40 plain-colour pictures at indexes 0 to 3, then the circle mask at 4.
    TImageList list(40, 40);
    for (QColor color : {Qt::gray, Qt::blue, Qt::cyan, Qt::darkBlue}) {
        QImage image(40, 40, QImage::Format_ARGB32);
        image.fill(color);
        list.Add(TPicture::FromImage(image));
    }
    QImage mask(40, 40, QImage::Format_RGB32);
    mask.fill(Qt::black);
    QPainter painter(&mask);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRect(10, 10, 20, 20));
    painter.end();
    list.Add(TPicture::FromImage(mask));
    return list;
}

// Enter, move and leave events are sent straight to the widget, so hover state changes without a
// real cursor.
void Enter(QWidget& widget, QPoint at) {
    QEnterEvent enter(at, widget.mapToGlobal(at), widget.mapToGlobal(at));
    QCoreApplication::sendEvent(&widget, &enter);
}

void Move(QWidget& widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &move);
}

void Leave(QWidget& widget) {
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&widget, &leave);
}

} // namespace

TEST(ImageButton, MaskDecidesWhenTheHotPictureShows) {
    const TImageList list = ButtonList();
    TImageButton button;
    button.resize(40, 40);
    button.SetImages(&list);
    button.ImageIndexes().SetIndex(TImageIndexes::Mask, 4);
    button.ShowImage(1);
    // The mask decides what counts as over the button: (2,2) falls on black outside the circle and
    // (20,20) on white inside it.
    EXPECT_FALSE(button.IsOverButton(QPoint(2, 2)));
    EXPECT_TRUE(button.IsOverButton(QPoint(20, 20)));

    Move(button, QPoint(2, 2));
    EXPECT_EQ(button.ImageIndex(), 1);
    Move(button, QPoint(20, 20));
    EXPECT_EQ(button.ImageIndex(), 2);
    // Once hot, moving off the circle but within the control keeps picture 2; only a Leave returns
    // it to the up picture 1.
    Move(button, QPoint(3, 37)); // off the circle but still over the control
    EXPECT_EQ(button.ImageIndex(), 2);
    Enter(button, QPoint(3, 37));
    Leave(button);
    EXPECT_EQ(button.ImageIndex(), 1);
}

TEST(ImageButton, PressShowsDownAndReleaseShowsUp) {
    const TImageList list = ButtonList();
    TImageButton button;
    button.resize(40, 40);
    button.SetImages(&list);
    int clicks = 0;
    button.OnClick = [&](TImageButton*) { ++clicks; };
    // Pressing shows the down picture (index 3, the list's item 3); releasing over the button
    // shows up again and fires OnClick once.
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(button.ImageIndex(), 3);
    EXPECT_EQ(button.Picture(), list.Item(3));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(button.ImageIndex(), 1);
    EXPECT_EQ(clicks, 1);
}

TEST(ImageButton, DisabledButtonIgnoresThePointer) {
    const TImageList list = ButtonList();
    TImageButton button;
    button.resize(40, 40);
    button.SetImages(&list);
    // A disabled button shows picture 0 and ignores enter and press; enabling it again shows the
    // up picture 1.
    button.setEnabled(false);
    EXPECT_EQ(button.ImageIndex(), 0);
    Enter(button, QPoint(20, 20));
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(button.ImageIndex(), 0);
    button.setEnabled(true);
    EXPECT_EQ(button.ImageIndex(), 1);
}

TEST(ImageButton, ShowingTheMaskKeepsThePicture) {
    const TImageList list = ButtonList();
    TImageButton button;
    button.SetImages(&list);
    button.ImageIndexes().SetIndex(TImageIndexes::Mask, 4);
    const TPicture before = button.Picture();
    // Showing the mask index, or an index past the end of the list, changes ImageIndex but keeps
    // the picture on screen.
    button.ShowImage(4);
    EXPECT_EQ(button.ImageIndex(), 4);
    EXPECT_EQ(button.Picture(), before);
    button.ShowImage(9); // beyond the list
    EXPECT_EQ(button.ImageIndex(), 9);
    EXPECT_EQ(button.Picture(), before);
    // Changing an index that the button uses makes it show that entry's picture, here item 0.
    button.ImageIndexes().SetIndex(TImageIndexes::Down, 0); // a changed index shows its picture
    EXPECT_EQ(button.Picture(), list.Item(0));
}

TEST(ImageButton, CaptionIsCentredOverThePicture) {
    TImageButton button;
    button.resize(74, 28);
    button.SetCaption("Options");
    button.SetAlignment(TAlignment::taCenter);
    button.SetLayout(TTextLayout::tlCenter);
    const TTextBox box = button.CaptionBox();
    // Centred caption: its top-left is half the space left over in each direction, e.g. (74 -
    // width) / 2 across and (28 - height) / 2 down.
    EXPECT_EQ(button.CaptionTopLeft(), QPoint((74 - box.width) / 2, (28 - box.height) / 2));
}

TEST(ImageButton, ModalResultClosesTheDialog) {
    QDialog dialog;
    auto* button = new TImageButton(&dialog);
    button->resize(40, 40);
    // A button with modal result 2 inside a dialog sets the dialog's result to 2 when clicked.
    button->SetModalResult(2);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(dialog.result(), 2);
}
