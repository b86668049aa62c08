// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/window/WindowFixture.h"

#include "controls/CheckLabel.h"
#include "notices/BalloonHints.h"
#include "setup/ModalSeam.h"
#include "setup/ServiceDlg.h"
#include "setup/WxSetupDlg.h"

#include <QPushButton>

// The window with its modal windows answered by the test: the service picker takes `pick`, the setup dialog
// goes to `onSetup` (cancelled when empty), every other window to `onModal` (rejected when empty). Every test
// service writes its refreshes into `refreshes`, also a service that setup creates anew. The image question
// of the setup dialog is answered "No".
class HostingTest : public WindowTest {
protected:
    HostingTest() {
        seams.Set(SetModalHook, [this](QDialog& dialog) {
            if (auto* picker = dynamic_cast<TServiceDlg*>(&dialog)) {
                picker->SetItemIndex(pick);
                return 1;
            }
            if (auto* setup = dynamic_cast<TWxSetupDlg*>(&dialog)) {
                ++setupShown;
                setupPages << setup->ActivePage();
                return onSetup ? onSetup(*setup) : int(TWxSetupDlg::ResultCancel);
            }
            return onModal ? onModal(dialog) : int(QDialog::Rejected);
        });
        seams.Set(TWxForm::SetServiceClassHook,
                  [this](const QString& kind, QObject* owner, int number, IniFile* ini) -> TCustomWxService* {
                      if (kind != QLatin1String("TEST"))
                          return nullptr;
                      auto* service =
                          TCustomWxService::CreateService<TTestService>(owner, quint8(number), ini);
                      service->refreshLog = &refreshes;
                      return service;
                  });
        answer = [](TMsgDialog& dialog) { return dialog.windowTitle() == QLatin1String("Setup") ? 2 : 1; };
    }

    // The test service with its location and a default image, so that closing setup asks nothing.
    void WriteHostConfig(const QByteArray& extra = QByteArray()) {
        WriteTestConfig(extra);
        IniFile ini(IniPath());
        ini.WriteInteger("Service7", "Radar", ImageKey);
        ini.UpdateFile();
    }
    // Two test services a user can switch between, the first one in use.
    void WriteTwoServices() {
        WriteConfig("[Service]\nDefault=Service0\n[Services]\nService0=Test A\nService1=Test B\n"
                    "[Service0]\nName=Test\nLocation=AAA\nCityName=Aville\nRadar=168\n"
                    "[Service1]\nName=Test\nLocation=BBB\nCityName=Bville\nRadar=168\n");
    }
    static constexpr int ImageKey = 168; // an image of a service other than the NWS

    // The dialog on screen, as the user meets it.
    static void Show(QDialog& dialog) {
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
    // A click in a check box, shown.
    static void Tick(TgCheckLabel* check) {
        QTest::mouseClick(check, Qt::LeftButton, {}, check->BoxRect().center());
    }
    // A click on one of the dialog's buttons; the dialog's result when it closed, else 0.
    static int Press(QDialog& dialog, QPushButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        return dialog.isVisible() ? 0 : dialog.result();
    }

    int pick = 0;
    std::function<int(TWxSetupDlg&)> onSetup;
    std::function<int(QDialog&)> onModal;
    int setupShown = 0;
    QList<int> setupPages;
    QStringList refreshes;
};
