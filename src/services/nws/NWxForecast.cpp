// SPDX-License-Identifier: GPL-3.0-or-later
// The NWS service: the by-day forecast and its worded text.
#include "services/nws/NWxService.h"

#include "data/Endpoints.h"
#include "platform/Clock.h"
#include "platform/Logging.h"
#include "platform/MessageSink.h"
#include "services/core/Conversions.h"
#include "services/core/FormEncode.h"
#include "services/core/ServiceError.h"
#include "services/core/XsdDateTime.h"
#include "services/nws/ForecastStrings.h"

#include <QLocale>
#include <QPointer>
#include <cmath>

namespace {

// The message counts from 1: asking for index 4 of a four-entry list says "entry 5 is missing".
template <typename List> const auto& Entry(const List& list, int index, const char* what) {
    if (index < 0 || index >= int(list.size()))
        throw EServiceError(QStringLiteral("The forecast document lists too few %1 (entry %2 is missing).")
                                .arg(QLatin1String(what))
                                .arg(index + 1));
    return list[index];
}

// An empty text reads as 0.
int Temperature(const QString& text) {
    if (text.isEmpty())
        return 0;
    bool ok = false;
    // The value is parsed as 64-bit, so a value beyond int range reaches the range check instead
    // of wrapping in the cast below.
    const qint64 value = text.toLongLong(&ok);
    if (!ok)
        throw EServiceError(
            QStringLiteral("The forecast document has a temperature that is not a number: \"%1\".")
                .arg(QuoteDocumentText(text)));
    if (std::abs(value) > MaxReading)
        throw EServiceError(QStringLiteral("The forecast document has a temperature out of range: \"%1\".")
                                .arg(QuoteDocumentText(text)));
    return int(value);
}

// The text between a fault element's name (plus the offset) and the end of its line, without markup.
QString FaultPart(const QString& text, const QString& name, int offset) {
    const int at = text.indexOf(name);
    if (at < 0)
        return {};
    const int start = at + offset;
    // With no line feed after the start, the part is empty.
    const int lf = text.indexOf('\n', start);
    if (lf < 0)
        return {};
    QString part = text.mid(start, lf - start);
    const int close = part.indexOf('>');
    const int open = part.indexOf('<');
    // Text up to a '>' that comes before any '<' is the end of the element's opening tag. From
    // "x\">Server</faultcode>" this leaves "Server</faultcode>"; cutting at '<' below then leaves
    // "Server".
    if (close >= 0 && (open < 0 || close < open))
        part = part.mid(close + 1);
    for (const QLatin1String tag : {QLatin1String("<"), QLatin1String("&lt;")}) {
        const int cut = part.indexOf(tag);
        if (cut >= 0)
            part.truncate(cut);
    }
    return QuoteDocumentText(part);
}

void SplitIcon(const QString& link, ForecastPeriod& p) {
    // A link without a slash gives an empty base and the whole link as the name; "a/b/sct.png"
    // gives "a/b/" and "sct.png".
    const int slash = link.lastIndexOf('/');
    p.iconBase = link.left(slash + 1);
    p.iconName = link.mid(slash + 1);
}

QString EnglishWeekday(const QDate& date) {
    // Always the English day name, whatever the system locale.
    return QLocale(QLocale::English).dayName(date.dayOfWeek(), QLocale::LongFormat);
}

} // namespace

// In floating point, so no value of an int can overflow on the way.
int TNWxService::ConvertTemperature(int Value) {
    if (GetScale() == 0)
        return Value;
    // Scale 0 leaves Fahrenheit as given; any other scale converts to Celsius. 212 gives 180 ×
    // 0.555555 = 99.9999, which rounds to 100.
    return int(std::nearbyint((double(Value) - 32) * 0.555555));
}

QString TNWxService::BuildForecastURL(bool Periods12, const QDateTime& StartTime) {
    if (GetLatitude().isEmpty() || GetLongitude().isEmpty())
        DoSetupRequest(0);
    const QString latitude = GetLatitude();
    const QString longitude = GetLongitude();
    if (latitude.isEmpty() || longitude.isEmpty())
        return {};
    // Every value encoded; the date keeps its ":" as the service expects, and the "+" of an offset east of
    // Greenwich becomes "%2B" (a bare "+" would read as a blank).
    return GetHttpBase() + QStringLiteral("/forecasts/xml/SOAP_server/ndfdSOAPclientByDay.php?lat=") +
           EncodeUrlPart(latitude) + QStringLiteral("&lon=") + EncodeUrlPart(longitude) +
           (Periods12 ? QStringLiteral("&format=12+hourly") : QStringLiteral("&format=24+hourly")) +
           QStringLiteral("&startDate=") + EncodeUrlPart(FormatXsdDateTime(StartTime), ":") +
           QStringLiteral("&numDays=") + QString::number(GetNumDays()) + QStringLiteral("&Submit=Submit");
}

