// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Both run the event loop: timers, clicks, tray events and downloads of other handlers run inside them, and
// setup may replace the service meanwhile. Re-check every object you hold (QPointer, ServiceWatch)
// afterwards.

// With 0, handles the pending window events once; otherwise keeps handling them until ms milliseconds have
// passed, so the window stays alive while the caller waits.
void WaitProcessing(int ms);

// Keeps handling events until `window` is hidden or freed; returns at once when it is not visible.
void WaitUntilHidden(QWidget* window);
