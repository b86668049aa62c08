// SPDX-License-Identifier: GPL-3.0-or-later
// The condition pictures: the program's own set in "Services.rcc", chosen through the condition table, with a
// picture by the weather's wording where the table only knows "fair".
#include "app/wxform/WxForm.h"

#include "art/ServicesLibrary.h"
#include "controls/Image.h"
#include "data/DataMod.h"
#include "platform/ProgramFiles.h"
#include "services/core/Picture.h"

#include <QFile>
#include <QFileInfo>
#include <QResource>

void TWxForm::LoadIconLibrary() {
    if (iconLibraryUsers_++ > 0)
        return;
    const QString file =
        platform::FindProgramFile(art::ServicesLibraryFile, QStringLiteral("its condition pictures"));
    if (!file.isEmpty() && QResource::registerResource(file))
        iconLibraryFile_ = file;
}

void TWxForm::FreeIconLibrary() {
    if (iconLibraryUsers_ == 0 || --iconLibraryUsers_ > 0)
        return;
    if (!iconLibraryFile_.isEmpty())
        QResource::unregisterResource(iconLibraryFile_);
    iconLibraryFile_.clear();
}

// A name the library does not hold shows the "not available" picture; so does every name without the library,
// whose absence the user has been told about.
void TWxForm::LoadConditionIcon(const QString& text, TImage* picture, const QString& iconFile) {
    if (!picture)
        return;
    if (!IconLibraryLoaded()) {
        picture->SetPicture(TPicture::FromImage(PlaceholderPicture()));
        return;
    }
    const QString file = QFileInfo(iconFile).fileName();
    const int dot = int(file.lastIndexOf(QLatin1Char('.')));
    const QString name = dot >= 0 ? file.left(dot) : file;
    QFile resource(art::ServicesResource(ConditionIconName(text, name)));
    if (!resource.open(QIODevice::ReadOnly)) {
        resource.setFileName(art::ServicesResource(QStringLiteral("54.PNG")));
        if (!resource.open(QIODevice::ReadOnly))
            return;
    }
    picture->ClearPicture();
    picture->SetPicture(TPicture::FromData(resource.readAll()));
}

QString TWxForm::ConditionIconName(const QString& text, const QString& name) {
    QString result = QStringLiteral("54.PNG");
    if (const TData* data = TData::Instance())
        result = data->ConditionIconFile(name);
    if (!text.isEmpty() && (result.contains(QLatin1String("40")) || result.contains(QLatin1String("41"))))
        result = GenericIconName(text, result.contains(QLatin1String("41")));
    return result;
}

QString TWxForm::GenericIconName(const QString& text, bool night) {
    const QString lower = text.toLower();
    int number = 40;
    if (lower.contains(QLatin1String("rain")))
        number = 36;
    else if (lower.contains(QLatin1String("snow")) || lower.contains(QLatin1String("flur")))
        number = 34;
    else if (lower.contains(QLatin1String("cloud")) || lower.contains(QLatin1String("blust")))
        number = 38;
    return QString::number(night ? number + 1 : number) + QStringLiteral(".PNG");
}
