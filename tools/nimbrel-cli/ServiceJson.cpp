// SPDX-License-Identifier: GPL-3.0-or-later
#include "nimbrel-cli/ServiceJson.h"

#include "services/core/WxService.h"

namespace {

TJson StringArray(const QStringList& texts) {
    TJson array = TJson::Array();
    for (const QString& text : texts)
        array.Append(text);
    return array;
}

// The timestamp goes through DateTimeJson, so an invalid one prints as null.
TJson ForecastItemJson(const TForecastItem& item) {
    return TJson::Object()
        .Add("Name", item.Name())
        .Add("DisplayName", item.GetDisplayName())
        .Add("Timestamp", DateTimeJson(item.Timestamp))
        .Add("IconBase", item.IconBase)
        .Add("IconName", item.IconName)
        .Add("High", item.High)
        .Add("Low", item.Low)
        .Add("Summary", item.Summary)
        .Add("Detail", item.Detail)
        .Add("Precip", item.Precip);
}

// Each indexed reader is read at index 0 only, and the key carries that 0.
TJson AlertItemJson(const TCustomAlertItem& item) {
    return TJson::Object()
        .Add("GetLanguage", item.GetLanguage())
        .Add("GetCategory0", item.GetCategory(0))
        .Add("GetEvent", item.GetEvent())
        .Add("GetUrgency", item.GetUrgency())
        .Add("GetSeverity", item.GetSeverity())
        .Add("GetCertainty", item.GetCertainty())
        .Add("GetAudience", item.GetAudience())
        .Add("GetEventCode0", item.GetEventCode(0))
        .Add("GetEffective", DateTimeJson(item.GetEffective()))
        .Add("GetOnset", item.GetOnset())
        .Add("GetExpires", DateTimeJson(item.GetExpires()))
        .Add("GetSenderName", item.GetSenderName())
        .Add("GetHeadline", item.GetHeadline())
        .Add("GetDescription", item.GetDescription())
        .Add("GetInstruction", item.GetInstruction())
        .Add("GetWeb", item.GetWeb())
        .Add("GetContact", item.GetContact())
        .Add("GetParameter0", item.GetParameter(0))
        .Add("GetAreaDesc0", item.GetAreaDesc(0))
        .Add("GetGeocode0", item.GetGeocode(0));
}

} // namespace

// An invalid value gives a null TJson. Any other value is converted to local time and written to
// the second, with no time-zone suffix.
TJson DateTimeJson(const QDateTime& value) {
    if (!value.isValid())
        return {};
    return value.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

// GetCurrentIcon is called first for its side effect. It sets the two fields added last, and those
// are read only after it has run.
TJson CurrentJson(TCustomWxService& service) {
    service.GetCurrentIcon(); // sets CurrentIconName and CurrentIconURL
    return TJson::Object()
        .Add("GetLocationName", service.GetLocationName())
        .Add("GetTemperature", service.GetTemperature())
        .Add("GetApparentTemp", service.GetApparentTemp())
        .Add("GetHumidity", service.GetHumidity())
        .Add("GetDewPoint", service.GetDewPoint())
        .Add("GetPressure", service.GetPressure())
        .Add("GetPrecipitation", service.GetPrecipitation())
        .Add("GetWindSpeed", service.GetWindSpeed())
        .Add("GetWindDirection", service.GetWindDirection())
        .Add("GetWindGust", service.GetWindGust())
        .Add("GetSunrise", service.GetSunrise())
        .Add("GetSunset", service.GetSunset())
        .Add("GetMoonPhase", service.GetMoonPhase())
        .Add("GetConditions", service.GetConditions())
        .Add("GetVisibility", service.GetVisibility())
        .Add("GetFeelsLike", service.GetFeelsLike())
        .Add("GetWindText", service.GetWindText())
        .Add("GetObservationTime", service.GetObservationTime())
        .Add("GetForecastTime", service.GetForecastTime())
        .Add("GetHistoryURL", service.GetHistoryURL())
        .Add("CurrentIconName", service.CurrentIconName)
        .Add("CurrentIconURL", service.CurrentIconURL);
}

// Items are added in index order from 0 to Count()-1, each through ForecastItemJson.
TJson ForecastJson(TCustomWxService& service) {
    TJson items = TJson::Array();
    const TForecasts& forecasts = *service.Forecasts();
    for (int i = 0; i < forecasts.Count(); ++i)
        items.Append(ForecastItemJson(*forecasts.Items(i)));
    return TJson::Object()
        .Add("GetForecastTime", service.GetForecastTime())
        .Add("Periods12", service.GetPeriods12())
        .Add("items", std::move(items));
}

TJson AlertsJson(TCustomWxService& service) {
    const TAlerts* alerts = service.Alerts();
    // With no collection, the output has a different shape from a present but empty collection,
    // which prints every header reader and "items": [].
    if (!alerts)
        return TJson::Object().Add("Alerts", TJson());
    TJson items = TJson::Array();
    for (int i = 0; i < alerts->Count(); ++i)
        items.Append(AlertItemJson(*alerts->Items(i)));
    return TJson::Object()
        .Add("GetSender", alerts->GetSender())
        .Add("GetSent", DateTimeJson(alerts->GetSent()))
        .Add("GetStatus", alerts->GetStatus())
        .Add("GetMsgType", alerts->GetMsgType())
        .Add("GetScope", alerts->GetScope())
        .Add("GetNote", alerts->GetNote())
        .Add("GetReferences", alerts->GetReferences())
        .Add("items", std::move(items));
}

// Both lists are printed as the service holds them, so entry i of SearchNames belongs with entry i
// of SearchIDs.
TJson SearchJson(const TCustomWxService& service) {
    return TJson::Object()
        .Add("SearchNames", StringArray(service.SearchNames()))
        .Add("SearchIDs", StringArray(service.SearchIDs()));
}

TJson LocationJson(const TWxLocationRec& rec) {
    return TJson::Object()
        .Add("Name", rec.Name)
        .Add("Location", rec.Location)
        .Add("Latitude", rec.Latitude)
        .Add("Longitude", rec.Longitude)
        .Add("Place", rec.Place)
        .Add("CountyCode", rec.CountyCode)
        .Add("StateCode", rec.StateCode);
}
