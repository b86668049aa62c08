// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TempProfile.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Result of one child process: exitCode stays -1 when the process timed out or did not exit
// normally, so a test expecting 0 fails instead of reading a meaningless code.
struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs a program with the given environment and waits up to timeoutMs, which defaults to 60 s; all
// output is read only after the process has ended.
Outcome Execute(const QString& program, const QStringList& arguments,
                const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
                int timeoutMs = 60000) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    Outcome run;
    // On timeout the process is killed and waited for so it cannot outlive the call; the outcome
    // then has exitCode -1, no output and an err that names the program.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        run.err = program + " did not finish";
        return run;
    }
    // A crash reports -1 rather than whatever exitCode() holds, since Qt's exit code is only
    // meaningful after a normal exit.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Every file under a folder with its size and time, to see that a run changed nothing there.
QStringList Inventory(const QString& folder) {
    QStringList entries;
    for (QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QFileInfo info(it.next());
        // Each entry reads "path size mtime-in-ms"; hidden files count too, so a dot-file written
        // by a run also changes the list.
        entries << QStringLiteral("%1 %2 %3")
                       .arg(info.filePath())
                       .arg(info.size())
                       .arg(info.lastModified().toMSecsSinceEpoch());
    }
    // Sorting makes two inventories comparable with ==, whatever order the iterator visits entries
    // in.
    entries.sort();
    return entries;
}

// Clears every write bit on each entry below the folder, then gives the folder itself an explicit
// mode.
void MakeReadOnly(const QString& folder) {
    for (QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        QFile::setPermissions(path, QFile::permissions(path) & ~(QFile::WriteOwner | QFile::WriteGroup |
                                                                 QFile::WriteOther | QFile::WriteUser));
    }
    // The folder gets read and search for owner and others only, so nothing can be created or
    // renamed in it; the group bits are dropped entirely.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
}

