// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TestService.h"

#include "app/Startup.h"
#include "app/wxform/RefreshTimer.h"
#include "app/wxform/WxForm.h"
#include "data/DataMod.h"
#include "data/Endpoints.h"
#include "data/IniFile.h"
#include "notices/MsgDialog.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "platform/Sound.h"
#include "platform/TrayIcon.h"
#include "support/TempProfile.h"
#include "support/TestSeams.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

// A tray that records what the window asks of it.
class RecordingTray : public platform::TrayIcon {
public:
    struct Balloon {
        QString title;
        QString text;
        platform::TrayBalloonIcon icon;
        int ms;
    };
    QList<Balloon> balloons;
    int cancels = 0;
    int iconChanges = 0;
    QIcon icon;
    QString toolTip;
    bool visible = false;
    bool available = true;

    void SetIcon(const QIcon& value) override {
        icon = value;
        ++iconChanges;
    }
    void SetToolTip(const QString& text) override { toolTip = text; }
    void SetVisible(bool value) override { visible = value; }
    bool IsVisible() const override { return visible; }
    bool Available() const override { return available; }
    void SetContextMenu(QMenu*) override {}
    void ShowBalloon(const QString& title, const QString& text, platform::TrayBalloonIcon kind,
                     int ms) override {
        balloons.append({title, text, kind, ms});
    }
    void CancelBalloons() override { ++cancels; }
};

// One dialog as the user would have seen it.
struct ShownDialog {
    QString caption;
    QString message;
    QString detail;
    QStringList buttons;
};

// The main window in a private profile, with a recording tray, sounds, shell and dialogs, a settable clock
// and the test service registered as kind "TEST". Configurations name it in [Service7].
class WindowTest : public ::testing::Test {
protected:
    WindowTest() {
        seams.Set(SetMsgDialogHook, [this](TMsgDialog& dialog) {
            // The dialog inserts break opportunities (blanks) into long texts; compare them simplified.
            ShownDialog shown{dialog.windowTitle(),
                              dialog.Message->text().simplified(),
                              dialog.Detail->isHidden() ? QString() : dialog.Detail->text().simplified(),
                              {}};
            for (QPushButton* button : {dialog.Button1, dialog.Button2}) {
                if (!button->isHidden())
                    shown.buttons << button->text();
            }
            dialogs.append(shown);
            return answer ? answer(dialog) : 1;
        });
        seams.Set(platform::SetTrayIconFactory, [this] {
            auto recording = std::make_unique<RecordingTray>();
            tray = recording.get();
            return recording;
        });
        seams.Set(platform::SetSoundHandler,
                  [this](const platform::SoundRequest& request) { sounds.append(request.name); });
        seams.Set(platform::SetShellOpenHandler, [this](const QString& target) {
            opened.append(target);
            return 42;
        });
        seams.Set(TWxForm::SetServiceClassHook,
                  [](const QString& kind, QObject* owner, int number, IniFile* ini) -> TCustomWxService* {
                      if (kind != QLatin1String("TEST"))
                          return nullptr;
                      return TCustomWxService::CreateService<TTestService>(owner, quint8(number), ini);
                  });
        seams.Set(platform::SetNow, QDateTime());
        // Every current refresh runs the update check; it stays on this machine, where nothing answers.
        seams.Set(
            [](const QString& address) { return Endpoints::SetDefaultOverride(Endpoints::Update, address); },
            NoUpdateServer);
    }

    static inline const QString NoUpdateServer = QStringLiteral("http://127.0.0.1:9/update/");

    ~WindowTest() override { form.reset(); }

    QString IniPath() const { return platform::ProfilePath() + ConfigurationFileName(); }
    void WriteConfig(const QByteArray& text) { TempProfile::WriteFile(IniPath(), text); }

    // A configuration whose active service is the test service, with the location set.
    void WriteTestConfig(const QByteArray& extra = QByteArray()) {
        WriteConfig(
            "[Service]\nDefault=Service7\n[Services]\nService7=The Test Service\n"
            "[Service7]\nName=Test\nLocation=TST\nLatitude=40.5\nLongitude=-74.25\nCityName=Testville\n"
            "[Wx]\nNumDays=7\n" +
            extra);
    }

    // The window with its service set up, refresh timers still off.
    TWxForm& Create() {
        form = std::make_unique<TWxForm>();
        form->ApplyService();
        form->AlertTimer->SetEnabled(false); // the options switch it on
        return *form;
    }
    // The window as the program starts it: every refresh timer ticks at once.
    TWxForm& Start() {
        form = std::make_unique<TWxForm>();
        form->AfterConstruction();
        return *form;
    }
    TTestService* Service() const { return dynamic_cast<TTestService*>(form->Service()); }
    void ShowWindow() {
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    static void Settle() {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    static QDateTime At(int hour, int minute, int second = 0, int dayOffset = 0) {
        return QDateTime(QDate(2026, 12, 12).addDays(dayOffset), QTime(hour, minute, second));
    }

    TempProfile home;
    TData data;
    std::unique_ptr<TWxForm> form;
    RecordingTray* tray = nullptr;
    QList<ShownDialog> dialogs;
    std::function<int(TMsgDialog&)> answer;
    QStringList sounds;
    QStringList opened;
    // Restored after the window is gone; subclasses install their own seams here too.
    TestSeams seams;
};
