// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <memory>

class QLocalServer;

// A per-user registry of running main windows and named markers ("atoms"), shared by every process of the
// user. It stands in for finding another program's top-level window by class and caption, and for global
// atoms. Records of processes that have ended are ignored, so a crash never blocks a later start.
namespace platform {

// The folder that holds the records: $XDG_RUNTIME_DIR/nimbrel/; without a runtime folder, a private per-user
// folder under the temp folder (mode 0700, owned by the user), else a folder in the profile.
QString RegistryFolder();

// A main window's record; it lives while the object lives. Each record also listens on a local socket of its
// own, so a later start of the program can ask this window to come into view (AskWindowToShow).
class WindowRecord {
public:
    WindowRecord(const QString& className, const QString& caption);
    ~WindowRecord();
    WindowRecord(const WindowRecord&) = delete;
    WindowRecord& operator=(const WindowRecord&) = delete;

    void SetCaption(const QString& caption);
    QString Caption() const { return caption_; }

    // Called on the user-interface thread when another process asks this window to show itself.
    std::function<void()> OnShowRequest;

private:
    void Write();
    void Listen();

    QString className_;
    QString caption_;
    QString path_;
    std::unique_ptr<QLocalServer> channel_;
};

// True when a live process has a main window of this class with exactly this caption.
bool FindWindow(const QString& className, const QString& caption);

// Asks the live windows of this class with exactly this caption to show themselves; true when at least one
// took the request. Waits at most timeoutMs for each.
bool AskWindowToShow(const QString& className, const QString& caption, int timeoutMs = 2000);

// Atoms: an atom id is non-zero; FindAtom returns 0 when no live process holds the name.
int FindAtom(const QString& name);
int AddAtom(const QString& name);
void DeleteAtom(int atom);

} // namespace platform
