// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the forecast: the day panels, the inset's worded forecast and the inset's tab.
#include "app/wxform/DateTexts.h"
#include "app/wxform/DayControl.h"
#include "app/wxform/ServiceWatch.h"
#include "app/wxform/WxForm.h"

#include "controls/Colors.h"
#include "controls/GradientLabel.h"
#include "controls/Image.h"
#include "controls/nControl.h"
#include "controls/nLabel.h"
#include "controls/nScrollBox.h"
#include "controls/nTabControl.h"
#include "platform/Memory.h"
#include "platform/ProgramFiles.h"
#include "platform/Sound.h"
#include "services/core/WxService.h"

#include <QFontMetrics>
#include <QRegion>
#include <QScrollBar>
#include <QTimer>

namespace {

// Gap in pixels between the inset's frame and the worded forecast on each side; it is also the
// label's top when unscrolled.
constexpr int DetailMargin = 8;

QString Degrees(int value) {
    return QString::number(value) + QChar(0xB0);
}

// The height inside the inset's frame that shows the worded forecast: whole lines, so no line shows cut in
// half at the frame's foot.
int DetailRoom(const TnTabControl& inset, const TgLabel& detail) {
    // Example: a contents height of 167 leaves 151; with a line spacing of 17 that is 8 whole
    // lines, 136 pixels.
    const int room = inset.contentsRect().height() - 2 * DetailMargin;
    // The spacing is held at least 1 so the division cannot be by zero.
    const int line = std::max(1, QFontMetrics(detail.font()).lineSpacing());
    // Never less than one line, even when the frame is shorter than that.
    return std::max(line, room / line * line);
}

} // namespace

void TWxForm::ShowForecast() {
    const ServiceWatch service(*this);
    // Without the same service there is no forecast to show, and the panels stay untouched.
    TForecasts* forecasts = service.Same() ? service->Forecasts() : nullptr;
    if (forecasts && forecasts->Count() > 0) {
        // An empty first detail means the worded forecast starts at the second item.
        const int first = forecasts->Items(0)->Detail.isEmpty() ? 1 : 0;
        QString text = forecasts->Items(first) ? forecasts->Items(first)->Detail : QString();
        const TForecastItem* next = forecasts->Items(first + 1);
        // With 12-hour periods a following night period is added below, so a day's text and its
        // night's text show together.
        if (service->GetPeriods12() && next &&
            next->Detail.contains(QLatin1String("night"), Qt::CaseInsensitive))
            text += QStringLiteral("\n\n") + next->Detail;
        glDetail->SetCaption(text.isEmpty() ? QStringLiteral("Forecast Detail not available.") : text);
        glDetailResize();

        const int count = forecasts->Count();
        LoadIconLibrary();
        // The loop stops as soon as the service changes, and the return below then skips the
        // sound, the trimming and the time.
        for (int n = 0; n < count && service.Same(); ++n)
            FillDayControl(GetDayControl(n), n);
        FreeIconLibrary();
        if (!service.Same())
            return;
        // No connect sound for the service named "Acu", or while the duration timer runs.
        if (service->GetName() != QLatin1String("Acu") && ForecastSoundOn && !DurationTimer->isActive())
            platform::PlayProgramSound(QStringLiteral("Connect"));
        // Panels left over from a longer earlier forecast are removed.
        TrimDayControls(count);
        const QString updated = ForecastUpdatedText(service->GetForecastTime());
        if (!updated.isEmpty())
            glForecastTime->SetCaption(updated);
        NoteDisplayed(QStringLiteral("forecast"));
    }
    // Runs also when there is no forecast to show.
    platform::TrimWorkingSet();
}

int TWxForm::DayControlCount() const {
    return nForecasts->ItemCount();
}

TDayControl* TWxForm::GetDayControl(int n) {
    // An existing panel is reused; otherwise a new one is appended. Because ShowForecast asks for
    // indexes in order from 0, the new panel lands at index n.
    if (nForecasts->ItemCount() > n)
        return static_cast<TDayControl*>(nForecasts->Item(n));
    auto* panel = new TDayControl;
    panel->setObjectName(QStringLiteral("Day") + QString::number(n));
    panel->move(0, 3);
    panel->SetClientColor(color1_);
    panel->SetColor(color1_);
    panel->SetClientColor2(SysColor::BtnFace());
    panel->SetColor2(SysColor::BtnFace());
    panel->OfWeek()->SetColor2(windowColor_);
    panel->SetDayTextColor(ForecastTextColor());
    panel->SetBackgroundPicture(iDayEdge->Picture());
    nForecasts->AddItem(panel);
    return panel;
}

