// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/core/WxService.h"

#include "data/Endpoints.h"
#include "data/IniFile.h"
#include "platform/Logging.h"
#include "platform/Paths.h"
#include "services/core/Conversions.h"
#include "services/core/LocationRules.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// The section shared by all services for display settings (NumDays, Periods, Scale, Speed), unlike
// the per-service "Service<index>" sections.
const QString Wx = QStringLiteral("Wx");

} // namespace

// The forecast collection gets the same Owner as the service, not the service itself.
TCustomWxService::TCustomWxService(QObject* Owner)
    : QObject(Owner)
    , FForecasts(std::make_unique<TForecasts>(Owner)) {}

// ClearCache runs from the destructor, where a virtual call resolves to this class's version, not
// a subclass's.
TCustomWxService::~TCustomWxService() {
    FForecasts.reset();
    FCurrentIconPicture = QImage();
    FLogoPicture = QImage();
    ClearCache();
}

// Each live OptionalRequests raises FOptionalRequests by one for its lifetime, so nested scopes
// add up and each destructor takes its own one back.
TCustomWxService::OptionalRequests::OptionalRequests(TCustomWxService* service)
    : service_(service) {
    ++service->FOptionalRequests;
}

TCustomWxService::OptionalRequests::~OptionalRequests() {
    if (service_)
        --service_->FOptionalRequests;
}

// The early return keeps OnAllowTempChange from firing when the value is unchanged; the same holds
// for ShowInset below.
void TCustomWxService::SetAllowTemp(bool Value) {
    if (Value == FAllowTemp)
        return;
    FAllowTemp = Value;
    DoAllowTempChange();
}

void TCustomWxService::SetShowInset(bool Value) {
    if (Value == FShowInset)
        return;
    FShowInset = Value;
    DoShowInsetChange();
}

// Field is overwritten only when an ini file is set and the service's section exists; otherwise it
// keeps its last value, and the returned reference is that field.
QString& TCustomWxService::ReadSectionString(const QString& Key, QString& Field, const QString& Default) {
    const QString section = GetSectionName();
    if (FIniFile && FIniFile->SectionExists(section))
        Field = FIniFile->ReadString(section, Key, Default);
    return Field;
}

// A missing key in an existing section reads as false, replacing any earlier value.
bool& TCustomWxService::ReadSectionBool(const QString& Key, bool& Field) {
    const QString section = GetSectionName();
    if (FIniFile && FIniFile->SectionExists(section))
        Field = FIniFile->ReadBool(section, Key, false);
    return Field;
}

// A location setting that could change the address of a request is stored as empty (not set), so the
// service asks for setup rather than sending it.
QString TCustomWxService::Checked(const char* Key, const QString& Value) {
    // Only "Latitude" and "Longitude" use the coordinate rule; every other key, such as "Location"
    // and "StateCode", is checked as a location code.
    const bool coordinate = qstrcmp(Key, "Latitude") == 0 || qstrcmp(Key, "Longitude") == 0;
    if (coordinate ? IsValidCoordinate(Value) : IsValidLocationCode(Value))
        return Value;
    // The logged value is cut to 200 characters so a long refused value cannot flood the log.
    qCWarning(lcServices) << Key << "refused:" << Value.left(200);
    return QString();
}

// Example: FLocation still holds "A" but the ini now says "B"; setting "A" is compared with the
// re-read "B", so it is written, not skipped.
void TCustomWxService::WriteSectionString(const QString& Key, QString& Field, const QString& Current,
                                          const QString& Value) {
    // Compared with the value in force (re-read), so a stale field can never swallow a change.
    if (Value == Current)
        return;
    Field = Value;
    // Field changes and DoChange fires even without an ini file, so a setting holds for this run
    // only.
    if (FIniFile)
        FIniFile->WriteString(GetSectionName(), Key, Value);
    DoChange();
}

// A section without a Name keeps the class's own short name rather than an empty one.
QString TCustomWxService::GetName() {
    return ReadSectionString(QStringLiteral("Name"), FName, FName);
}
void TCustomWxService::SetName(const QString& Value) {
    // GetName() re-reads the ini, so the comparison uses the name now in force.
    WriteSectionString(QStringLiteral("Name"), FName, GetName(), Value);
}
QString TCustomWxService::GetHttpBase() {
    return ReadSectionString(QStringLiteral("httpBase"), FHttpBase);
}

