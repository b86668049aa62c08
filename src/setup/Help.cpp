// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/Help.h"

#include "notices/MsgDialog.h"
#include "platform/Paths.h"
#include "platform/Shell.h"

#include <QFileInfo>
#include <QUrl>

namespace Help {

QString Folder() {
    return platform::ProgramPath() + QStringLiteral("help/");
}

QString ContentsFile() {
    return Folder() + QStringLiteral("index.html");
}

// Only the contents page is checked; a single missing page is handled by Open falling back to the
// contents.
bool Available() {
    return QFileInfo(ContentsFile()).isFile();
}

bool Open(const QString& page) {
    if (!Available())
        return false;
    // Splits at the first '#': "setup-weather.html#units" gives the file "setup-weather.html" and
    // the anchor "units"; without a '#' the anchor is empty.
    const QString fileName = page.section(QLatin1Char('#'), 0, 0);
    const QString anchor = page.section(QLatin1Char('#'), 1);
    // An empty page, or one not in the folder, opens the contents page, and any anchor is then
    // dropped because it belongs to the other page.
    const bool installed = !fileName.isEmpty() && QFileInfo(Folder() + fileName).isFile();
    QUrl url = QUrl::fromLocalFile(installed ? Folder() + fileName : ContentsFile());
    if (installed && !anchor.isEmpty())
        url.setFragment(anchor);
    return platform::ShellOpen(url.toString()) > 32;
}

bool Show(QWidget* parent, const QString& page) {
    // Checked here as well as in Open so the user is told which folder was searched instead of
    // getting a bare false.
    if (!Available()) {
        ShowMsgDetail(parent, QStringLiteral("The help pages are not installed."),
                      QStringLiteral("Nimbrel looks for them in ") + Folder(), QStringLiteral("Help"),
                      QString(), QStringLiteral("btnHidden"), 48);
        return false;
    }
    if (Open(page))
        return true;
    // Help is installed at this point, so the failure lies in starting the browser.
    ShowMsgDetail(parent, QStringLiteral("The help pages could not be opened."),
                  QStringLiteral("No web browser started for ") + ContentsFile(), QStringLiteral("Help"),
                  QString(), QStringLiteral("btnHidden"), 48);
    return false;
}

} // namespace Help