QString TNWxService::GetForecastURL() {
    // The forecast asked for starts one hour from now.
    return BuildForecastURL(GetPeriods12(), platform::Now().addSecs(3600));
}

QString TNWxService::GetTextForecastURL() {
    // Unlike the other URLs, this one is built even when the site or coordinates are empty.
    return GetEndpoint(Endpoints::NwsForecast) + QStringLiteral("/MapClick.php?site=") +
           EncodeUrlPart(GetSite()) + QStringLiteral("&sitemap=1&textField1=") +
           EncodeUrlPart(GetLatitude()) + QStringLiteral("&textField2=") + EncodeUrlPart(GetLongitude()) +
           QStringLiteral("&TextType=1");
}

bool TNWxService::CheckSoapFault(const QString& Text) {
    // "Fault" alone also appears in ordinary text (a geological fault in an advisory): a fault document
    // names its fault code or string as well.
    if (!Text.contains(QLatin1String("Fault")) ||
        !(Text.contains(QLatin1String("faultcode")) || Text.contains(QLatin1String("faultstring"))))
        return false;
    // Each part is the text after the element's name, taken to the line end; a missing element
    // gives an empty part.
    const QString message = QStringLiteral("Fault from ") + FaultPart(Text, QStringLiteral("faultcode"), 14) +
                            QStringLiteral("\nReason: ") +
                            FaultPart(Text, QStringLiteral("faultstring"), 16) + QStringLiteral("\nValue: ") +
                            FaultPart(Text, QStringLiteral("soapVal"), 12);
    qCDebug(lcNws) << "The forecast server answered with a fault:" << message;
    platform::ShowMessage({message, QString(), GetTitle(), QString(), QStringLiteral("btnHidden"), 16});
    return true;
}

QString TNWxService::GetForecastTime() {
    return ForecastTimeText;
}

void TNWxService::LoadForecast() {
    // The forecast comes only with a document: RefreshForecast loads it.
}

// The worded forecast only adds detail to the periods: a page that cannot be had or read leaves them without
// it and never stops the forecast.
QStringList TNWxService::WordedForecast() {
    const OptionalRequests optional(this);
    QStringList lines;
    QPointer<TNWxService> self(this);
    try {
        // A failed download or a deleted object gives no worded text at all.
        if (!DownloadLines(GetTextForecastURL(), QStringLiteral("NWSFcText.htm"), lines) || !self)
            return {};
    } catch (const std::exception& error) {
        qCWarning(lcNws) << "the worded forecast was not read:" << error.what();
        return {};
    }
    // The county code is the parser's key, and the parser gives one text per forecast period, in
    // page order.
    return TForecastStrings(&lines, GetCountyCode()).GetResults();
}

