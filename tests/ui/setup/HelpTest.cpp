// SPDX-License-Identifier: GPL-3.0-or-later
// The help pages installed beside the program: every page the program opens is there, and every link between
// the pages leads somewhere.
#include "setup/Help.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Builds the folder where the build installs the help pages; the trailing slash lets every caller
// append a bare file name.
QString Installed() {
    return QStringLiteral(NIMBREL_BIN_DIR) + "/help/";
}

// An unopenable file reads as an empty string, so an empty result stands for a missing page and an
// empty page alike, and the link test treats both as a broken link.
QString Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

TEST(HelpPages, ThePagesTheProgramOpensAreInstalled) {
    for (const QString& page : {QString("index.html"), Help::SetupLocationPage, Help::SetupWeatherPage,
                                Help::SetupOptionsPage, Help::OfficesPage})
        EXPECT_TRUE(QFile::exists(Installed() + page)) << page.toStdString();
}

TEST(HelpPages, EveryLinkLeadsToAPageAndAnchorThatExist) {
    // The count floor keeps a missing or nearly empty help folder from passing, since an empty
    // list would run no link checks at all.
    const QStringList pages = QDir(Installed()).entryList({"*.html"}, QDir::Files);
    ASSERT_GE(pages.size(), 10);
    const QRegularExpression link(QStringLiteral("href=\"([^\"]+)\""));
    for (const QString& page : pages) {
        const QString text = Read(Installed() + page);
        EXPECT_TRUE(text.contains("<title>")) << page.toStdString();
        for (auto match = link.globalMatch(text); match.hasNext();) {
            const QString target = match.next().captured(1);
            SCOPED_TRACE(page.toStdString() + " -> " + target.toStdString());
            // Any colon rejects the link, so mailto:, http: and file: targets all fail here.
            ASSERT_FALSE(target.contains(':')); // no outside addresses
            // section splits at the first '#': "setup-weather.html#advisories" gives file
            // "setup-weather.html" and anchor "advisories", while "#top" gives an empty file,
            // which is read as the current page.
            const QString file = target.section('#', 0, 0);
            const QString anchor = target.section('#', 1);
            const QString linked = Read(Installed() + (file.isEmpty() ? page : file));
            EXPECT_FALSE(linked.isEmpty());
            if (!anchor.isEmpty()) {
                // The anchor is matched as literal text id="name", so only double-quoted id
                // attributes count.
                EXPECT_TRUE(linked.contains("id=\"" + anchor + "\""));
            }
        }
    }
}

TEST(HelpPages, OpenShowsAPageInTheBrowser) {
    QStringList opened;
    // Each target is recorded in the list and no desktop program is launched.
    platform::SetShellOpenHandler([&](const QString& target) {
        opened << target;
        return 42;
    });
    platform::SetProgramPath(QStringLiteral(NIMBREL_BIN_DIR) + "/");
    EXPECT_TRUE(Help::Available());
    EXPECT_TRUE(Help::Open(Help::SetupWeatherPage + "#advisories"));
    // A missing page still reports success; the expected list shows it opened index.html instead.
    EXPECT_TRUE(Help::Open("no-such-page.html"));
    // Both settings are reset before the comparison below, so a failing check cannot leave them
    // set for later tests.
    platform::SetProgramPath(QString());
    platform::SetShellOpenHandler(nullptr);
    QUrl weather = QUrl::fromLocalFile(Installed() + Help::SetupWeatherPage);
    weather.setFragment("advisories");
    EXPECT_EQ(opened,
              QStringList({weather.toString(), QUrl::fromLocalFile(Installed() + "index.html").toString()}));
}
