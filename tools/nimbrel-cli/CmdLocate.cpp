// SPDX-License-Identifier: GPL-3.0-or-later
// nimbrel-cli locate: resolves a location code as the setup dialog does.
#include "nimbrel-cli/CliContext.h"
#include "nimbrel-cli/CliRegistry.h"
#include "nimbrel-cli/ServiceJson.h"
#include "services/core/WxService.h"

namespace {

const QString kUsage = QStringLiteral("locate ID");

// Exactly one argument is accepted, and it must not start with "--". None, two, or an option gives
// a usage error before any service is opened.
int RunLocate(CliContext& cli, const QStringList& arguments) {
    if (arguments.size() != 1 || arguments[0].startsWith(QLatin1String("--")))
        return cli.UsageError(QStringLiteral("locate takes one location code"), kUsage);
    TCustomWxService* service = cli.OpenService();
    if (!service)
        return cli.ExitCode();
    TWxLocationRec rec;
    // No result of the lookup is checked. Whatever rec holds afterwards is printed, so an
    // unresolved code still prints a record.
    service->GetLocationInfo(arguments[0], rec);
    return cli.Finish(LocationJson(rec));
}

const CliCommandRegistration registration({QStringLiteral("locate"), kUsage,
                                           QStringLiteral("The resolved location (TWxLocationRec)."),
                                           RunLocate});

} // namespace
