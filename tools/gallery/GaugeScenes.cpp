// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scenes.h"

#include "controls/Colors.h"
#include "controls/Gauges.h"
#include "controls/MainGauges.h"

namespace {

// The main window's gauges with readings and the theme's text colour.
void ShowTemperature(TTemperature& gauge, int value, int apparent) {
    ConfigureThermometer(gauge);
    gauge.setObjectName("Temperature");
    gauge.SetValue(value);
    gauge.SetAlpha(value);
    gauge.SetBeta(apparent);
}

void ShowHumidity(TImageGauge& gauge, int value, const QColor& text) {
    ConfigureHumidityDial(gauge);
    gauge.setObjectName("HumidityGauge");
    gauge.SetFontColor(text);
    gauge.SetValue(value);
    gauge.SetAlpha(value);
    gauge.SetBeta(80);
}

void ShowCompass(TCompass& gauge, int degree, const QColor& text) {
    ConfigureCompassDial(gauge);
    gauge.setObjectName("Compass");
    gauge.SetFontColor(text);
    gauge.SetDegree(degree);
}

// Builds a 420 × 256 backdrop with the three gauges as its children at fixed offsets. The apparent
// temperature is six below the reading, e.g. 50 gives 44.
std::unique_ptr<QWidget> GaugePanel(const QColor& window, const QColor& text, int temperature, int humidity,
                                    int degree) {
    auto panel = Backdrop(420, 256, window);
    auto* thermometer = new TTemperature(panel.get());
    // The thermometer takes its reading from temperature; humidity and compass take the theme's
    // text colour.
    ShowTemperature(*thermometer, temperature, temperature - 6);
    thermometer->move(8, 8);
    auto* hygrometer = new TImageGauge(panel.get());
    ShowHumidity(*hygrometer, humidity, text);
    hygrometer->move(140, 64);
    auto* compass = new TCompass(panel.get());
    ShowCompass(*compass, degree, text);
    compass->move(284, 64);
    return panel;
}

} // namespace

void AddGaugeScenes(std::vector<Scene>& scenes) {
    // Gauge text is 12/20 of the way from the glDay gradient end to Color1, as the main window sets it.
    const QColor day = BlendColor(clr::White, clr::MoneyGreen, 11, 20);
    // day equals the second gradient colour of the glDay label in the label scene.
    const QColor text = BlendColor(day, clr::MoneyGreen, 12, 20);
    // Each lambda captures the colour by value, so every scene builds a fresh panel with its own
    // readings. The hot scene uses sky blue text in place of the computed colour.
    scenes.push_back({"gauges", [text] { return GaugePanel(clr::Navy, text, 50, 75, 300); }});
    scenes.push_back(
        {"gauges-cold", [text] { return GaugePanel(TColorToQColor(0x404000), text, -12, 22, 45); }});
    scenes.push_back(
        {"gauges-hot", [] { return GaugePanel(TColorToQColor(0x5A3A1A), clr::SkyBlue, 104, 96, 180); }});
}
