// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/print/UpDown.h"

#include <QToolButton>

TUpDown::TUpDown(QWidget* parent)
    : QWidget(parent) {
    // Each arrow repeats while held and takes no focus, so the text field beside it keeps the
    // keyboard.
    auto arrow = [this](const char* name, Qt::ArrowType type, int direction) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setArrowType(type);
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, [this, direction] { Step(direction); });
        return button;
    };
    UpButton = arrow("UpButton", Qt::UpArrow, 1);
    DownButton = arrow("DownButton", Qt::DownArrow, -1);
}

void TUpDown::SetRange(int min, int max) {
    min_ = min;
    // A reversed range collapses to min, so SetRange(10, 5) gives 10 to 10; the current position
    // is then clamped into the new range.
    max_ = std::max(min, max);
    SetPosition(position_);
}

void TUpDown::SetPosition(int value) {
    position_ = std::clamp(value, min_, max_);
}

void TUpDown::Step(int direction) {
    const int previous = position_;
    SetPosition(position_ + direction);
    // Only a real move is reported: at Max an up step leaves the position as it was and OnChange
    // is not called.
    if (position_ != previous && OnChange)
        OnChange(position_);
}

void TUpDown::resizeEvent(QResizeEvent*) {
    // An odd height gives the extra pixel to the down arrow, so 25 splits into 12 and 13.
    const int half = height() / 2;
    UpButton->setGeometry(0, 0, width(), half);
    DownButton->setGeometry(0, half, width(), height() - half);
}
