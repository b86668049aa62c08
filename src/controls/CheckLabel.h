// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/GradientLabel.h"

// A gradient label with a check box in front of its text; the setup dialog's check boxes. Only a press inside
// the box toggles it.
class TgCheckLabel : public TgLabel {
    Q_OBJECT
public:
    explicit TgCheckLabel(QWidget* parent = nullptr);

    bool Checked() const { return checked_; }
    void SetChecked(bool value);
    bool Grayed() const { return grayed_; }
    void SetGrayed(bool value);
    bool Flat() const { return flat_; }
    void SetFlat(bool value);

    int BoxWidth() const { return boxWidth_; }
    int BoxHeight() const { return boxHeight_; }
    // The box in client coordinates.
    QRect BoxRect() const;

    std::function<void(TgCheckLabel*)> OnCheck;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void KeyPressed(QChar key) override;
    void AdjustBounds() override;
    virtual void DoCheck();

private:
    void DrawBox(QPainter& painter);

    bool checked_ = false;
    bool grayed_ = false;
    bool flat_ = false;
    int boxWidth_;
    int boxHeight_;
};

// Draws the controls' check box into `box`; `flat` draws it plain inside a thin shadow frame.
void DrawCheckBox(QPainter& painter, const QWidget* widget, const QRect& box, Qt::CheckState state,
                  bool enabled, bool flat);
// The check box size.
QSize CheckBoxSize(const QWidget* widget = nullptr);
