// SPDX-License-Identifier: GPL-3.0-or-later
// nimbrel-cli sunmoon: sunrise, sunset and the moon's phase: from the observatory (National Weather Service),
// or computed for the point (the live National Weather Service).
#include "nimbrel-cli/CliContext.h"
#include "nimbrel-cli/CliRegistry.h"
#include "services/nws/NWxService.h"
#include "services/nwsapi/NWSAPIService.h"

namespace {

const QString kUsage = QStringLiteral("sunmoon");

// Computed here. Only the point's time zone may need asking, when no refresh has noted it yet (the times are
// the computer's own when the server cannot be reached).
int ComputedSunMoon(CliContext& cli, TNWSAPIService& live) {
    if (!live.KnowsLocationZone() && live.CheckConnection())
        live.EnsurePoint();
    live.RefreshSunMoon();
    std::optional<TJson> result;
    if (!live.SunriseText.isEmpty())
        result = TJson::Object()
                     .Add(QStringLiteral("GetSunrise"), live.GetSunrise())
                     .Add(QStringLiteral("GetSunset"), live.GetSunset())
                     .Add(QStringLiteral("GetMoonPhase"), live.GetMoonPhase())
                     .Add(QStringLiteral("MoonIllumination"), live.MoonIllumination);
    else
        cli.Err() << "sunmoon: the location has no latitude and longitude\n";
    return cli.Finish(result);
}

int RunSunMoon(CliContext& cli, const QStringList& arguments) {
    if (!arguments.isEmpty())
        return cli.UsageError(QStringLiteral("sunmoon takes no arguments"), kUsage);
    TCustomWxService* service = cli.OpenService(false);
    if (!service)
        return cli.ExitCode();
    if (auto* live = qobject_cast<TNWSAPIService*>(service))
        return ComputedSunMoon(cli, *live);
    if (!cli.Connect())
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
                                           QStringLiteral("Sunrise, sunset and moon phase (NWS, NWSAPI)."),
                                           RunSunMoon});

} // namespace
