// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowRegistry.h"
#include "support/TempProfile.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// No runtime folder, and the temp folder in a private place the test controls.
class WithoutRuntimeFolder {
public:
    // The old values are kept for the destructor. temp_ is made before this body runs, so it sits
    // under the original TMPDIR and then becomes the new TMPDIR.
    WithoutRuntimeFolder()
        : runtime_(qgetenv("XDG_RUNTIME_DIR"))
        , tmp_(qgetenv("TMPDIR")) {
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", temp_.path().toUtf8());
    }
    ~WithoutRuntimeFolder() {
        qputenv("XDG_RUNTIME_DIR", runtime_);
        qputenv("TMPDIR", tmp_);
    }
    // This is the shared folder the registry looks for without a runtime folder: nimbrel- followed
    // by the user id, in the temp folder.
    QString Shared() const { return temp_.path() + QString("/nimbrel-%1").arg(getuid()); }

private:
    QByteArray runtime_;
    QByteArray tmp_;
    // Declared last, so it is built after the saved values. It is destroyed after the destructor
    // body has restored the environment.
    QTemporaryDir temp_;
};

} // namespace

TEST(WindowRegistry, FindsAWindowByClassAndExactCaption) {
    TempProfile home;
    // Before any record exists, nothing is found.
    EXPECT_FALSE(platform::FindWindow("TWxForm", "Weather"));
    {
        // A record is visible only while it lives. A lookup needs the class and the exact caption,
        // SetCaption changes what matches, and destroying the record removes it.
        platform::WindowRecord record("TWxForm", "WxForm");
        EXPECT_FALSE(platform::FindWindow("TWxForm", "Weather"));
        EXPECT_TRUE(platform::FindWindow("TWxForm", "WxForm"));
        record.SetCaption("Weather");
        EXPECT_TRUE(platform::FindWindow("TWxForm", "Weather"));
        EXPECT_FALSE(platform::FindWindow("TOther", "Weather"));
    }
    EXPECT_FALSE(platform::FindWindow("TWxForm", "Weather"));
}

TEST(WindowRegistry, AtomsComeAndGo) {
    TempProfile home;
    const QString name = "0A1B2C3D4E5F 1.5.0.4";
    EXPECT_EQ(platform::FindAtom(name), 0);
    // AddAtom gives a non-zero handle, and FindAtom gives 0 for a name not present. Names must
    // match exactly, so another version suffix is not found.
    const int atom = platform::AddAtom(name);
    EXPECT_NE(atom, 0);
    EXPECT_NE(platform::FindAtom(name), 0);
    EXPECT_EQ(platform::FindAtom("0A1B2C3D4E5F 1.4.0.0"), 0);
    platform::DeleteAtom(atom);
    EXPECT_EQ(platform::FindAtom(name), 0);
}

TEST(WindowRegistry, RecordsOfEndedProcessesAreIgnoredAndRemoved) {
    TempProfile home;
    // A record left behind by a process that no longer runs (pid 2^22 - 1 is above Linux's pid range
    // default).
    const QString folder = platform::RegistryFolder();
    // A window record's name is pid-number, and its text is the pid with a start time, then the
    // class and the caption. An atom record holds the pid line and then the name.
    TempProfile::WriteFile(folder + "windows/4194303-1", "4194303 12345\nTWxForm\nWeather\n");
    TempProfile::WriteFile(folder + "atoms/deadbeef-4194303", "4194303 12345\nSOME ID\n");
    // And one of a live process whose start time does not match: its id was reused.
    TempProfile::WriteFile(folder + "windows/1-1", "1 999999999999\nTWxForm\nWeather\n");
    // Content that cannot be parsed is ignored rather than failing the lookup.
    TempProfile::WriteFile(folder + "windows/garbage", QByteArray("\0\xFF\xFE", 3));

    EXPECT_FALSE(platform::FindWindow("TWxForm", "Weather"));
    EXPECT_EQ(platform::FindAtom("SOME ID"), 0);
    // The lookups above delete the records of dead processes as they pass them.
    EXPECT_FALSE(QFile::exists(folder + "windows/4194303-1"));
    EXPECT_FALSE(QFile::exists(folder + "atoms/deadbeef-4194303"));
}

TEST(WindowRegistry, WithoutARuntimeFolderOnlyAPrivateTempFolderIsUsed) {
    TempProfile home;
    const QString profileRegistry = home.Profile() + "Instances/";
    struct Case {
        const char* name;
        std::function<void(const QString& shared)> prepare;
        bool used;
    };
    // Without XDG_RUNTIME_DIR, the shared folder is used only when it is missing, in which case it
    // is created with mode 0700, or when it is already a 0700 folder. One open to others, a link
    // or a plain file sends the registry to the profile's Instances folder instead.
    const Case cases[] = {
        {"missing: created for this user alone", [](const QString&) {}, true},
        {"private", [](const QString& shared) { ::mkdir(shared.toUtf8(), 0700); }, true},
        {"open to others",
         [](const QString& shared) {
             ::mkdir(shared.toUtf8(), 0700);
             ::chmod(shared.toUtf8(), 0777);
         },
         false},
        {"a link", [&](const QString& shared) { QFile::link(home.Root(), shared); }, false},
        {"a file", [](const QString& shared) { TempProfile::WriteFile(shared, "x"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case gives each one its own empty temp folder.
        WithoutRuntimeFolder noRuntime;
        c.prepare(noRuntime.Shared());
        const QString folder = platform::RegistryFolder();
        EXPECT_EQ(folder, c.used ? noRuntime.Shared() + "/nimbrel/" : profileRegistry);
        if (c.used) {
            struct stat info {};
            // lstat inspects the path itself, so a link would not pass as the folder it points to.
            ASSERT_EQ(::lstat(noRuntime.Shared().toUtf8(), &info), 0);
            EXPECT_EQ(info.st_mode & 0777, 0700u);
        }
        // The registry works wherever it is.
        platform::WindowRecord record("TWxForm", "Weather");
        // Records work in either place.
        EXPECT_TRUE(platform::FindWindow("TWxForm", "Weather"));
    }
}

TEST(WindowRegistry, AFolderOfAnotherUserIsNotUsed) {
    TempProfile home;
    WithoutRuntimeFolder noRuntime;
    ::mkdir(noRuntime.Shared().toUtf8(), 0700);
    // Giving a folder to another user id needs privileges that a test run may lack.
    if (::chown(noRuntime.Shared().toUtf8(), 65534, 65534) != 0)
        GTEST_SKIP() << "cannot give a folder to another user here";
    // A folder owned by someone else is not used, even with mode 0700.
    EXPECT_EQ(platform::RegistryFolder(), home.Profile() + "Instances/");
}
