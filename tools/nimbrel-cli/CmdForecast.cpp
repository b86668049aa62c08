// SPDX-License-Identifier: GPL-3.0-or-later
// nimbrel-cli forecast: one forecast refresh and every field of every period.
#include "nimbrel-cli/CliContext.h"
#include "nimbrel-cli/CliRegistry.h"
#include "nimbrel-cli/ServiceJson.h"
#include "services/core/WxService.h"

namespace {

const QString kUsage = QStringLiteral("forecast");

int RunForecast(CliContext& cli, const QStringList& arguments) {
    // Any argument at all is a usage error.
    if (!arguments.isEmpty())
        return cli.UsageError(QStringLiteral("forecast takes no arguments"), kUsage);
    TCustomWxService* service = cli.OpenService();
    // OpenService has already written the reason and set the exit code.
    if (!service)
        return cli.ExitCode();
    std::optional<TJson> result;
    // result is filled only if OnForecastLoaded fires during RefreshForecast; the lambda holds
    // result by reference, and Finish treats an empty result as an error.
    service->OnForecastLoaded = [&result, service](QObject*) { result = ForecastJson(*service); };
    service->RefreshForecast();
    return cli.Finish(result);
}

// Built while static objects are built, so the command is registered before main runs.
const CliCommandRegistration registration({QStringLiteral("forecast"), kUsage,
                                           QStringLiteral("The forecast periods with every field."),
                                           RunForecast});

} // namespace
