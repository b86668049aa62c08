// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Sound.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <canberra.h>
#include <utility>

namespace platform {
namespace {

// Empty except under tests; when set, every request goes to it and nothing reaches the sound
// service.
SoundHandler soundHandler;
// One id for every sound, so that StopSounds cancels them all at once.
constexpr uint32_t soundId = 1;

// Created on first use and kept for the run; a failed creation keeps the null result too, so every
// later sound is skipped without a retry.
ca_context* Context() {
    static ca_context* context = [] {
        ca_context* c = nullptr;
        if (ca_context_create(&c) != CA_SUCCESS)
            return static_cast<ca_context*>(nullptr);
        ca_context_change_props(c, CA_PROP_APPLICATION_NAME, "Nimbrel", CA_PROP_APPLICATION_ID,
                                "org.nimbrel.Nimbrel", nullptr);
        return c;
    }();
    return context;
}

void Play(const char* property, const QString& value) {
    if (ca_context* c = Context()) {
        // bytes outlives the play call, so the UTF-8 pointer handed to the service stays valid
        // during it.
        const QByteArray bytes = value.toUtf8();
        ca_context_play(c, soundId, property, bytes.constData(), nullptr);
    }
}

} // namespace

QString SoundEventForAlias(const QString& alias) {
    // Case-insensitive: "SystemHand" and "systemhand" both give "dialog-error"; any other alias,
    // an empty one included, gives "message".
    const QString a = alias.toLower();
    if (a == QLatin1String("systemexclamation"))
        return QStringLiteral("dialog-warning");
    if (a == QLatin1String("systemasterisk"))
        return QStringLiteral("dialog-information");
    if (a == QLatin1String("systemquestion"))
        return QStringLiteral("dialog-question");
    if (a == QLatin1String("systemhand"))
        return QStringLiteral("dialog-error");
    return QStringLiteral("message");
}

QString SoundThemeFile(const QString& alias) {
    // Tried in order, the first name before the second and .oga before .ogg before .wav; the first
    // file found under any generic data folder wins, e.g.
    // sounds/freedesktop/stereo/dialog-warning.oga.
    QStringList names{SoundEventForAlias(alias)};
    if (names.first() == QLatin1String("dialog-question"))
        names << QStringLiteral("window-question");
    for (const QString& name : names) {
        for (const char* ext : {".oga", ".ogg", ".wav"}) {
            const QString relative = QStringLiteral("sounds/freedesktop/stereo/") + name + QLatin1String(ext);
            const QString found = QStandardPaths::locate(QStandardPaths::GenericDataLocation, relative);
            if (!found.isEmpty())
                return found;
        }
    }
    return {};
}

void PlaySoundFile(const QString& path) {
    if (soundHandler) {
        soundHandler({SoundRequest::File, path});
        return;
    }
    // A missing path or a folder plays nothing.
    if (QFileInfo(path).isFile())
        Play(CA_PROP_MEDIA_FILENAME, path);
}

void PlaySoundAlias(const QString& alias) {
    if (soundHandler) {
        soundHandler({SoundRequest::Alias, alias});
        return;
    }
    Play(CA_PROP_EVENT_ID, SoundEventForAlias(alias));
}

void StopSounds() {
    // Under a handler nothing is playing, so there is nothing to cancel, and no stop request is
    // recorded.
    if (soundHandler)
        return;
    if (ca_context* c = Context())
        ca_context_cancel(c, soundId);
}

SoundHandler SetSoundHandler(SoundHandler handler) {
    return std::exchange(soundHandler, std::move(handler));
}

} // namespace platform
