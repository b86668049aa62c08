// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// Reads "--name VALUE" (or "--name=VALUE") options of the given names into values. False with a reason for an
// unknown option, a missing value or a stray argument.
bool ParseCliOptions(const QStringList& arguments, const QStringList& names, QMap<QString, QString>& values,
                     QString& error);
