// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Gauges.h"

#include "controls/Colors.h"
#include "controls/GaugeArt.h"

#include <array>

TImageGauge::TImageGauge(QWidget* parent)
    : TRoundGauge(parent) {}

// Repeating the current name returns early, so nothing is reloaded. A new name is stored even when
// the style lacks gsDefaultBack or the load fails, and in those cases the background already set
// stays as it was.
void TImageGauge::SetBackResource(const QString& name) {
    if (name == backResource_)
        return;
    backResource_ = name;
    TPicture back;
    if ((Style() & gsDefaultBack) && LoadResourcePicture(name, &back))
        SetBackground(back);
}

// Works like SetBackResource, but the new picture is applied only when the style has
// gsDefaultPicture and the named picture loads.
void TImageGauge::SetForeResource(const QString& name) {
    if (name == foreResource_)
        return;
    foreResource_ = name;
    TPicture fore;
    if ((Style() & gsDefaultPicture) && LoadResourcePicture(name, &fore))
        SetPicture(fore);
}

TTemperature::TTemperature(QWidget* parent)
    : TRoundGauge(parent) {
    SetPostfix(QStringLiteral("°"));
}

void TTemperature::SetStyle(TGaugeStyles value) {
    // With gsDefaultPicture, the slide is placed at 48, 36 and made 18 wide before the base class
    // applies the style. That is the tube geometry the default thermometer picture is drawn for.
    if (value & gsDefaultPicture) {
        SetSlideWidth(18);
        SetSlideX(48);
        SetSlideY(36);
    }
    TRoundGauge::SetStyle(value);
}

TCompass::TCompass(QWidget* parent)
    : TRoundGauge(parent) {
    StoreStyle(TGaugeStyles(gsElipse) | gsDefaultPicture);
    SetAutoSize(true);
    resize(width(), width());
    SetDegreeOffset(90);
    SetSlideLength(360);
    SetMax(359); // before the value, so the stored value is the full circle
    SetValue(360);
    SetSlideWidth(4);
    SetSlideX(1);
    SetStep(45);
    SetMargin(2);
    SetTikLength(14);
    SetAlphaSize(32);
    TPicture fore;
    if (LoadResourcePicture(GetForeResource(), &fore))
        SetPicture(fore);
}

void TCompass::SetStyle(TGaugeStyles value) {
    // The vertical flag is always cleared, so a compass never takes the vertical layout. The font
    // colour follows gsDefaultBack in the requested value.
    TRoundGauge::SetStyle(value & ~TGaugeStyles(gsVertical));
    SetFontColor((value & gsDefaultBack) ? clr::SkyBlue : clr::Black);
}

QString TCompass::CompassPoint(int degrees) {
    static const std::array<const char*, 8> points = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    // Integer division truncates toward zero, and the second modulo maps negative results into
    // 0..7. For example, 100 gives 2 ("E"), 360 gives 8 % 8 = 0 ("N"), and -45 gives (-1 + 8) % 8
    // = 7 ("NW").
    const int index = ((degrees / 45) % 8 + 8) % 8;
    return QString::fromLatin1(points[std::size_t(index)]);
}

QString TCompass::ItemText(int value) const {
    return Prefix() + CompassPoint(value) + Postfix();
}
