// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wxform/ForecastBalloon.h"

#include "art/MessageImages.h"

// Default opacity; ApplyTranslucencyRule reads it at construction and on every Prepare, so a
// change reaches the next balloon shown.
int TForecastBalloon::Translucency = 220;

TForecastBalloon::TForecastBalloon(QWidget* parent)
    : TBalloonHint(parent) {
    OnHintShow = [](TCustomHintWindow*, bool& handled) { handled = true; };
    QIcon picture;
    for (qreal ratio : {1.0, 2.0})
        picture.addPixmap(QPixmap::fromImage(art::MessageImage(art::MessageForecast, 16, ratio)));
    CustomPicture = picture;
    Icon = ikCustom;
    PlaySound = true;
    ApplyTranslucencyRule();
}

void TForecastBalloon::ApplyTranslucencyRule() {
    AlphaBlend = Translucency < 254;
    AlphaValue = Translucency;
}

// Splits at the first colon: "Tonight: Clear." gives the header "Forecast for Tonight:" and the
// text "     Clear." (four spaces plus the rest); without a colon the header is generic and the
// text stays as it was.
bool TForecastBalloon::Prepare(QString& text) {
    ShowIcon = true;
    const int colon = int(text.indexOf(QLatin1Char(':')));
    if (colon >= 0) {
        const QString prefix = text.left(colon + 1);
        Header = QStringLiteral("Forecast for ") + prefix;
        text = QStringLiteral("    ") + text.mid(colon + 1);
    } else {
        Header = QStringLiteral("Forecast For. . .");
    }
    ShowHeader = true;
    ApplyTranslucencyRule();
    return true;
}

// Prepares a copy kept in prepared_; ActivateHint shows that copy and ignores its own hint
// argument, so CalcHintRect must run first for each hint.
QRect TForecastBalloon::CalcHintRect(int maxWidth, const QString& hint) {
    prepared_ = hint;
    Prepare(prepared_);
    return TBalloonHint::CalcHintRect(maxWidth, prepared_);
}

void TForecastBalloon::ActivateHint(QRect rect, const QString&) {
    TBalloonHint::ActivateHint(rect, prepared_);
}
