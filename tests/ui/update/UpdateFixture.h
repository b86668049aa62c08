// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/window/WindowFixture.h"

#include "app/SplashScreen.h"
#include "fakewx/FakeWx.h"
#include "services/core/HttpClient.h"

#include <QBuffer>
#include <QCheckBox>
#include <QImage>

// The window on the test service, its update location played by fakewx ("Update" host, folder /update/).
// The window's refresh timers stay off: tests call the check, or the refresh that runs it, themselves.
class UpdateTest : public WindowTest {
protected:
    UpdateTest() {
        fake.Start();
        seams.Set(SetHttpTimeout, 1000);
        WriteTestConfig();
        IniFile ini(IniPath());
        ini.WriteInteger("Service7", "Radar", 168); // an image chosen: closing setup asks nothing
        fake.PointAt(ini);
        ini.UpdateFile();
        Create();
    }
    ~UpdateTest() override {
        if (splash)
            delete splash.data();
    }

    IniFile* ini() const { return form->Configuration(); }
    // The version file the server answers with.
    void Answer(const QByteArray& versionFile) { Serve("Version.txt", versionFile); }
    void Serve(const QString& name, const QByteArray& body) {
        fake.Serve(QStringLiteral("Update"), QStringLiteral("/update/") + name, body);
    }
    QString Url(const QString& name) const {
        return fake.BaseUrl(QStringLiteral("Update")) + "/update/" + name;
    }
    // The requests that reached the update server for a file.
    QList<FakeRequest> Requests(const QString& name) const {
        QList<FakeRequest> found;
        for (const FakeRequest& request : fake.Requests(QStringLiteral("Update"))) {
            if (request.path == QStringLiteral("/update/") + name)
                found << request;
        }
        return found;
    }
    QStringList Captions() const {
        QStringList captions;
        for (const ShownDialog& dialog : dialogs)
            captions << dialog.caption;
        return captions;
    }
    // A splash screen as at start, shown and handed to the window.
    TSplashScreen* StartSplash() {
        splash = new TSplashScreen;
        splash->show();
        form->SetSplash(splash);
        return splash;
    }
    static QByteArray PngPicture(const QSize& size) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        return buffer.data();
    }

    FakeWx fake;
    QPointer<TSplashScreen> splash;
};
