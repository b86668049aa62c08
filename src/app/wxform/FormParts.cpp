// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wxform/FormParts.h"

#include "art/Buttons.h"
#include "controls/Colors.h"
#include "controls/GradientLabel.h"
#include "controls/ImageButton.h"

#include <QVariant>

// Auto-size is off so the given geometry holds; a shadow colour with zero alpha, the default,
// turns the drop shadow off, and any other alpha turns it on in that colour.
TgLabel* NewLabel(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry,
                  const QFont& font, const QColor& fontColor, const QColor& shadow) {
    auto* label = new TgLabel(parent);
    label->setObjectName(name);
    label->SetAutoSize(false);
    label->SetTransparent(true);
    label->setFont(font);
    label->SetFontColor(fontColor);
    label->SetDropShadow(shadow.alpha() != 0);
    if (shadow.alpha() != 0)
        label->SetShadowColor(shadow);
    label->SetLayout(TTextLayout::tlCenter);
    label->setGeometry(geometry);
    label->SetCaption(caption);
    return label;
}

// Starts from a navy label, then makes it opaque with rounded left and right ends whose radius
// equals the geometry's height; a 20-pixel-high label gets radius 20, and its text keeps a 6-pixel
// margin.
TgLabel* NewValueLabel(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry,
                       const QFont& font) {
    TgLabel* label = NewLabel(parent, name, caption, geometry, font, clr::Navy);
    label->SetTransparent(false);
    label->SetRoundCorners(TRoundCorners(rcLeft | rcRight));
    label->SetRadius(geometry.height());
    label->SetMargin(6);
    return label;
}

// The button is a square of art::ButtonSide at the given position; its up, hot, pressed and
// disabled states each point to the matching look of picture `button` in the image list.
TImageButton* NewImageButton(QWidget* parent, const QString& name, const QString& hint,
                             const TImageList* images, int button, const QPoint& position) {
    auto* control = new TImageButton(parent);
    control->setObjectName(name);
    control->setToolTip(hint);
    control->setProperty("HintWindowClass", QStringLiteral("THintWindow"));
    control->setCursor(Qt::PointingHandCursor);
    control->setGeometry(QRect(position, QSize(art::ButtonSide, art::ButtonSide)));
    TImageIndexes& indexes = control->ImageIndexes();
    indexes.SetIndex(TImageIndexes::Up, art::ButtonIndex(art::Button(button), art::LookUp));
    indexes.SetIndex(TImageIndexes::Active, art::ButtonIndex(art::Button(button), art::LookHot));
    indexes.SetIndex(TImageIndexes::Down, art::ButtonIndex(art::Button(button), art::LookDown));
    indexes.SetIndex(TImageIndexes::Disabled, art::ButtonIndex(art::Button(button), art::LookDisabled));
    control->SetImages(images);
    return control;
}

// bold(on) returns a handler that copies the label's font with bold switched; entering sets bold
// and leaving clears it, each change replacing the whole font.
void MakeLink(TgLabel* label) {
    auto bold = [](bool on) {
        return [on](TgLabel* link) {
            QFont font = link->font();
            font.setBold(on);
            link->setFont(font);
        };
    };
    label->OnMouseEnter = bold(true);
    label->OnMouseLeave = bold(false);
}
