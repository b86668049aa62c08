// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/nws/NWSRxImages.h"

#include "art/NamedPictures.h"
#include "data/DataMod.h"
#include "data/Endpoints.h"
#include "platform/Logging.h"
#include "services/core/Picture.h"
#include "services/core/TextFile.h"
#include "services/nws/NwsLoopList.h"
#include "services/nws/NwsRegions.h"

#include <QFileInfo>
#include <QPainter>
#include <optional>

namespace {

// Frames go to the image cache folder; layers and warning maps go to the NWS folder and stay
// there.
const QString ImagesDir = QStringLiteral("Cache/Images/");
const QString LayersDir = QStringLiteral("Images/NWS/");
// The region and filter names are compared after lower-casing, so these constants are lower case.
const QString Local = QStringLiteral("local");
const QString Advisory = QStringLiteral("advisory");

// Highways and rivers are drawn through a key colour: white, or the black or white of the corner pixel.
QImage KeyedLayer(const QImage& picture) {
    // The trip through RGB32 drops any alpha the file had, so every pixel starts opaque before the
    // key pixels are made transparent.
    QImage keyed = picture.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_ARGB32);
    if (keyed.isNull())
        return keyed;
    const QRgb corner = keyed.pixel(0, keyed.height() - 1) & RGB_MASK;
    // A black or white corner is the key; any other corner colour falls back to white. With a
    // corner of 0x808080, white pixels become transparent.
    const QRgb key = corner == 0 || corner == 0xFFFFFF ? corner : 0xFFFFFF;
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            // Only the colour bits are compared, and a matching pixel becomes fully transparent.
            if ((line[x] & RGB_MASK) == key)
                line[x] = 0;
        }
    }
    return keyed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Built once on the first call and shared by every instance; LoadLocalOverlays copies it into
// position 0.
const QImage& Background() {
    static const QImage background =
        art::NamedPicture(QStringLiteral("BACKGROUND.JPG")).convertToFormat(QImage::Format_RGB32);
    return background;
}

} // namespace

const QString TNWSRxImages::OverlayAgent = QStringLiteral("Mozilla/3.0 (compatible;)");

TNWSRxImages::TNWSRxImages(QObject* Owner)
    : TCustomRxImage(Owner) {
    // Hooks this class into the base image loop: URL requests go to GetNWSImageURL, and each
    // animation step goes to StepFrame.
    OnGetImageURL = [this](QObject*, const QString&, QString& CacheDir, QString& FileName, int& Index) {
        GetNWSImageURL(CacheDir, FileName, Index);
    };
    OnAnimateFrame = [this](QObject*) { StepFrame(); };
}

QString TNWSRxImages::RadarServer() const {
    return Endpoint(Endpoints::NwsRadar);
}

QString TNWSRxImages::OverlayPath(const QString& File) const {
    return CachePath(LayersDir, File);
}

// An option name that does not exist reads as unchecked.
bool TNWSRxImages::Checked(const QString& Name) {
    const TRxOption* option = Option(Name);
    return option && option->Checked();
}

void TNWSRxImages::InitOptions() {
    TCustomRxImage::InitOptions();
    // The seven map layers start checked with "255". "Warnings" starts unchecked with the same
    // value, and "Animate" starts unchecked with "128".
    for (const char* layer :
         {"BackGround", "Topography", "Lakes/Rivers", "Radar", "Counties", "Highways", "Cities"})
        AddOption(QString::fromLatin1(layer), true, QStringLiteral("255"));
    AddOption(QStringLiteral("Warnings"), false, QStringLiteral("255"));
    AddOption(QStringLiteral("Animate"), false, QStringLiteral("128"));
}

void TNWSRxImages::InitViews() {
    SetViews({QStringLiteral("Local")});
    ViewIndex = -1;
}

bool TNWSRxImages::CheckOnline() {
    return IsHostReachable(RadarServer());
}

QString TNWSRxImages::GetLinkURL() {
    // A regional or national image links to the national page. A local site links to its own radar
    // page, or to nothing when no catalogue row was found.
    if (RegionName != Local)
        return RadarServer() + QStringLiteral("/ridge/Conus/");
    return ImageRecord.Valid ? RadarServer() + QStringLiteral("/ridge/radar.php?rid=") + ImageRecord.ID
                             : QString();
}

