// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <functional>

class QImage;
class QLabel;
class QPushButton;
class QTimer;

// The start-up splash: a rounded borderless window with the program's name, its version and the three service
// badges sliding in; it closes itself six seconds after the animation. The About box is the same window.
class TSplashScreen : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool RoundCorners READ RoundCorners WRITE SetRoundCorners)
    Q_PROPERTY(int Radius READ Radius WRITE SetRadius)
public:
    explicit TSplashScreen(QWidget* parent = nullptr);

    bool RoundCorners() const { return roundCorners_; }
    void SetRoundCorners(bool on);
    int Radius() const { return radius_; }
    void SetRadius(int radius);

    // Starts a new interval of a stopped timer without running its handler at once; ends a hold.
    void Restart();
    // Keeps the window up while the program waits on something (the update check): the timer stops, and
    // neither the end of the badge animation nor showing the window starts it again until Restart. A hold
    // ends by itself after limitMs, so nothing that waits for the window to close waits for ever.
    void Hold(int limitMs);
    bool Held() const { return held_; }
    // A promotion from the program's update server: the picture in Ad and, below it, PromoLink captioned
    // `caption` (plain text) that opens `url` when clicked; only a web address opens.
    void ShowPromotion(const QImage& picture, const QString& caption, const QString& url);
    QString PromoURL() const { return promoUrl_; }
    // Sets the sequence back to its start: the next time the window shows, the badges slide in after
    // firstIntervalMs and the window closes itself six seconds after them.
    void Rewind(int firstIntervalMs);

    QLabel* glVersion;
    QLabel* iLogo1;
    QLabel* iLogo2;
    QLabel* iLogo3;
    QLabel* Ad;
    QLabel* PromoLink;
    QPushButton* btnClose;
    QPushButton* btnHelp;
    QTimer* Timer;

    static constexpr int Logo1Left = 384;
    static constexpr int Logo2Left = 396;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void AnimateLogos();
    void SlideStep();
    void CloseAfterDelay();
    void UpdateRegion();
    void SetPromoLinkColor(const QColor& color);
    QLabel* MakeLogo(int service, int left, const QString& url);

    bool roundCorners_ = true;
    int radius_ = 48;
    std::function<void()> onTimer_;
    QTimer* slide_;
    QTimer* holdLimit_;
    bool held_ = false;
    QString promoUrl_;
    int slideSteps_ = 0;
    static constexpr int SlideStepMs = 3;
    static constexpr int SlidePauseMs = 288;
};
