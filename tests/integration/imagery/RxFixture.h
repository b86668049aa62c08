// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/IniFile.h"
#include "fakewx/FakeWx.h"
#include "imagery/core/CustomRxImage.h"
#include "platform/MessageSink.h"
#include "services/core/ProgressSink.h"
#include "support/TempProfile.h"
#include "support/TestPictures.h"
#include "support/TestSeams.h"

#include <QFileInfo>
#include <QPointer>
#include <gtest/gtest.h>

// A loop whose URL provider lists Names, fetched from the fakewx host "Frames" below "/frames/".
class TListLoop : public TCustomRxImage {
public:
    explicit TListLoop(QObject* owner)
        : TCustomRxImage(owner) {
        // The provider sets the base address and path only for the first request (index 0 or
        // less). It names the file at index when that is in range, then sets index to the number
        // of names as the frame count. cacheDir uses backslashes, yet the tests find the files
        // under "Cache/Images/".
        OnGetImageURL = [this](QObject*, const QString&, QString& cacheDir, QString& fileName, int& index) {
            if (index <= 0) {
                SetBaseURL(Server);
                SetURLPath("/frames/");
            }
            if (index >= 0 && index < Names.size())
                fileName = Names.at(index);
            index = int(Names.size());
            cacheDir = "Cache\\Images\\";
            // ProviderCalls lets tests see whether the loop asked the provider again or reused
            // what it had.
            ++ProviderCalls;
        };
        // Each animation tick moves one frame on.
        OnAnimateFrame = [this](QObject*) { StepFrame(); };
    }

    QString Server;
    QStringList Names;
    int ProviderCalls = 0;
};

// The shared progress dialog as a recorder.
class TRecordingProgress : public TProgressSink {
public:
    // Each call is logged as text, so tests can check both the values and their order.
    void SetMessage(const QString& text) override { Log << "message " + text; }
    void SetMin(int value) override { Log << QString("min %1").arg(value); }
    // GetMax gives back the last value passed to SetMax.
    int GetMax() const override { return max_; }
    void SetMax(int value) override {
        max_ = value;
        Log << QString("max %1").arg(value);
    }
    void SetPosition(int value) override { Log << QString("position %1").arg(value); }
    void Show() override {
        visible_ = true;
        Log << "show";
    }
    void Hide() override {
        visible_ = false;
        Log << "hide";
    }
    bool IsVisible() const override { return visible_; }
    QStringList Log;

private:
    int max_ = 0;
    bool visible_ = false;
};

// An image loop in a private profile with every server address at an in-process fakewx; messages and the
// progress dialog are recorded.
class RxFixture : public ::testing::Test {
protected:
    // The Frames host is added before PointAt. The seams send the progress dialog to the recorder
    // and every message to messages as "caption: message".
    RxFixture() {
        fake.Start();
        fake.AddHost("Frames");
        fake.PointAt(ini);
        seams.Set(SetProgressSink, &progress);
        seams.Set(platform::SetMessageHandler, [this](const platform::MessageRequest& r) {
            messages << r.caption + ": " + r.message;
            return 1;
        });
        loop = TCustomRxImage::CreateImageLoop<TListLoop>(&owner, &ini);
        // Server is set after creation; the provider reads it each time it runs.
        loop->Server = fake.BaseUrl("Frames");
        loop->SetTargetPicture(&target);
    }
    void Serve(const QString& name, const QByteArray& body) { fake.Serve("Frames", "/frames/" + name, body); }
    // Cached files are expected under the profile's Cache/Images with forward slashes, whatever
    // form the provider gave.
    QString Cached(const QString& name) const { return profile.Profile() + "Cache/Images/" + name; }
    bool IsCached(const QString& name) const { return QFileInfo::exists(Cached(name)); }
    // Counts requests that match the method and the exact path, so a HEAD probe and a GET of the
    // same file are counted apart.
    int Requests(const QByteArray& method, const QString& name) const {
        int n = 0;
        for (const FakeRequest& r : fake.Requests("Frames"))
            n += r.method == method && r.path == "/frames/" + name ? 1 : 0;
        return n;
    }

    TempProfile profile;
    FakeWx fake;
    IniFile ini;
    QObject owner;
    TRxPicture target;
    TRecordingProgress progress;
    TestSeams seams;
    QStringList messages;
    QPointer<TListLoop> loop;
};
