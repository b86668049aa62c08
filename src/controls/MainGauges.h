// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TTemperature;
class TImageGauge;
class TCompass;

// The main window's three gauges as its form sets them up; the gallery draws the same ones. Values are left
// at their minimum: the window fills them in when readings arrive.
void ConfigureThermometer(TTemperature& gauge);
void ConfigureHumidityDial(TImageGauge& gauge);
void ConfigureCompassDial(TCompass& gauge);
