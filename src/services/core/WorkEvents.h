// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <functional>

class QObject;

// The direction of a transfer the progress events report: the program shows progress only for reading.
enum class TWorkMode { wmRead, wmWrite };

// Progress of one transfer: begin with the expected size (0 when the server did not announce one), progress
// with the bytes so far, end once the transfer is over. Sender is the object that made the request.
using TWorkBeginEvent = std::function<void(QObject* Sender, TWorkMode WorkMode, qint64 WorkCountMax)>;
using TWorkEvent = std::function<void(QObject* Sender, TWorkMode WorkMode, qint64 WorkCount)>;
using TWorkEndEvent = std::function<void(QObject* Sender, TWorkMode WorkMode)>;
