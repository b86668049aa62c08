// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// The building blocks of the api.weather.gov readers: the JSON document itself, plain members read without
// trusting their types, and measured values ({"unitCode": …, "value": …}) brought to one unit per quantity.
// A member that is missing, null, of another type or in a unit we do not know reads as "no value", never as
// a wrong one.
namespace nwsapi {

// Parses bytes as a JSON object. False with a reason for anything else (not JSON, truncated, an array, too
// deeply nested: Qt's parser refuses nesting beyond its own bound).
bool ParseObject(const QByteArray& bytes, QJsonObject& root, QString& error);

// A member as text; empty when it is not a string.
QString Text(const QJsonObject& object, const QString& key);
// A member as an object or array; empty when it is not one.
QJsonObject Object(const QJsonObject& object, const QString& key);
QJsonArray Array(const QJsonObject& object, const QString& key);
// A number; none for anything else (text, null, a number that is not finite).
std::optional<double> Number(const QJsonValue& value);
// An ISO 8601 date-time with its offset ("2024-02-23T13:00:00-06:00"); invalid for anything else.
QDateTime Time(const QJsonValue& value);

// What a measured value measures, and the unit the readers give it in.
enum class Quantity {
    Temperature, // degrees Celsius
    Speed,       // kilometres per hour
    Pressure,    // pascals
    Length,      // metres
    Angle,       // degrees
    Percent,     // percent
};

// A measured value: {"unitCode": "wmoUnit:degC", "value": 21.1} (also the older "unit:" codes). None when the
// value is null or not a number, or its unit is unknown or measures something else.
std::optional<double> Measured(const QJsonValue& value, Quantity quantity);
// The value in the given unit code converted to the quantity's unit; none for an unknown code.
std::optional<double> Convert(double value, const QString& unitCode, Quantity quantity);

// Rounded to the nearest integer, halves to the even neighbour (the services' rounding rule).
int RoundEven(double value);
// Celsius to Fahrenheit, and Fahrenheit to Celsius the way the NWS forecast converts: (F - 32) x 0.555555.
double ToFahrenheit(double celsius);
int FahrenheitToScale(int fahrenheit, bool celsius);

} // namespace nwsapi
