// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class IniFile;

// Registration of the weather services in the configuration. Each routine finds the service's section by its
// short name and, when there is none, registers the service at the next section number, writing every key
// that is missing with its default. On an empty file: NWS = [Service0], AccuWeather = [Service1], The Weather
// Channel = [Service2], the live National Weather Service (api.weather.gov) = [Service3]. Each returns true.
bool EnsureNWSService(IniFile& ini);
bool EnsureAcuService(IniFile& ini);
bool EnsureTWCService(IniFile& ini);
bool EnsureNWSAPIService(IniFile& ini);

// All of them, in their order: the three feeds' services first, then the live one.
void RegisterServices(IniFile& ini);

// True for the name of a section that describes one service: [Service3] counts, [Services] and [Service] do
// not.
bool IsServiceSection(const QString& name);

inline const QString NWSTitle = QStringLiteral("The US National Weather Service");
inline const QString AcuTitle = QStringLiteral("AccuWeather.com");
inline const QString TWCTitle = QStringLiteral("The Weather Channel");
inline const QString NWSAPIName = QStringLiteral("NWSAPI");
inline const QString NWSAPITitle = QStringLiteral("US National Weather Service (live)");