int TCustomWxService::GetPort() {
    const QString section = GetSectionName();
    // Port is 80 when the key is missing from an existing section; without a section it keeps its
    // last value.
    if (FIniFile && FIniFile->SectionExists(section))
        FPort = FIniFile->ReadInteger(section, QStringLiteral("Port"), 80);
    return FPort;
}

QString TCustomWxService::GetXmlPath() {
    return ReadSectionString(QStringLiteral("XML"), FXmlPath);
}
QString TCustomWxService::GetHtmlPath() {
    return ReadSectionString(QStringLiteral("HTML"), FHtmlPath);
}
QString TCustomWxService::GetSeekPath() {
    return ReadSectionString(QStringLiteral("Seek"), FSeekPath);
}
QString TCustomWxService::GetLocation() {
    return ReadSectionString(QStringLiteral("Location"), FLocation);
}

void TCustomWxService::SetLocation(const QString& Value) {
    // The value is checked before the comparison, so a refused value becomes empty and clears a
    // stored non-empty location.
    WriteSectionString(QStringLiteral("Location"), FLocation, GetLocation(), Checked("Location", Value));
}

bool TCustomWxService::GetUseCity() {
    return ReadSectionBool(QStringLiteral("City"), FUseCity);
}
bool TCustomWxService::GetUseCounty() {
    return ReadSectionBool(QStringLiteral("County"), FUseCounty);
}
bool TCustomWxService::GetUseState() {
    return ReadSectionBool(QStringLiteral("State"), FUseState);
}
bool TCustomWxService::GetUsePostal() {
    return ReadSectionBool(QStringLiteral("Postal"), FUsePostal);
}
QString TCustomWxService::GetLatitude() {
    return ReadSectionString(QStringLiteral("Latitude"), FLatitude);
}

void TCustomWxService::SetLatitude(const QString& Value) {
    // NormalizeCoordinate runs first, so IsValidCoordinate judges the form that will be stored.
    WriteSectionString(QStringLiteral("Latitude"), FLatitude, GetLatitude(),
                       Checked("Latitude", NormalizeCoordinate(Value)));
}

QString TCustomWxService::GetLongitude() {
    return ReadSectionString(QStringLiteral("Longitude"), FLongitude);
}

void TCustomWxService::SetLongitude(const QString& Value) {
    WriteSectionString(QStringLiteral("Longitude"), FLongitude, GetLongitude(),
                       Checked("Longitude", NormalizeCoordinate(Value)));
}

QString TCustomWxService::GetStateCode() {
    return ReadSectionString(QStringLiteral("StateCode"), FStateCode);
}

void TCustomWxService::SetStateCode(const QString& Value) {
    WriteSectionString(QStringLiteral("StateCode"), FStateCode, GetStateCode(), Checked("StateCode", Value));
}

QString TCustomWxService::GetCountyCode() {
    return ReadSectionString(QStringLiteral("CountyCode"), FCountyCode);
}

void TCustomWxService::SetCountyCode(const QString& Value) {
    WriteSectionString(QStringLiteral("CountyCode"), FCountyCode, GetCountyCode(), Value);
}

QString TCustomWxService::GetCityName() {
    return ReadSectionString(QStringLiteral("CityName"), FCityName);
}

void TCustomWxService::SetCityName(const QString& Value) {
    WriteSectionString(QStringLiteral("CityName"), FCityName, GetCityName(), Value);
}

// NumDays and Periods12 keep their last value when there is no "Wx" section; Scale and Speed fall back to 0.
int TCustomWxService::GetNumDays() {
    // NumDays is 5 when the key is missing from an existing "Wx" section.
    if (FIniFile && FIniFile->SectionExists(Wx))
        FNumDays = FIniFile->ReadInteger(Wx, QStringLiteral("NumDays"), 5);
    return FNumDays;
}

// Only a stored Periods of exactly 12 gives true; 24, or any other number, gives false.
bool TCustomWxService::GetPeriods12() {
    if (FIniFile && FIniFile->SectionExists(Wx))
        FPeriods12 = FIniFile->ReadInteger(Wx, QStringLiteral("Periods"), 12) == 12;
    return FPeriods12;
}

