// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MessageSink.h"

#include <cstdio>

namespace platform {
namespace {

// Empty until SetMessageHandler installs one; while empty, ShowMessage writes to standard error
// instead.
MessageHandler messageHandler;
// Optional; while empty, ShowNotice goes through ShowMessage, and so to the message handler or
// standard error.
NoticeHandler noticeHandler;

// Answer used when no handler is set: one line "caption: message (detail)", with the parenthesis
// only for a non-empty detail, and 1, as if the first button were chosen.
int WriteToStandardError(const MessageRequest& request) {
    QString text = request.caption + QStringLiteral(": ") + request.message;
    if (!request.detail.isEmpty())
        text += QStringLiteral(" (") + request.detail + ')';
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    return 1;
}

} // namespace

int ShowMessage(const MessageRequest& request) {
    return messageHandler ? messageHandler(request) : WriteToStandardError(request);
}

MessageHandler SetMessageHandler(MessageHandler handler) {
    MessageHandler previous = std::move(messageHandler);
    messageHandler = std::move(handler);
    return previous;
}

void ShowNotice(const MessageRequest& request) {
    if (noticeHandler)
        noticeHandler(request);
    else
        ShowMessage(request);
}

NoticeHandler SetNoticeHandler(NoticeHandler handler) {
    NoticeHandler previous = std::move(noticeHandler);
    noticeHandler = std::move(handler);
    return previous;
}

} // namespace platform