// The catalogue row of the image: the current row when it is that image, else the NWS row of that name.
TNWSRxImages::TImageRecord TNWSRxImages::FindRecord(const QString& Name) {
    // Two ways to find the row: the table's current row when its name matches, copied field by
    // field, or else a scan for the first row with Service 0 and that name. Names are compared
    // without regard to case, and a row with a null Service is skipped.
    TData* data = TData::Instance();
    TImageRecord record;
    if (!data || Name.isEmpty())
        return record;
    const TTable* images = data->ImageSet();
    std::optional<TRecord> row;
    if (images->RecNo() >= 0 &&
        images->AsString(QStringLiteral("Name")).compare(Name, Qt::CaseInsensitive) == 0) {
        row = TRecord();
        for (const TFieldDef& field : images->Fields())
            row->push_back(images->Value(field.name));
    } else {
        const int name = images->FieldIndex(QStringLiteral("Name"));
        const int service = images->FieldIndex(QStringLiteral("Service"));
        for (const TRecord& candidate : images->Rows()) {
            if (!candidate[service].isNull() && candidate[service].toInt() == 0 &&
                candidate[name].toString().compare(Name, Qt::CaseInsensitive) == 0) {
                row = candidate;
                break;
            }
        }
    }
    // No matching row leaves the record invalid with empty fields.
    if (!row)
        return record;
    auto text = [&](const char* field) {
        // Both ways yield values in the table's field order, so the field index found by name
        // applies to either.
        return (*row)[images->FieldIndex(QString::fromLatin1(field))].toString();
    };
    record.Valid = true;
    record.Region = text("Region");
    record.ID = text("ID");
    record.URL = text("URL");
    record.State = text("State");
    return record;
}

void TNWSRxImages::SetImageName(const QString& Name) {
    // Only a new name refreshes the record and the layers; the same name again goes straight to
    // the base class.
    if (Name != ImageName) {
        ImageRecord = FindRecord(Name);
        RegionName = ImageRecord.Region.toLower();
        TData* data = TData::Instance();
        // The filter name comes from the filter table's current row, lower-cased; with no current
        // row it is empty.
        FilterName = data && data->FilterSet()->RecNo() >= 0
                         ? data->FilterSet()->AsString(QStringLiteral("Name")).toLower()
                         : QString();
        // The layer loads below may download files. The object is checked afterwards, because it
        // may have been deleted or released meanwhile.
        QPointer<TNWSRxImages> self(this);
        // Regional and national images carry no layers. A local site gets map layers, or only the
        // office warning map when the advisory filter is chosen.
        if (RegionName != Local)
            ClearOverlays();
        else if (FilterName != Advisory)
            LoadLocalOverlays(ImageRecord.ID);
        else
            LoadAdvisoryOverlay(ImageRecord.ID);
        // When the object is gone or released, the base class never sees the new name.
        if (!self || Released())
            return;
    }
    TCustomRxImage::SetImageName(Name);
}

void TNWSRxImages::ClearOverlays() {
    Overlays.clear();
    // The warnings layer went with them; a later rebuild must not take another layer for it.
    WarningsIndex = -1;
}

void TNWSRxImages::OptionChanged(bool Checked) {
    // Reloads only when no animation is running and the view reports itself visible; without an
    // OnViewVisible handler nothing reloads.
    TCustomRxImage::OptionChanged(Checked);
    if (!Animating() && OnViewVisible && OnViewVisible())
        Reload();
}

void TNWSRxImages::SetOptionChecked(const QString& Name, bool Checked) {
    QPointer<TNWSRxImages> self(this);
    // The base class stores the check first; only then, and only for "Animate", does animation
    // start or stop, provided the object survived.
    TCustomRxImage::SetOptionChecked(Name, Checked);
    if (self && !Released() && Name.compare(QStringLiteral("Animate"), Qt::CaseInsensitive) == 0)
        SetAnimating(Checked);
}

// ---- Layers

QStringList TNWSRxImages::LayerFiles() const {
    // Lists the file name of each layer in layer order, including layers whose picture did not
    // load.
    QStringList files;
    for (const TOverlay& overlay : Overlays)
        files.append(overlay.FileName);
    return files;
}

