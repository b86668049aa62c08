// SPDX-License-Identifier: GPL-3.0-or-later
// An end asked for while the program is still starting (a dialog of the first start waits for an answer)
// ends the program: it never goes on to live in the tray.
#include "DesktopSession.h"

#include "data/IniFile.h"
#include "support/TempProfile.h"
#include "support/TestPaths.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct EarlyExitCase {
    const char* name;
    QByteArray configuration; // empty: a first start
    QString waitingWindow;    // the caption of the dialog that waits for the user
};

void PrintTo(const EarlyExitCase& c, std::ostream* os) {
    *os << c.name;
}

class EarlyExit : public ::testing::TestWithParam<EarlyExitCase> {
protected:
    void TearDown() override {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
    }

    QString IniPath() const { return home.Profile() + "nimbrel.ini"; }

    TempProfile home;
    DesktopSession desktop;
    QProcess program;
};

// Every server address points at a closed port, so nothing leaves the machine.
const QByteArray Offline =
    "[Endpoints]\nNwsWeb=http://127.0.0.1:9/\nNwsForecast=http://127.0.0.1:9/\n"
    "NcdcSearch=http://127.0.0.1:9/cgi-win/wwcgi.dll?WWDI~StnSrch~\n"
    "NwsRadar=http://127.0.0.1:9/\nUsno=http://127.0.0.1:9/\nUpdate=http://127.0.0.1:9/\n";

} // namespace

TEST_P(EarlyExit, ExitFromTheTrayMenuEndsTheProgram) {
    ASSERT_TRUE(desktop.Ready()) << "Xvfb and dbus-daemon are needed (scripts/setup installs them)";
    TempProfile::WriteFile(IniPath(), Offline + GetParam().configuration);
    program.setProcessEnvironment(desktop.Environment());
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(NIMBREL_BIN_DIR "/nimbrel"), {});
    ASSERT_TRUE(program.waitForStarted(5000));
    ASSERT_TRUE(desktop.WaitForTrayIcon(20000)) << "the program put no icon in the tray";
    ASSERT_TRUE(desktop.WaitForWindow(GetParam().waitingWindow, 20000)) << "no dialog waits for the user";

    ASSERT_TRUE(desktop.ChooseTrayMenuEntry("Exit"));
    ASSERT_TRUE(program.waitForFinished(15000)) << "the program kept running after Exit";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    // Nothing was chosen: the next start asks again.
    const IniFile saved(IniPath());
    EXPECT_TRUE(saved.ReadString("Service0", "Location", "").isEmpty());
    EXPECT_EQ(saved.ReadString("Service", "Default", "?"),
              GetParam().configuration.isEmpty() ? "" : "Service0");
}

INSTANTIATE_TEST_SUITE_P(
    WhileStarting, EarlyExit,
    ::testing::Values(EarlyExitCase{"ServicePicker", QByteArray(), "    Please Choose a Weather Service "},
                      EarlyExitCase{"FirstSetup",
                                    "[Service]\nDefault=Service0\n[Services]\nService0=The US National "
                                    "Weather Service\n[Service0]\nName=NWS\n",
                                    "Weather Setup"}),
    [](const ::testing::TestParamInfo<EarlyExitCase>& info) { return std::string(info.param.name); });
