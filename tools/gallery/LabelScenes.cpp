// SPDX-License-Identifier: GPL-3.0-or-later
#include "GalleryArt.h"
#include "Scenes.h"

#include "controls/CheckLabel.h"
#include "controls/Colors.h"
#include "controls/GradientLabel.h"
#include "controls/ImageButton.h"

#include <QPainter>

namespace {

// The size is set in pixels rather than points, so the text size does not follow the screen's DPI.
QFont Arial(int pixels, bool bold = false) {
    QFont font("Arial");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The label is a child of parent, so it lives and dies with the scene's panel.
TgLabel* Label(QWidget* parent, const QString& name, const QString& caption, QPoint at) {
    auto* label = new TgLabel(parent);
    label->setObjectName(name);
    label->SetCaption(caption);
    label->move(at);
    return label;
}

// Everything is placed at fixed coordinates on a 560 × 300 navy backdrop, and the returned panel
// owns every label.
std::unique_ptr<QWidget> Labels() {
    auto panel = Backdrop(560, 300, clr::Navy);
    QWidget* p = panel.get();

    // The page title in the header: large, bold, shadowed, on the window colour.
    TgLabel* title = Label(p, "glTitle", "Current Conditions", QPoint(12, 10));
    title->setFont(Arial(22, true));
    title->SetTransparent(true);
    title->SetFontColor(clr::White);
    title->SetShadowColor(QColor(0, 0, 0));
    title->SetShadowWidth(2);

    // The day banner: a horizontal gradient with rounded ends, centred text.
    TgLabel* day = Label(p, "glDay", "Saturday, December 12", QPoint(12, 52));
    day->setFont(Arial(15, true));
    // Auto-size is turned off before the resize, the same order every fixed-size label in these
    // scenes uses.
    day->SetAutoSize(false);
    day->resize(300, 26);
    day->SetVertical(false);
    day->SetColor(clr::Navy);
    day->SetColor2(BlendColor(clr::White, clr::MoneyGreen, 11, 20));
    // Both ends are rounded; a radius of 24 against a height of 26 makes the ends nearly
    // semicircular.
    day->SetRoundCorners(TRoundCorners(rcLeft) | rcRight);
    day->SetRadius(24);
    day->SetAlignment(TAlignment::taCenter);
    day->SetLayout(TTextLayout::tlCenter);
    day->SetFontColor(clr::White);
    day->SetShadowColor(QColor(0, 0, 64));

    // A value label: vertical gradient, bevelled frame.
    TgLabel* temp = Label(p, "glTemperature", "72°", QPoint(12, 92));
    temp->setFont(Arial(28, true));
    temp->SetAutoSize(false);
    temp->resize(96, 44);
    temp->SetColor(clr::White);
    temp->SetColor2(clr::MoneyGreen);
    temp->SetAlignment(TAlignment::taCenter);
    temp->SetLayout(TTextLayout::tlCenter);
    temp->SetBevelKind(TBevelKind::bkSoft);
    temp->SetFontColor(clr::Navy);
    temp->SetShadowColor(QColor(255, 255, 255));

    // A link label: transparent, underlined while the pointer is over it (shown hot here).
    TgLabel* link = Label(p, "glLocation", "For Boston, MA", QPoint(124, 96));
    QFont linkFont = Arial(14, true);
    linkFont.setUnderline(true);
    link->setFont(linkFont);
    link->SetTransparent(true);
    link->SetFontColor(clr::SkyBlue);
    link->SetShadowColor(QColor(0, 0, 0));

    // A rounded top on a vertical gradient; word-wrapped text.
    TgLabel* note =
        Label(p, "glWeather", "Partly cloudy with a light breeze from the northwest", QPoint(124, 124));
    note->setFont(Arial(12));
    note->SetAutoSize(false);
    note->SetWordWrap(true);
    note->resize(188, 44);
    note->SetColor(clr::SkyBlue);
    note->SetColor2(clr::Navy);
    note->SetRoundCorners(TRoundCorners(rcTop) | rcBottom);
    note->SetRadius(12);
    note->SetAlignment(TAlignment::taCenter);
    note->SetLayout(TTextLayout::tlCenter);
    note->SetFontColor(clr::White);
    note->SetShadowColor(QColor(0, 0, 0, 160));

    // Turned text: 90 degrees (reading upwards) and 270 degrees (reading downwards).
    TgLabel* up = Label(p, "glUp", "Advisories", QPoint(330, 52));
    up->setFont(Arial(14, true));
    // The two turned labels sit 30 px apart at the same height and differ only in angle, gradient
    // direction and colours.
    up->SetAngle(90);
    up->SetColor(clr::Maroon);
    up->SetColor2(clr::Red);
    up->SetFontColor(clr::White);
    up->SetShadowColor(QColor(0, 0, 0));
    TgLabel* down = Label(p, "glDown", "Imagery", QPoint(360, 52));
    down->setFont(Arial(14, true));
    down->SetAngle(270);
    down->SetVertical(false);
    down->SetColor(TColorToQColor(0x404000));
    down->SetColor2(clr::Aqua);
    down->SetFontColor(clr::White);
    down->SetShadowColor(QColor(0, 0, 0));

    // A disabled label draws its text embossed.
    TgLabel* disabled = Label(p, "glDisabled", "Unavailable", QPoint(12, 150));
    disabled->setFont(Arial(13, true));
    disabled->SetColor(SysColor::BtnHighlight());
    disabled->SetColor2(SysColor::BtnFace());
    disabled->SetBevelKind(TBevelKind::bkFlat);
    // Colours are set first and the label is disabled last, so its look comes from the disabled
    // state.
    disabled->setEnabled(false);

    // Check labels as the setup dialog shows them.
    const char* captions[] = {"Play a sound for new advisories", "Restore the window", "Switch to the page",
                              "Animate the tray icon"};
    // Four check labels cover the combinations: checked for 0 and 2, flat only for 2, and grayed
    // only for 3. They are stacked 28 px apart (y = 140, 168, 196, 224) with 22 px boxes, leaving
    // 6 px gaps.
    for (int i = 0; i < 4; ++i) {
        auto* check = new TgCheckLabel(p);
        check->setObjectName(QString("AlOption%1").arg(i));
        check->setFont(Arial(12));
        check->SetCaption(captions[i]);
        check->SetColor(clr::White);
        check->SetColor2(clr::SkyBlue);
        check->SetAutoSize(false);
        check->resize(230, 22);
        check->SetLayout(TTextLayout::tlCenter);
        check->SetRoundCorners(TRoundCorners(rcLeft) | rcRight);
        check->SetVertical(false);
        check->SetRadius(10);
        check->SetShadowColor(QColor(255, 255, 255));
        check->SetChecked(i % 2 == 0);
        check->SetGrayed(i == 3);
        check->SetFlat(i == 2);
        check->move(320 - (i > 1 ? 0 : 0), 140 + i * 28);
    }
    return panel;
}

// The image lists are static: they are built on the first call and shared by later ones. The
// buttons keep pointers to them through SetImages, and static storage outlives every panel.
std::unique_ptr<QWidget> Buttons() {
    static const TImageList setup = GalleryArt::ButtonImages(0);
    static const TImageList help = GalleryArt::ButtonImages(1);
    static const TImageList print = GalleryArt::ButtonImages(2);
    auto panel = Backdrop(420, 150, clr::Navy);
    const char* states[] = {"Up", "Hot", "Down", "Disabled"};
    // i picks a state for each button. The mask slot points at index 4, where ButtonImages puts
    // the circular mask, and ShowImage shows whichever picture the button's index table holds for
    // that kind.
    for (int i = 0; i < 4; ++i) {
        auto* button = new TImageButton(panel.get());
        button->setObjectName(QString("iBtnSetup%1").arg(states[i]));
        button->resize(40, 40);
        button->SetImages(&setup);
        button->ImageIndexes().SetIndex(TImageIndexes::Mask, 4);
        button->ShowImage(
            button->ImageIndexes().Index(TImageIndexes::Kind(i == 0   ? TImageIndexes::Up
                                                             : i == 1 ? TImageIndexes::Active
                                                             : i == 2 ? TImageIndexes::Down
                                                                      : TImageIndexes::Disabled)));
        if (i == 3)
            button->setEnabled(false);
        button->move(16 + i * 56, 12);
        auto* caption = new TgLabel(panel.get());
        caption->SetCaption(states[i]);
        caption->SetTransparent(true);
        caption->setFont(Arial(11));
        caption->SetFontColor(clr::White);
        caption->SetShadowColor(QColor(0, 0, 0));
        // The caption is centred under the 40 px button from its own width, 44 px below the
        // button's top.
        caption->move(button->x() + (40 - caption->width()) / 2, 56);
    }
    // Buttons with a caption drawn over the picture, centred on a 74 x 28 face.
    auto* help_ = new TImageButton(panel.get());
    help_->setObjectName("iBtnHelp");
    help_->resize(40, 40);
    help_->SetImages(&help);
    help_->move(248, 12);
    auto* print_ = new TImageButton(panel.get());
    print_->setObjectName("iBtnPrint");
    print_->resize(40, 40);
    print_->SetImages(&print);
    print_->move(304, 12);
    // Four faces in state order 0–3. State 0 is grey, 2 light blue and the rest blue, and state 3
    // also darkens more towards the bottom. Each lambda keeps its own copy of state.
    static const TImageList faces = [] {
        TImageList list(74, 28);
        for (int state = 0; state < 4; ++state)
            list.Add(TPicture::FromArt("face", QSize(74, 28), [state](QPainter& p, QSize s) {
                QLinearGradient fill(0, 0, 0, s.height());
                const QColor top = state == 0   ? QColor(200, 204, 210)
                                   : state == 2 ? QColor(120, 190, 255)
                                                : QColor(90, 160, 240);
                fill.setColorAt(0, top.lighter(125));
                fill.setColorAt(1, state == 3 ? top.darker(125) : top.darker(115));
                p.setPen(QPen(top.darker(170), 1));
                p.setBrush(fill);
                p.drawRoundedRect(QRectF(0.5, 0.5, s.width() - 1, s.height() - 1), 6, 6);
            }));
        return list;
    }();
    const char* captions[] = {"Options", "Refresh"};
    for (int i = 0; i < 2; ++i) {
        auto* button = new TImageButton(panel.get());
        button->setObjectName(i == 0 ? "ImgOptions" : "ImgRefresh");
        button->resize(74, 28);
        button->SetImages(&faces);
        button->SetCaption(captions[i]);
        button->setFont(Arial(12, true));
        button->SetFontColor(clr::White);
        button->SetAlignment(TAlignment::taCenter);
        button->SetLayout(TTextLayout::tlCenter);
        // Images 1 and 2 are two different faces, so the two captioned buttons show different
        // states side by side.
        button->ShowImage(i == 0 ? 1 : 2);
        button->move(16 + i * 90, 92);
    }
    return panel;
}

} // namespace

// Registers each scene by name with a function that builds its panel when called.
void AddLabelScenes(std::vector<Scene>& scenes) {
    scenes.push_back({"labels", Labels});
    scenes.push_back({"buttons", Buttons});
}
