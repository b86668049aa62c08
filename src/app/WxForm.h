#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class IniFile;
class TSplashScreen;
class RefreshTimer;
namespace platform {
class WindowRecord;
}

// The main window and conductor of the program: it owns the configuration, drives the refreshes from its
// timers and decides when the program really ends.
class TWxForm : public QWidget {
    Q_OBJECT
public:
    explicit TWxForm(QWidget* parent = nullptr);
    ~TWxForm() override;

    // Runs after construction: sets up the service and starts the refresh timers.
    void AfterConstruction();

    QString ProgramPath() const;
    QString ProfilePath() const;
    IniFile* Configuration() const { return Ini.get(); }

    // The splash screen shown at start; the first forecast refresh waits for it to close, then frees it.
    void SetSplash(TSplashScreen* splash);

    // The program is ending: no minimize prompt, the close goes through.
    bool ClosingFlag = false;

    // The desktop session is ending (log-out, SIGTERM): close without asking, saving everything.
    void EndSession();

    // First-run and every-start configuration work.
    void WritePID();
    void ResetConfiguration();
    void WriteDefaultSettings();

    void UpdateForecast();

    // True when the window is neither hidden to the tray nor minimized.
    bool ApplicationVisible() const;

    RefreshTimer* ForecastTimer;

signals:
    void Closed();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool FormCloseQuery();
    void FormDestroy();
    void ShowApplication();
    void HideApplication();

    std::unique_ptr<IniFile> Ini;
    std::unique_ptr<platform::WindowRecord> record_;
    QPointer<TSplashScreen> splash_;
    bool destroyed_ = false;
    bool placed_ = false;
};
