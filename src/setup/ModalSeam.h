// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <functional>

// Every modal window of the program but the message dialog (the setup dialog, the office picker, the colour
// and file dialogs, the service picker, the About box, the history window) runs through this seam. Tests
// install a hook that receives the prepared dialog instead of the user and returns its result (it may show
// the dialog, drive it and close it itself); an empty hook runs the dialog modally.
using ModalHook = std::function<int(QDialog& dialog)>;

// The hook in force before, so a test can put it back.
ModalHook SetModalHook(ModalHook hook);

// The dialog's result: from the hook when one is installed, else from exec(), which runs the event loop until
// the dialog closes.
int ExecModal(QDialog& dialog);
