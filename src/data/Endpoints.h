// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class IniFile;

// Server addresses that the program compiles in. An [Endpoints] section of the configuration overrides any of
// them (tests and the demo point every one at a local server).
namespace Endpoints {

inline const QString NwsWeb = QStringLiteral("NwsWeb");
inline const QString NwsForecast = QStringLiteral("NwsForecast");
inline const QString NcdcSearch = QStringLiteral("NcdcSearch");
inline const QString NwsRegional = QStringLiteral("NwsRegional");
inline const QString NwsRadar = QStringLiteral("NwsRadar");
inline const QString Usno = QStringLiteral("Usno");
inline const QString TwcFeed = QStringLiteral("TwcFeed");
inline const QString TwcAlerts = QStringLiteral("TwcAlerts");
inline const QString TwcIcons = QStringLiteral("TwcIcons");
inline const QString TwcImages = QStringLiteral("TwcImages");
inline const QString TwcWeb = QStringLiteral("TwcWeb");
inline const QString AcuFeed = QStringLiteral("AcuFeed");
inline const QString AcuWeb = QStringLiteral("AcuWeb");
inline const QString AcuIcons = QStringLiteral("AcuIcons");
inline const QString AcuImages = QStringLiteral("AcuImages");
inline const QString Update = QStringLiteral("Update");
inline const QString OnlineProbe = QStringLiteral("OnlineProbe");
inline const QString NwsApi = QStringLiteral("NwsApi");     // the live service's API server
inline const QString NwsRidge = QStringLiteral("NwsRidge"); // and its radar server (RIDGE loops)

QStringList Keys();
QString Default(const QString& key);

// The [Endpoints] value when the configuration has a non-empty one, else the compiled default.
QString Get(const IniFile* ini, const QString& key);

// Test seam: replaces the compiled default of a key for this process (tests that must never reach the
// internet point it at nothing); an empty value returns to the compiled one. Returns the replacement in
// force before (empty when there was none).
QString SetDefaultOverride(const QString& key, const QString& value);

} // namespace Endpoints
