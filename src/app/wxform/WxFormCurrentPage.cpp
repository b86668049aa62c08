// SPDX-License-Identifier: GPL-3.0-or-later
// The Current page's upper panel: thermometer, the day's picture and texts, sun and moon, the humidity
// gauge, the compass and the table of readings.
#include "app/wxform/FormParts.h"
#include "app/wxform/WxForm.h"

#include "art/WeatherElements.h"
#include "controls/Colors.h"
#include "controls/GaugeArt.h"
#include "controls/Gauges.h"
#include "controls/GradientLabel.h"
#include "controls/Image.h"
#include "controls/MainGauges.h"
#include "controls/nControl.h"

#include <QPainter>

namespace {

// The height of the conditions panel. The Forecast link's y, 236 - 24 = 212, is taken from it, so
// the link stays on the bottom edge.
constexpr int ConditionsHeight = 236;
const QColor White(255, 255, 255);
const QColor Shadow(0, 0, 40);

// A small sun on the horizon, rising or setting.
TPicture SunPicture(bool rising) {
    // The name differs by direction, so each drawing is its own named picture.
    const QString name = rising ? QStringLiteral("sunrise") : QStringLiteral("sunset");
    return TPicture::FromArt(name, QSize(24, 24), [rising](QPainter& painter, QSize size) {
        painter.setRenderHint(QPainter::Antialiasing);
        // The picture is drawn in a 24 by 24 space, scaled to the requested size.
        painter.scale(size.width() / 24.0, size.height() / 24.0);
        painter.save();
        // The clip ends at the horizon line at y 17, so the part of the sun below it is cut off.
        painter.setClipRect(QRectF(0, 0, 24, 17));
        // Inside the clip, the sun is drawn in art::weather::Units, mapped onto the 24-unit space.
        painter.scale(24.0 / art::weather::Units, 24.0 / art::weather::Units);
        art::weather::Sun(painter, QPointF(64, 84), 30);
        // Restoring drops both the clip and the inner scale before the horizon and the arrow are
        // drawn.
        painter.restore();
        painter.setPen(QPen(QColor(255, 255, 255), 1.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(1, 17), QPointF(23, 17));
        // The arrow runs from tail to tip. Rising runs from 23.5 up to 19.5 and points up; setting
        // runs from 19.5 down to 23.5 and points down.
        const qreal tip = rising ? 19.5 : 23.5;
        const qreal tail = rising ? 23.5 : 19.5;
        painter.setPen(QPen(rising ? QColor(255, 214, 60) : QColor(255, 140, 60), 1.8, Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(QPointF(12, tail), QPointF(12, tip));
        // Both barbs start at y 21.5, which is below a rising tip and above a setting one, so the
        // head turns with the arrow.
        painter.drawLine(QPointF(9.5, rising ? 21.5 : 21.5), QPointF(12, tip));
        painter.drawLine(QPointF(14.5, 21.5), QPointF(12, tip));
    });
}

} // namespace

void TWxForm::BuildCurrentPage() {
    // Everything on the upper part of the Current page is a child of this panel, so all
    // coordinates below are relative to it.
    nConditions = new TnControl(CurrentTab);
    nConditions->setObjectName(QStringLiteral("nConditions"));
    nConditions->setGeometry(0, 0, 568, ConditionsHeight);

    Temperature = new TTemperature(nConditions);
    Temperature->setObjectName(QStringLiteral("Temperature"));
    ConfigureThermometer(*Temperature);
    Temperature->move(0, -4);

    glDay = NewLabel(nConditions, QStringLiteral("glDay"), QString(), QRect(118, 4, 200, 138), ArialFont(11),
                     clr::Navy);
    glDay->SetTransparent(false);
    glDay->SetRoundCorners(TRoundCorners(rcLeft | rcRight | rcTop | rcBottom));
    glDay->SetRadius(18);
    // The picture and the texts below are children of glDay, placed within its 200 by 138 area.
    // The picture is on the left; the temperature, scale and heat index share the 104-wide column
    // at x 92; the weather and visibility run across the bottom.
    CurrentPic = new TImage(glDay);
    CurrentPic->setObjectName(QStringLiteral("CurrentPic"));
    CurrentPic->setGeometry(4, 4, 88, 88);
    CurrentPic->SetStretch(true);
    CurrentPic->setToolTip(QStringLiteral("Update Observed Conditions."));
    glTemperature = NewLabel(glDay, QStringLiteral("glTemperature"), QString(), QRect(92, 4, 104, 44),
                             ArialFont(36, true), White, Shadow);
    glTemperature->SetAlignment(TAlignment::taCenter);
    Scale = NewLabel(glDay, QStringLiteral("Scale"), QStringLiteral("Fahrenheit"), QRect(92, 48, 104, 18),
                     ArialFont(12), White, Shadow);
    Scale->SetAlignment(TAlignment::taCenter);
    Scale->setCursor(Qt::PointingHandCursor);
    Scale->setToolTip(QStringLiteral("Change Temperature Scale to\r\nFahrenheit or Celsius."));
    glHeatIndex = NewLabel(glDay, QStringLiteral("glHeatIndex"), QString(), QRect(92, 68, 104, 18),
                           ArialFont(12, true), clr::Navy);
    glHeatIndex->SetAlignment(TAlignment::taCenter);
    glWeather = NewLabel(glDay, QStringLiteral("glWeather"), QString(), QRect(4, 92, 192, 22),
                         ArialFont(14, true), clr::Navy, White);
    glWeather->SetAlignment(TAlignment::taCenter);
    glVisibility = NewLabel(glDay, QStringLiteral("glVisibility"), QString(), QRect(4, 114, 192, 18),
                            ArialFont(12), clr::Navy);
    glVisibility->SetAlignment(TAlignment::taCenter);
    // glWind starts hidden, in the same rectangle that glVisibility occupies.
    glWind = NewLabel(glDay, QStringLiteral("glWind"), QString(), QRect(4, 114, 192, 18), ArialFont(11),
                      clr::Navy);
    glWind->hide();

    const QFont caption = ArialFont(12, true);
    const QFont value = ArialFont(12);
    // The rise and set rows are 28 pixels apart: the icons are at y 150 and 178, and their texts
    // are 2 lower, at 152 and 180.
    iSunUp = new TImage(nConditions);
    iSunUp->setObjectName(QStringLiteral("iSunUp"));
    iSunUp->setGeometry(122, 150, 24, 24);
    iSunUp->SetPicture(SunPicture(true));
    gLabel14 = NewLabel(nConditions, QStringLiteral("gLabel14"), QStringLiteral("Rise"),
                        QRect(150, 152, 36, 20), caption, White, Shadow);
    glSunRise = NewLabel(nConditions, QStringLiteral("glSunRise"), QString(), QRect(186, 152, 72, 20), value,
                         White, Shadow);
    iSunDown = new TImage(nConditions);
    iSunDown->setObjectName(QStringLiteral("iSunDown"));
    iSunDown->setGeometry(122, 178, 24, 24);
    iSunDown->SetPicture(SunPicture(false));
    gLabel15 = NewLabel(nConditions, QStringLiteral("gLabel15"), QStringLiteral("Set"),
                        QRect(150, 180, 36, 20), caption, White, Shadow);
    glSunDown = NewLabel(nConditions, QStringLiteral("glSunDown"), QString(), QRect(186, 180, 72, 20), value,
                         White, Shadow);

    // The moon picture sits above its phase at y 188 and the fixed "Lunar Cycle" line at y 206,
    // both 108 wide from x 232.
    iMoon = new TImage(nConditions);
    iMoon->setObjectName(QStringLiteral("iMoon"));
    iMoon->setGeometry(266, 146, 40, 40);
    iMoon->SetStretch(true);
    glMoonPhase = NewLabel(nConditions, QStringLiteral("glMoonPhase"), QString(), QRect(232, 188, 108, 18),
                           caption, White, Shadow);
    glMoonPhase->SetAlignment(TAlignment::taCenter);
    glConstellation = NewLabel(nConditions, QStringLiteral("glConstellation"), QStringLiteral("Lunar Cycle"),
                               QRect(232, 206, 108, 16), ArialFont(11), White, Shadow);
    glConstellation->SetAlignment(TAlignment::taCenter);

    // The two dials stand side by side at the top right, each 118 square, at x 326 and 446; the
    // table of readings starts under them at y 124.
    HumidityGauge = new TImageGauge(nConditions);
    HumidityGauge->setObjectName(QStringLiteral("HumidityGauge"));
    ConfigureHumidityDial(*HumidityGauge);
    HumidityGauge->setGeometry(326, 2, 118, 118);
    Compass = new TCompass(nConditions);
    Compass->setObjectName(QStringLiteral("Compass"));
    ConfigureCompassDial(*Compass);
    Compass->SetAutoSize(false);
    Compass->setGeometry(446, 2, 118, 118);

    // The readings: captions right-aligned before their values.
    int row = 124;
    // reading places a right-aligned caption on the current row. valueAt places the value beside
    // it and only then moves down 18, so each caption must be added before its value.
    auto reading = [&](TgLabel*& label, const char* name, const QString& text) {
        label = NewLabel(nConditions, QString::fromLatin1(name), text, QRect(326, row, 112, 18), caption,
                         White, Shadow);
        label->SetAlignment(TAlignment::taRightJustify);
    };
    auto valueAt = [&](TgLabel*& label, const char* name) {
        label = NewLabel(nConditions, QString::fromLatin1(name), QString(), QRect(440, row, 126, 18), value,
                         White, Shadow);
        row += 18;
    };
    // The rows fall at Humidity y 124, Dew Point 142, Barometer 160, Precipitation 178, Winds 196
    // and Gusts 214. They end at 232, inside the panel's height of 236.
    reading(gLabel4, "gLabel4", QStringLiteral(" Humidity: "));
    valueAt(glHumidity, "glHumidity");
    reading(gLabel5, "gLabel5", QStringLiteral(" Dew Point:: "));
    valueAt(glDewPoint, "glDewPoint");
    reading(gLabel6, "gLabel6", QStringLiteral(" Barometer: "));
    valueAt(glBarometer, "glBarometer");
    reading(gLabel8, "gLabel8", QStringLiteral(" Precipitation "));
    // The precipitation row splits the value column: "Amount:" is 58 wide at x 440 and its value
    // starts at 498. Since valueAt is not used here, the row is advanced by hand.
    gLabel9 = NewLabel(nConditions, QStringLiteral("gLabel9"), QStringLiteral(" Amount: "),
                       QRect(440, row, 58, 18), caption, White, Shadow);
    glPrecipAmount = NewLabel(nConditions, QStringLiteral("glPrecipAmount"), QString(),
                              QRect(498, row, 68, 18), value, White, Shadow);
    row += 18;
    reading(gLabel2, "gLabel2", QStringLiteral("Winds at "));
    valueAt(glWindSpeed, "glWindSpeed");
    // The pointer and tooltip are set after valueAt, because glWindSpeed exists only once valueAt
    // has created it.
    glWindSpeed->setCursor(Qt::PointingHandCursor);
    glWindSpeed->setToolTip(QStringLiteral("Choose mph or kph"));
    reading(gLabel3, "gLabel3", QStringLiteral(" Gusts to: "));
    valueAt(glWindGust, "glWindGust");

    glForecast = NewLabel(nConditions, QStringLiteral("glForecast"), QStringLiteral("Forecast"),
                          QRect(122, ConditionsHeight - 24, 100, 22), ArialFont(14), White, Shadow);
    glForecast->setCursor(Qt::PointingHandCursor);
    glForecast->setToolTip(QStringLiteral("Update the Forecast, (updated once an hour)"));
    // The clicks are wired only after every label and picture they name has been created.
    WireCurrentClicks();
}

void TWxForm::WireCurrentClicks() {
    // Label handlers receive the clicked label while picture handlers receive nothing, so the same
    // refresh is written in both forms.
    const auto refresh = [this](TgLabel*) { Guarded([this] { UpdateCurrent(); }); };
    for (TgLabel* label : {glDay, glWeather, glVisibility, glHeatIndex, glWind, glTemperature})
        label->OnClick = refresh;
    // The gauges are cast to TImage so that all three can share one list.
    for (TImage* picture : {static_cast<TImage*>(HumidityGauge), static_cast<TImage*>(Compass), CurrentPic})
        picture->OnClick = [this] { Guarded([this] { UpdateCurrent(); }); };
    // Each handler runs inside Guarded, like the other clicks on the form.
    glForecast->OnClick = [this](TgLabel*) { Guarded([this] { UpdateForecast(); }); };
    Scale->OnClick = [this](TgLabel*) { Guarded([this] { ScaleClick(); }); };
    glWindSpeed->OnClick = [this](TgLabel*) { Guarded([this] { glWindSpeedClick(); }); };
    // The three labels that have their own actions, rather than refreshing the conditions, go
    // through MakeLink.
    for (TgLabel* link : {Scale, glWindSpeed, glForecast})
        MakeLink(link);
}
