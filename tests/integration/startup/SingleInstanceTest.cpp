// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"
#include "platform/WindowRegistry.h"
#include "support/TempProfile.h"
#include "support/TestPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Starts real copies of the program inside a private profile and runtime folder.
class RealProcesses : public ::testing::Test {
protected:
    void TearDown() override {
        // Kills any copy still running so a failed test leaves no process behind for the next one.
        for (auto& p : processes) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
        }
    }

    QProcess* Start(bool captureLog = false) {
        auto process = std::make_unique<QProcess>();
        process->setProgram(QStringLiteral(NIMBREL_BIN_DIR "/nimbrel"));
        // With captureLog, standard error is kept readable and the app's debug category is
        // enabled. Otherwise the program's errors go straight to the test's output.
        process->setProcessChannelMode(captureLog ? QProcess::SeparateChannels
                                                  : QProcess::ForwardedErrorChannel);
        if (captureLog) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("nimbrel.app.debug=true"));
            process->setProcessEnvironment(environment);
        }
        process->start();
        // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions
        // returning void.
        EXPECT_TRUE(process->waitForStarted(5000));
        // Kept in the fixture's list so TearDown can stop it, and the returned pointer stays valid
        // for the whole test.
        processes.push_back(std::move(process));
        return processes.back().get();
    }

    // The path of the window record a running program wrote for its main window.
    QString WaitForWindowRecord(qint64 pid) {
        // A program's window records are files named "<pid>-..." in this folder.
        const QDir dir(platform::RegistryFolder() + "windows");
        QString found;
        // The wait's result is not needed; the empty string tells the caller that nothing appeared
        // within 10 s.
        [[maybe_unused]] const bool seen = QTest::qWaitFor(
            [&] {
                const auto entries = dir.entryList({QString::number(pid) + "-*"}, QDir::Files);
                if (!entries.isEmpty())
                    found = dir.filePath(entries.first());
                return !found.isEmpty();
            },
            10000);
        return found;
    }

    // Sets the caption the way the program does at its first current-conditions display.
    static void SetCaption(const QString& record, const QString& caption) {
        QStringList lines = QString::fromUtf8(TempProfile::ReadFile(record)).split('\n');
        // The caption is the record's third line, so the record must have at least three lines.
        lines[2] = caption;
        TempProfile::WriteFile(record, lines.join('\n').toUtf8());
    }

    static bool StaysRunning(QProcess* p, int ms) { return !p->waitForFinished(ms); }

    // Waits for a process's end while this process's own event loop keeps running.
    static bool EndsWithin(QProcess* p, int ms) {
        // Unlike waitForFinished, this keeps the test's event loop running, so a WindowRecord held
        // by the test can still receive the second copy's show request.
        return QTest::qWaitFor([p] { return p->state() == QProcess::NotRunning; }, ms);
    }

    TempProfile home;
    std::vector<std::unique_ptr<QProcess>> processes;
};

} // namespace

TEST_F(RealProcesses, SecondStartEndsAtOnceWhileTheFirstShowsWeather) {
    QProcess* first = Start();
    const QString record = WaitForWindowRecord(first->processId());
    ASSERT_FALSE(record.isEmpty());
    // Once its caption reads "Weather", the first copy counts as a running instance that a new
    // start must defer to.
    SetCaption(record, "Weather");

    QElapsedTimer clock;
    clock.start();
    QProcess* second = Start();
    ASSERT_TRUE(second->waitForFinished(2000));
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    // The second copy ended before writing any window record of its own.
    EXPECT_TRUE(QDir(platform::RegistryFolder() + "windows")
                    .entryList({QString::number(second->processId()) + "-*"})
                    .isEmpty());
    EXPECT_TRUE(StaysRunning(first, 500));
}

// With its caption still "WxForm", the first copy does not count as running, so the second starts
// normally and writes its own record.
TEST_F(RealProcesses, SecondStartRunsWhileTheFirstIsStillCaptionedWxForm) {
    QProcess* first = Start();
    ASSERT_FALSE(WaitForWindowRecord(first->processId()).isEmpty());
    QProcess* second = Start();
    EXPECT_FALSE(WaitForWindowRecord(second->processId()).isEmpty());
    EXPECT_TRUE(StaysRunning(second, 300));
    EXPECT_TRUE(StaysRunning(first, 10));
}

TEST_F(RealProcesses, AnotherVersionOrAMissingAtomDoesNotBlock) {
    // This test process poses as a running instance of another version.
    platform::WindowRecord window("TWxForm", "Weather");
    // Keeps the first word of the application id and appends another version number. The atom thus
    // looks like a different version's, and the new copy must not yield to it.
    const int atom = platform::AddAtom(BuildApplicationId().section(' ', 0, 0) + " 1.4.0.0");
    QProcess* started = Start();
    EXPECT_FALSE(WaitForWindowRecord(started->processId()).isEmpty());
    EXPECT_TRUE(StaysRunning(started, 300));
    platform::DeleteAtom(atom);
}

