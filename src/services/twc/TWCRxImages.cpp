// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/twc/TWCRxImages.h"

#include "data/DataMod.h"
#include "data/Endpoints.h"

namespace {

constexpr int TwcNumber = 2; // the service's number in the reference tables

} // namespace

TTWCRxImages::TTWCRxImages(QObject* Owner)
    : TCustomRxImage(Owner) {
    OnGetImageURL = [this](QObject*, const QString&, QString& CacheDir, QString& FileName, int& Index) {
        HandleGetImageURL(CacheDir, FileName, Index);
    };
    // A still picture: nothing to step through.
    OnAnimateFrame = [](QObject*) {};
}

bool TTWCRxImages::CheckOnline() {
    return IsHostReachable(Endpoint(Endpoints::TwcImages));
}

void TTWCRxImages::SetImageName(const QString& Name) {
    if (Name != ImageName)
        ReadRecord(Name);
    TCustomRxImage::SetImageName(Name);
}

// The catalogue row of the image: the current row when it is that image, else the service's row of that name.
// Its address is kept with the name, so the picture stays the one chosen wherever the catalogue moves.
void TTWCRxImages::ReadRecord(const QString& Name) {
    Region.clear();
    url_.clear();
    TData* data = TData::Instance();
    if (!data || Name.isEmpty())
        return;
    const TTable* images = data->ImageSet();
    if (images->RecNo() >= 0 &&
        images->AsString(QStringLiteral("Name")).compare(Name, Qt::CaseInsensitive) == 0) {
        Region = images->AsString(QStringLiteral("Region")).toLower();
        url_ = images->AsString(QStringLiteral("URL"));
    } else {
        const int name = images->FieldIndex(QStringLiteral("Name"));
        const int service = images->FieldIndex(QStringLiteral("Service"));
        const std::vector<TRecord> rows = images->Rows();
        for (const TRecord& candidate : rows) {
            if (!candidate[service].isNull() && candidate[service].toInt() == TwcNumber &&
                candidate[name].toString().compare(Name, Qt::CaseInsensitive) == 0) {
                Region = candidate[images->FieldIndex(QStringLiteral("Region"))].toString().toLower();
                url_ = candidate[images->FieldIndex(QStringLiteral("URL"))].toString();
                break;
            }
        }
    }
    const QString compiled = Endpoints::Default(Endpoints::TwcImages);
    if (url_.startsWith(compiled + '/', Qt::CaseInsensitive)) {
        QString server = Endpoint(Endpoints::TwcImages);
        while (server.endsWith('/'))
            server.chop(1);
        url_ = server + url_.mid(compiled.size());
    }
}

void TTWCRxImages::HandleGetImageURL(QString& CacheDir, QString& FileName, int& Index) {
    CacheDir = QStringLiteral("Cache/Images/");
    if (TData::Instance()) {
        SetBaseURL(QString());
        if (Index <= 0) {
            FileList.clear();
            if (!Region.isEmpty()) {
                const qsizetype slash = url_.lastIndexOf('/');
                SetBaseURL(url_.left(slash + 1));
                SetURLPath(QString());
                FileList.append(url_.mid(slash + 1));
            }
        }
    }
    if (Index >= 0 && Index < FileList.size())
        FileName = FileList.at(Index);
    Index = int(FileList.size());
}
