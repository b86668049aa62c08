// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/core/ProgressSink.h"

namespace {

// The single process-wide sink, not owned here; null until SetProgressSink installs one.
TProgressSink* installedSink = nullptr;

} // namespace

TProgressSink* ProgressSink() {
    return installedSink;
}

TProgressSink* SetProgressSink(TProgressSink* sink) {
    TProgressSink* previous = installedSink;
    installedSink = sink;
    return previous;
}