void TWxForm::FillDayControl(TDayControl* panel, int n) {
    const ServiceWatch service(*this);
    // Returns when n is past the last forecast item.
    if (!panel || !service.Same() || n >= service->Forecasts()->Count())
        return;
    const TForecastItem* item = service->Forecasts()->Items(n);
    panel->SetClientColor(nForecasts->Color());
    panel->SetColor(nForecasts->Color());
    panel->Image()->ClearPicture();
    if (ServiceIcons) {
        QImage picture;
        const QString base = item->IconBase;
        const QString name = item->IconName;
        service->GetGraphic(base, name, picture);
        if (!service.Same())
            return;
        panel->Image()->SetPicture(TPicture::FromImage(picture));
        // The item is looked up again after the fetch instead of being kept across it, and a
        // missing item ends the fill.
        item = service->Forecasts()->Items(n);
        if (!item)
            return;
    } else {
        // A detail that is empty or contains "avail" gives way to the summary when choosing the
        // local icon.
        const bool summaryOnly =
            item->Detail.isEmpty() || item->Detail.contains(QLatin1String("avail"), Qt::CaseInsensitive);
        LoadConditionIcon(summaryOnly ? item->Summary : item->Detail, panel->Image(), item->IconName);
    }
    panel->SetSummary(item->Summary);
    panel->SetInfo(item->Precip);
    panel->SetDateTime(item->Timestamp);
    panel->setToolTip(item->Detail.isEmpty() ? QStringLiteral("Forecast Detail not available.")
                                             : item->Detail);

    TgLabel* high = panel->HighLabel();
    TgLabel* low = panel->LowLabel();
    if (service->GetPeriods12()) {
        panel->OfWeek()->SetCaption(item->GetDisplayName());
        // "ight" matches both "Night" and "night", so "Tonight" counts as a night period and shows
        // only the low, centred; day periods show only the high.
        const bool night = panel->OfWeek()->Caption().contains(QLatin1String("ight"));
        high->setVisible(!night);
        low->setVisible(night);
        high->SetAlignment(TAlignment::taCenter);
        low->SetAlignment(TAlignment::taCenter);
        if (night)
            panel->SetLow(QStringLiteral("Low: ") + Degrees(item->Low));
        else
            panel->SetHigh(QStringLiteral("High: ") + Degrees(item->High));
    } else {
        // For whole days both temperatures show, high at the left and low at the right.
        high->show();
        low->show();
        high->SetAlignment(TAlignment::taLeftJustify);
        low->SetAlignment(TAlignment::taRightJustify);
        panel->SetHigh(QStringLiteral("Hi: ") + Degrees(item->High));
        panel->SetLow(QStringLiteral("Lo: ") + Degrees(item->Low));
    }
}

void TWxForm::TrimDayControls(int count) {
    // Deleting at index count each time removes the tail: with 7 panels and count 5, index 5 is
    // deleted twice.
    while (nForecasts->ItemCount() > count)
        nForecasts->DeleteItem(count);
}

void TWxForm::SetInsetWidth(int width) {
    nInset->resize(width, nInset->height());
    // Layout goes first so the text is measured in the inset's new width.
    LayoutForecastArea();
    glDetailResize();
}

void TWxForm::nInsetTabClick() {
    // A width under 5 counts as closed, so the click opens the inset; otherwise it closes it.
    if (nInset->width() < 5) {
        nInset->SetTabText(QStringLiteral(" Hide "));
        SetInsetWidth(InsetOpenWidth);
    } else {
        nInset->SetTabText(QStringLiteral(" Show "));
        SetInsetWidth(InsetClosedWidth);
    }
}

// The worded forecast scrolls when it is taller than the inset; the whole text stays reachable.
void TWxForm::glDetailResize() {
    const QRect client = nInset->contentsRect();
    int w = client.width() - 2 * DetailMargin;
    const auto textHeight = [this](int width) {
        return QFontMetrics(glDetail->font())
                   .boundingRect(QRect(0, 0, std::max(width, 1), 100000), Qt::TextWordWrap,
                                 glDetail->Caption())
                   .height() +
               4;
    };
    int height = textHeight(w);
    const int room = DetailRoom(*nInset, *glDetail);
    // Text taller than the room is measured again in a width narrowed by the scroll bar; for
    // example a height of 300 in a room of 136 gives a scroll range of 0 to 164.
    if (height > room) {
        w -= InsetScrollBar->sizeHint().width();
        height = textHeight(w);
        InsetScrollBar->setGeometry(client.right() - InsetScrollBar->sizeHint().width() + 1, client.top() + 4,
                                    InsetScrollBar->sizeHint().width(), client.height() - 8);
        InsetScrollBar->setRange(0, height - room);
        InsetScrollBar->show();
    } else {
        InsetScrollBar->setRange(0, 0);
        InsetScrollBar->hide();
    }
    // The label is never shorter than the room, so the mask always has rows to show.
    glDetail->resize(std::max(w, 1), std::max(height, room));
    // Places and masks the label for the scroll position that now applies.
    InsetScrollBarChange();
}

// Only the lines inside the frame show: the label is cut off at the room below its top margin.
void TWxForm::InsetScrollBarChange() {
    const int scrolled = InsetScrollBar->value();
    // Scrolling by 40 puts the label's top at 8 - 40 = -32 inside the inset.
    glDetail->move(DetailMargin, DetailMargin - scrolled);
    // The mask keeps label rows from the scroll value to that value plus the room, which are the
    // rows lying in the frame below its top margin.
    glDetail->setMask(QRegion(0, scrolled, glDetail->width(), DetailRoom(*nInset, *glDetail)));
}

void TWxForm::CheckInset() {
    // Without a service the inset is hidden; its tab and spacer follow it, and the layout then
    // gives the strip the full width.
    const bool show = service_ && service_->GetShowInset();
    nInset->setVisible(show);
    if (nInset->Tab())
        nInset->Tab()->setVisible(show);
    InsetSpacer->setVisible(show);
    LayoutForecastArea();
}
