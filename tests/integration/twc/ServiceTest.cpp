// SPDX-License-Identifier: GPL-3.0-or-later
#include "TwcFixture.h"

#include "platform/Paths.h"

#include <QDir>

namespace {

class TwcService : public TwcFixture {};

// A program folder of its own for the tests that look at the icon folders beside the program.
class TwcProgramFolder : public TwcFixture {
protected:
    TwcProgramFolder() { platform::SetProgramPath(profile.Root() + "program/"); }
    ~TwcProgramFolder() override { platform::SetProgramPath(QString()); }

    QString Images() const { return profile.Root() + "program/Images/"; }
    void MakeFile(const QString& relative) { TempProfile::WriteFile(Images() + relative, "x"); }
    TTWCService* Create() { return TCustomWxService::CreateService<TTWCService>(&owner, 2, &ini); }
};

} // namespace

TEST_F(TwcService, IdentityAndWebLinks) {
    EXPECT_EQ(service->GetName(), "TWC");
    EXPECT_EQ(service->GetTitle(), "The Weather Channel");
    EXPECT_EQ(service->GetSectionName(), "Service2");
    EXPECT_TRUE(service->GetShowInset());
    EXPECT_EQ(service->GetMaxForecastDays(), 5);
    const QString web = fake.EndpointAddress("TwcWeb");
    EXPECT_EQ(service->GetCurrentPageURL(), web + "/weather/local/USMA0046");
    EXPECT_EQ(service->GetForecastPageURL(), web + "/weather/local/USMA0046");
    EXPECT_EQ(service->GetHistoryURL(), "");
    EXPECT_EQ(service->GetAlertsURL(),
              fake.EndpointAddress("TwcAlerts") + "/weather/local/USMA0046?cc=*&swa=");
    EXPECT_NE(service->GetLogo(), nullptr); // drawn beside the program at build time
}

// A location code goes into the path percent-encoded: it can neither climb out of it nor start a query.
TEST_F(TwcService, TheLocationCannotLeaveItsPathSegment) {
    ini.WriteString("Service2", "Location", "../../etc/passwd?x=1#y");
    for (const QString& url :
         {service->GetCurrentURL(), service->GetAlertsURL(), service->GetCurrentPageURL()})
        EXPECT_TRUE(url.contains("/weather/local/..%2F..%2Fetc%2Fpasswd%3Fx%3D1%23y")) << url.toStdString();
    service->RefreshCurrent();
    ASSERT_EQ(Requests("TwcFeed").size(), 1);
    EXPECT_EQ(Requests("TwcFeed")[0].path, "/weather/local/..%2F..%2Fetc%2Fpasswd%3Fx%3D1%23y");
    EXPECT_EQ(currentLoaded, 0);
}

TEST_F(TwcProgramFolder, TheLargeIconSetIsChosenWhenItIsThere) {
    EXPECT_EQ(Create()->IconSet, 9);
    MakeFile("TWC/128x128/5.png");
    EXPECT_EQ(Create()->IconSet, 12);
    EXPECT_EQ(Create()->GetLogo(), nullptr);
}

// The icon folder of the service's earlier short name becomes the folder of its present one.
TEST_F(TwcProgramFolder, TheEarlierIconFolderIsRenamed) {
    Create();
    EXPECT_FALSE(QDir(Images() + "TWC").exists());

    MakeFile("WCh/128x128/5.png");
    Create();
    EXPECT_TRUE(QFileInfo::exists(Images() + "TWC/128x128/5.png"));
    EXPECT_FALSE(QDir(Images() + "WCh").exists());

    // An empty folder of the present name gives way.
    QDir(Images()).rename("TWC", "WCh");
    QDir().mkpath(Images() + "TWC/128x128");
    Create();
    EXPECT_TRUE(QFileInfo::exists(Images() + "TWC/128x128/5.png"));
    EXPECT_FALSE(QDir(Images() + "WCh").exists());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(TwcProgramFolder, AFullFolderOfThePresentNameStays) {
    MakeFile("WCh/128x128/5.png");
    MakeFile("TWC/128x128/7.png");
    TTWCService* created = Create();
    EXPECT_EQ(messages,
              QStringList({"The Weather Channel: Warning: Unable to remove pre-existing directory "
                           "\"TWC\". The Weather Channel Images directory could not be renamed. Using "
                           "the Weather Channel Service may fail."}));
    EXPECT_TRUE(QFileInfo::exists(Images() + "WCh/128x128/5.png"));
    EXPECT_TRUE(QFileInfo::exists(Images() + "TWC/128x128/7.png"));
    EXPECT_EQ(created->GetName(), "TWC"); // the service is created regardless
}
