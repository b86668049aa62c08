// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notices/BalloonHint.h"

// The balloon of a forecast day panel: the period's worded forecast under a header naming the period
// ("Forecast for Tonight:"), with the forecast picture, translucent as the settings say.
class TForecastBalloon : public TBalloonHint {
    Q_OBJECT
public:
    explicit TForecastBalloon(QWidget* parent = nullptr);

    // Opacity of every forecast balloon, 0-255; from 254 on the balloons are opaque ("Wx" fbTransparency).
    static int Translucency;

    // Moves the period's name ("Tonight:") from the text into the header; always true.
    bool Prepare(QString& text);

    QRect CalcHintRect(int maxWidth, const QString& hint) override;
    void ActivateHint(QRect rect, const QString& hint) override;

private:
    void ApplyTranslucencyRule();

    QString prepared_;
};
