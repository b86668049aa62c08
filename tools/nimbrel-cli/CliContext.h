// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "nimbrel-cli/Json.h"

#include <QObject>
#include <QString>
#include <QTextStream>
#include <memory>
#include <optional>

class IniFile;
class TCustomWxService;

// Exit codes of nimbrel-cli.
enum CliExit {
    ExitDone = 0,
    ExitError = 1,      // an unexpected error, or the operation produced nothing
    ExitUsage = 2,      // the command line is wrong
    ExitConnection = 3, // the service could not reach its server for what the command needs (the failure text
                        // is on standard error); an optional request that failed is only a warning there
    ExitSetup = 4,      // a setting the service needs is missing (the setup page is on standard error)
};

// What a command works with: the configuration (in memory; nimbrel-cli never writes it back), the active
// service and the two output streams. It records the service's connection failures and setup requests, and
// Finish turns them and the command's result into output and an exit code.
class CliContext {
public:
    CliContext(const QString& configFile, QTextStream& out, QTextStream& err);
    ~CliContext();

    IniFile& Ini() { return *ini_; }
    QTextStream& Out() { return out_; }
    QTextStream& Err() { return err_; }

    // The service named by [Service] Default, created on first call, its host checked when connect is set.
    // Null after the reason was written to standard error; ExitCode() then tells the exit code.
    TCustomWxService* OpenService(bool connect = true);
    // The host check of an opened service; false after the failure was written to standard error.
    bool Connect();
    int ExitCode() const { return exitCode_; }

    // The usage error of a command: the text and the command's usage on standard error; returns ExitUsage.
    int UsageError(const QString& text, const QString& usage);

    // Prints result (when there is one) and picks the exit code: a setup request wins, then a connection
    // failure of a request the command needs, then the result; nothing at all is an error (a connection
    // failure when one was reported). Failures of optional requests go to standard error as warnings.
    int Finish(const std::optional<TJson>& result);

private:
    int Fail(int code, const QString& text);

    std::unique_ptr<IniFile> ini_;
    QTextStream& out_;
    QTextStream& err_;
    QObject owner_; // owns the service
    TCustomWxService* service_ = nullptr;
    int exitCode_ = ExitDone;
    QStringList failures_;
    QStringList warnings_; // failures of optional requests
    int setupPage_ = -1;
};
