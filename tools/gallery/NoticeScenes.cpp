// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scenes.h"

#include "controls/Colors.h"
#include "imagery/widgets/BusyArt.h"
#include "imagery/widgets/ProgressDlg.h"
#include "notices/BalloonHints.h"

#include <QPainter>

namespace {

// A balloon as the main window's hints show it, rendered with its translucency.
QImage RenderBalloon(TCustomHintWindow& balloon, int orientation, const QString& hint, qreal ratio) {
    // A handler attached to OnHintShow gets to set up the balloon before it is measured; without
    // one the balloon keeps its own settings.
    bool handled = false;
    if (balloon.OnHintShow)
        balloon.OnHintShow(&balloon, handled);
    balloon.Orientation = orientation;
    // The size comes from the rectangle CalcHintRect returns for the text, with 4 pixels of height
    // added.
    const QRect rect = balloon.CalcHintRect(260, hint);
    balloon.resize(rect.width(), rect.height() + 4);
    // The image is ratio times the widget size in pixels, and its pixel ratio lets painting keep
    // widget coordinates: a 200x80 balloon at ratio 2 gives a 400x160 image. The transparent fill
    // keeps everything outside the balloon's shape clear.
    QImage image(balloon.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    // Only DrawChildren, without DrawWindowBackground, so only what the balloon paints lands on
    // the transparent image.
    balloon.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Paints one balloon per orientation 1 to 4, each in its own quadrant, over a navy-to-green
// gradient.
class TBalloonStage : public QWidget {
public:
    TBalloonStage() {
        resize(620, 330);
        hints_.SetAlphaBlend(true);
        hints_.SetAlphaValue(220);
        hints_.SetIcon(ikInformation);
        hints_.SetHeader("Click here to. . .");
        hints_.SetShowHeader(true);
        hints_.SetShowIcon(true);
        hints_.SetPlaySound(false);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QLinearGradient back(0, 0, 0, height());
        back.setColorAt(0, clr::Navy);
        back.setColorAt(1, clr::MoneyGreen);
        painter.fillRect(rect(), back);
        const char* hints[] = {"Update Observed Conditions.", "Choose mph or kph",
                               "Change Temperature Scale to\nFahrenheit or Celsius.",
                               "Update the Forecast, (updated once an hour)"};
        // The top-left corners of the four quadrants of the 620x330 stage; orientation n takes
        // hints[n-1] and places[n-1].
        const QPoint places[] = {{20, 10}, {330, 10}, {20, 170}, {330, 170}};
        // The balloon images are built at the ratio PaintRatio gives for this painter, so they
        // follow the 1.0 or 2.0 that main renders at.
        const qreal ratio = PaintRatio(painter);
        for (int orientation = 1; orientation <= 4; ++orientation) {
            TBalloonHint balloon;
            const QImage image = RenderBalloon(balloon, orientation, hints[orientation - 1], ratio);
            // Translucency is applied as painter opacity: AlphaValue 220 gives 220/255, about
            // 0.86. Opacity goes back to 1.0 so later drawing is opaque.
            painter.setOpacity(balloon.AlphaBlend ? balloon.AlphaValue / 255.0 : 1.0);
            painter.drawImage(places[orientation - 1], image);
            painter.setOpacity(1.0);
        }
    }

private:
    // Lives as long as the stage; each painted balloon is a separate TBalloonHint made inside
    // paintEvent.
    TBalloonHints hints_;
};

std::unique_ptr<QWidget> Balloons() {
    return std::make_unique<TBalloonStage>();
}

std::unique_ptr<QWidget> Progress() {
    auto dialog = std::make_unique<TProgressDlg>();
    dialog->SetMessage("Retrieving information...1048576 :bytes ");
    dialog->SetMin(0);
    dialog->SetMax(1048576);
    // 655360 of 1048576 is 62.5 percent of the range.
    dialog->SetPosition(655360);
    return dialog;
}

class TBusyStrip : public QWidget {
public:
    // Room for 13 frames at a 40-pixel pitch plus an 8-pixel margin: 13 * 40 + 8 = 528.
    TBusyStrip() { resize(13 * 40 + 8, 48); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), SysColor::BtnFace());
        // The frames come back at 32x32 and are laid side by side 40 pixels apart, leaving 8
        // pixels between them.
        const auto frames = BusyFrames(QSize(32, 32), PaintRatio(painter), QColor(30, 80, 170));
        for (std::size_t i = 0; i < frames.size(); ++i)
            painter.drawImage(QRect(8 + int(i) * 40, 8, 32, 32), frames[i].image);
    }
};

std::unique_ptr<QWidget> Busy() {
    return std::make_unique<TBusyStrip>();
}

} // namespace

// Scenes are written in the order they are added here.
void AddNoticeScenes(std::vector<Scene>& scenes) {
    scenes.push_back({"balloons", Balloons});
    scenes.push_back({"progress", Progress});
    scenes.push_back({"busy", Busy});
}