bool TNWSRxImages::FetchOverlay(const QString& ID, const QString& Kind, const QString& Ext) {
    // For ID "ABC", kind "Topo" and extension "jpg", the file is "ABC_Topo_Short.jpg", fetched
    // from the server's "/Overlays/Topo/Short/" folder.
    const QString file = ID + '_' + Kind + QStringLiteral("_Short.") + Ext;
    const QString path = OverlayPath(file);
    if (path.isEmpty())
        return false;
    // A file already on disk is used as it is and never fetched again.
    if (QFileInfo::exists(path))
        return true;
    return DownloadFile(RadarServer() + QStringLiteral("/Overlays/") + Kind + QStringLiteral("/Short/"),
                        LayersDir, file, OverlayAgent, QString());
}

void TNWSRxImages::AddOverlay(const QString& Path) {
    TOverlay overlay;
    overlay.FileName = Path;
    QImage picture;
    // A file that does not load still takes its place in the list, with a null picture and size 0,
    // so the layers after it keep their positions.
    if (LoadPicture(Path, picture)) {
        overlay.Size = QFileInfo(Path).size();
        const bool keyed = Path.contains(QLatin1String("Rivers")) || Path.contains(QLatin1String("Highways"));
        // Rivers and highways are keyed by their path name, whatever position they take.
        if (keyed)
            overlay.Picture = KeyedLayer(picture);
        else
            overlay.Picture = picture.convertToFormat(
                Overlays.size() > 1 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    } else {
        qCDebug(lcImagery) << "map layer did not load:" << Path;
    }
    Overlays.append(overlay);
}

void TNWSRxImages::LoadLocalOverlays(const QString& ID) {
    // Progress is switched off for the layer downloads and switched back on only when all of them
    // are done.
    ProgressEnabled = false;
    ClearOverlays();
    TOverlay background;
    background.Picture = Background();
    background.FileName = QStringLiteral("BACKGROUND.JPG");
    // The size here is the image's memory in bytes, not a file size as for the other layers.
    background.Size = background.Picture.sizeInBytes();
    Overlays.append(background);
    QPointer<TNWSRxImages> self(this);
    const struct {
        const char* kind;
        const char* ext;
    } layers[] = {{"Topo", "jpg"}, {"Rivers", "gif"}, {"County", "gif"}, {"Highways", "gif"}};
    for (const auto& layer : layers) {
        const QString kind = QString::fromLatin1(layer.kind);
        const bool present = FetchOverlay(ID, kind, QString::fromLatin1(layer.ext));
        // The object is checked after each download, since a download may outlast it.
        if (!self || Released())
            return;
        // A layer that could not be fetched is not appended, so the layers after it move up one
        // position.
        if (present)
            AddOverlay(
                OverlayPath(ID + '_' + kind + QStringLiteral("_Short.") + QString::fromLatin1(layer.ext)));
    }
    // Fetched apart from the loop because its folder is "Cities" while its file kind is "City".
    const QString cities = ID + QStringLiteral("_City_Short.gif");
    const QString path = OverlayPath(cities);
    const bool present =
        !path.isEmpty() &&
        (QFileInfo::exists(path) || DownloadFile(RadarServer() + QStringLiteral("/Overlays/Cities/Short/"),
                                                 LayersDir, cities, OverlayAgent, QString()));
    if (!self || Released())
        return;
    if (present)
        AddOverlay(path);
    ProgressEnabled = true;
}

void TNWSRxImages::LoadAdvisoryOverlay(const QString& ID) {
    // An empty ID returns before clearing, so the layers already loaded stay.
    if (ID.isEmpty())
        return;
    ClearOverlays();
    // For ID "ABC" the file is "abc-is.gif".
    const QString file = ID.toLower() + QStringLiteral("-is.gif");
    const QString path = OverlayPath(file);
    if (path.isEmpty())
        return;
    QPointer<TNWSRxImages> self(this);
    if (!QFileInfo::exists(path)) {
        // The regional server is chosen from the catalogue row's state.
        const QString server =
            NwsRegionalServer(Endpoint(Endpoints::NwsRegional), NwsRegionCode(ImageRecord.State));
        DownloadFile(server + QStringLiteral("/wwamaps/"), LayersDir, file, OverlayAgent, QString());
        if (!self || Released())
            return;
    }
    // Checked again because the download may have failed. The map becomes layer 0, which is the
    // one Render draws in advisory mode.
    if (QFileInfo::exists(path))
        AddOverlay(path);
}

// ---- The URL provider

void TNWSRxImages::GetNWSImageURL(QString& CacheDir, QString& FileName, int& Index) {
    // Index comes in as the frame wanted and goes out as the number of frames. With two frames and
    // Index 1, FileName becomes FrameNames[1] and Index becomes 2.
    CacheDir = ImagesDir;
    // Without a catalogue row, a first request leaves no frames, so Index returns 0.
    if (!ImageRecord.Valid && Index <= 0)
        FrameNames.clear();
    if (ImageRecord.Valid) {
        SetBaseURL(RadarServer());
        // Later frames only need the site's frame folder; the names were built on the first
        // request.
        if (Index > 0) {
            SetURLPath(QStringLiteral("/RadarImg/NCR/") + ImageRecord.ID + '/');
        } else {
            QPointer<TNWSRxImages> self(this);
            // The first request rebuilds the frame names and the warnings layer, both of which may
            // download.
            RebuildFrameNames();
            if (!self || Released())
                return;
            ReplaceWarningsLayer();
            if (!self || Released())
                return;
        }
    }
    // A negative or past-the-end index leaves FileName as the caller gave it.
    if (Index >= 0 && Index < FrameNames.size())
        FileName = FrameNames.at(Index);
    Index = int(FrameNames.size());
}

void TNWSRxImages::RebuildFrameNames() {
    FrameNames.clear();
    const QString id = ImageRecord.ID;
    QPointer<TNWSRxImages> self(this);
    // Three cases. A local site with any filter but "local" (including the advisory filter or
    // none) shows the office warning picture from the web endpoint. A local site with the "local"
    // filter shows radar frames. Other regions use the catalogue URL.
    if (RegionName == Local && FilterName != Local) {
        SetBaseURL(Endpoint(Endpoints::NwsWeb));
        SetURLPath(QStringLiteral("/wwamap/png/"));
        FrameNames = {id.toLower() + QStringLiteral(".png")};
        if (Overlays.isEmpty())
            LoadAdvisoryOverlay(id);
    } else if (RegionName == Local) {
        // The base URL is the radar server, set by GetNWSImageURL before this call; FetchLoopList
        // builds its listing URL from these two parts.
        SetURLPath(QStringLiteral("/RadarImg/NCR/"));
        // The latest frame comes first; with "Animate" the listing's frames are appended after it.
        FrameNames = {id + QStringLiteral("_NCR_0.gif")};
        if (Checked(QStringLiteral("Animate")))
            FetchLoopList(FrameNames, id);
        if (self && !Released() && Overlays.isEmpty())
            LoadLocalOverlays(id);
    } else if (!RegionName.isEmpty()) {
        const QString url = ImageRecord.URL;
        const QString lower = url.toLower();
        const int slash = int(url.lastIndexOf('/'));
        QString frame;
        if (Checked(QStringLiteral("Animate"))) {
            SetURLPath(QStringLiteral("/Conus/Loop/"));
            // A URL naming "latest" maps to the national loop, and its "small" variant to the
            // small loop.
            if (lower.contains(QLatin1String("latest")))
                frame = lower.contains(QLatin1String("small")) ? QStringLiteral("NatLoop_Small.gif")
                                                               : QStringLiteral("NatLoop.gif");
            else
                frame = url.mid(slash + 1, url.lastIndexOf('.') - slash - 1) + QStringLiteral("_loop.gif");
        } else {
            // Without animation the URL splits at its last slash: "Conus/northeast.gif" gives the
            // path "Conus/" and the frame "northeast.gif".
            SetURLPath(url.left(slash + 1));
            frame = url.mid(slash + 1);
        }
        FrameNames = {frame};
    }
}

void TNWSRxImages::ReplaceWarningsLayer() {
    // Only a warnings layer past position 0 is removed, so the background at 0 is never taken for
    // it.
    if (WarningsIndex > 0 && WarningsIndex < Overlays.size())
        Overlays.removeAt(WarningsIndex);
    WarningsIndex = -1;
    if (RegionName != Local || !Checked(QStringLiteral("Warnings")))
        return;
    const QString file = ImageRecord.ID + QStringLiteral("_Warnings_0.gif");
    QPointer<TNWSRxImages> self(this);
    // No check for a file on disk: the warnings layer is downloaded anew on each first-frame
    // request.
    const bool fetched = DownloadFile(RadarServer() + QStringLiteral("/Warnings/Short/"), LayersDir, file,
                                      OverlayAgent, QString());
    if (!self || Released() || !fetched)
        return;
    AddOverlay(OverlayPath(file));
    // The warnings layer is appended last, so its position is the last index.
    WarningsIndex = int(Overlays.size()) - 1;
}

void TNWSRxImages::FetchLoopList(QStringList& List, const QString& ID) {
    const QString listing = QStringLiteral("Index.htm");
    QPointer<TNWSRxImages> self(this);
    // Downloads the site folder's directory page, "<radar server>/RadarImg/NCR/<ID>/", as
    // "Cache/Index.htm", then reads it back from the data folder.
    const bool fetched = DownloadFile(BaseURL + URLPath + ID + '/', QStringLiteral("Cache/"), listing,
                                      OverlayAgent, QString());
    if (!self || Released() || !fetched)
        return;
    try {
        List += ReadLoopList(ReadTextLines(GetDataDir() + QStringLiteral("Cache/") + listing), ID);
    } catch (const EFileError& error) {
        // An unreadable listing is only logged; the list keeps the frames it already had.
        qCDebug(lcImagery) << error.Message();
    }
}

// ---- Compositing

void TNWSRxImages::DrawOverlay(QImage& out, int Index) {
    // Positions out of range and layers that did not load are skipped, so a missing layer draws
    // nothing.
    if (Index < 0 || Index >= Overlays.size() || Overlays.at(Index).Picture.isNull())
        return;
    QPainter painter(&out);
    painter.drawImage(0, 0, Overlays.at(Index).Picture);
}

void TNWSRxImages::Render() {
    // In advisory mode the only layer is the warning map, so the base layers are not drawn.
    const bool layered = !Overlays.isEmpty() && FilterName != Advisory;
    QImage* out = OutputPicture();
    // The first picture of a site gets its base layers too: the bitmap is made at the layers' size.
    if (out && out->isNull() && layered && !Overlays.first().Picture.isNull()) {
        *out = QImage(Overlays.first().Picture.size(), QImage::Format_RGB32);
        out->fill(Qt::white);
    }
    if (out && !out->isNull() && layered) {
        // Topography is stored opaque and covers the whole picture, so it takes the place of the
        // background rather than being drawn over it.
        if (Checked(QStringLiteral("Topography")))
            DrawOverlay(*out, 1);
        else if (Checked(QStringLiteral("BackGround")))
            DrawOverlay(*out, 0);
        else
            out->fill(Qt::white);
        if (Checked(QStringLiteral("Lakes/Rivers")))
            DrawOverlay(*out, 2);
    }
    if (Checked(QStringLiteral("Radar")))
        TCustomRxImage::Render();
    // Read again after the base render, which works on the output picture itself.
    out = OutputPicture();
    if (!out || out->isNull() || Overlays.isEmpty())
        return;
    if (FilterName == Advisory) {
        // The office warning map, at position 0, is drawn over the radar.
        DrawOverlay(*out, 0);
        return;
    }
    if (Checked(QStringLiteral("Counties")))
        DrawOverlay(*out, 3);
    // Highways and warnings are drawn only when their layer file is larger than 1024 bytes.
    if (Checked(QStringLiteral("Highways")) && Overlays.size() > 4 && Overlays.at(4).Size > 1024)
        DrawOverlay(*out, 4);
    if (Checked(QStringLiteral("Cities")))
        DrawOverlay(*out, 5);
    if (Checked(QStringLiteral("Warnings")) && Overlays.size() > 6 && Overlays.at(6).Size > 1024)
        DrawOverlay(*out, 6);
}
