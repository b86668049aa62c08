// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SplashScreen.h"

#include "app/SplashArt.h"
#include "platform/Logging.h"
#include "platform/Shell.h"
#include "platform/Version.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>

namespace {

// This is the top of a 60-pixel row in which MakeLogo centres each badge; the 34-pixel AccuWeather
// badge starts at 261.
constexpr int logoTop = 248;

// A picture that opens a web page when clicked.
class LinkPicture : public QLabel {
public:
    LinkPicture(const QString& url, QWidget* parent)
        : QLabel(parent)
        , url_(url) {
        setCursor(Qt::PointingHandCursor);
        setToolTip(url);
    }

protected:
    // The page opens only when the left button is released inside the picture, so dragging off it
    // cancels.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            platform::ShellOpen(url_);
    }

private:
    QString url_;
};

QString VersionLabel() {
    platform::VersionNumbers v;
    if (!platform::GetVersionNumbers(v))
        return QStringLiteral("Version: 0.0.0.0");
    return QStringLiteral("Version: %1.%2.%3.%4").arg(v.major).arg(v.minor).arg(v.release).arg(v.build);
}

} // namespace

TSplashScreen::TSplashScreen(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog) {
    setObjectName(QStringLiteral("SplashScreen"));
    setWindowTitle(QStringLiteral("Nimbrel"));
    // The window is centred on the primary screen's available area when there is a primary screen.
    setFixedSize(500, 320);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    glVersion = new QLabel(VersionLabel(), this);
    glVersion->setObjectName(QStringLiteral("glVersion"));
    glVersion->setGeometry(40, 140, 300, 20);
    glVersion->setStyleSheet(QStringLiteral("color: #E8F0FC; font-size: 12px;"));

    // The first badge starts at 384 and AccuWeather at 396, reaching to 496; only the first two
    // move, and badges 2 and 3 stay hidden until the slide shows them.
    iLogo1 = MakeLogo(0, Logo1Left, QStringLiteral("https://www.weather.gov"));
    iLogo1->setObjectName(QStringLiteral("iLogo1"));
    iLogo2 = MakeLogo(1, Logo2Left, QStringLiteral("https://www.accuweather.com"));
    iLogo2->setObjectName(QStringLiteral("iLogo2"));
    iLogo3 = MakeLogo(2, 434, QStringLiteral("https://weather.com"));
    iLogo3->setObjectName(QStringLiteral("iLogo3"));
    iLogo2->hide();
    iLogo3->hide();

    Ad = new QLabel(this);
    Ad->setObjectName(QStringLiteral("Ad"));
    Ad->setGeometry(36, 172, 220, 60);
    Ad->hide();
    PromoLink = new QLabel(this);
    PromoLink->setObjectName(QStringLiteral("PromoLink"));
    PromoLink->setGeometry(36, 232, 220, 18);
    PromoLink->setTextFormat(Qt::PlainText);
    PromoLink->setCursor(Qt::PointingHandCursor);
    PromoLink->installEventFilter(this);
    SetPromoLinkColor(Qt::blue);
    PromoLink->hide();

    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setGeometry(300, 196, 80, 26);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    btnClose->hide();
    btnHelp = new QPushButton(QStringLiteral("Help"), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnHelp->setGeometry(388, 196, 80, 26);
    // Help ends the dialog with result 1, the value of QDialog::Accepted, where Close rejects.
    connect(btnHelp, &QPushButton::clicked, this, [this] { done(1); });
    btnHelp->hide();

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(40);
    // The timeout runs whatever onTimer_ holds: AnimateLogos after the start delay, then the close
    // once CloseAfterDelay swaps it in, so one timer serves both waits.
    connect(Timer, &QTimer::timeout, this, [this] {
        if (onTimer_)
            onTimer_();
    });
    onTimer_ = [this] { AnimateLogos(); };
    slide_ = new QTimer(this);
    slide_->setObjectName(QStringLiteral("SlideTimer"));
    connect(slide_, &QTimer::timeout, this, &TSplashScreen::SlideStep);
    holdLimit_ = new QTimer(this);
    holdLimit_->setObjectName(QStringLiteral("HoldLimit"));
    holdLimit_->setSingleShot(true);
    connect(holdLimit_, &QTimer::timeout, this, [this] {
        qCWarning(lcApp) << "The splash screen was held too long; it goes on.";
        Restart();
    });
    UpdateRegion();
}

QLabel* TSplashScreen::MakeLogo(int service, int left, const QString& url) {
    auto* logo = new LinkPicture(url, this);
    const QSize size = SplashArt::ServiceLogoSize(service);
    logo->setPixmap(SplashArt::ServiceLogo(service, devicePixelRatioF()));
    // For The Weather Channel's 50-pixel badge, (60 - 50) / 2 sets it 5 pixels into the row.
    logo->setGeometry(left, logoTop + (60 - size.height()) / 2, size.width(), size.height());
    return logo;
}

void TSplashScreen::SetRoundCorners(bool on) {
    roundCorners_ = on;
    UpdateRegion();
}

void TSplashScreen::SetRadius(int radius) {
    radius_ = radius;
    UpdateRegion();
}

void TSplashScreen::UpdateRegion() {
    if (!roundCorners_) {
        clearMask();
        return;
    }
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), radius_ / 2.0, radius_ / 2.0);
    // The rounded path is flattened to a polygon because a widget mask is a pixel region; its
    // corner radius is half of radius_, 24 by default.
    setMask(QRegion(path.toFillPolygon().toPolygon()));
}

void TSplashScreen::Restart() {
    held_ = false;
    holdLimit_->stop();
    if (!Timer->isActive())
        Timer->start();
}

