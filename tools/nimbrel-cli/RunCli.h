// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QTextStream>

// nimbrel-cli [--config FILE] COMMAND [ARGS]: runs one command and returns its exit code (see CliExit).
// arguments excludes the program name. While it runs, the service's message dialogs print to err as
// "caption: message" and answer with their first button.
int RunCli(const QStringList& arguments, QTextStream& out, QTextStream& err);
