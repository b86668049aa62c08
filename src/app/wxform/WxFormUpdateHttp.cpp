// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own requests to the program's update server: who is asking (user agent and user name) and the
// downloads of the version file, the maker's message and the promotion picture.
#include "app/wxform/UpdateServer.h"
#include "app/wxform/WxForm.h"

#include "data/IniFile.h"
#include "platform/Logging.h"
#include "platform/MachineId.h"
#include "platform/Version.h"
#include "services/core/HttpClient.h"
#include "services/core/WxService.h"

#include <QDir>
#include <QFile>
#include <QNetworkCookieJar>

namespace {

// The promotion picture is asked for under this version, whatever the program's own.
const QString PromotionVersion = QStringLiteral("1.5.0.2");

QString Pid(const IniFile& ini) {
    return ini.ReadString(QStringLiteral("Options"), QStringLiteral("PID"), QString());
}

// The file is kept only when it arrived whole and is not empty; an empty answer counts as none.
bool KeepDownload(QFile& file, bool succeeded) {
    file.close();
    if (succeeded && file.size() > 0)
        return true;
    file.remove();
    return false;
}

} // namespace

bool TWxForm::OwnHttpGet(const QString& url, const QString& agent, QIODevice* sink, const QString& user,
                         qint64 sizeLimit) {
    if (ClosingFlag || !sink)
        return false;
    if (!cookies_) {
        cookies_ = new QNetworkCookieJar(this);
        cookies_->setObjectName(QStringLiteral("CookieManager"));
    }
    THttpClient client(this);
    client.Cookies = cookies_;
    client.UserName = user;
    client.UserAgent = agent;
    client.MaxRedirects = 8;
    client.SizeLimit = sizeLimit;
    QPointer<TWxForm> self(this);
    client.OnWorkBegin = [self](QObject* sender, TWorkMode mode, qint64 expected) {
        if (self)
            self->DownloadBegin(sender, mode, expected);
    };
    client.OnWork = [self](QObject* sender, TWorkMode mode, qint64 count) {
        if (self)
            self->DownloadProgress(sender, mode, count);
    };
    client.OnWorkEnd = [self](QObject* sender, TWorkMode mode) {
        if (self)
            self->DownloadEnd(sender, mode);
    };
    const THttpResponse response = client.Get(url, *sink);
    if (!response.Succeeded())
        qCDebug(lcApp) << "Update server:" << url << response.Describe();
    return response.Succeeded();
}

QString TWxForm::UpdateUserName() const {
    return updateserver::UserName(platform::GetMachineId(), Pid(*Ini),
                                  service_ ? service_->GetLocation() : QString());
}

bool TWxForm::DownloadOwnFile(const QString& base, const QString& name) {
    platform::VersionNumbers version;
    if (!platform::GetVersionNumbers(version))
        return false;
    const QString agent = updateserver::UserAgent(platform::VersionText(version));
    const QString user = UpdateUserName();
    if (ClosingFlag || !ShowConnection() || ClosingFlag)
        return false;
    QDir().mkpath(ProfilePath());
    QFile file(ProfilePath() + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qCWarning(lcApp) << "Cannot write" << file.fileName() << file.errorString();
        return false;
    }
    // The update server's files are small text files.
    return KeepDownload(file, OwnHttpGet(base + name, agent, &file, user, HttpLimits::VersionFile));
}

bool TWxForm::DownloadOwnText(const QString& base, const QString& name, QIODevice& sink) {
    platform::VersionNumbers version;
    if (!platform::GetVersionNumbers(version))
        return false;
    return OwnHttpGet(base + name, updateserver::UserAgent(platform::VersionText(version)), &sink,
                      UpdateUserName(), HttpLimits::Page);
}

// The promotion picture comes from the whole address the version file names, into ProfilePath +
// "Promo.png".
bool TWxForm::DownloadPromotion() {
    const QString user = platform::GetMachineId() + '&' + Pid(*Ini);
    if (ClosingFlag || !ShowConnection() || ClosingFlag)
        return false;
    QDir().mkpath(ProfilePath());
    QFile file(ProfilePath() + QStringLiteral("Promo.png"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qCWarning(lcApp) << "Cannot write" << file.fileName() << file.errorString();
        return false;
    }
    return KeepDownload(file, OwnHttpGet(PromoImageURL, updateserver::UserAgent(PromotionVersion), &file,
                                         user, HttpLimits::Image));
}
