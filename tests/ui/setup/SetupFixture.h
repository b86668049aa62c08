// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/DataMod.h"
#include "data/IniFile.h"
#include "notices/MsgDialog.h"
#include "services/core/WxService.h"
#include "setup/ModalSeam.h"
#include "setup/WxSetupDlg.h"
#include "support/TempProfile.h"
#include "support/TestSeams.h"

#include <QComboBox>
#include <QMap>
#include <QPointer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class TgCheckLabel;

// A service that answers searches and lookups from tables the test fills, and records what it was asked.
class TestService : public TCustomWxService {
public:
    explicit TestService(QObject* owner);

    struct Query {
        QString city, county, state, zip, location;
    };
    QList<Query> searches;
    QList<QPair<QString, QString>> results;  // display text, location code
    QMap<QString, TWxLocationRec> locations; // by location code
    int saves = 0;
    std::function<void()> duringSearch; // runs while the search "waits on the network"

    void Search(const QString& CityName, const QString& CountyCode, const QString& StateCode,
                const QString& Zipcode, const QString& Location) override;
    void GetLocationInfo(const QString& ID, TWxLocationRec& Rec) override;
    void GetLocationInfoAt(int Index, TWxLocationRec& Rec) override;
    int GetMaxForecastDays() override;
    void SaveSettings() override;
};

// A private profile with the data module and a configuration holding the three services; the setup dialog
// opened (not modally) on a test service; message dialogs, modal dialogs, sounds and shell opens recorded.
class SetupTest : public ::testing::Test {
protected:
    SetupTest();
    ~SetupTest() override;

    // Opens the dialog on the service of that section number (0 NWS, 1 AccuWeather, 2 The Weather Channel).
    void Open(int section = 0, int page = TWxSetupDlg::LocationPage);
    // Opens the dialog on a service made elsewhere (owned by the caller).
    void OpenOn(TCustomWxService* active, int page = TWxSetupDlg::LocationPage);
    TestService* MakeService(int section);
    QString IniValue(const QString& section, const QString& key) const;
    QString FileValue(const QString& section, const QString& key) const; // as saved on disk

    // Shows the page and the panel that hold a control, as the user would before using it.
    void Reveal(QWidget* control);
    // The user's gestures.
    static void Click(QWidget* widget);
    static void Tick(TgCheckLabel* check);
    static void Pick(QComboBox* combo, const QString& text);
    static void Type(QWidget* edit, const QString& text);

    struct Message {
        QString caption, message;
        int type = 0;
    };
    QList<Message> messages;
    // The answer to the next questions, by caption; 1 when not given.
    QMap<QString, int> answers;
    // Answers every other modal dialog (colour, file, office picker); rejects when empty.
    std::function<int(QDialog&)> onModal;
    QStringList sounds;
    QStringList opened;

    TempProfile profile;
    std::unique_ptr<TData> data;
    IniFile ini;
    std::unique_ptr<TWxSetupDlg> dialog;
    QPointer<TestService> service;

private:
    TestSeams seams;
};