void TSplashScreen::Hold(int limitMs) {
    held_ = true;
    // Stopping Timer freezes whichever wait it was on; CloseAfterDelay and showEvent check held_
    // before starting it, and a second Hold restarts the limit from now.
    Timer->stop();
    holdLimit_->start(limitMs);
}

void TSplashScreen::ShowPromotion(const QImage& picture, const QString& caption, const QString& url) {
    // A picture larger than its place is fitted into it; a smaller one shows as it is.
    QImage fitted = picture;
    // At ratio 1 a 440 by 100 picture is scaled into Ad's 220 by 60 as 220 by 50; at higher ratios
    // it is scaled in device pixels and tagged, so it shows at the same logical size.
    if (picture.width() > Ad->width() || picture.height() > Ad->height()) {
        const qreal ratio = devicePixelRatioF();
        fitted = picture.scaled(Ad->size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        fitted.setDevicePixelRatio(ratio);
    }
    Ad->setPixmap(QPixmap::fromImage(fitted));
    Ad->show();
    PromoLink->setText(caption);
    PromoLink->adjustSize();
    // The link is made no wider than Ad.
    PromoLink->resize(std::min(PromoLink->width(), Ad->width()), PromoLink->height());
    promoUrl_ = url;
    PromoLink->setToolTip(url);
    PromoLink->show();
}

// Blue reads on a light ground and aqua on a dark one; the link carries its own ground over the picture.
void TSplashScreen::SetPromoLinkColor(const QColor& color) {
    // Only pure blue gets the light ground; any other colour, the hover cyan included, gets the
    // dark one.
    const QString ground = color == QColor(Qt::blue) ? QStringLiteral("rgba(255, 255, 255, 215)")
                                                     : QStringLiteral("rgba(11, 42, 102, 215)");
    PromoLink->setStyleSheet(
        QStringLiteral(
            "color: %1; background: %2; border-radius: 3px; padding: 0 4px; text-decoration: underline;")
            .arg(color.name(), ground));
}

// The promotion link lights up under the pointer and opens its page with a click; only web pages open.
bool TSplashScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched != PromoLink)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::Enter) {
        SetPromoLinkColor(Qt::cyan);
    } else if (event->type() == QEvent::Leave) {
        SetPromoLinkColor(Qt::blue);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The scheme is lowered so HTTP and HTTPS in capitals also open; any other scheme, or an
        // empty address, does nothing.
        const QUrl url(promoUrl_);
        const QString scheme = url.scheme().toLower();
        if (mouse->button() == Qt::LeftButton && !promoUrl_.isEmpty() &&
            (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
            platform::ShellOpen(promoUrl_);
    }
    return QDialog::eventFilter(watched, event);
}

void TSplashScreen::Rewind(int firstIntervalMs) {
    // Both timers stop and the first wait's handler is put back; nothing starts here, and the next
    // show starts Timer with the new interval unless the window is held.
    Timer->stop();
    slide_->stop();
    onTimer_ = [this] { AnimateLogos(); };
    Timer->setInterval(firstIntervalMs);
}

void TSplashScreen::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!held_)
        Timer->start();
}

void TSplashScreen::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // Badges 1 and 2 go back to their starting x and badges 2 and 3 are hidden, so the next show
    // replays the slide; the third badge never moves.
    slide_->stop();
    iLogo1->move(Logo1Left, iLogo1->y());
    iLogo2->move(Logo2Left, iLogo2->y());
    iLogo2->hide();
    iLogo3->hide();
}

// The badges slide in on a timer of their own, never in a nested wait, so that code waiting for the splash
// screen to close (the first forecast refresh) can do so while the animation runs.
void TSplashScreen::AnimateLogos() {
    // Timer stops so the start delay fires once; the slide then runs on slide_ at 3 ms a step.
    Timer->stop();
    slideSteps_ = 0;
    slide_->setInterval(SlideStepMs);
    slide_->start();
}

// 12 steps of the first badge, the second appears, a pause of 12 step times, 9 steps of both, the third
// appears.
void TSplashScreen::SlideStep() {
    constexpr int firstSteps = 12;
    constexpr int allSteps = firstSteps + 9;
    // Each step moves a badge 8 pixels left: the first moves on all 21 steps, 168 pixels to x 216,
    // and the second on the last 9, 72 pixels to 324, stopping short of the third at 434.
    auto slide = [](QLabel* logo) { logo->move(logo->x() - 8, logo->y()); };
    ++slideSteps_;
    slide(iLogo1);
    if (slideSteps_ > firstSteps)
        slide(iLogo2);
    // Resetting the interval every step confines the 288 ms pause to the single wait after the
    // twelfth step.
    slide_->setInterval(SlideStepMs);
    if (slideSteps_ == firstSteps) {
        iLogo2->show();
        slide_->setInterval(SlidePauseMs);
    } else if (slideSteps_ == allSteps) {
        slide_->stop();
        iLogo3->show();
        CloseAfterDelay();
    }
}

void TSplashScreen::CloseAfterDelay() {
    onTimer_ = [this] {
        Timer->stop();
        done(QDialog::Rejected);
    };
    // The close comes 6000 ms after the third badge shows; under a hold it waits until Restart
    // starts the timer.
    Timer->setInterval(6000);
    if (!held_)
        Timer->start();
}

void TSplashScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    SplashArt::PaintBackground(painter, size());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 255, 255, 90), 2));
    painter.setBrush(Qt::NoBrush);
    // The border's corners match the mask's when rounding is on; the inset of 1 keeps the 2-pixel
    // pen inside the window.
    const qreal r = roundCorners_ ? radius_ / 2.0 : 0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), r, r);
}

void TSplashScreen::resizeEvent(QResizeEvent* event) {
    // The mask is built from rect(), so a new size needs a new mask.
    QDialog::resizeEvent(event);
    UpdateRegion();
}
