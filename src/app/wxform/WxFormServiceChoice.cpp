// SPDX-License-Identifier: GPL-3.0-or-later
// Which configured service can be used: a section whose "Name" this program cannot create is refused with a
// message, and the program keeps (or falls back to) one it can.
#include "app/wxform/WxForm.h"

#include "data/IniFile.h"
#include "notices/MsgDialog.h"
#include "platform/Logging.h"
#include "services/catalog/ServiceCatalog.h"
#include "services/core/WxService.h"

namespace {

const QString ServiceKey = QStringLiteral("Service");
const QString DefaultKey = QStringLiteral("Default");
constexpr int MaxServices = 5; // [Services] Service0 … Service4

} // namespace

QString TWxForm::ServiceKind(const QString& section) const {
    return Ini->ReadString(section, QStringLiteral("Name"), QStringLiteral("NWS"));
}

bool TWxForm::ServiceAvailable(const QString& section) const {
    const QString kind = ServiceKind(section).toUpper();
    if (kind.isEmpty())
        return false;
    if (ServiceNames().contains(kind))
        return true;
    // A service class a test put in: asked without a window or a configuration, so it touches nothing.
    std::unique_ptr<TCustomWxService> probe(ServiceFromHook(kind, nullptr, 0, nullptr));
    return probe != nullptr;
}

QString TWxForm::ServiceTitle(const QString& section) const {
    const QString title = Ini->ReadString(QStringLiteral("Services"), section, QString()).trimmed();
    return title.isEmpty() ? ServiceKind(section) : title;
}

void TWxForm::RefuseService(const QString& section, const QString& instead) {
    qCWarning(lcApp) << "no service of kind" << ServiceKind(section) << "for" << section;
    QString text = QStringLiteral("\"%1\" cannot be used: this version of Nimbrel does not include that "
                                  "weather service.")
                       .arg(ServiceTitle(section));
    if (!instead.isEmpty())
        text += QStringLiteral(" \"%1\" is used instead.").arg(ServiceTitle(instead));
    ShowMsg(this, text, QStringLiteral("Weather Service"), QString(), QStringLiteral("btnHidden"), 48);
}

bool TWxForm::AcceptServiceChoice(const QString& section) {
    if (ServiceAvailable(section))
        return true;
    RefuseService(section, service_ ? service_->GetSectionName() : QString());
    return false;
}

QString TWxForm::FirstAvailableSection() const {
    for (int i = 0; i < MaxServices; ++i) {
        const QString section = ServiceKey + QString::number(i);
        if (Ini->SectionExists(section) && ServiceAvailable(section))
            return section;
    }
    return QString();
}

// The section the service is created from: the one chosen unless this program cannot create it. Then the
// service in use stays; at a start, the picker asks again when it made the choice, and a configuration edited
// by hand falls back to the first service that can be created.
QString TWxForm::UsableSection(QString section, bool fromPicker) {
    while (!section.isEmpty() && !ServiceAvailable(section) && !ClosingFlag) {
        if (service_) {
            RefuseService(section, service_->GetSectionName());
            section = service_->GetSectionName();
        } else if (fromPicker) {
            RefuseService(section, QString());
            Ini->WriteString(ServiceKey, DefaultKey, QString());
            section = GetServiceSection();
            continue;
        } else {
            const QString first = FirstAvailableSection();
            RefuseService(section, first);
            section = first;
        }
        Ini->WriteString(ServiceKey, DefaultKey, section);
        break;
    }
    return section;
}