void TNWxService::LoadForecastDocument(const NwsDwml& dwml) {
    QPointer<TNWxService> self(this);
    // The worded page is fetched first and may outlast the object, hence the check.
    const QStringList words = WordedForecast();
    if (!self)
        return;

    const bool periods12 = GetPeriods12();
    const auto& days = Entry(dwml.timeLayouts, 0, "time layouts");
    // The first time layout has one entry per day; 12-hour periods double the count.
    const int count = int(days.size()) * (periods12 ? 2 : 1);
    std::vector<ForecastPeriod> periods;
    for (int i = 0; i < count; ++i) {
        ForecastPeriod p;
        // Entry throws on any short list. That ends the load before Replace, so the forecast on
        // show stays.
        SplitIcon(Entry(dwml.iconLinks, i, "condition icons"), p);
        p.summary = Entry(dwml.summaries, i, "weather summaries");
        if (!periods12) {
            const auto& start = Entry(days, i, "start times");
            p.name = start.periodName;
            p.high = ConvertTemperature(Temperature(Entry(dwml.maxima, i, "maximum temperatures")));
            p.low = ConvertTemperature(Temperature(Entry(dwml.minima, i, "minimum temperatures")));
            // Each day takes the first of two precipitation values and two worded periods:
            // words[2i] and words[2i+1].
            const int j = 2 * i;
            p.precip =
                QStringLiteral("Precip. : ") + Entry(dwml.precipitation, j, "precipitation values") + '%';
            p.timestamp = ParseXsdDateTime(start.text);
            const QString display = p.name.isEmpty() ? QStringLiteral("Forecast") : p.name;
            // The first three days always get their text; from day four on, the text must name the
            // day. For day 3, words[6] must contain its name.
            if (j + 1 < words.size() && (i < 3 || words[j].contains(display)))
                p.detail = words[j] + QStringLiteral("\n\n") + words[j + 1];
        } else {
            p.precip =
                QStringLiteral("Precip. :") + Entry(dwml.precipitation, i, "precipitation values") + '%';
            // Start times come from the third time layout, one per 12-hour period.
            const auto& start = Entry(Entry(dwml.timeLayouts, 2, "time layouts"), i, "start times");
            const QDateTime written = ParseXsdDateTimeAsWritten(start.text);
            p.timestamp = written.isValid() ? written.toLocalTime() : QDateTime();
            QString name = start.periodName;
            // Two periods share one day's temperatures: periods 0 and 1 both read entry 0.
            const int k = i / 2;
            const int blank = name.indexOf(' ');
            // The hour is read as the text wrote it, not in local time. A start after 07:00 is an
            // evening period: it takes the low, and its name from the first blank on, so "Thursday
            // Night" becomes " Night".
            if (written.isValid() && written.time().hour() > 7) {
                p.low = ConvertTemperature(Temperature(Entry(dwml.minima, k, "minimum temperatures")));
                p.name = blank >= 0 ? name.mid(blank) : name;
            } else {
                // A daytime period named like a night ("Tonight", "Overnight") takes its weekday
                // name instead.
                if (name.contains(QLatin1String("ight")) && written.isValid())
                    name = EnglishWeekday(written.date());
                p.high = ConvertTemperature(Temperature(Entry(dwml.maxima, k, "maximum temperatures")));
                const int first = name.indexOf(' ');
                // The name keeps its first word and the blank after it.
                p.name = first >= 0 ? name.left(first + 1) : name;
            }
            periods.push_back(p);
            continue;
        }
        periods.push_back(p);
    }

    if (periods12 && !words.isEmpty() && !periods.empty()) {
        // Compares whether the worded text and the periods both begin with a night or a morning.
        // If they disagree, the text is shifted by one. For example, a first text "Tonight: …" and
        // a first period "Thursday" give a = true and b = false; period 1 then gets words[0] and
        // period 0 gets none.
        const bool a = words[0].toLower().contains(QLatin1String("night"));
        const QString firstName = periods[0].name.isEmpty() ? QStringLiteral("Forecast") : periods[0].name;
        const bool b = firstName.toLower().contains(QLatin1String("night")) ||
                       firstName.toLower().contains(QLatin1String("morning"));
        for (int i = 0; i < int(periods.size()) && i < words.size(); ++i) {
            QString chosen;
            if (a == b)
                chosen = words[i];
            else if (i > 0)
                chosen = words[i - 1];
            const QString display = periods[i].name.isEmpty() ? QStringLiteral("Forecast") : periods[i].name;
            // From the fourth period on, a text that does not name the period is dropped rather
            // than shown under the wrong name.
            if (i >= 3 && !chosen.contains(display))
                chosen.clear();
            periods[i].detail = chosen;
        }
    }

    // A document without days would empty the forecast on show.
    if (periods.empty())
        throw EServiceError(QStringLiteral("The forecast document holds no forecast days."));
    // The creation date is kept as text, and both it and the periods change only after every check
    // has passed.
    ForecastTimeText = dwml.creationDate;
    Forecasts()->Replace(periods);
}

void TNWxService::RefreshForecast() {
    const QString url = GetForecastURL();
    // An empty URL also lands here, and it starts another setup request instead of a fetch.
    if (!url.toUpper().contains(QLatin1String("HTTP"))) {
        DoSetupRequest(0);
        return;
    }
    try {
        QPointer<TNWxService> self(this);
        TXmlDocument doc;
        if (!FetchDocument(url, QStringLiteral("NWSForecast.xml"), doc) || !self)
            return;
        // A document that is not a forecast is reported through the catch below, like any other
        // service error.
        const std::optional<NwsDwml> dwml = NwsDwml::Read(doc->document_element());
        if (!dwml)
            throw EServiceError(QStringLiteral("The answer is not a forecast document.\n") + url);
        LoadForecastDocument(*dwml);
        // Loading fetched the worded page, which may outlast the object.
        if (!self)
            return;
        TCustomWxService::RefreshForecast();
    } catch (const std::exception& error) {
        ReportServiceError(QString::fromUtf8(error.what()));
    }
}
