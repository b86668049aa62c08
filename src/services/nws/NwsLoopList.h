// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The frame files of a radar site's loop, read from the radar folder's directory page (an HTML index with one
// link per line): every line that mentions "gif" and the site id (any case) gives the text between the first
// `f">` (and one blank after it) and "</a>". Only plain file names ([A-Za-z0-9._-]) are taken, each once, and
// at most MaxLoopFrames of them, the last ones of the page (the newest in its name order).
constexpr int MaxLoopFrames = 30;

QStringList ReadLoopList(const QStringList& lines, const QString& siteId);
