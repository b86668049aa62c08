// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractSpinBox>

// A number field that only its spin buttons change (also the arrow keys, page keys and the wheel): a step
// replaces the text by its value plus or minus `Step`, kept within `Min`..`Max`, and writes it with leading
// zeros to `Digits` digits, so 5 days show as "05". Until the first step the field shows whatever text it
// was given, even an empty one; an empty or non-numeric text counts as 0.
class TSpinField : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit TSpinField(QWidget* parent = nullptr);

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Step() const { return step_; }
    void SetLimits(int min, int max, int step);
    int Digits() const { return digits_; }
    void SetDigits(int digits);

    QString Text() const;
    // Shows a text as it is; no change is reported.
    void SetText(const QString& text);
    int Value() const;

    void stepBy(int steps) override;
    QSize sizeHint() const override;

signals:
    // A step changed the text.
    void TextChanged(const QString& text);

protected:
    StepEnabled stepEnabled() const override;

private:
    int min_ = 0;
    int max_ = 99;
    int step_ = 1;
    int digits_ = 2;
};
