// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the location settings of a service may hold. They go into the addresses of every request, so a value
// that could change an address's path or query ("/", "?", "#", "&", "%", "..") is refused where it would be
// stored; an empty value is always allowed (it means "not set").

// A location code (station id, location id) or a state code: letters, digits, blanks and
// . , : ' ( ) _ - only, at most 64 characters, and never "..".
bool IsValidLocationCode(const QString& code);

// A coordinate as stored (after normalisation): degrees written with digits, blanks and points, an optional
// sign in front ("42.36", "-104.87", "-104 5218"); at most 32 characters.
bool IsValidCoordinate(const QString& coordinate);
