// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// "Services.rcc": the binary Qt resource file beside the program that holds the condition pictures
// ("0.PNG" ... "54.PNG", 128 x 128 with transparency) and the service picker's "SERVICES.GIF". Register it
// with QResource::registerResource(ProgramPath() + ServicesLibraryFile), read ServicesResource("36.PNG"),
// and unregister it with QResource::unregisterResource on the same path. Names are case-sensitive.
namespace art {

inline const QString ServicesLibraryFile = QStringLiteral("Services.rcc");
inline const QString ServicesPrefix = QStringLiteral("/Services");

inline QString ServicesResource(const QString& name) {
    return QStringLiteral(":") + ServicesPrefix + QStringLiteral("/") + name;
}

} // namespace art
