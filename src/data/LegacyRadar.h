// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class IniFile;
class TTable;

// The key an older imagery choice of any service but number 0 becomes: The Weather Channel's
// "Africa Satellite".
constexpr int LegacyRadarKey = 168;

// Older versions stored a service's chosen image in [section] Radar as the image's id ("FTG"). When Radar
// holds text that is not a decimal integer, the text is looked up among the ids of the whole imagery
// catalogue, ignoring case; when an image has it, Radar becomes that image's Key for service number 0 and
// LegacyRadarKey for any other service, and the configuration file is rewritten. An integer, an empty value
// or an unknown id is left alone. Returns true when the value was converted. The catalogue is imageSet,
// or the data module's ImageSet when none is given; without either nothing happens.
bool ConvertLegacyRadar(IniFile& ini, const QString& section, int serviceNumber,
                        const TTable* imageSet = nullptr);