// A killed copy leaves both its "Weather" record and its atom behind. The next start must still
// run, so leftovers from an ended process are ignored.
TEST_F(RealProcesses, StaleRecordsOfAnEndedInstanceNeverBlock) {
    QProcess* crashed = Start();
    const QString record = WaitForWindowRecord(crashed->processId());
    ASSERT_FALSE(record.isEmpty());
    SetCaption(record, "Weather");
    crashed->kill(); // no chance to remove its window record or its atom
    crashed->waitForFinished(5000);
    ASSERT_TRUE(QFileInfo::exists(record));

    QProcess* next = Start();
    EXPECT_FALSE(WaitForWindowRecord(next->processId()).isEmpty());
    EXPECT_TRUE(StaysRunning(next, 300));
}

TEST_F(RealProcesses, EndOfSessionSavesTheConfigurationAndCleansTheCache) {
    const QString cache = home.Profile() + "Cache/";
    QProcess* program = Start();
    ASSERT_FALSE(WaitForWindowRecord(program->processId()).isEmpty());
    TempProfile::WriteFile(cache + "NWSCurrent.xml", "x");
    TempProfile::WriteFile(cache + "NWSStations.xml", "x");
    TempProfile::WriteFile(cache + "Images/frame.gif", "x");

    ::kill(pid_t(program->processId()), SIGTERM);
    ASSERT_TRUE(program->waitForFinished(10000));
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), 0);

    const QByteArray ini = TempProfile::ReadFile(home.Profile() + "nimbrel.ini");
    EXPECT_TRUE(ini.contains("[Service0]"));
    EXPECT_TRUE(ini.contains("PID="));
    EXPECT_FALSE(QFileInfo::exists(cache + "NWSCurrent.xml"));
    EXPECT_TRUE(QFileInfo::exists(cache + "NWSStations.xml"));
    EXPECT_FALSE(QFileInfo::exists(cache + "Images"));
    EXPECT_EQ(platform::FindAtom(BuildApplicationId()), 0);
    EXPECT_TRUE(QDir(platform::RegistryFolder() + "windows").entryList(QDir::Files).isEmpty());
}

// The test process plays the running copy here, so the show request must reach the handler below.
TEST_F(RealProcesses, SecondStartAsksTheRunningWindowToShowItselfAndEnds) {
    // This test process poses as the running instance, hidden in the tray.
    platform::WindowRecord window("TWxForm", "Weather");
    int requests = 0;
    window.OnShowRequest = [&] { ++requests; };
    const int atom = platform::AddAtom(BuildApplicationId());

    QProcess* second = Start();
    // EndsWithin keeps events flowing, so the request from the second copy can be delivered while
    // the test waits.
    ASSERT_TRUE(EndsWithin(second, 5000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(requests, 1);
    platform::DeleteAtom(atom);
}

TEST_F(RealProcesses, TheRunningProgramShowsItsWindowWhenStartedAgain) {
    // Started with a readable log, so the test can see the first copy report that it showed its
    // window.
    QProcess* first = Start(true);
    const QString record = WaitForWindowRecord(first->processId());
    ASSERT_FALSE(record.isEmpty());
    SetCaption(record, "Weather");

    QProcess* second = Start();
    ASSERT_TRUE(second->waitForFinished(5000));
    EXPECT_EQ(second->exitCode(), 0);
    QByteArray log;
    const bool shown = QTest::qWaitFor(
        [&] {
            // Each read returns only new output, so it is accumulated until the expected message
            // appears.
            log += first->readAllStandardError();
            return log.contains("asked for the window; in view: true");
        },
        5000);
    EXPECT_TRUE(shown) << log.toStdString();
    EXPECT_TRUE(StaysRunning(first, 10));
}

TEST(AskWindowToShow, NoRunningWindowOrAnotherCaptionIsNoRequest) {
    TempProfile home;
    // With no window registered, the request finds nothing and returns false.
    EXPECT_FALSE(platform::AskWindowToShow("TWxForm", "Weather", 500));
    platform::WindowRecord starting("TWxForm", "WxForm");
    int requests = 0;
    starting.OnShowRequest = [&] { ++requests; };
    // A window whose caption differs from the one asked for is not asked either.
    EXPECT_FALSE(platform::AskWindowToShow("TWxForm", "Weather", 500));
    // Lets any request that was sent anyway arrive before the count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(requests, 0);
}
