/*
 * Builds and runs the main window. Construction fixes its size and navy background, creates the
 * forecast timer with a 900000 ms (15-minute) interval, opens the configuration file and writes
 * the PID. AfterConstruction then resets the configuration when it has no Service section and
 * starts the timer. The first tick of that timer waits for the splash screen to close, shows or
 * hides the window and frees the splash; while no splash is set, the tick does nothing.
 * Destruction runs FormDestroy.
 */
#include "app/WxForm.h"

#include "app/RefreshTimer.h"
#include "app/SplashScreen.h"
#include "app/Startup.h"
#include "app/WaitProcessing.h"
#include "data/IniFile.h"
#include "platform/Paths.h"
#include "platform/WindowRegistry.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

TWxForm::TWxForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
    , record_(std::make_unique<platform::WindowRecord>(QStringLiteral("TWxForm"), QStringLiteral("WxForm"))) {
    setObjectName(QStringLiteral("WxForm"));
    setWindowTitle(QStringLiteral("WxForm"));
    setFixedSize(600, 490);
    QPalette navy = palette();
    navy.setColor(QPalette::Window, QColor(0x00, 0x00, 0x80));
    setPalette(navy);
    setAutoFillBackground(true);

    ForecastTimer = new RefreshTimer(this);
    ForecastTimer->setObjectName(QStringLiteral("ForecastTimer"));
    ForecastTimer->SetInterval(900000);
    ForecastTimer->OnTimer = [this] { UpdateForecast(); };

    Ini = std::make_unique<IniFile>(ProfilePath() + ConfigurationFileName());
    WritePID();
}

TWxForm::~TWxForm() {
    FormDestroy();
}

QString TWxForm::ProgramPath() const {
    return platform::ProgramPath();
}

QString TWxForm::ProfilePath() const {
    return platform::ProfilePath();
}

void TWxForm::SetSplash(TSplashScreen* splash) {
    splash_ = splash;
}

void TWxForm::AfterConstruction() {
    if (!Ini->SectionExists(QStringLiteral("Service")))
        ResetConfiguration();
    ForecastTimer->SetEnabled(true);
}

void TWxForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // This keeps the window record's caption in step with every title change, including the one
    // set in the constructor, because record_ already exists by then.
    if (event->type() == QEvent::WindowTitleChange && record_)
        record_->SetCaption(windowTitle());
}

bool TWxForm::ApplicationVisible() const {
    return isVisible() && !isMinimized();
}

void TWxForm::ShowApplication() {
    // The window is centred on the primary screen only on its first show; later shows leave it
    // where it was.
    if (!placed_) {
        placed_ = true;
        if (QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    showNormal();
    raise();
    activateWindow();
}

void TWxForm::HideApplication() {
    hide();
}

void TWxForm::UpdateForecast() {
    if (splash_) {
        // WaitProcessing runs the event loop, so the splash may be freed meanwhile; splash_ is a
        // QPointer, which then reads null, and that is why it is checked again before deleteLater.
        while (splash_ && splash_->isVisible())
            WaitProcessing(50);
        // A window that is already active or visible stays shown; otherwise Options/Minimize
        // decides, and it defaults to showing.
        if (isActiveWindow() || ApplicationVisible())
            ShowApplication();
        else if (Ini->ReadBool(QStringLiteral("Options"), QStringLiteral("Minimize"), false))
            HideApplication();
        else
            ShowApplication();
        if (splash_)
            splash_->deleteLater();
        splash_ = nullptr;
    }
}
