// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Logging.h"

// Defines the categories declared in the header. Each is enabled from info upward, so debug lines
// stay off until a logging rule turns them on.
Q_LOGGING_CATEGORY(lcPlatform, "nimbrel.platform", QtInfoMsg)
Q_LOGGING_CATEGORY(lcData, "nimbrel.data", QtInfoMsg)
Q_LOGGING_CATEGORY(lcHttp, "nimbrel.http", QtInfoMsg)
Q_LOGGING_CATEGORY(lcServices, "nimbrel.services", QtInfoMsg)
Q_LOGGING_CATEGORY(lcNws, "nimbrel.nws", QtInfoMsg)
Q_LOGGING_CATEGORY(lcTwc, "nimbrel.twc", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAcu, "nimbrel.acu", QtInfoMsg)
Q_LOGGING_CATEGORY(lcNwsApi, "nimbrel.nwsapi", QtInfoMsg)
Q_LOGGING_CATEGORY(lcImagery, "nimbrel.imagery", QtInfoMsg)
Q_LOGGING_CATEGORY(lcApp, "nimbrel.app", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSetup, "nimbrel.setup", QtInfoMsg)
