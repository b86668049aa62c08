// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The NWS administrative region of a two-letter state code ("crh", "srh", "wrh", "erh", "prh", "arh"); "crh"
// for a code no region lists.
QString NwsRegionCode(const QString& stateCode);

// The regional web server of a region: the configured template's "%1" replaced by the region code, or the
// region added as the first path part when the template has no "%1" (a local stand-in).
QString NwsRegionalServer(const QString& serverTemplate, const QString& regionCode);