quint8 TCustomWxService::GetScale() {
    FScale = 0;
    // The cast keeps the low 8 bits of the stored number: 300 becomes 44.
    if (FIniFile && FIniFile->SectionExists(Wx))
        FScale = quint8(FIniFile->ReadInteger(Wx, QStringLiteral("Scale"), 0));
    return FScale;
}

quint8 TCustomWxService::GetSpeed() {
    FSpeed = 0;
    if (FIniFile && FIniFile->SectionExists(Wx))
        FSpeed = quint8(FIniFile->ReadInteger(Wx, QStringLiteral("Speed"), 0));
    return FSpeed;
}

QString TCustomWxService::GetDataPath() const {
    return platform::ProfilePath();
}

QString TCustomWxService::GetEndpoint(const QString& Key) const {
    return Endpoints::Get(FIniFile, Key);
}

QString TCustomWxService::ToMetricSpeed(const QString& Text) {
    // Any non-zero Speed setting means metric; GetSpeed re-reads the ini on each call.
    return GetSpeed() != 0 ? MilesToKilometresText(Text) : Text;
}

void TCustomWxService::AddSearchResult(const QString& Text, const QString& ID) {
    if (Text.isEmpty() || ID.isEmpty())
        return;
    // A text already listed (in any case) keeps its first location code.
    const QString folded = Text.toCaseFolded();
    // Duplicates are found before the cap is checked, so a repeated text never sets FSearchCapped.
    if (FSearchFolded.contains(folded))
        return;
    // Once MaxSearchResults names are listed, new texts are dropped and FSearchCapped records it
    // for SearchResultText.
    if (FSearchNames.size() >= MaxSearchResults) {
        FSearchCapped = true;
        return;
    }
    FSearchFolded.insert(folded);
    FSearchNames.append(Text);
    FSearchIDs.append(ID);
    // Sorting is left to the first SearchNames or SearchIDs call after the additions.
    FSearchSorted = false;
}

