// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SessionEnd.h"
#include "app/SplashScreen.h"
#include "app/Startup.h"
#include "app/wxform/WxForm.h"
#include "data/DataMod.h"
#include "notices/MsgDialog.h"
#include "platform/Paths.h"
#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QSessionManager>

namespace {

void ReportUnwritableProfile() {
    ShowMsgDetail(
        nullptr, QStringLiteral("Nimbrel cannot create its data folder."),
        platform::ProfilePath() +
            QStringLiteral(" could not be created. Settings made during this session will not be saved."),
        QStringLiteral("Nimbrel"), QString(), QStringLiteral("btnHidden"), 48);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nimbrel"));
    // The desktop matches the windows to the menu entry (nimbrel.desktop) and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("nimbrel"));
    QApplication::setQuitOnLastWindowClosed(false);
    LoadSchemeSounds();
    InstallMessageDialogSink();

    const QString applicationId = BuildApplicationId();
    // The user who starts the program again wants to see it: the running one shows its window instead.
    if (OtherInstanceRunning(applicationId)) {
        platform::AskWindowToShow(QStringLiteral("TWxForm"), QStringLiteral("Weather"));
        return 0;
    }
    int atom = platform::FindAtom(applicationId);
    if (atom == 0)
        atom = platform::AddAtom(applicationId);

    // The session may end at any moment from here on; before the window exists, it ends as soon as it does.
    TWxForm* window = nullptr;
    bool endRequested = false;
    SessionEnd sessionEnd([&] {
        endRequested = true;
        if (window)
            window->EndSession();
    });

    auto* splash = new TSplashScreen;
    splash->glVersion->setText(splash->glVersion->text() + QStringLiteral(" * Free"));
    splash->show();

    if (EnsureProfileFolder())
        SeedConfiguration();
    else
        ReportUnwritableProfile();

    int status = 0;
    {
        TData data;
        TWxForm form;
        window = &form;
        form.SetSplash(splash);
        QObject::connect(&app, &QGuiApplication::commitDataRequest, &form,
                         [&form](QSessionManager&) { form.MarkClosing(); });
        // An end asked for while the start-up still waits (a dialog of the first start, a download) comes
        // before the main loop runs, where quitting it would be lost: it is remembered instead.
        bool closed = false;
        QObject::connect(&form, &TWxForm::Closed, &app, [&closed] { closed = true; });
        QObject::connect(&form, &TWxForm::Closed, &app, &QApplication::quit, Qt::QueuedConnection);
        form.AfterConstruction();
        if (endRequested)
            form.EndSession();
        if (!closed)
            status = app.exec();
        window = nullptr;
    }
    platform::DeleteAtom(atom);
    return status;
}
