// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/RoundGauge.h"

// A round gauge whose back and fore pictures are named resources.
class TImageGauge : public TRoundGauge {
    Q_OBJECT
public:
    explicit TImageGauge(QWidget* parent = nullptr);

    QString BackResource() const { return backResource_; }
    void SetBackResource(const QString& name);
    QString ForeResource() const { return foreResource_; }
    void SetForeResource(const QString& name);

protected:
    QString GetBackResource() const override { return backResource_; }
    QString GetForeResource() const override { return foreResource_; }

private:
    QString backResource_;
    QString foreResource_;
};

// The thermometer: a linear gauge whose default picture is the glass tube "THERMOMETER00.PNG".
class TTemperature : public TRoundGauge {
    Q_OBJECT
public:
    explicit TTemperature(QWidget* parent = nullptr);
    void SetStyle(TGaugeStyles value) override;

protected:
    QString GetForeResource() const override { return QStringLiteral("THERMOMETER00.PNG"); }
};

// The wind compass: a full-circle dial labelled with the eight compass points; `Degree` aims its needle.
class TCompass : public TRoundGauge {
    Q_OBJECT
public:
    explicit TCompass(QWidget* parent = nullptr);

    int Degree() const { return Alpha(); }
    void SetDegree(int value) { SetAlpha(value); }
    int PointerSize() const { return AlphaSize(); }
    void SetPointerSize(int value) { SetAlphaSize(value); }

    void SetStyle(TGaugeStyles value) override;
    QString ItemText(int value) const override;

    // "N", "NE", ... "NW" for a bearing in degrees.
    static QString CompassPoint(int degrees);

protected:
    QString GetBackResource() const override { return QStringLiteral("GAUGEBACK03.PNG"); }
    QString GetForeResource() const override { return QStringLiteral("GAUGELENSE01.PNG"); }
};
