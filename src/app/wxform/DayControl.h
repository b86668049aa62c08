// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/Picture.h"
#include "controls/nLabel.h"

#include <QDateTime>

class TgLabel;
class TImage;

// One forecast period on the forecast strip: the condition picture, the day of the month, high and low, the
// summary, the precipitation chance and the period's name, on a rounded gradient panel. Setting the period's
// start names the period ("Today", "Tonight", "Tomorrow", a weekday, "Night", "Overnight") and turns the
// panel to night colours when the name holds "ight". Its hint is the period's worded forecast, shown in a
// forecast balloon.
class TDayControl : public TnLabel {
    Q_OBJECT
public:
    explicit TDayControl(QWidget* parent = nullptr);

    bool Night() const { return night_; }
    virtual void SetNight(bool value);
    QDateTime DateTime() const { return dateTime_; }
    virtual void SetDateTime(const QDateTime& value);

    TgLabel* DateText() const { return FDateText; }
    TgLabel* OfWeek() const { return FOfWeek; }
    TImage* Image() const { return FImage; }
    TgLabel* HighLabel() const { return FHigh; }
    TgLabel* LowLabel() const { return FLow; }
    QColor TagColor() const;
    void SetTagColor(const QColor& value);
    QString Summary() const;
    void SetSummary(const QString& value);
    QString High() const;
    void SetHigh(const QString& value);
    QString Low() const;
    void SetLow(const QString& value);
    QString Info() const;
    void SetInfo(const QString& value);
    // The colour of the panel's texts but the period name.
    QColor TextColor() const { return textColor_; }
    void SetTextColor(const QColor& value);
    // The text colour the panel takes by day (at night it writes in NightTextColor).
    QColor DayTextColor() const { return dayTextColor_; }
    void SetDayTextColor(const QColor& value);
    void SetBackgroundPicture(const TPicture& picture);

    // The period's name for a start time, seen at `now`.
    static QString PeriodName(const QDateTime& start, const QDateTime& now);
    // "1st", "2nd", "3rd", "4th" ... "11th" ... "22nd".
    static QString Ordinal(int day);

    static const QColor NightColor;
    static const QColor NightTextColor;
    static const QColor DayTagColor;
    static const QColor BalloonColor;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void LayoutChildren();
    int PanelIndex() const;

    TImage* FImage;
    TgLabel* FDateText;
    TgLabel* FOfWeek;
    TgLabel* FInfo;
    TgLabel* FSummary;
    TgLabel* FHigh;
    TgLabel* FLow;
    QDateTime dateTime_;
    TPicture background_;
    QColor textColor_;
    QColor dayTextColor_;
    bool night_ = false;
};
