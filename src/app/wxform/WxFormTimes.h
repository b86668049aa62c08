// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The main window's fixed times and thresholds, in one place.
namespace wxform {

constexpr int MinuteMs = 60000;

// The refresh timers' intervals until the options set theirs (the timers tick at once when enabled).
constexpr int FirstCurrentIntervalMs = 5 * MinuteMs;
constexpr int FirstForecastIntervalMs = 15 * MinuteMs;
constexpr int AlertIntervalMs = 2 * MinuteMs;
constexpr int InsetCheckIntervalMs = 5 * MinuteMs;

// An advisory announcement lasts this long; the tray animation steps at this pace.
constexpr int AnnouncementMs = 30000;
constexpr int TrayAnimationStepMs = 192;

// How long tray balloons stay: warnings (a new advisory, a failed connection) and the conditions notice.
constexpr int WarningBalloonMs = 10000;
constexpr int ConditionsBalloonMs = 2500;

// A download announcing more bytes than this shows the progress dialog; lower while setup is open.
constexpr qint64 NormalProgressThreshold = 430080;
constexpr qint64 SetupProgressThreshold = 48000;

// The minimize question answers itself sooner than other dialogs.
constexpr int MinimizeQuestionMs = 8000;
constexpr int DialogAutoCloseMs = 30000;

// Balloon hints and the forecast balloon: alpha out of 255.
constexpr int HintAlpha = 220;

} // namespace wxform
