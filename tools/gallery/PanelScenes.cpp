// SPDX-License-Identifier: GPL-3.0-or-later
#include "GalleryArt.h"
#include "Scenes.h"

#include "controls/Colors.h"
#include "controls/GradientLabel.h"
#include "controls/nControl.h"
#include "controls/nLabel.h"
#include "controls/nPageControl.h"
#include "controls/nScrollBox.h"
#include "controls/nTabControl.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace {

// Pixel size rather than point size, so the text keeps the same height in the images whatever the
// screen's resolution.
QFont Arial(int pixels, bool bold = false) {
    QFont font("Arial");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The main window's frame in miniature: header, right-hand page tabs, a forecast strip and the inset with
// its pull tab, in the default theme colours.
std::unique_ptr<QWidget> Window() {
    // Static for the same reason as the list scene's: SetImages keeps the address, and the frame
    // is rendered after this function returns.
    static const TImageList glyphs = GalleryArt::RowImages();
    const QColor window = clr::Navy;
    const QColor color1 = clr::MoneyGreen;
    const QColor color2 = clr::SkyBlue;
    // The header takes the top 57 pixels and the page control the other 273, which together make
    // the 330-pixel height.
    auto frame = Backdrop(600, 330, window);

    auto* header = new TnControl(frame.get());
    header->setObjectName("nHeader");
    header->setGeometry(0, 0, 600, 57);
    // The header's client is drawn from button highlight to the window colour.
    header->SetClientColor(SysColor::BtnHighlight());
    header->SetClientColor2(window);
    auto* title = new TgLabel(header);
    title->setObjectName("glTitle");
    title->SetCaption("Current Conditions");
    title->setFont(Arial(20, true));
    title->SetTransparent(true);
    title->SetFontColor(clr::Navy);
    title->SetShadowColor(QColor(255, 255, 255));
    title->move(12, 14);

    auto* pages = new TnPageControl(frame.get());
    pages->setObjectName("clPageControl1");
    pages->setGeometry(0, 57, 600, 273);
    // Tabs run down the right-hand side, 32 pixels high and not turned on their side.
    pages->SetTabPosition(TnPageControl::tpRight);
    pages->SetTabHeight(32);
    pages->SetVertical(false);
    pages->SetColor(SysColor::BtnFace());
    pages->SetColor2(SysColor::ActiveCaption());
    pages->SetImages(&glyphs);
    const char* names[] = {"Current", "Advisory", "Imagery"};
    for (int i = 0; i < 3; ++i) {
        // Pages are made without a parent and passed to AddPage with their name and index i.
        auto* page = new TnControl;
        // Object names come out as "CurrentTab", "AdvisoryTab" and "ImageryTab".
        page->setObjectName(QString(names[i]) + "Tab");
        page->SetClientColor(window);
        page->SetClientColor2(color1);
        pages->AddPage(page, names[i], i);
    }
    // The strip, inset, buttons and status panel below all go on the Current page.
    QWidget* current = pages->Page(0);

    auto* strip = new TnScrollBox(current);
    strip->setObjectName("nForecasts");
    strip->SetColor(color1);
    strip->SetColor2(color2);
    strip->setGeometry(6, 120, 360, 120);
    const char* days[] = {"Today", "Tonight", "Sunday", "Sunday Night", "Monday"};
    for (int i = 0; i < 5; ++i) {
        // Each day is 84x108 with a 4-pixel drop, which leaves 8 pixels spare in the 120-pixel
        // strip; it has no parent until AddItem takes it.
        auto* day = new TnLabel;
        day->setObjectName(QString("Day%1").arg(i));
        day->resize(84, 108);
        day->move(0, 4);
        day->SetRoundCorners(true);
        day->SetRadius(14);
        day->SetClientColor(color1);
        // Odd indexes (Tonight, Sunday Night) are dark grey with light text and a black shadow;
        // even ones are button face with navy text and a white shadow.
        day->SetClientColor2(i % 2 ? QColor(73, 73, 73) : SysColor::BtnFace());
        day->SetCaption(days[i]);
        day->setFont(Arial(12, true));
        day->SetFontColor(i % 2 ? QColor(240, 240, 240) : clr::Navy);
        day->SetShadowColor(i % 2 ? QColor(0, 0, 0) : QColor(255, 255, 255));
        day->SetAlignment(TAlignment::taCenter);
        day->SetLayout(TTextLayout::tlTop);
        day->SetMargin(0);
        strip->AddItem(day);
    }

    // The inset sits to the right of the strip: 390 is past the strip's right edge at 6 + 360.
    auto* inset = new TnTabControl(current);
    inset->setObjectName("nInset");
    inset->setGeometry(390, 120, 150, 120);
    inset->SetClientColor(color1);
    inset->SetClientColor2(color2);
    inset->SetColor(window);
    // The spaces pad the tab's caption.
    inset->SetTabText(" Hide ");
    inset->SetRoundCorners(true);
    inset->SetRadius(16);

    auto* button = new TnButton(current);
    button->setObjectName("btnOK");
    button->SetCaption("OK");
    button->setFont(Arial(12, true));
    button->SetClientColor(SysColor::BtnHighlight());
    button->SetClientColor2(color2);
    button->SetColor(SysColor::BtnHighlight());
    button->SetColor2(SysColor::BtnShadow());
    button->SetBevelKind(TBevelKind::bkSoft);
    button->move(20, 20);
    auto* pressed = new TnButton(current);
    pressed->setObjectName("btnPressed");
    pressed->SetCaption("Pressed");
    pressed->setFont(Arial(12, true));
    pressed->SetClientColor(SysColor::BtnHighlight());
    pressed->SetClientColor2(color2);
    pressed->SetBevelKind(TBevelKind::bkSoft);
    pressed->move(110, 20);
    // A left-button press at (5, 5), with no release after it, is sent so the image shows the
    // second button in its pressed state.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(pressed, &press);

    // A status panel with a 3-pixel soft bevel between the buttons' row and the strip.
    auto* bevelled = new TnControl(current);
    bevelled->setObjectName("nStatus");
    bevelled->setGeometry(210, 12, 300, 40);
    bevelled->SetBorderWidth(3);
    bevelled->SetBevelKind(TBevelKind::bkSoft);
    bevelled->SetColor(color2);
    bevelled->SetColor2(window);
    bevelled->SetClientColor(clr::White);
    bevelled->SetClientColor2(color1);
    // The label is placed inside the 300x40 panel, 14 pixels in and 12 down.
    auto* status = new TgLabel(bevelled);
    status->SetCaption("Forecast Updated at 10:14 AM");
    status->SetTransparent(true);
    status->setFont(Arial(12, true));
    status->SetFontColor(clr::Navy);
    status->SetShadowColor(QColor(255, 255, 255));
    status->move(14, 12);
    return frame;
}

} // namespace

void AddPanelScenes(std::vector<Scene>& scenes) {
    scenes.push_back({"window", Window});
}
