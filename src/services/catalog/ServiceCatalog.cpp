// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/catalog/ServiceCatalog.h"

#include "services/acu/AcuRxImages.h"
#include "services/acu/AcuService.h"
#include "services/nws/NWSRxImages.h"
#include "services/nws/NWxService.h"
#include "services/nwsapi/NWSAPIRxImages.h"
#include "services/nwsapi/NWSAPIService.h"
#include "services/twc/TWCRxImages.h"
#include "services/twc/TWCService.h"

#include <QMap>
#include <utility>
#include <vector>

namespace {

struct ServiceKind {
    QString name;
    ServiceFactory create;
};

// Adapts CreateService<Service> to the ServiceFactory signature so each built-in entry can hold it
// in a std::function.
template <class Service> TCustomWxService* Create(QObject* owner, quint8 number, IniFile* ini) {
    return TCustomWxService::CreateService<Service>(owner, number, ini);
}

// Built once on first call; the names are upper case because callers compare against an
// upper-cased name, and this order is the order ServiceNames reports.
const std::vector<ServiceKind>& Kinds() {
    static const std::vector<ServiceKind> kinds = {
        {QStringLiteral("NWS"), Create<TNWxService>},
        {QStringLiteral("ACU"), Create<TAcuService>},
        {QStringLiteral("TWC"), Create<TTWCService>},
        {QStringLiteral("NWSAPI"), Create<TNWSAPIService>},
    };
    return kinds;
}

// Function-local, so a test's static registration finds it constructed.
QMap<QString, ServiceFactory>& ExtraKinds() {
    static QMap<QString, ServiceFactory> kinds;
    return kinds;
}

struct ImageLoopKind {
    QString name;
    ImageLoopFactory create;
};

template <class Loop> TCustomRxImage* CreateLoop(QObject* owner, IniFile* ini) {
    return TCustomRxImage::CreateImageLoop<Loop>(owner, ini);
}

// Uses the same names as Kinds, so a service's configured name also finds its image loop.
const std::vector<ImageLoopKind>& LoopKinds() {
    static const std::vector<ImageLoopKind> kinds = {
        {QStringLiteral("NWS"), CreateLoop<TNWSRxImages>},
        {QStringLiteral("ACU"), CreateLoop<TAcuRxImages>},
        {QStringLiteral("TWC"), CreateLoop<TTWCRxImages>},
        {QStringLiteral("NWSAPI"), CreateLoop<TNWSAPIRxImages>},
    };
    return kinds;
}

QMap<QString, ImageLoopFactory>& ExtraLoopKinds() {
    static QMap<QString, ImageLoopFactory> kinds;
    return kinds;
}

} // namespace

// Built-ins are searched before the extra kinds, so an extra registered under a built-in name such
// as "NWS" is never reached here. An unknown name gets an empty std::function from QMap::value,
// and that ends in nullptr.
TCustomWxService* CreateServiceByName(const QString& name, QObject* owner, quint8 number, IniFile* ini) {
    const QString upper = name.toUpper();
    for (const ServiceKind& kind : Kinds())
        if (kind.name == upper)
            return kind.create(owner, number, ini);
    const ServiceFactory extra = ExtraKinds().value(upper);
    return extra ? extra(owner, number, ini) : nullptr;
}

QStringList ServiceNames() {
    QStringList names;
    for (const ServiceKind& kind : Kinds())
        names.append(kind.name);
    // Built-in names come first in their fixed order, then the extra names in QMap key order,
    // which is sorted.
    return names + ExtraKinds().keys();
}

// take removes any earlier entry before the insert, so a null factory leaves the name
// unregistered. The returned factory is empty when the name had none.
ServiceFactory SetExtraServiceKind(const QString& name, ServiceFactory factory) {
    const QString upper = name.toUpper();
    ServiceFactory previous = ExtraKinds().take(upper);
    if (factory)
        ExtraKinds().insert(upper, std::move(factory));
    return previous;
}

TCustomRxImage* CreateImageLoopByName(const QString& name, QObject* owner, const TCustomWxService* service) {
    const QString upper = name.toUpper();
    // Without a service the loop factory receives a null IniFile.
    IniFile* ini = service ? service->GetIniFile() : nullptr;
    for (const ImageLoopKind& kind : LoopKinds())
        if (kind.name == upper)
            return kind.create(owner, ini);
    const ImageLoopFactory extra = ExtraLoopKinds().value(upper);
    return extra ? extra(owner, ini) : nullptr;
}

ImageLoopFactory SetExtraImageLoopKind(const QString& name, ImageLoopFactory factory) {
    const QString upper = name.toUpper();
    ImageLoopFactory previous = ExtraLoopKinds().take(upper);
    if (factory)
        ExtraLoopKinds().insert(upper, std::move(factory));
    return previous;
}
