// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the tray shows for the temperature caption ("72°"): the number before "°" (the service's own
// temperature when the caption has none); from 100 on only the last two digits, on a highlighted tile; below
// zero a slightly smaller face. Without a service the tray reads "Nb".
struct TTrayTemperature {
    QString text;
    bool highlight = false;
    bool smaller = false;

    bool operator==(const TTrayTemperature&) const = default;
};

TTrayTemperature TrayTemperatureFor(const QString& caption, bool hasService, int serviceTemperature);
