// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "nimbrel-cli/Json.h"

#include <QDateTime>

class TCustomWxService;
struct TWxLocationRec;

// What the service's readers return, as JSON whose keys are the names of the operations and fields.
// Date-times are ISO 8601 local text; a null date-time (the day count 0) is null.
TJson DateTimeJson(const QDateTime& value);

// Every current-conditions reader; call it while the readers hold a document (inside OnCurrentLoaded).
TJson CurrentJson(TCustomWxService& service);
// GetForecastTime, Periods12 and every field of every forecast item.
TJson ForecastJson(TCustomWxService& service);
// {"Alerts": null} without a collection; else its read operations and every item's (index 0 for the indexed).
TJson AlertsJson(TCustomWxService& service);
// {"SearchNames": [...], "SearchIDs": [...]}
TJson SearchJson(const TCustomWxService& service);
TJson LocationJson(const TWxLocationRec& rec);
