// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/acu/AcuRxImages.h"

#include "data/DataMod.h"
#include "data/Endpoints.h"
#include "platform/Logging.h"

#include <QPointer>

namespace {

// The option's text is kept once, so InitOptions registers it under the same name that
// SetOptionChecked compares against, without regard to case.
const QString Animate = QStringLiteral("Animate");

} // namespace

TAcuRxImages::TAcuRxImages(QObject* Owner)
    : TCustomRxImage(Owner) {
    // The handler ignores the sender and image name it is given. It works the address out from
    // Region and the catalogue's current row, and hands back CacheDir, FileName and Index through
    // its references.
    OnGetImageURL = [this](QObject*, const QString&, QString& CacheDir, QString& FileName, int& Index) {
        GetAcuImageURL(CacheDir, FileName, Index);
    };
    // The animated picture steps through its own frames.
    OnAnimateFrame = [this](QObject*) { StepFrame(); };
}

// An image without a region of its own (or the catalogue's "Region" rows) shows the world picture.
void TAcuRxImages::SetImageName(const QString& Name) {
    QString name = Name;
    TData* data = TData::Instance();
    // The catalogue is read only when the name changes and the data module exists; otherwise
    // Region keeps its value and the name passes through unchanged. The region is taken from
    // ImageSet's current row, so that row must already be on the image being named.
    if (Name != ImageName && data) {
        const TTable* images = data->ImageSet();
        const QString region =
            images->RecNo() >= 0 ? images->AsString(QStringLiteral("Region")).toLower() : QString();
        // For example, a row whose Region is "State" stores "state". An empty Region, or the
        // literal "Region" of the catalogue's base-address rows, turns the name into "World" with
        // Region "global".
        if (!region.isEmpty() && region != QLatin1String("region")) {
            Region = region;
        } else {
            name = QStringLiteral("World");
            Region = QStringLiteral("global");
        }
    }
    TCustomRxImage::SetImageName(name);
}

QString TAcuRxImages::GetLinkURL() {
    return Endpoint(Endpoints::AcuWeb);
}

bool TAcuRxImages::CheckOnline() {
    return IsHostReachable(Endpoint(Endpoints::AcuImages));
}

void TAcuRxImages::InitOptions() {
    TCustomRxImage::InitOptions();
    // Animate starts off, after the base class has added its own options.
    AddOption(Animate, false);
}

void TAcuRxImages::Render() {
    TCustomRxImage::Render();
}

void TAcuRxImages::SetOptionChecked(const QString& Name, bool Checked) {
    // The base call may release this object, so the guard is checked before any member is touched;
    // only the Animate option goes further.
    QPointer<TAcuRxImages> self(this);
    TCustomRxImage::SetOptionChecked(Name, Checked);
    if (!self || Released() || Name.compare(Animate, Qt::CaseInsensitive) != 0)
        return;
    // The animated picture is another file than the still one.
    if (Checked && !Animating())
        Frames.clear();
    SetAnimating(Checked);
}

QString TAcuRxImages::PictureURL(QString URL, bool Animating) {
    if (Animating)
        return URL + QStringLiteral(".gif");
    // Only the first occurrence is rewritten. "…/inmaX" becomes "…/inmX.gif", "…/isaX" becomes
    // "…/isX.jpg", and an address with neither just gets ".jpg".
    const qsizetype loop = URL.indexOf(QLatin1String("/inma"));
    if (loop >= 0)
        return URL.replace(loop, 5, QStringLiteral("/inm")) + QStringLiteral(".gif");
    const qsizetype still = URL.indexOf(QLatin1String("/isa"));
    if (still >= 0)
        URL.replace(still, 4, QStringLiteral("/is"));
    return URL + QStringLiteral(".jpg");
}

// Regional, provincial and state images: the address of the "Region" row of their kind (radar or satellite)
// followed by their own id; every other image has an address of its own.
QString TAcuRxImages::CatalogueURL() const {
    TData* data = TData::Instance();
    if (!data)
        return {};
    TTable* images = data->ImageSet();
    if (images->RecNo() < 0)
        return {};
    if (Region != QLatin1String("regional") && Region != QLatin1String("province") &&
        Region != QLatin1String("state"))
        return images->AsString(QStringLiteral("URL"));
    // Radar is any entry outside the US, or a US entry whose name contains "Radar". Otherwise US
    // state images use the 'RE' row and regional and provincial ones the 'S' row.
    const bool radar = images->AsString(QStringLiteral("Country")) != QLatin1String("US") ||
                       images->AsString(QStringLiteral("Name")).contains(QLatin1String("Radar"));
    const QString kind = radar                              ? QStringLiteral("'R'")
                         : Region == QLatin1String("state") ? QStringLiteral("'RE'")
                                                            : QStringLiteral("'S'");
    QString id = images->AsString(QStringLiteral("ID"));
    // Ids shorter than three characters get an underscore unless the region is "regional". For
    // example, "PA" under "state" becomes "PA_".
    if (Region != QLatin1String("regional") && id.size() < 3)
        id += QLatin1Char('_');
    // The filter and row are saved before the lookup and restored after it, so the catalogue stays
    // on the image being shown. If no base row matches, base is empty and the result is empty.
    const QString filter = images->Filter();
    const int row = images->RecNo();
    images->SetFilter(QStringLiteral("Service=1 and Region='Region' and ID=") + kind);
    const QString base = images->RecNo() >= 0 ? images->AsString(QStringLiteral("URL")) : QString();
    images->SetFilter(filter);
    images->MoveTo(row);
    return base.isEmpty() ? QString() : base + id;
}

// The catalogue names the image server by its host; a configured image server ([Endpoints] AcuImages) takes
// its place.
QString TAcuRxImages::OnImageServer(const QString& URL) const {
    const QString configured = Endpoint(Endpoints::AcuImages);
    const QString compiled = Endpoints::Default(Endpoints::AcuImages);
    const QString prefix = QStringLiteral("http://") + compiled + QLatin1Char('/');
    if (configured == compiled || !URL.startsWith(prefix, Qt::CaseInsensitive))
        return URL;
    const QString server =
        configured.contains(QLatin1String("://")) ? configured : QStringLiteral("http://") + configured;
    return server + URL.mid(prefix.size() - 1);
}

// On entry, an Index below 1 asks for the list to be rebuilt. On exit, Index holds the number of
// files (0 or 1), and FileName is set only for an index inside the list.
void TAcuRxImages::GetAcuImageURL(QString& CacheDir, QString& FileName, int& Index) {
    CacheDir = QStringLiteral("Cache/Images/");
    if (TData::Instance()) {
        // The base address is cleared on every call and set again only when the list is rebuilt.
        SetBaseURL(QString());
        if (Index < 1) {
            FileList.clear();
            const QString url = Region.isEmpty() ? QString() : CatalogueURL();
            if (!url.isEmpty()) {
                const QString picture = OnImageServer(PictureURL(url, Animating()));
                const qsizetype slash = picture.lastIndexOf(QLatin1Char('/'));
                SetBaseURL(picture.left(slash + 1));
                SetURLPath(QString());
                FileList.append(picture.mid(slash + 1));
            } else {
                qCDebug(lcImagery) << "no address for the image" << ImageName;
            }
        }
    }
    if (Index >= 0 && Index < FileList.size())
        FileName = FileList.at(Index);
    Index = int(FileList.size());
}
