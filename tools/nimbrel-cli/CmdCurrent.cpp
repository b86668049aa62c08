// SPDX-License-Identifier: GPL-3.0-or-later
// nimbrel-cli current: one current-conditions refresh, every reader as the window reads them.
#include "nimbrel-cli/CliContext.h"
#include "nimbrel-cli/CliRegistry.h"
#include "nimbrel-cli/ServiceJson.h"
#include "services/core/WxService.h"

namespace {

const QString kUsage = QStringLiteral("current");

int RunCurrent(CliContext& cli, const QStringList& arguments) {
    if (!arguments.isEmpty())
        return cli.UsageError(QStringLiteral("current takes no arguments"), kUsage);
    TCustomWxService* service = cli.OpenService();
    if (!service)
        return cli.ExitCode();
    // The readers answer from the document only while the loaded event runs.
    std::optional<TJson> result;
    service->OnCurrentLoaded = [&result, service](QObject*) { result = CurrentJson(*service); };
    service->RefreshCurrent();
    return cli.Finish(result);
}

const CliCommandRegistration registration({QStringLiteral("current"), kUsage,
                                           QStringLiteral("Current conditions: every reader of the service."),
                                           RunCurrent});

} // namespace
