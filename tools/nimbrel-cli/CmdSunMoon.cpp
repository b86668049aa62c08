// SPDX-License-Identifier: GPL-3.0-or-later
// nimbrel-cli sunmoon: sunrise, sunset and the moon's phase from the observatory (National Weather Service).
#include "nimbrel-cli/CliContext.h"
#include "nimbrel-cli/CliRegistry.h"
#include "services/nws/NWxService.h"

namespace {

const QString kUsage = QStringLiteral("sunmoon");

int RunSunMoon(CliContext& cli, const QStringList& arguments) {
    if (!arguments.isEmpty())
        return cli.UsageError(QStringLiteral("sunmoon takes no arguments"), kUsage);
    TCustomWxService* service = cli.OpenService();
    if (!service)
        return cli.ExitCode();
    auto* nws = qobject_cast<TNWxService*>(service);
    if (!nws) {
        cli.Err() << "sunmoon: the active service has no sun and moon page of its own\n";
        cli.Err().flush();
        return ExitError;
    }
    QStringList lines;
    std::optional<TJson> result;
    try {
        nws->LoadSunMoon(lines);
        if (!nws->SunriseText.isEmpty() || !nws->SunsetText.isEmpty() || !nws->MoonPhaseText.isEmpty())
            result = TJson::Object()
                         .Add(QStringLiteral("GetSunrise"), nws->GetSunrise())
                         .Add(QStringLiteral("GetSunset"), nws->GetSunset())
                         .Add(QStringLiteral("GetMoonPhase"), nws->GetMoonPhase());
    } catch (const std::exception& error) {
        cli.Err() << QString::fromUtf8(error.what()) << '\n';
        cli.Err().flush();
    }
    return cli.Finish(result);
}

const CliCommandRegistration registration({QStringLiteral("sunmoon"), kUsage,
                                           QStringLiteral("Sunrise, sunset and moon phase (NWS)."),
                                           RunSunMoon});

} // namespace
