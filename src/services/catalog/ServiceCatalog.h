// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class IniFile;
class QObject;
class TCustomRxImage;
class TCustomWxService;

// The weather services this build can create, found by the "Name" of their configuration section. The window,
// setup and nimbrel-cli all create their service here, so a new service is added in one place.

// A new service of the kind `name` (any case: "NWS"), owned by `owner`, reading section "Service" + `number`
// of `ini`. Null when this build has no such service.
TCustomWxService* CreateServiceByName(const QString& name, QObject* owner, quint8 number, IniFile* ini);

// The names CreateServiceByName knows, upper case, in the order of the service numbering.
QStringList ServiceNames();

// Test seam: a kind of service known besides this build's own (a test's service class, by its upper-case
// name). A null factory removes it. Returns the factory the name had before.
using ServiceFactory = std::function<TCustomWxService*(QObject* owner, quint8 number, IniFile* ini)>;
ServiceFactory SetExtraServiceKind(const QString& name, ServiceFactory factory);

// The image loop of a service, found by the same name: a new loop of the kind `name` (any case), owned by
// `owner`, reading server addresses from the service's configuration, with its options, views and
// reachability test done. Null when this build has no imagery for that service.
TCustomRxImage* CreateImageLoopByName(const QString& name, QObject* owner, const TCustomWxService* service);

// Test seam: an image loop kind besides this build's own (by upper-case name). A null factory removes it.
using ImageLoopFactory = std::function<TCustomRxImage*(QObject* owner, IniFile* ini)>;
ImageLoopFactory SetExtraImageLoopKind(const QString& name, ImageLoopFactory factory);
