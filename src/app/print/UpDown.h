// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>

class QToolButton;

// Two small arrow buttons that step a number between Min and Max, for a text field beside them that keeps
// its own text (the field may hold anything; the buttons step from their own position).
class TUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TUpDown(QWidget* parent = nullptr);

    int Min() const { return min_; }
    int Max() const { return max_; }
    void SetRange(int min, int max);
    int Position() const { return position_; }
    // Moves the position (kept within the range) without reporting it.
    void SetPosition(int value);

    // One step up (+1) or down (-1); OnChange reports a new position.
    void Step(int direction);
    std::function<void(int position)> OnChange;

    QToolButton* UpButton;
    QToolButton* DownButton;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
};
