// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the SOAP fault check that runs on every downloaded NWS document.
#include "FuzzInput.h"
#include "platform/MessageSink.h"
#include "services/nws/NWxService.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        platform::SetMessageHandler([](const platform::MessageRequest&) { return 1; });
        return true;
    }();
    static QObject owner;
    static TNWxService service(&owner);
    service.CheckSoapFault(FuzzText(data, size));
    return quiet ? 0 : 1;
}
