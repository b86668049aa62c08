// The National Weather Service client for nimbrel-cli.
#include "nimbrel-cli/CliRegistry.h"
#include "services/nws/NWxService.h"

namespace {

// A literal: another file's static may not be constructed yet while this one is.
const CliServiceRegistration nws(QStringLiteral("NWS"), [](QObject* owner, quint8 index, IniFile* ini) {
    return static_cast<TCustomWxService*>(TCustomWxService::CreateService<TNWxService>(owner, index, ini));
});

} // namespace
