// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// The help pages installed in "help/" beside the program, opened in the desktop browser.
namespace Help {

// ProgramPath() + "help/".
QString Folder();
// The contents page.
QString ContentsFile();
// Whether the help pages are installed (the contents page exists).
bool Available();
// Opens a page of the help folder ("setup-weather.html", optionally with "#anchor"); a page that is not
// installed falls back to the contents. False when help is not installed or the browser did not start.
bool Open(const QString& page = QString());
// Opens a page as Open does; when the help pages are not installed or no browser started, says so in the
// message dialog (which runs the event loop until answered). False when nothing opened.
bool Show(QWidget* parent, const QString& page = QString());

// The pages, for callers that open one directly.
inline const QString SetupLocationPage = QStringLiteral("setup-location.html");
inline const QString SetupWeatherPage = QStringLiteral("setup-weather.html");
inline const QString SetupOptionsPage = QStringLiteral("setup-options.html");
inline const QString OfficesPage = QStringLiteral("offices.html");

} // namespace Help