// One installation for the whole suite, in a prefix whose name has a space; the installed programs run from
// it.
class Installed : public ::testing::Test {
protected:
    // Installs the build tree once for the whole suite with cmake --install --strip into a fresh
    // temporary folder; each test then reads that one installation.
    static void SetUpTestSuite() {
        root_ = std::make_unique<QTemporaryDir>();
        const Outcome install =
            Execute(NIMBREL_CMAKE, {"--install", NIMBREL_BUILD_TREE, "--prefix", Prefix(), "--strip"});
        // A failed install is not fatal here: its output is kept so every test's SetUp fails with
        // that text instead of the suite silently passing.
        installError_ = install.exitCode == 0 ? QString() : install.out + install.err;
    }
    static void TearDownTestSuite() {
        // Read-only folders must be writable again for the temporary folder to go.
        for (QDirIterator it(root_->path(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
             it.hasNext();)
            QFile::setPermissions(it.next(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Destroying the QTemporaryDir removes the folder and the installation in it; this only
        // works after the permissions above are restored.
        root_.reset();
    }
    // ASSERT stops each test at once when the shared install failed, before it looks at files that
    // are not there.
    void SetUp() override { ASSERT_TRUE(installError_.isEmpty()) << installError_.toStdString(); }

    // Every path helper ends in a slash, so callers append names without adding one; the space in
    // "My Prefix" checks that paths are never split on blanks.
    static QString Prefix() { return root_->path() + "/My Prefix/"; }
    static QString Share() { return Prefix() + "share/"; }
    static QString ProgramFiles() { return Share() + "nimbrel/"; }

    // The installed program on the demo sample set, served by fakewx, until it has written its snapshot.
    Outcome RunOnDemo(const QString& prefix) {
        // The configuration lives in the profile's data folder, which XDG_DATA_HOME points at
        // below, so the program reads the file the demo script writes.
        const QString config = profile.Root() + "data/Nimbrel/nimbrel.ini";
        const Outcome render = Execute(
            "bash", {NIMBREL_SOURCE_DIR "/scripts/demo-data", profile.Root() + "feeds", config, "nws"});
        // EXPECT rather than ASSERT, because this helper returns a value; a failed script is
        // reported and the run still goes on.
        EXPECT_EQ(render.exitCode, 0) << render.err.toStdString();
        QProcess fakewx;
        // fakewx serves the sample feeds from the feeds folder and writes its ports to ports.ini;
        // the --config argument is the same configuration the program reads.
        fakewx.start(NIMBREL_BIN_DIR "/fakewx", {"--root", profile.Root() + "feeds", "--port-file",
                                                 profile.Root() + "ports.ini", "--config", config});
        EXPECT_TRUE(fakewx.waitForStarted());
        // fakewx is only taken as ready once ports.ini has content; it gets up to 10 s, and
        // without this wait the program could ask for feeds before anything listens.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return QFileInfo(profile.Root() + "ports.ini").size() > 0; }, 10000));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", profile.Root() + "data");
        env.insert("XDG_RUNTIME_DIR", profile.Runtime());
        env.insert("XDG_CONFIG_HOME", profile.ConfigHome());
        env.insert("NIMBREL_SNAPSHOT_DIR", profile.Root() + "snap");
        // Together with NIMBREL_SNAPSHOT_DIR this makes the program write snap/ui.json and exit,
        // so Execute returns without the window staying open.
        env.insert("NIMBREL_SNAPSHOT_QUIT", "1");
        // The offscreen platform lets the GUI program run without a display.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // Turning on this debug category puts the "program files in" and "missing program file"
        // lines on stderr, which the tests search.
        env.insert("QT_LOGGING_RULES", "nimbrel.platform.debug=true");
        // The program gets 120 s instead of the default 60 s, since it starts, fetches the feeds
        // and renders before it quits.
        const Outcome run = Execute(prefix + "bin/nimbrel", {}, env, 120000);
        // fakewx is killed after every run, successful or not, so no server outlives the test.
        fakewx.kill();
        fakewx.waitForFinished();
        return run;
    }

    // Reads the snapshot the last run wrote. An empty path returns the whole snapshot; otherwise
    // it returns the first widget whose path ends with the given suffix.
    QJsonObject Widget(const QString& path) const {
        QFile file(profile.Root() + "snap/ui.json");
        // A missing snapshot or an unmatched widget gives an empty object, whose fields read as
        // false or "", so the expectations fail instead of crashing.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QJsonObject snapshot = QJsonDocument::fromJson(file.readAll()).object();
        if (path.isEmpty())
            return snapshot;
        for (const QJsonValue& w : snapshot["widgets"].toArray()) {
            if (w["path"].toString().endsWith(path))
                return w.toObject();
        }
        return {};
    }

    // gtest builds a new fixture for each test, so each test gets its own fresh profile folder,
    // while the installation under root_ is shared.
    TempProfile profile;
    static inline std::unique_ptr<QTemporaryDir> root_;
    static inline QString installError_;
};

TEST_F(Installed, TheProgramsGoToBinAndTheirFilesToShareNimbrel) {
    for (const char* program : {"bin/nimbrel", "bin/nimbrel-cli"})
        EXPECT_TRUE(QFileInfo(Prefix() + program).isExecutable()) << program;
    for (const char* tool : {"fakewx", "gallery", "setupshots", "artgen", "radargen", "platform_tests"})
        EXPECT_FALSE(QFileInfo::exists(Prefix() + "bin/" + tool)) << tool;
    // Exactly two files in bin means no build tool slipped into the installation under a name not
    // listed above.
    EXPECT_EQ(QDir(Prefix() + "bin").entryList(QDir::Files).size(), 2);
    for (const char* file : {"Services.rcc", "Sound/Warning.wav", "Sound/Connect.wav", "help/index.html",
                             "help/style.css", "Images/NWS/xml_logo.png", "Images/TWC/128x128/na.png"})
        EXPECT_TRUE(QFileInfo(ProgramFiles() + file).isFile()) << file;
}

// Whatever the build puts beside the programs for them to load, the installation has in share/nimbrel.
TEST_F(Installed, EverythingTheProgramLoadsFromBesideItIsInstalled) {
    // Compares the build's program folder with share/nimbrel: each entry there that is not an
    // executable file must exist under the same name in the installation.
    const QDir bin(NIMBREL_BIN_DIR);
    for (const QFileInfo& entry : bin.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        // Executable files are the programs themselves, which the first test already checks in
        // bin.
        if (entry.isFile() && entry.isExecutable())
            continue;
        EXPECT_TRUE(QFileInfo::exists(ProgramFiles() + entry.fileName())) << entry.fileName().toStdString();
        if (!entry.isDir())
            continue;
        for (QDirIterator it(entry.filePath(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            // The path is made relative to the build's bin folder, so it keeps the subfolder name;
            // for example "Sound/Warning.wav" becomes share/nimbrel/Sound/Warning.wav.
            const QString relative = bin.relativeFilePath(it.next());
            EXPECT_TRUE(QFileInfo(ProgramFiles() + relative).isFile()) << relative.toStdString();
        }
    }
}

TEST_F(Installed, TheDesktopFindsTheMenuEntryTheIconsAndTheManualPages) {
    EXPECT_TRUE(QFileInfo(Share() + "applications/nimbrel.desktop").isFile());
    EXPECT_TRUE(QFileInfo(Share() + "metainfo/org.nimbrel.Nimbrel.metainfo.xml").isFile());
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString size = QString("%1x%1").arg(side);
        const QImage icon(Share() + "icons/hicolor/" + size + "/apps/nimbrel.png");
        // A missing or unreadable icon loads as a null image of size 0x0, so this check also
        // catches absent files.
        EXPECT_EQ(icon.size(), QSize(side, side)) << size.toStdString();
        EXPECT_TRUE(icon.hasAlphaChannel()) << size.toStdString();
    }
    for (const char* page : {"nimbrel.1.gz", "nimbrel-cli.1.gz"})
        EXPECT_TRUE(QFileInfo(Share() + "man/man1/" + page).isFile()) << page;
    for (const char* doc : {"copyright", "changelog.gz"})
        EXPECT_TRUE(QFileInfo(Share() + "doc/nimbrel/" + doc).isFile()) << doc;
}

// The desktop's own checkers accept the installed files (scripts/setup installs them).
TEST_F(Installed, TheDesktopFilesPassTheirCheckers) {
    const QString desktopCheck = QStandardPaths::findExecutable("desktop-file-validate");
    const QString appstream = QStandardPaths::findExecutable("appstreamcli");
    const QString man = QStandardPaths::findExecutable("man");
    // Skips rather than fails on machines without these tools, so the suite still passes there.
    if (desktopCheck.isEmpty() || appstream.isEmpty() || man.isEmpty())
        GTEST_SKIP() << "desktop-file-validate, appstreamcli or man is not installed";

    const Outcome entry = Execute(desktopCheck, {Share() + "applications/nimbrel.desktop"});
    EXPECT_EQ(entry.exitCode, 0) << entry.out.toStdString();
    // desktop-file-validate prints its hints on stdout, so an empty stdout means no warnings as
    // well as no errors.
    EXPECT_TRUE(entry.out.isEmpty()) << entry.out.toStdString();
    const Outcome metainfo =
        Execute(appstream, {"validate", "--no-net", Share() + "metainfo/org.nimbrel.Nimbrel.metainfo.xml"});
    EXPECT_EQ(metainfo.exitCode, 0) << metainfo.out.toStdString();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A fixed locale and page width keep man's output and warnings the same on every machine.
    env.insert("LC_ALL", "C.UTF-8");
    env.insert("MANWIDTH", "80");
    for (const char* page : {"nimbrel.1.gz", "nimbrel-cli.1.gz"}) {
        const Outcome shown = Execute(man, {"--warnings", "-l", Share() + "man/man1/" + page}, env);
        EXPECT_EQ(shown.exitCode, 0) << page;
        EXPECT_TRUE(shown.err.isEmpty()) << page << ": " << shown.err.toStdString();
        EXPECT_TRUE(shown.out.contains("SYNOPSIS")) << page;
        EXPECT_FALSE(shown.out.contains("@")) << page << ": a placeholder was left";
    }
}

TEST_F(Installed, TheInstalledCliFindsItsFilesInThePrefix) {
    const Outcome help = Execute(Prefix() + "bin/nimbrel-cli", {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("usage: nimbrel-cli")) << help.out.toStdString();
    // cleanPath drops the trailing slash, so the help text must print the prefix's share/nimbrel
    // folder followed by "/" and a line end.
    EXPECT_TRUE(help.out.contains(QDir::cleanPath(ProgramFiles()) + "/\n")) << help.out.toStdString();
}

// The installed program shows the sample set, finds its files in the prefix and writes nothing there, even
// with the folder read-only.
TEST_F(Installed, TheInstalledProgramRunsFromAReadOnlyPrefix) {
    // The read-only modes stay for the rest of the suite, because the installation is shared;
    // TearDownTestSuite makes the folders writable again.
    MakeReadOnly(ProgramFiles());
    // Inventory covers the whole prefix, not just share/nimbrel, so a file written into bin or
    // share after the run also fails the comparison.
    const QStringList before = Inventory(Prefix());
    const Outcome run = RunOnDemo(Prefix());
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(Widget("")["complete"].toBool()) << run.err.toStdString();
    EXPECT_EQ(Widget("glTemperature")["text"].toString(), "28°");
    // The program must report the prefix's share/nimbrel as its program folder, which shows it
    // resolved the folder from its own location.
    EXPECT_TRUE(run.err.contains("program files in \"" + ProgramFiles() + "\"")) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains("missing program file")) << run.err.toStdString();
    EXPECT_EQ(Inventory(Prefix()), before);
}

// An installation without its condition and service pictures, sounds and help still starts and shows the
// weather, and says which files are missing where.
TEST_F(Installed, APartialInstallationStartsAndNamesWhatIsMissing) {
    // The copy goes into the profile, so it is removed with the test, and its name also has a
    // space.
    const QString partial = profile.Root() + "partial prefix/";
    ASSERT_TRUE(QDir().mkpath(partial));
    // cp -a keeps modes, including read-only ones an earlier test may have set, so the next line
    // gives the owner write access before files are removed.
    ASSERT_EQ(Execute("cp", {"-a", Prefix() + "bin", Prefix() + "share", partial}).exitCode, 0);
    ASSERT_EQ(Execute("chmod", {"-R", "u+w", partial}).exitCode, 0);
    QDir(partial + "share/nimbrel/Sound").removeRecursively();
    QDir(partial + "share/nimbrel/help").removeRecursively();
    QDir(partial + "share/nimbrel/Images").removeRecursively();
    QFile::remove(partial + "share/nimbrel/Services.rcc");

    const Outcome run = RunOnDemo(partial);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(Widget("")["complete"].toBool()) << run.err.toStdString();
    EXPECT_EQ(Widget("glTemperature")["text"].toString(), "28°");
    // Each missing item is named with its full path in the copy; the Images folder is named as a
    // whole, while for sounds a single file such as Connect.wav is checked.
    for (const char* missing : {"Services.rcc", "Sound/Connect.wav", "Images"})
        EXPECT_TRUE(
            run.err.contains("missing program file: \"" + partial + "share/nimbrel/" + missing + "\""))
            << missing << "\n"
            << run.err.toStdString();
}

} // namespace
