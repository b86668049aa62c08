// SPDX-License-Identifier: GPL-3.0-or-later
// The three theme colours and where each one goes.
#include "app/wxform/DayControl.h"
#include "app/wxform/WxForm.h"

#include "controls/Colors.h"
#include "controls/Gauges.h"
#include "controls/GradientLabel.h"
#include "controls/nControl.h"
#include "controls/nScrollBox.h"
#include "controls/nTabControl.h"

namespace {

// The gradient end of the day label: Color1 lightened most of the way to white.
QColor DayGradientEnd(const QColor& color1) {
    return BlendColor(clr::White, color1, 11, 20);
}

} // namespace

void TWxForm::SetWindowColor(const QColor& color) {
    // An unchanged colour returns early, so setting the same value again spreads nothing.
    if (color == windowColor_)
        return;
    windowColor_ = color;
    SpreadWindowColor();
}

void TWxForm::SetColor1(const QColor& color) {
    if (color == color1_)
        return;
    color1_ = color;
    SpreadColor1();
}

void TWxForm::SetColor2(const QColor& color) {
    if (color == color2_)
        return;
    color2_ = color;
    SpreadColor2();
}

// ForecastTextColor is derived from the window colour, so glDetail and every day panel are
// recoloured here too.
void TWxForm::SpreadWindowColor() {
    QPalette background = palette();
    background.setColor(QPalette::Window, windowColor_);
    setPalette(background);
    nHeader->SetClientColor2(windowColor_);
    for (TnControl* page : {CurrentTab, AdvisoryTab, ImageryTab})
        page->SetClientColor(windowColor_);
    nConditions->SetClientColor(windowColor_);
    nInset->SetColor(windowColor_);
    glDay->SetColor(windowColor_);
    // These strips and backdrops take the window colour so they blend into the page around them.
    for (TgLabel* edge : {glAdvisories1, alBottomEdge, ilBottomEdge})
        edge->SetColor(windowColor_);
    HumidityGauge->SetBackColor(windowColor_);
    Compass->SetBackColor(windowColor_);
    glDetail->SetFontColor(ForecastTextColor());
    for (int i = 0; i < DayControlCount(); ++i)
        ColorDayControl(GetDayControl(i));
}

// The day panels also use Color1, so they are recoloured at the end, as in SpreadWindowColor.
void TWxForm::SpreadColor1() {
    nConditions->SetClientColor2(color1_);
    nForecast->SetClientColor(color1_);
    nForecasts->SetColor(color1_);
    nInset->SetClientColor(color1_);
    for (TgLabel* headline : {glHeadline, gLabel7})
        headline->SetColor(color1_);
    ImageryGroup->SetClientColor(color1_);
    const QColor dayEnd = DayGradientEnd(color1_);
    glDay->SetColor2(dayEnd);
    // The gauge text blends the lightened day end with Color1 itself, so it follows any change to
    // Color1.
    const QColor gaugeText = BlendColor(dayEnd, color1_, 12, 20);
    HumidityGauge->SetFontColor(gaugeText);
    Compass->SetFontColor(gaugeText);
    glDetail->SetShadowColor(BlendColor(color1_, SysColor::BtnHighlight(), 10, 20));
    for (int i = 0; i < DayControlCount(); ++i)
        ColorDayControl(GetDayControl(i));
}

// Color2 reaches no day panel and no derived colour, so nothing else needs redoing.
void TWxForm::SpreadColor2() {
    nForecast->SetClientColor2(color2_);
    nForecasts->SetColor2(color2_);
    nInset->SetClientColor2(color2_);
    glAdvisories2->SetColor2(color2_);
    ImageryGroup->SetClientColor2(color2_);
}

// Reads both windowColor_ and color1_, so each of those spreads has to call it for every panel.
void TWxForm::ColorDayControl(TDayControl* panel) {
    panel->SetClientColor(color1_);
    panel->SetColor(color1_);
    panel->OfWeek()->SetColor2(windowColor_);
    panel->SetDayTextColor(ForecastTextColor());
    // Re-applies the panel's current night setting after its new colours, keeping that order.
    panel->SetNight(panel->Night());
}

// The day panels and the inset write in the window colour darkened most of the way, so the text stays
// readable on their light backgrounds whatever the window colour.
QColor TWxForm::ForecastTextColor() const {
    return BlendColor(windowColor_, SysColor::ActiveCaptionText(), 16, 20);
}
