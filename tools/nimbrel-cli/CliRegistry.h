// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class CliContext;
class IniFile;
class QObject;
class TCustomWxService;

// One command of nimbrel-cli. A command lives in its own file in tools/nimbrel-cli/ and registers itself:
//
//   static const CliCommandRegistration current({"current", "current", "Current conditions.", RunCurrent});
//
// run gets the arguments after the command's name and returns the exit code (see CliExit).
struct CliCommand {
    QString name;
    QString usage; // the command line after "nimbrel-cli [--config FILE] "
    QString summary;
    std::function<int(CliContext& cli, const QStringList& arguments)> run;
};

struct CliCommandRegistration {
    explicit CliCommandRegistration(CliCommand command);
};

// The registered commands, sorted by name; null when there is no such command.
std::vector<CliCommand> CliCommands();
const CliCommand* FindCliCommand(const QString& name);
