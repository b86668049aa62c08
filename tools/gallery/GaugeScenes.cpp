#include "Scenes.h"

#include "controls/Colors.h"
#include "controls/GaugeArt.h"
#include "controls/Gauges.h"

namespace {

// The main window's gauges, configured as its form configures them.
void ConfigureTemperature(TTemperature& gauge, int value, int apparent) {
    gauge.setObjectName("Temperature");
    gauge.SetStyle(TGaugeStyles(gsVertical) | gsArrow);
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
    QFont font("Arial");
    font.setPixelSize(13);
    gauge.setFont(font);
    gauge.SetFontColor(TColorToQColor(1237741));
    gauge.SetPostfix("°");
    gauge.SetAutoSize(true);
    gauge.SetPicture(ResourcePicture("THERMOMETER0A.PNG"));
    gauge.SetBackground(ResourcePicture("THERMOMETERBACK0A.PNG"));
    gauge.SetTransparentBack(true);
    gauge.SetValue(value);
    gauge.SetAlpha(value);
    gauge.SetBeta(apparent);
    gauge.SetBetaSize(6);
}

void ConfigureHumidity(TImageGauge& gauge, int value, const QColor& text) {
    gauge.setObjectName("HumidityGauge");
    gauge.SetBackResource("GAUGEBACK03.PNG");
    gauge.SetForeResource("GAUGELENSE01.PNG");
    gauge.SetStyle(TGaugeStyles(gsElipse) | gsDefaultBack | gsDefaultPicture);
    gauge.resize(128, 128);
    gauge.SetMin(0);
    gauge.SetMax(100);
    gauge.SetStep(14);
    gauge.SetSlideX(8);
    gauge.SetSlideY(20);
    gauge.SetSlideWidth(14);
    gauge.SetSlideLength(296);
    gauge.SetTikLength(18);
    gauge.SetTiks(3);
    gauge.SetItemOffset(14);
    gauge.SetMargin(1);
    gauge.SetDegreeOffset(200);
    gauge.SetAlphaSize(32);
    gauge.SetBeta(80);
    gauge.SetBetaSize(0);
    gauge.SetColor(clr::Aqua);
    gauge.SetColor2(clr::Fuchsia);
    gauge.SetColorA(clr::Red);
    gauge.SetColorB(clr::Maroon);
    gauge.SetTikColor(TColorToQColor(240));
    gauge.SetBackColor(clr::Navy);
    QFont font("Arial");
    font.setPixelSize(12);
    font.setBold(true);
    gauge.setFont(font);
    gauge.SetFontColor(text);
    gauge.SetPostfix("%");
    gauge.setCursor(Qt::PointingHandCursor);
    gauge.setToolTip("Update Observed Conditions.");
    gauge.SetValue(value);
    gauge.SetAlpha(value);
}

void ConfigureCompass(TCompass& gauge, int degree, const QColor& text) {
    gauge.setObjectName("Compass");
    gauge.SetStyle(TGaugeStyles(gsElipse) | gsDefaultBack | gsDefaultPicture);
    gauge.resize(128, 128);
    gauge.SetMin(0);
    gauge.SetMax(359);
    gauge.SetStep(45);
    gauge.SetSlideX(8);
    gauge.SetSlideY(20);
    gauge.SetSlideWidth(3);
    gauge.SetSlideLength(360);
    gauge.SetTikLength(16);
    gauge.SetTiks(3);
    gauge.SetItemOffset(8);
    gauge.SetMargin(2);
    gauge.SetDegreeOffset(90);
    gauge.SetPointerSize(32);
    gauge.SetColor(clr::Aqua);
    gauge.SetColor2(clr::Yellow);
    gauge.SetColorA(clr::Red);
    gauge.SetColorB(clr::Maroon);
    gauge.SetTikColor(TColorToQColor(240));
    gauge.SetBackColor(clr::White);
    gauge.SetGradient(false);
    QFont font("Arial");
    font.setPixelSize(11);
    font.setBold(true);
    gauge.setFont(font);
    gauge.SetFontColor(text);
    gauge.SetDegree(degree);
}

std::unique_ptr<QWidget> GaugePanel(const QColor& window, const QColor& text, int temperature, int humidity,
                                    int degree) {
    auto panel = Backdrop(420, 256, window);
    auto* thermometer = new TTemperature(panel.get());
    ConfigureTemperature(*thermometer, temperature, temperature - 6);
    thermometer->move(8, 8);
    auto* hygrometer = new TImageGauge(panel.get());
    ConfigureHumidity(*hygrometer, humidity, text);
    hygrometer->move(140, 64);
    auto* compass = new TCompass(panel.get());
    ConfigureCompass(*compass, degree, text);
    compass->move(284, 64);
    return panel;
}

} // namespace

void AddGaugeScenes(std::vector<Scene>& scenes) {
    // Gauge text is 12/20 of the way from the glDay gradient end to Color1, as the main window sets it.
    const QColor day = BlendColor(clr::White, clr::MoneyGreen, 11, 20);
    const QColor text = BlendColor(day, clr::MoneyGreen, 12, 20);
    scenes.push_back({"gauges", [text] { return GaugePanel(clr::Navy, text, 50, 75, 300); }});
    scenes.push_back(
        {"gauges-cold", [text] { return GaugePanel(TColorToQColor(0x404000), text, -12, 22, 45); }});
    scenes.push_back(
        {"gauges-hot", [] { return GaugePanel(TColorToQColor(0x5A3A1A), clr::SkyBlue, 104, 96, 180); }});
}
