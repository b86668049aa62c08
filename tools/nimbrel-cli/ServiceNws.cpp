// The National Weather Service client for nimbrel-cli.
#include "nimbrel-cli/CliRegistry.h"
#include "services/nws/NWxService.h"

namespace {

const CliServiceRegistration nws(TNWxService::NWSName, [](QObject* owner, quint8 index, IniFile* ini) {
    return static_cast<TCustomWxService*>(TCustomWxService::CreateService<TNWxService>(owner, index, ini));
});

} // namespace
