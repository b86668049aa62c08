// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/IniFile.h"
#include "services/core/HttpClient.h"
#include "support/TempProfile.h"
#include "support/TestPaths.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// NIMBREL_BIN_DIR is a string literal from the build, joined to "/" by literal concatenation, so a
// program name can be appended directly.
const QString kBin = QStringLiteral(NIMBREL_BIN_DIR "/");

// Waits (with the event loop running) until the file exists; gives up after a generous while.
bool WaitForFile(const QString& fileName, QProcess& process) {
    QElapsedTimer clock;
    clock.start();
    while (!QFileInfo::exists(fileName)) {
        // The wait stops as soon as the process has exited, because the file can no longer appear;
        // otherwise 30000 ms bounds it.
        if (process.state() == QProcess::NotRunning || clock.elapsed() > 30000)
            return false;
        // waitForReadyRead serves as a 50 ms pause that still lets the process's events run; its
        // result is ignored.
        process.waitForReadyRead(50);
    }
    return true;
}

} // namespace

TEST(Programs, NimbrelCliHelpListsTheCommands) {
    QProcess cli;
    cli.start(kBin + "nimbrel-cli", {"--help"});
    ASSERT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitCode(), 0);
    const QString help = QString::fromUtf8(cli.readAllStandardOutput());
    EXPECT_TRUE(help.startsWith("usage: nimbrel-cli [--config FILE] COMMAND [ARGS]")) << help.toStdString();
    // Each command must start a line of its own, indented by two spaces.
    for (const char* command : {"current", "forecast", "alerts", "search [--city C]", "locate ID"})
        EXPECT_TRUE(help.contains(QString("\n  ") + command)) << command;

    cli.start(kBin + "nimbrel-cli", {});
    ASSERT_TRUE(cli.waitForFinished(30000));
    // Running with no command at all must exit with code 2.
    EXPECT_EQ(cli.exitCode(), 2);
}

TEST(Programs, FakewxServesAFolderAndItsFaultsFromTheCommandLine) {
    const TempProfile profile;
    const QString root = profile.Root() + "fixtures/";
    TempProfile::WriteFile(root + "NwsWeb/data/current_obs/KBOS.xml", "<current_observation/>");
    TempProfile::WriteFile(root + "fakewx.routes", "NwsWeb GET /broken.xml status=500\n");
    const QString portFile = profile.Root() + "ports.ini";
    const QString log = profile.Root() + "requests.log";
    const QString config = profile.Root() + "nimbrel.ini";

    QProcess fakewx;
    // --route adds a route next to those in the routes file, so /broken.xml and /gone.xml fail
    // through different sources.
    fakewx.start(kBin + "fakewx", {"--root", root, "--port-file", portFile, "--log", log, "--config", config,
                                   "--route", "NwsWeb GET /gone.xml status=404"});
    // The test treats the port file's appearance as the point from which requests can be sent; on
    // failure it prints the program's stderr.
    ASSERT_TRUE(WaitForFile(portFile, fakewx)) << fakewx.readAllStandardError().toStdString();

    const IniFile ports(portFile);
    const QString base = ports.ReadString("Endpoints", "NwsWeb", "");
    EXPECT_EQ(base, QString("http://127.0.0.1:%1").arg(ports.ReadInteger("Ports", "NwsWeb", 0)));
    // --config writes the same NwsWeb endpoint into the given nimbrel.ini.
    EXPECT_EQ(IniFile(config).ReadString("Endpoints", "NwsWeb", ""), base);

    THttpClient client;
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    EXPECT_TRUE(client.Get(base + "/data/current_obs/KBOS.xml", sink).Succeeded());
    EXPECT_EQ(sink.data(), "<current_observation/>");
    EXPECT_EQ(client.Get(base + "/broken.xml", sink).StatusCode, 500);
    EXPECT_EQ(client.Get(base + "/gone.xml", sink).StatusCode, 404);

    // The log is read only after the process has ended.
    fakewx.terminate();
    fakewx.waitForFinished(30000);
    const QByteArray logged = TempProfile::ReadFile(log);
    // One log line per request: the three GETs above.
    EXPECT_EQ(logged.count('\n'), 3);
    EXPECT_TRUE(logged.contains("\"path\":\"/data/current_obs/KBOS.xml\"")) << logged.toStdString();
}
