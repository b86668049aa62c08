// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// With 0, handles the pending window events once; otherwise keeps handling them until ms milliseconds have
// passed, so the window stays alive while the caller waits.
void WaitProcessing(int ms);
