// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

// The road by which code below the windows asks the user something: the program wires it to its message
// dialog, the command-line client to standard error, tests to recorders.
namespace platform {

struct MessageRequest {
    QString message;
    QString detail;
    QString caption;
    QString button1; // empty: the default caption; "btnHidden": no such button
    QString button2;
    int type = 0; // 0 plain, 16 error, 32 question, 48 warning, 64 information
};

// Returns 1 for the first button, 2 for the second.
using MessageHandler = std::function<int(const MessageRequest&)>;

int ShowMessage(const MessageRequest& request);

// The handler in force before, so a caller can put it back. An empty handler restores the default, which
// writes "caption: message" to standard error and answers 1.
MessageHandler SetMessageHandler(MessageHandler handler);

// A message that asks nothing, shown without waiting for the user, so no refresh stands still on it (the
// program shows a message dialog that stays until closed or its time runs out). Without a notice handler it
// goes to the message handler above.
void ShowNotice(const MessageRequest& request);
using NoticeHandler = std::function<void(const MessageRequest&)>;
NoticeHandler SetNoticeHandler(NoticeHandler handler);

} // namespace platform
