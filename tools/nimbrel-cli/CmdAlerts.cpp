// SPDX-License-Identifier: GPL-3.0-or-later
// nimbrel-cli alerts: one advisory refresh and every read operation of the collection and its items.
#include "nimbrel-cli/CliContext.h"
#include "nimbrel-cli/CliRegistry.h"
#include "nimbrel-cli/ServiceJson.h"
#include "services/acu/AcuService.h"
#include "services/core/WxService.h"

namespace {

const QString kUsage = QStringLiteral("alerts");

int RunAlerts(CliContext& cli, const QStringList& arguments) {
    if (!arguments.isEmpty())
        return cli.UsageError(QStringLiteral("alerts takes no arguments"), kUsage);
    TCustomWxService* service = cli.OpenService();
    if (!service)
        return cli.ExitCode();
    std::optional<TJson> result;
    // AccuWeather names its advisory page in the weather document, so that is read first; without a page no
    // advisory is active.
    if (auto* acu = qobject_cast<TAcuService*>(service)) {
        acu->RefreshCurrent();
        if (acu->GetAlertsURL().isEmpty())
            result = AlertsJson(*service);
    }
    service->OnAlertsLoaded = [&result, service](QObject*) { result = AlertsJson(*service); };
    service->RefreshAlerts();
    return cli.Finish(result);
}

const CliCommandRegistration
    registration({QStringLiteral("alerts"), kUsage,
                  QStringLiteral("Active advisories ({\"Alerts\": null} when none)."), RunAlerts});

} // namespace
