// SPDX-License-Identifier: GPL-3.0-or-later
// nimbrel-cli: the weather services without a window (see nimbrel-cli --help).
#include "nimbrel-cli/RunCli.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int code = RunCli(app.arguments().mid(1), out, err);
    out.flush();
    err.flush();
    return code;
}
