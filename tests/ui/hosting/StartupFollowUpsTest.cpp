// SPDX-License-Identifier: GPL-3.0-or-later
// The start of a service that has no location yet: setup opens on its Location page before the refresh
// timers run, and what its OK refreshes is the start's first refresh.
#include "HostingFixture.h"

#include "app/WaitProcessing.h"

#include <QLineEdit>
#include <QSignalSpy>

namespace {

class StartupFollowUps : public HostingTest {
protected:
    StartupFollowUps() {
        WriteConfig("[Service]\nDefault=Service7\n[Services]\nService7=The Test Service\n"
                    "[Service7]\nName=Test\nRadar=168\n[Wx]\nNumDays=7\n");
        // Every test service, also the one setup's OK creates anew, runs `whileRefreshing` in its refreshes.
        TWxForm::SetServiceClassHook(
            [this](const QString& kind, QObject* owner, int number, IniFile* ini) -> TCustomWxService* {
                if (kind != QLatin1String("TEST"))
                    return nullptr;
                auto* service = TCustomWxService::CreateService<TTestService>(owner, quint8(number), ini);
                service->refreshLog = &refreshes;
                service->duringRefresh = [this] {
                    if (whileRefreshing)
                        whileRefreshing();
                };
                return service;
            });
        onSetup = [](TWxSetupDlg& dialog) {
            Show(dialog);
            dialog.Location->setText("TST");
            return Press(dialog, dialog.btnOK);
        };
    }

    std::function<void()> whileRefreshing;
};

} // namespace

TEST_F(StartupFollowUps, NoToTheMinimizeQuestionWhileTheyRunEndsTheStart) {
    answer = [](TMsgDialog& dialog) {
        return dialog.windowTitle() == QLatin1String("Skelder Interface") ? 2 : 1;
    };
    bool asked = false;
    whileRefreshing = [&] {
        if (!std::exchange(asked, true))
            form->close();
    };
    form = std::make_unique<TWxForm>();
    QSignalSpy closed(form.get(), &TWxForm::Closed);
    ShowWindow();
    form->AfterConstruction();

    EXPECT_TRUE(asked);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(form->State().ClosingFlag);
    EXPECT_FALSE(form->isVisible());
    // The refresh that was running when the user ended the program is the last.
    EXPECT_EQ(refreshes, QStringList({"forecast"}));
    for (RefreshTimer* timer : {form->CurrentTimer, form->ForecastTimer, form->AlertTimer})
        EXPECT_FALSE(timer->Enabled()) << timer->objectName().toStdString();
}

TEST_F(StartupFollowUps, TheyAreTheFirstRefreshAndTheTimersDoNotRepeatThem) {
    form = std::make_unique<TWxForm>();
    ShowWindow();
    form->AfterConstruction();
    EXPECT_EQ(setupShown, 1);
    ASSERT_EQ(refreshes, QStringList({"forecast", "alerts", "current"}));
    for (RefreshTimer* timer : {form->CurrentTimer, form->ForecastTimer, form->AlertTimer})
        EXPECT_GT(timer->RemainingTime(), 60000) << timer->objectName().toStdString();
    WaitProcessing(300);
    EXPECT_EQ(refreshes, QStringList({"forecast", "alerts", "current"}));
    EXPECT_EQ(sounds.count(platform::ProgramPath() + "Sound/Connect.wav"), 1)
        << sounds.join(' ').toStdString();
}
