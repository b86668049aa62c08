// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/nwsapi/NWSAPIRxImages.h"

#include "data/DataMod.h"
#include "data/Endpoints.h"
#include "data/IniFile.h"
#include "data/ServiceRegistration.h"
#include "platform/Clock.h"
#include "services/nwsapi/NWSAPIService.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QString ImagesDir = QStringLiteral("Cache/Images/");
const QString Animate = QStringLiteral("Animate");

// The catalogue's region of an image name, when the catalogue knows it.
QString CatalogueRegion(const QString& name) {
    const TData* data = TData::Instance();
    if (!data)
        return {};
    const TTable* images = data->ImageSet();
    const int nameField = images->FieldIndex(QStringLiteral("Name"));
    const int regionField = images->FieldIndex(QStringLiteral("Region"));
    for (const TRecord& row : images->Rows()) {
        if (row.at(nameField).toString().compare(name, Qt::CaseInsensitive) == 0)
            return row.at(regionField).toString();
    }
    return {};
}

} // namespace

TNWSAPIRxImages::TNWSAPIRxImages(QObject* Owner)
    : TCustomRxImage(Owner) {
    OnGetImageURL = [this](QObject*, const QString&, QString& CacheDir, QString& FileName, int& Index) {
        GetRidgeImageURL(CacheDir, FileName, Index);
    };
    OnAnimateFrame = [this](QObject*) { StepFrame(); };
}

TNWSAPIRxImages::Scope TNWSAPIRxImages::ScopeOf(const QString& Name) {
    const QString lower = Name.toLower();
    if (lower.contains(QLatin1String("national")) || lower.contains(QLatin1String("conus")))
        return Scope::National;
    const QString region = CatalogueRegion(Name);
    return region.isEmpty() || region.compare(QLatin1String("Local"), Qt::CaseInsensitive) == 0
               ? Scope::Site
               : Scope::National;
}

QString TNWSAPIRxImages::SectionValue(const QString& Key) const {
    if (!Ini)
        return {};
    for (const QString& section : Ini->ReadSections()) {
        if (IsServiceSection(section) &&
            Ini->ReadString(section, QStringLiteral("Name"), QString()) == NWSAPIName)
            return Ini->ReadString(section, Key, QString());
    }
    return {};
}

QString TNWSAPIRxImages::Site() const {
    static const QRegularExpression siteId(QStringLiteral("^[A-Z0-9]{4}$"));
    const QString site = SectionValue(QStringLiteral("RadarStation")).trimmed().toUpper();
    return siteId.match(site).hasMatch() ? site : QString();
}

QString TNWSAPIRxImages::FrameName() {
    const QString stem = scope_ == Scope::National ? QStringLiteral("CONUS") : Site();
    if (ImageName.isEmpty() || stem.isEmpty())
        return {};
    const TRxOption* animate = Option(Animate);
    return stem + (animate && animate->Checked() ? QStringLiteral("_loop.gif") : QStringLiteral("_0.gif"));
}

void TNWSAPIRxImages::SetImageName(const QString& Name) {
    scope_ = ScopeOf(Name);
    TCustomRxImage::SetImageName(Name);
}

QString TNWSAPIRxImages::RidgeServer() const {
    return Endpoint(Endpoints::NwsRidge);
}

// The radar server's page of the site, or of the whole country.
QString TNWSAPIRxImages::GetLinkURL() {
    const QString site = Site();
    if (scope_ == Scope::National || site.isEmpty())
        return RidgeServer() + QStringLiteral("/region/conus/standard");
    return RidgeServer() + QStringLiteral("/station/") + site.toLower() + QStringLiteral("/standard");
}

bool TNWSAPIRxImages::CheckOnline() {
    return IsHostReachable(RidgeServer());
}

void TNWSAPIRxImages::InitOptions() {
    TCustomRxImage::InitOptions();
    AddOption(Animate, true, QStringLiteral("128"));
}

void TNWSAPIRxImages::InitViews() {
    SetViews({QStringLiteral("Local"), QStringLiteral("National")});
    ViewIndex = -1;
}

// Switching between the loop and the latest picture shows the other file.
void TNWSAPIRxImages::SetOptionChecked(const QString& Name, bool Checked) {
    TCustomRxImage::SetOptionChecked(Name, Checked);
    if (Name.compare(Animate, Qt::CaseInsensitive) != 0)
        return;
    SetAnimating(false);
    Reload();
}

// One file: the loop GIF (its frames are played from the picture itself) or the latest picture. A copy in
// the cache older than a few minutes is fetched anew; the download replaces it only once it reads as a
// picture, so a failed one leaves the last loop to show.
void TNWSAPIRxImages::GetRidgeImageURL(QString& CacheDir, QString& FileName, int& Index) {
    CacheDir = ImagesDir;
    const QString frame = FrameName();
    if (Index <= 0) {
        SetBaseURL(RidgeServer());
        SetURLPath(QStringLiteral("/ridge/standard/"));
        // The radar server asks its clients to name themselves, as the service's own requests do.
        RequestAgent = TNWSAPIService::UserAgentFor(SectionValue(QStringLiteral("Contact")));
        const QFileInfo info(CachePath(CacheDir, frame));
        if (!frame.isEmpty() && info.exists() && info.lastModified().secsTo(platform::Now()) > FreshSecs) {
            QPointer<TNWSAPIRxImages> self(this);
            DownloadFile(BaseURL + URLPath, CacheDir, frame, QString(), QString());
            if (!self || Released())
                return;
        }
    }
    if (Index == 0 && !frame.isEmpty())
        FileName = frame;
    Index = frame.isEmpty() ? 0 : 1;
}
