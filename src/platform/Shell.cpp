// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>
#include <utility>

namespace platform {
namespace {
ShellOpenHandler openHandler;
}

int ShellOpen(const QString& target) {
    // A test handler sees every target, even an empty one, before any check below.
    if (openHandler)
        return openHandler(target);
    if (target.isEmpty())
        return 2;
    // An existing path becomes a file URL, anything else such as "mailto:x" is parsed as a URL; 42
    // and 2 lie above and below the threshold of 32.
    const QUrl url = QFileInfo::exists(target) ? QUrl::fromLocalFile(target) : QUrl(target);
    return QDesktopServices::openUrl(url) ? 42 : 2;
}

ShellOpenHandler SetShellOpenHandler(ShellOpenHandler handler) {
    return std::exchange(openHandler, std::move(handler));
}

} // namespace platform