// One sort for the whole search: inserting each result at its place made a large search quadratic.
void TCustomWxService::SortSearchResults() const {
    if (FSearchSorted)
        return;
    // These members change inside a const method, so they must be declared mutable.
    FSearchSorted = true;
    // An index array is sorted, not the names, so names and ids move together. Example: names
    // "b","A" with ids "2","1" give order 1,0, so "A","b" with "1","2". Stable sorting keeps
    // insertion order among names that compare equal.
    std::vector<qsizetype> order(size_t(FSearchNames.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [this](qsizetype a, qsizetype b) {
        return FSearchNames[a].compare(FSearchNames[b], Qt::CaseInsensitive) < 0;
    });
    QStringList names;
    QStringList ids;
    names.reserve(FSearchNames.size());
    ids.reserve(FSearchIDs.size());
    for (const qsizetype i : order) {
        names.append(FSearchNames[i]);
        ids.append(FSearchIDs[i]);
    }
    FSearchNames = std::move(names);
    FSearchIDs = std::move(ids);
}

QString TCustomWxService::SearchResultText() const {
    // SearchNames() sorts on the way; the count is the names listed, at most MaxSearchResults.
    QString text = QString::number(SearchNames().size()) +
                   QStringLiteral(" Station(s) found, matching all or some of the information provided.");
    if (FSearchCapped)
        text +=
            QStringLiteral("\nMore stations match; only the first %1 are listed. Add details to narrow the "
                           "search.")
                .arg(MaxSearchResults);
    return text;
}

const QStringList& TCustomWxService::SearchNames() const {
    SortSearchResults();
    return FSearchNames;
}

const QStringList& TCustomWxService::SearchIDs() const {
    SortSearchResults();
    return FSearchIDs;
}

QString TCustomWxService::GetIniFileName() const {
    return FIniFile ? FIniFile->FileName() : QString();
}

void TCustomWxService::SetIniFile(IniFile* Ini) {
    // Every per-service setting is re-read at once; a null Ini leaves all fields at their current
    // values, since each read needs an ini file.
    FIniFile = Ini;
    LoadSettings();
}

QString TCustomWxService::GetSectionName() const {
    // Example: FIndex 2 gives "Service2", so services at different indexes keep separate sections.
    return QStringLiteral("Service%1").arg(FIndex);
}

void TCustomWxService::SetScale(quint8 Value) {
    // Compared with the value re-read from the ini; an equal value writes nothing and raises no
    // OnChange.
    if (Value == GetScale())
        return;
    FScale = Value;
    // The ini gets only the low seven bits: 0x85 is written as 5, while FScale keeps 0x85 until
    // GetScale next reads the ini.
    if (FIniFile)
        FIniFile->WriteInteger(Wx, QStringLiteral("Scale"), Value & 0x7F);
    DoChange();
}

void TCustomWxService::SetSpeed(quint8 Value) {
    if (Value == GetSpeed())
        return;
    FSpeed = Value;
    if (FIniFile)
        FIniFile->WriteInteger(Wx, QStringLiteral("Speed"), Value & 0x7F);
}

// In this class the reading getters below answer with fixed values: no current icon or logo
// (null), zero numbers, empty texts, and zero times.
QString TCustomWxService::GetLocationName() {
    return QStringLiteral("Location");
}
QImage* TCustomWxService::GetCurrentIcon() {
    return nullptr;
}
QImage* TCustomWxService::GetLogo() {
    return nullptr;
}
int TCustomWxService::GetTemperature() {
    return 0;
}
int TCustomWxService::GetApparentTemp() {
    return 0;
}
int TCustomWxService::GetHumidity() {
    return 0;
}
QString TCustomWxService::GetDewPoint() {
    return {};
}
QString TCustomWxService::GetPressure() {
    return {};
}
QString TCustomWxService::GetPrecipitation() {
    return QStringLiteral("0.00");
}
QString TCustomWxService::GetWindSpeed() {
    return {};
}
int TCustomWxService::GetWindDirection() {
    return 0;
}
QString TCustomWxService::GetWindGust() {
    return {};
}
QString TCustomWxService::GetSunrise() {
    return QStringLiteral("0:00 am");
}
QString TCustomWxService::GetSunset() {
    return QStringLiteral("0:00 pm");
}
QString TCustomWxService::GetMoonPhase() {
    return QStringLiteral("Waxing Gibbous");
}
QString TCustomWxService::GetConditions() {
    return {};
}
QString TCustomWxService::GetVisibility() {
    return {};
}

// Integer division truncates toward zero, as the feels-like text always has; the sum is taken in 64 bits, so
// no two readings can overflow it.
QString TCustomWxService::GetFeelsLike() {
    // Example: temperature 5 and apparent -8 sum to -3, and -3 / 2 gives -1, not -2.
    return QString::number((qint64(GetTemperature()) + GetApparentTemp()) / 2);
}

QString TCustomWxService::GetWindText() {
    return {};
}
QString TCustomWxService::GetObservationTime() {
    return QStringLiteral("00:00:00");
}
QString TCustomWxService::GetForecastTime() {
    return QStringLiteral("00:00:00");
}
int TCustomWxService::GetMaxForecastDays() {
    return 7;
}

int TCustomWxService::GetRadar() {
    const QString section = GetSectionName();
    // Radar is 0 when the key is missing from an existing section; without a section it keeps its
    // last value.
    if (FIniFile && FIniFile->SectionExists(section))
        FRadar = FIniFile->ReadInteger(section, QStringLiteral("Radar"), 0);
    return FRadar;
}

void TCustomWxService::SetRadar(int Value) {
    // An unchanged radar value writes nothing and raises no OnChange.
    if (Value == GetRadar())
        return;
    FRadar = Value;
    if (FIniFile)
        FIniFile->WriteInteger(GetSectionName(), QStringLiteral("Radar"), Value);
    DoChange();
}

QString TCustomWxService::GetCurrentPageURL() {
    // Here the current page address is the HTML path setting, while the forecast page and history
    // addresses below are the httpBase setting.
    return GetHtmlPath();
}
QString TCustomWxService::GetForecastPageURL() {
    return GetHttpBase();
}
QString TCustomWxService::GetHistoryURL() {
    return GetHttpBase();
}
QString TCustomWxService::GetAppPath() const {
    return platform::ProgramPath();
}
bool TCustomWxService::CheckConnection() {
    // The host checked is the one from the httpBase setting.
    return CheckHost(GetHttpBase());
}

void TCustomWxService::LoadForecast() {
    // In this class, loading a forecast only empties the forecast collection.
    FForecasts->Clear();
}

void TCustomWxService::LoadAlerts() {
    // Without an alerts collection nothing happens.
    if (FAlerts)
        FAlerts->Clear();
}

void TCustomWxService::DoAllowTempChange() {
    if (OnAllowTempChange)
        OnAllowTempChange(this);
}

void TCustomWxService::DoShowInsetChange() {
    if (OnShowInsetChange)
        OnShowInsetChange(this);
}

void TCustomWxService::DoConnectSuccess(const QString& Message) {
    // Listeners get a fixed caption together with the caller's message.
    if (OnConnectSuccess)
        OnConnectSuccess(QStringLiteral("Connect Success!"), Message);
}

void TCustomWxService::DoConnectFailure(const QString& Message) {
    if (OnConnectFailure)
        OnConnectFailure(QStringLiteral("Connect Failure"), Message);
}

void TCustomWxService::DoChange() {
    if (OnChange)
        OnChange(this);
}

void TCustomWxService::DoCurrentLoaded() {
    if (OnCurrentLoaded)
        OnCurrentLoaded(this);
}

void TCustomWxService::DoForecastLoaded() {
    if (OnForecastLoaded)
        OnForecastLoaded(this);
}

void TCustomWxService::DoAlertsLoaded() {
    if (OnAlertsLoaded)
        OnAlertsLoaded(this);
}

QString TCustomWxService::GetCacheDir() const {
    return QStringLiteral("Cache/");
}

// The search fields are ignored here; results are emptied, marked sorted (an empty list is) and
// uncapped, so each search starts afresh.
void TCustomWxService::Search(const QString&, const QString&, const QString&, const QString&,
                              const QString&) {
    FSearchNames.clear();
    FSearchIDs.clear();
    FSearchFolded.clear();
    FSearchSorted = true;
    FSearchCapped = false;
}

// Rec.Name is left as it was; the other fields get fixed values.
void TCustomWxService::GetLocationInfo(const QString&, TWxLocationRec& Rec) {
    Rec.Location.clear();
    Rec.Latitude = QStringLiteral("0");
    Rec.Longitude = QStringLiteral("0");
    Rec.Place = QStringLiteral("N/A");
    Rec.CountyCode = QStringLiteral("N/A");
    Rec.StateCode = QStringLiteral("N/A");
}

void TCustomWxService::GetLocationInfoAt(int Index, TWxLocationRec& Rec) {
    // Index refers to the sorted order, since SearchIDs sorts first; an index out of range leaves
    // Rec unchanged.
    if (Index >= 0 && Index < SearchIDs().size())
        GetLocationInfo(SearchIDs().at(Index), Rec);
}

void TCustomWxService::SaveSettings() {
    if (FIniFile)
        FIniFile->UpdateFile();
}

void TCustomWxService::LoadSettings() {
    // Each getter copies its value from the ini into its field and the result is discarded.
    // CityName, Radar and the "Wx" values are not preloaded; their getters read the ini on every
    // call.
    GetName();
    GetHttpBase();
    GetPort();
    GetXmlPath();
    GetHtmlPath();
    GetSeekPath();
    GetLocation();
    GetUseCity();
    GetUseCounty();
    GetUseState();
    GetUsePostal();
    GetLatitude();
    GetLongitude();
    GetStateCode();
    GetCountyCode();
}

void TCustomWxService::DoSetupRequest(int Page) {
    if (OnSetupRequest)
        OnSetupRequest(Page);
}

void TCustomWxService::RefreshCurrent() {
    // In this class a refresh loads nothing and only signals that loading is done; the same holds
    // for the forecast and alerts below.
    DoCurrentLoaded();
}
void TCustomWxService::RefreshForecast() {
    DoForecastLoaded();
}
void TCustomWxService::RefreshAlerts() {
    DoAlertsLoaded();
}
