// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <functional>

// One display option of the current image (a map layer, "Animate"): whether it is on, and a value that the
// image loop passes on when the option changes. Owned by the image loop that created it.
class TRxOption : public QObject {
    Q_OBJECT
public:
    explicit TRxOption(QObject* Owner);

    bool Checked() const { return FChecked; }
    // A new state is stored and announced through Changed.
    void SetChecked(bool Value);
    QString Value() const { return FValue; }
    // A new value is stored and announced through ValueChanged.
    void SetValue(const QString& Value);

    std::function<void(QObject* Sender)> OnChange;
    std::function<void(QObject* Sender)> OnValueChange;

    virtual void Changed();
    virtual void ValueChanged();

private:
    bool FChecked = false;
    QString FValue;
};
