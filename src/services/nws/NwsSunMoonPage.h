// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QTime>

// The observatory's one-day sun and moon page: sunrise, sunset and the moon's phase.
struct NwsSunMoonPage {
    QString sunrise; // local time text, e.g. "7:09 AM"
    QString sunset;
    QString moonPhase;

    // Reads the lines over the given previous values (a line that says nothing leaves a value as it was).
    // False with a reason when a sunrise or sunset line carries no readable time; the values read before
    // that line are kept.
    bool Read(const QStringList& lines, QString* error = nullptr);

    // The locale's long time format without seconds: 7:03 AM, or 07:03 where the day runs to 24 hours.
    static QString TimeText(const QTime& time);
};
