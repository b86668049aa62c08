// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/core/Forecasts.h"

TForecastItem::TForecastItem(TWxCollection* collection)
    : TWxItem(collection) {}

QString TForecastItem::GetDisplayName() const {
    // An item with an empty name still shows a label, "Forecast".
    return Name().isEmpty() ? QStringLiteral("Forecast") : Name();
}

void TForecastItem::Reset() {
    TWxItem::Reset();
    High = 0;
    Low = 0;
    // These are the same defaults the field initialisers give; Detail keeps whatever it held.
    Summary = QStringLiteral("No Info..");
    Precip = QStringLiteral("0%");
}

void TForecastItem::Assign(const TWxItem& source) {
    TWxItem::Assign(source);
    // Only another TForecastItem carries forecast values. From any other TWxItem only the base
    // part is copied, and High, Low, Summary and Precip keep their own values.
    if (const auto* forecast = dynamic_cast<const TForecastItem*>(&source)) {
        High = forecast->High;
        Low = forecast->Low;
        Summary = forecast->Summary;
        Precip = forecast->Precip;
    }
}

TForecasts::TForecasts(QObject* owner)
    : TWxCollection(owner) {}

TForecastItem* TForecasts::Add() {
    // The cast holds because the item handed to AddItem was created as a TForecastItem.
    return static_cast<TForecastItem*>(AddItem(std::make_unique<TForecastItem>(this)));
}

TForecastItem* TForecasts::Items(int index) const {
    return static_cast<TForecastItem*>(ItemAt(index));
}

void TForecasts::Replace(const std::vector<ForecastPeriod>& periods) {
    // Clearing first drops every earlier item, so an empty periods vector leaves the forecast
    // empty.
    Clear();
    for (const ForecastPeriod& p : periods) {
        TForecastItem* item = Add();
        item->SetName(p.name);
        item->Timestamp = p.timestamp;
        item->IconBase = p.iconBase;
        item->IconName = p.iconName;
        item->High = p.high;
        item->Low = p.low;
        item->Summary = p.summary;
        item->Detail = p.detail;
        item->Precip = p.precip;
    }
}
