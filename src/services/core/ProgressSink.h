// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The shared progress dialog as the code below the windows sees it. The program installs its dialog; without
// one (the command-line client, most tests) ProgressSink() is null and callers show no progress.
class TProgressSink {
public:
    virtual ~TProgressSink() = default;
    virtual void SetMessage(const QString& text) = 0;
    virtual void SetMin(int value) = 0;
    virtual int GetMax() const = 0;
    virtual void SetMax(int value) = 0;
    virtual void SetPosition(int value) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsVisible() const = 0;
};

TProgressSink* ProgressSink();
// Not owned; the installer removes it (nullptr) before it goes away. Returns the sink installed before.
TProgressSink* SetProgressSink(TProgressSink* sink);
