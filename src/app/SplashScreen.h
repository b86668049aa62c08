// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <functional>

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

    // Starts a new interval of a stopped timer without running its handler at once.
    void Restart();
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
    void resizeEvent(QResizeEvent* event) override;

private:
    void AnimateLogos();
    void SlideStep();
    void CloseAfterDelay();
    void UpdateRegion();
    QLabel* MakeLogo(int service, int left, const QString& url);

    bool roundCorners_ = true;
    int radius_ = 48;
    std::function<void()> onTimer_;
    QTimer* slide_;
    int slideSteps_ = 0;
    static constexpr int SlideStepMs = 3;
    static constexpr int SlidePauseMs = 288;
};
