// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// One logging category per layer. Failures the program handles quietly (a document that does not parse, a
// server's error document, a file that cannot be written) leave a debug or warning line here, so a user or a
// developer can see why without a debugger:
//
//   QT_LOGGING_RULES="nimbrel.*.debug=true" nimbrel
//   QT_LOGGING_RULES="nimbrel.http.debug=true;nimbrel.nws.debug=true" nimbrel-cli current
//
// Warnings show by default, debug lines only when a rule turns them on.
Q_DECLARE_LOGGING_CATEGORY(lcPlatform) // nimbrel.platform: paths, instance registry, sound, shell
Q_DECLARE_LOGGING_CATEGORY(lcData)     // nimbrel.data: configuration file, reference tables
Q_DECLARE_LOGGING_CATEGORY(lcHttp)     // nimbrel.http: downloads, form posts, the host probe
Q_DECLARE_LOGGING_CATEGORY(lcServices) // nimbrel.services: the service base, pictures, cache
Q_DECLARE_LOGGING_CATEGORY(lcNws)      // nimbrel.nws: the National Weather Service feeds
Q_DECLARE_LOGGING_CATEGORY(lcTwc)      // nimbrel.twc: The Weather Channel
Q_DECLARE_LOGGING_CATEGORY(lcAcu)      // nimbrel.acu: AccuWeather
Q_DECLARE_LOGGING_CATEGORY(lcNwsApi)   // nimbrel.nwsapi: the live NWS service (api.weather.gov)
Q_DECLARE_LOGGING_CATEGORY(lcImagery)  // nimbrel.imagery: the image loop, frames and layers
Q_DECLARE_LOGGING_CATEGORY(lcApp)      // nimbrel.app: start-up, the main window, update check, printing
Q_DECLARE_LOGGING_CATEGORY(lcSetup)    // nimbrel.setup: the setup dialog and pickers
