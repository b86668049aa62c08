// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The program's start-up and shut-down chores that belong to no window.

// Machine identifier, one blank and the version ("0A1B2C3D4E5F 1.5.0.4"); empty when either is unknown.
QString BuildApplicationId();

// True when another instance of this version runs: its main window is captioned "Weather" and, unless the
// identifier is empty, it holds the atom named by the identifier.
bool OtherInstanceRunning(const QString& applicationId);

// The configuration file's name: the executable's name + ".ini".
QString ConfigurationFileName();

// Creates ProfilePath; false when it cannot be created.
bool EnsureProfileFolder();

// Copies the configuration shipped beside the program into ProfilePath unless the user already has one.
void SeedConfiguration();

// Deletes every file of the folder but "NWSStations.xml"; sub-folders are left alone.
void DeleteFilesIn(const QString& folder);

// At exit: the old radar cache and the image cache go; the document cache is emptied.
void CleanCache();
