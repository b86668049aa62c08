// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/nwsapi/NwsApiValues.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <algorithm>
#include <cmath>

namespace nwsapi {
namespace {

// One unit's conversion to its quantity's unit: converted = value * factor + offset.
struct UnitRule {
    Quantity quantity;
    double factor;
    double offset = 0; // canonical = value * factor + offset
};

// The units api.weather.gov writes (its QuantitativeValue codes), by the code's name after its prefix.
const QHash<QString, UnitRule>& Units() {
    // Keys are unit codes without their prefix. Worked values: 50 degF gives 50 * 5/9 - 32 * 5/9 =
    // 10 C; 10 kt gives 18.52 km/h; 1013.25 hPa gives 101325 Pa; 273.15 K gives 0 C.
    static const QHash<QString, UnitRule> units = {
        {QStringLiteral("degC"), {Quantity::Temperature, 1}},
        {QStringLiteral("degF"), {Quantity::Temperature, 5.0 / 9.0, -32 * 5.0 / 9.0}},
        {QStringLiteral("K"), {Quantity::Temperature, 1, -273.15}},
        {QStringLiteral("km_h-1"), {Quantity::Speed, 1}},
        {QStringLiteral("m_s-1"), {Quantity::Speed, 3.6}},
        {QStringLiteral("kt"), {Quantity::Speed, 1.852}},
        {QStringLiteral("Pa"), {Quantity::Pressure, 1}},
        {QStringLiteral("hPa"), {Quantity::Pressure, 100}},
        {QStringLiteral("m"), {Quantity::Length, 1}},
        {QStringLiteral("km"), {Quantity::Length, 1000}},
        {QStringLiteral("cm"), {Quantity::Length, 0.01}},
        {QStringLiteral("mm"), {Quantity::Length, 0.001}},
        {QStringLiteral("degree_(angle)"), {Quantity::Angle, 1}},
        {QStringLiteral("percent"), {Quantity::Percent, 1}},
    };
    return units;
}

} // namespace

bool ParseObject(const QByteArray& bytes, QJsonObject& root, QString& error) {
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
    // root is left untouched on any failure. A body of only whitespace gets its own message; other
    // failures report Qt's reason and the byte offset.
    if (parse.error != QJsonParseError::NoError) {
        error = bytes.trimmed().isEmpty()
                    ? QStringLiteral("The server sent an empty answer.")
                    : QStringLiteral("The answer is not a readable JSON document (%1 at byte %2).")
                          .arg(parse.errorString())
                          .arg(parse.offset);
        return false;
    }
    if (!document.isObject()) {
        error = QStringLiteral("The answer is JSON, but not the document that was asked for.");
        return false;
    }
    // Reached only for a JSON object, so callers may read members without checking the root's type
    // again.
    root = document.object();
    return true;
}

QString Text(const QJsonObject& object, const QString& key) {
    const QJsonValue value = object.value(key);
    // No conversion: a number or bool under the key gives empty text, not its digits.
    return value.isString() ? value.toString() : QString();
}

QJsonObject Object(const QJsonObject& object, const QString& key) {
    return object.value(key).toObject();
}

QJsonArray Array(const QJsonObject& object, const QString& key) {
    return object.value(key).toArray();
}

std::optional<double> Number(const QJsonValue& value) {
    // JSON numbers, whole or not, all report as double in QJsonValue. The finite check stops
    // infinities and NaN from reaching arithmetic.
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return std::nullopt;
    return value.toDouble();
}

QDateTime Time(const QJsonValue& value) {
    if (!value.isString())
        return {};
    // ISODateWithMs accepts optional fractional seconds and keeps the offset, so
    // "2024-02-23T13:00:00-06:00" keeps its instant.
    const QDateTime time = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    return time.isValid() ? time : QDateTime();
}

std::optional<double> Convert(double value, const QString& unitCode, Quantity quantity) {
    // "wmoUnit:degC" splits into prefix "wmoUnit" and "degC". A code without a colon has an empty
    // prefix and is refused.
    const int colon = int(unitCode.indexOf(QLatin1Char(':')));
    const QString prefix = colon < 0 ? QString() : unitCode.left(colon);
    if (prefix != QLatin1String("wmoUnit") && prefix != QLatin1String("unit"))
        return std::nullopt;
    const auto rule = Units().constFind(unitCode.mid(colon + 1));
    // Besides an unknown unit, a unit of another quantity is refused: "km_h-1" asked for as a
    // temperature gives none.
    if (rule == Units().constEnd() || rule->quantity != quantity || !std::isfinite(value))
        return std::nullopt;
    return value * rule->factor + rule->offset;
}

std::optional<double> Measured(const QJsonValue& value, Quantity quantity) {
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const std::optional<double> number = Number(object.value(QStringLiteral("value")));
    if (!number)
        return std::nullopt;
    return Convert(*number, Text(object, QStringLiteral("unitCode")), quantity);
}

int RoundEven(double value) {
    // Non-finite input gives 0. The clamp keeps the conversion to int in range.
    if (!std::isfinite(value))
        return 0;
    const double clamped = std::clamp(value, -1e9, 1e9);
    // nearbyint follows the current rounding mode, round-to-nearest-even by default: 2.5 gives 2,
    // 3.5 gives 4, -2.5 gives -2.
    return int(std::nearbyint(clamped));
}

double ToFahrenheit(double celsius) {
    return celsius * 1.8 + 32;
}

int FahrenheitToScale(int fahrenheit, bool celsius) {
    // 75 F gives 43 * 0.555555 = 23.888865, which rounds to 24. With celsius false the Fahrenheit
    // value is returned unchanged.
    return celsius ? RoundEven((fahrenheit - 32) * 0.555555) : fahrenheit;
}

} // namespace nwsapi
