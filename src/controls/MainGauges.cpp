// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/MainGauges.h"

#include "controls/Colors.h"
#include "controls/Fonts.h"
#include "controls/GaugeArt.h"
#include "controls/Gauges.h"

namespace {

// What the humidity dial and the compass share: the round face drawn from the default pictures.
void ConfigureDial(TRoundGauge& gauge) {
    // An elliptic face built from the default background and picture. Stretch makes those pictures
    // fill the 128 by 128 control.
    gauge.SetStyle(TGaugeStyles(gsElipse) | gsDefaultBack | gsDefaultPicture);
    gauge.resize(128, 128);
    gauge.SetSlideX(8);
    gauge.SetSlideY(20);
    gauge.SetTiks(3);
    gauge.SetColor(clr::Aqua);
    gauge.SetColorA(clr::Red);
    gauge.SetColorB(clr::Maroon);
    gauge.SetTikColor(TColorToQColor(240));
    gauge.SetFontColor(clr::SkyBlue);
    gauge.SetTransparentBack(true);
    gauge.SetStretch(true);
    // A pointing cursor and the tooltip mark the dial as clickable; the click handling itself is
    // not set up here.
    gauge.setCursor(Qt::PointingHandCursor);
    gauge.setToolTip(QStringLiteral("Update Observed Conditions."));
}

} // namespace

void ConfigureThermometer(TTemperature& gauge) {
    // A vertical scale with an arrow, running from -40 to 120 in steps of 20, with a degree sign
    // after each label.
    gauge.SetStyle(TGaugeStyles(gsVertical) | gsArrow);
    gauge.resize(116, 240);
    gauge.SetMin(-40);
    gauge.SetMax(120);
    gauge.SetStep(20);
    gauge.SetSlideX(46);
    gauge.SetSlideY(18);
    gauge.SetSlideWidth(20);
    gauge.SetSlideLength(192);
    gauge.SetTikLength(20);
    gauge.SetTiks(3);
    gauge.SetItemOffset(8);
    gauge.SetMargin(0);
    gauge.SetColor(clr::Lime);
    gauge.SetColor2(clr::Red);
    gauge.SetColorA(clr::Red);
    gauge.SetColorB(clr::Maroon);
    gauge.SetTikColor(clr::Black);
    gauge.SetBackColor(clr::White);
    gauge.setFont(ArialFont(13));
    gauge.SetFontColor(TColorToQColor(1237741));
    gauge.SetPostfix(QStringLiteral("°"));
    // AutoSize is turned on before the picture is set, so setting the thermometer picture next
    // sizes the control to it.
    gauge.SetAutoSize(true);
    gauge.SetPicture(ResourcePicture(QStringLiteral("THERMOMETER0A.PNG")));
    gauge.SetBackground(ResourcePicture(QStringLiteral("THERMOMETERBACK0A.PNG")));
    gauge.SetTransparentBack(true);
    // Both sizes are 6 here, against 32 and 0 on the humidity dial.
    gauge.SetAlphaSize(6);
    gauge.SetBetaSize(6);
}

void ConfigureHumidityDial(TImageGauge& gauge) {
    // The background and lens pictures are set before the shared dial settings are applied.
    gauge.SetBackResource(QStringLiteral("GAUGEBACK03.PNG"));
    gauge.SetForeResource(QStringLiteral("GAUGELENSE01.PNG"));
    ConfigureDial(gauge);
    // A 0 to 100 scale in steps of 14, with a percent sign after each label.
    gauge.SetMin(0);
    gauge.SetMax(100);
    gauge.SetStep(14);
    gauge.SetSlideWidth(14);
    gauge.SetSlideLength(296);
    gauge.SetTikLength(18);
    gauge.SetItemOffset(14);
    gauge.SetMargin(1);
    gauge.SetDegreeOffset(200);
    gauge.SetAlphaSize(32);
    gauge.SetBetaSize(0);
    gauge.SetColor2(clr::Fuchsia);
    gauge.SetBackColor(clr::Navy);
    gauge.setFont(ArialFont(12, true));
    gauge.SetPostfix(QStringLiteral("%"));
}

void ConfigureCompassDial(TCompass& gauge) {
    // The shared dial settings come first here, and the compass-specific values below override the
    // range, colours and fonts.
    ConfigureDial(gauge);
    gauge.SetMin(0);
    // Runs from 0 to 359 in steps of 45, with a degree offset of 90 and gradient filling turned
    // off.
    gauge.SetMax(359);
    gauge.SetStep(45);
    gauge.SetSlideWidth(3);
    gauge.SetSlideLength(360);
    gauge.SetTikLength(16);
    gauge.SetItemOffset(8);
    gauge.SetMargin(2);
    gauge.SetDegreeOffset(90);
    gauge.SetPointerSize(32);
    gauge.SetColor2(clr::Yellow);
    gauge.SetBackColor(clr::White);
    gauge.SetGradient(false);
    gauge.setFont(ArialFont(11, true));
}
