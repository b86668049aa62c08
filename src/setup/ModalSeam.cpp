// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/ModalSeam.h"

namespace {
ModalHook modalHook;
}

ModalHook SetModalHook(ModalHook hook) {
    ModalHook previous = std::move(modalHook);
    modalHook = std::move(hook);
    return previous;
}

int ExecModal(QDialog& dialog) {
    if (modalHook) {
        // A copy: the hook may install another one while it runs.
        const ModalHook hook = modalHook;
        return hook(dialog);
    }
    return dialog.exec();
}
