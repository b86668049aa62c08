// SPDX-License-Identifier: GPL-3.0-or-later
#include "nimbrel-cli/CliContext.h"

#include "data/IniFile.h"
#include "data/ServiceRegistration.h"
#include "nimbrel-cli/CliRegistry.h"
#include "services/catalog/ServiceCatalog.h"
#include "services/core/WxService.h"

// The streams are held by reference and must outlive the context.
CliContext::CliContext(const QString& configFile, QTextStream& out, QTextStream& err)
    : ini_(std::make_unique<IniFile>(configFile))
    , out_(out)
    , err_(err) {}

CliContext::~CliContext() {
    // A running program may be using the same cache folder: freeing the service must not empty it.
    if (service_)
        service_->SetAllowTemp(true);
}

// Records the code as the latest exit code and flushes, so the message is out before the program
// ends.
int CliContext::Fail(int code, const QString& text) {
    err_ << text << '\n';
    err_.flush();
    exitCode_ = code;
    return code;
}

TCustomWxService* CliContext::OpenService(bool connect) {
    if (service_)
        return service_;
    // The program registers the services at every start; the same defaults apply here, in memory only.
    RegisterServices(*ini_);
    // The last character of the section name is the service number: "Service3" gives 3. An empty
    // name or one not ending in a digit is a setup failure.
    const QString section =
        ini_->ReadString(QStringLiteral("Service"), QStringLiteral("Default"), QStringLiteral("Service0"));
    const QChar number = section.isEmpty() ? QChar() : section.back();
    if (!number.isDigit()) {
        Fail(ExitSetup,
             QStringLiteral("Setup: no service is chosen ([Service] Default is \"%1\"); setup page 0")
                 .arg(section));
        return nullptr;
    }
    const QString name = ini_->ReadString(section, QStringLiteral("Name"), QStringLiteral("NWS"));
    // The service is parented to owner_, and the Name key defaults to "NWS".
    service_ = CreateServiceByName(name, &owner_, quint8(number.digitValue()), ini_.get());
    if (!service_) {
        Fail(ExitError,
             QStringLiteral("nimbrel-cli: this build has no client for the service \"%1\" (it has: %2)")
                 .arg(name, ServiceNames().join(QStringLiteral(", "))));
        return nullptr;
    }
    // Follows the configuration while the command runs; the destructor sets it to true.
    service_->SetAllowTemp(ini_->ReadBool(QStringLiteral("Options"), QStringLiteral("AllowTemp"), false));
    // A failure during an optional request becomes a warning, any other a failure; Finish decides
    // what each means for the exit code.
    service_->OnConnectFailure = [this](const QString& caption, const QString& message) {
        (service_->InOptionalRequest() ? warnings_ : failures_)
            .append(caption + QStringLiteral(": ") + message);
    };
    service_->OnSetupRequest = [this](int page) {
        // Only the first setup page requested is kept.
        if (setupPage_ < 0)
            setupPage_ = page;
    };
    // The handlers are in place before the check. When the check fails, service_ stays set, so a
    // later call returns it without checking again.
    if (connect && !Connect())
        return nullptr;
    return service_;
}

bool CliContext::Connect() {
    // With no service the result is false and nothing is written; a passing check gives true.
    if (!service_ || service_->CheckConnection())
        return service_ != nullptr;
    Fail(ExitConnection,
         QStringLiteral("Connect Failure: %1 : the server cannot be reached").arg(service_->GetHttpBase()));
    return false;
}

int CliContext::UsageError(const QString& text, const QString& usage) {
    return Fail(ExitUsage,
                QStringLiteral("nimbrel-cli: %1\nusage: nimbrel-cli [--config FILE] %2").arg(text, usage));
}

// A setup request makes the exit code ExitSetup even when there is a result, and that result is
// not printed. Each failure is written through Fail. With a result, warnings alone still give
// ExitDone; with no result, warnings give ExitConnection and nothing at all gives ExitError.
int CliContext::Finish(const std::optional<TJson>& result) {
    if (setupPage_ >= 0)
        return Fail(ExitSetup,
                    QStringLiteral("Setup: the service needs a setting that is missing; setup page %1")
                        .arg(setupPage_));
    if (result) {
        out_ << QString::fromUtf8(result->Dump());
        out_.flush();
    }
    for (const QString& warning : warnings_)
        err_ << QStringLiteral("warning: ") << warning << '\n';
    err_.flush();
    for (const QString& failure : failures_)
        Fail(ExitConnection, failure);
    if (!failures_.isEmpty() || (!result && !warnings_.isEmpty()))
        return ExitConnection;
    if (!result)
        return Fail(ExitError, QStringLiteral("nimbrel-cli: the service loaded no data"));
    return ExitDone;
}
