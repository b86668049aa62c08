// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// The main window's message pictures: the balloon notices' icons (by icon kind: application, error,
// information, question, warning), then the forecast balloon's picture and two more for notices.
namespace art {

enum MessageImage : int {
    MessageApplication = 0,
    MessageExclamation = 1,
    MessageInformation = 2,
    MessageQuestion = 3,
    MessageWarning = 4,
    MessageForecast = 5,
    MessageAdvisory = 6,
    MessageConnection = 7,
};

constexpr int MessageImageCount = 8;
constexpr int MessageImageSide = 16;

QImage MessageImage(int index, int side = MessageImageSide, qreal devicePixelRatio = 1.0);

} // namespace art
