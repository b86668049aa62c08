// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// An error document of the API ("application/problem+json"): what went wrong, in the server's words.
struct NwsApiProblem {
    QString type;   // "https://api.weather.gov/problems/InvalidPoint"
    QString title;  // "Data Unavailable For Requested Point"
    QString detail; // "Unable to provide data for requested point 90,120.5517605"
    int status = 0;

    // The last part of the type ("InvalidPoint"); empty without a type.
    QString Code() const;
    // Title and detail as one sentence or two: "Forecast Grid Expired. The requested forecast grid was …".
    QString Text() const;

    // None when the body is not a problem document (no title and no detail).
    static std::optional<NwsApiProblem> Read(const QByteArray& bytes);
};
