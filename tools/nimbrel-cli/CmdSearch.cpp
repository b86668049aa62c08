// SPDX-License-Identifier: GPL-3.0-or-later
// nimbrel-cli search: the setup dialog's location search.
#include "nimbrel-cli/CliArguments.h"
#include "nimbrel-cli/CliContext.h"
#include "nimbrel-cli/CliRegistry.h"
#include "nimbrel-cli/ServiceJson.h"
#include "services/core/WxService.h"

namespace {

const QString kUsage = QStringLiteral("search [--city C] [--county C] [--state S] [--zip Z] [--location L]");

// The service is opened only after the options parse. Options that were not given read as empty
// strings through QMap::value, so Search receives "" for each missing field.
int RunSearch(CliContext& cli, const QStringList& arguments) {
    QMap<QString, QString> fields;
    QString error;
    // Only these five names are accepted. Anything else is reported by ParseCliOptions through
    // error and becomes a usage error.
    if (!ParseCliOptions(arguments, {"city", "county", "state", "zip", "location"}, fields, error))
        return cli.UsageError(error, kUsage);
    TCustomWxService* service = cli.OpenService();
    if (!service)
        return cli.ExitCode();
    // The arguments are passed in Search's own order: city, county, state, zip, location.
    service->Search(fields.value("city"), fields.value("county"), fields.value("state"), fields.value("zip"),
                    fields.value("location"));
    return cli.Finish(SearchJson(*service));
}

const CliCommandRegistration registration({QStringLiteral("search"), kUsage,
                                           QStringLiteral("Location search: SearchNames and SearchIDs."),
                                           RunSearch});

} // namespace
