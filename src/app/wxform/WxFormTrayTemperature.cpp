// SPDX-License-Identifier: GPL-3.0-or-later
// The temperature in the tray icon.
#include "app/wxform/TrayTemperature.h"
#include "app/wxform/WxForm.h"

#include "art/TrayArt.h"
#include "controls/Colors.h"
#include "controls/GradientLabel.h"
#include "data/IniFile.h"
#include "services/core/WxService.h"

// The text comes from the number before the degree sign in the caption; when that is not an
// integer, the service's own temperature is used instead.
TTrayTemperature TrayTemperatureFor(const QString& caption, bool hasService, int serviceTemperature) {
    if (!hasService)
        return {QStringLiteral("Nb")};
    // Without a degree sign, indexOf gives -1 and left(-1) keeps the whole caption.
    const QString number = caption.left(caption.indexOf(QChar(0xB0)));
    bool ok = false;
    int t = number.trimmed().toInt(&ok);
    if (!ok)
        t = serviceTemperature;
    TTrayTemperature result{QString::number(t)};
    // Only two digits fit, so a value above 99 loses its hundred and is highlighted: 104 shows
    // "4". A value below zero is drawn smaller instead.
    if (t > 99) {
        result.text = QString::number(t - 100);
        result.highlight = true;
    } else if (t < 0) {
        result.smaller = true;
    }
    return result;
}

QImage TWxForm::DrawTrayTemperature(const QColor& colour, qreal devicePixelRatio) {
    const TTrayTemperature shown = TrayTemperatureFor(glTemperature->Caption(), service_ != nullptr,
                                                      service_ ? service_->GetTemperature() : 0);
    return art::TrayTemperature(shown.text, colour, shown.highlight, shown.smaller, art::TrayTemperatureSide,
                                devicePixelRatio);
}

void TWxForm::UpdateTrayIcon() {
    // An empty caption means no conditions are shown yet, so the tray keeps its current picture.
    if (glTemperature->Caption().isEmpty())
        return;
    const QColor colour =
        TColorToQColor(quint32(Ini->ReadInteger(QStringLiteral("Options"), QStringLiteral("TempColor"), 0)));
    QIcon icon;
    // One pixmap per pixel ratio lets the icon stay sharp on standard and high-density screens.
    for (qreal ratio : {1.0, 2.0})
        icon.addPixmap(QPixmap::fromImage(DrawTrayTemperature(colour, ratio)));
    SetTrayPicture(icon);
}
