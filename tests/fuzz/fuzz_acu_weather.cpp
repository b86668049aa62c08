// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the AccuWeather document model with arbitrary documents: every reading of both forms.
#include "FuzzInput.h"
#include "services/acu/AcuDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pugi::xml_document doc;
    // The bytes are decoded with FuzzText and handed to ParseXmlText directly; input the parser
    // rejects ends the run, so every reading below sees a parsed document.
    if (!ParseXmlText(FuzzText(data, size), doc))
        return 0;
    // The same document is read as a weather answer here and as a search answer further down, so
    // each reader also meets elements meant for the other.
    const IAcuWeather root = IAcuWeather::GetWeather(doc);
    const IAcuCurrent cc = root.GetCurrentConditions();
    [[maybe_unused]] const auto current = std::make_tuple(
        cc.GetObservationTime(), cc.GetPressure(), cc.GetPressureState(), cc.GetTemperature(),
        cc.GetRealFeel(), cc.GetHumidity(), cc.GetWeatherIcon(), cc.GetWindSpeed(), cc.GetVisibility(),
        root.GetWatchWarnAreas().GetIsActive(), root.GetLocal().GetLat(), root.GetMoonPhases().GetText(0));
    const IAcuDays days = root.GetForecast().GetDay();
    for (int i = 0; i < days.Count(); ++i) {
        const AcuDay day = days[i];
        // Day and night go through the same AcuDayPart getters, so both branches of a day get the
        // same readings.
        for (const AcuDayPart part : {AcuDayPart(day.GetDaytime()), AcuDayPart(day.GetNighttime())}) {
            [[maybe_unused]] const auto values =
                std::make_tuple(day.GetNumber(), day.GetObsDate(), day.GetUrl(), part.GetTxtShort(),
                                part.GetHighTemperature(), part.GetLowTemperature(), part.GetTstormProb(),
                                part.GetWeatherIcon());
        }
    }
    const AcuCityList list = IAcuSearch::GetSearch(doc).GetCityList();
    // The list is asked for as many locations as its own Count reports.
    for (const AcuLocation& location : list.Locations(list.Count()))
        [[maybe_unused]] const auto entry = location.GetCity() + location.GetState() + location.GetLocation();
    return 0;
}
