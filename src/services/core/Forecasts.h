// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/core/WxItem.h"

#include <vector>

// One forecast period. Name is the period label ("Today", "Tonight", a weekday), Timestamp its start; High
// and Low are in the service's temperature scale, 0 when the period has no such value.
class TForecastItem : public TWxItem {
public:
    explicit TForecastItem(TWxCollection* collection = nullptr);

    int High = 0;
    int Low = 0;
    QString Summary = QStringLiteral("No Info..");
    QString Detail; // the worded forecast; Reset and Assign leave it alone
    QString Precip = QStringLiteral("0%");

    QString GetDisplayName() const override;
    void Reset() override;
    void Assign(const TWxItem& source) override;
};

// One forecast period as a service builds it from its document. A builder stages every period of a refresh
// before any of them replaces the forecast on show (TForecasts::Replace), so a document that fails half-way
// leaves the last good forecast in place.
struct ForecastPeriod {
    QString name;
    QDateTime timestamp;
    QString iconBase;
    QString iconName;
    int high = 0;
    int low = 0;
    QString summary;
    QString detail;
    QString precip;
};

// The service's forecast periods, in order. Cleared and refilled by every forecast refresh, so readers must
// not keep item pointers across refreshes.
class TForecasts : public TWxCollection {
public:
    explicit TForecasts(QObject* owner);

    TForecastItem* Add();
    // The forecast becomes these periods, in their order.
    void Replace(const std::vector<ForecastPeriod>& periods);
    // Null for an index outside 0 … Count() - 1.
    TForecastItem* Items(int index) const;
};
