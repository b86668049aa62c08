// SPDX-License-Identifier: GPL-3.0-or-later
// The update check: once a day, and when setup asks, the window reads what the program's update server says
// and acts on it: it offers a newer version's download page, shows a promotion on the splash screen or shows
// the maker's message. The program never runs anything it downloaded.
#include "app/SplashScreen.h"
#include "app/wxform/FlagScope.h"
#include "app/wxform/UpdateServer.h"
#include "app/wxform/WxForm.h"

#include "art/NamedPictures.h"
#include "data/IniFile.h"
#include "notices/MsgDialog.h"
#include "platform/Clock.h"
#include "platform/Logging.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTimer>

namespace {

// The message dialog shows a caller's picture for a type it does not know.
constexpr int CustomPictureType = 1;
constexpr int ErrorType = 16;
constexpr int InformationType = 64;
// However long the check takes, the splash screen goes on after this; a refresh may be waiting for it.
constexpr int SplashHoldLimitMs = 15000;
// How long the splash screen stays up with a promotion.
constexpr int PromotionMs = 24000;
// A promotion picture larger than this is not shown.
constexpr int MaxPromotionSide = 4096;

const QString VersionCaption = QStringLiteral("Version Update");
const QString Hidden = QStringLiteral("btnHidden");

// The update location with the separator that file names are appended to.
QString Folder(const QString& base) {
    return base.isEmpty() || base.endsWith('/') ? base : base + '/';
}

QPixmap Picture(const QString& name, qreal ratio) {
    return QPixmap::fromImage(art::NamedPicture(name, ratio));
}

// Older installations downloaded an updater into the profile; it is never run and goes at the next check.
void DeleteLeftoverUpdater(const QString& profile) {
    const QString updater = profile + QStringLiteral("Update.exe");
    if (QFile::exists(updater) && !QFile::remove(updater))
        qCWarning(lcApp) << "Cannot delete" << updater;
}

QImage ReadPromotionPicture(const QString& fileName) {
    QImageReader reader(fileName);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > MaxPromotionSide || size.height() > MaxPromotionSide) {
        qCDebug(lcApp) << "The promotion picture is no picture or too large:" << size;
        return QImage();
    }
    const QImage picture = reader.read();
    if (picture.isNull())
        qCDebug(lcApp) << "The promotion picture cannot be read:" << reader.errorString();
    return picture;
}

} // namespace

void TWxForm::DailyUpdateCheck() {
    const QDateTime now = platform::Now();
    if (LastUpdateCheck.isValid() && now.addDays(-1) <= LastUpdateCheck)
        return;
    LastUpdateCheck = now;
    CheckForUpdate(true);
}

// The splash screen stays up while the check runs, so that a promotion can still appear on it.
void TWxForm::CheckForUpdate(bool silent) {
    if (updateCheckRunning_ || !Ini)
        return;
    QPointer<TWxForm> self(this);
    FlagScope running(this, updateCheckRunning_);
    if (splash_)
        splash_->Hold(SplashHoldLimitMs);
    if (DownloadOwnFile(Folder(UpdateBaseURL), QStringLiteral("Version.txt")) && self) {
        DeleteLeftoverUpdater(ProfilePath());
        VersionCode = ReadVersionFile(ProfilePath() + QStringLiteral("Version.txt"));
        qCDebug(lcApp) << "Update server's action code:" << VersionCode;
        if (VersionCode >= 1 && VersionCode <= 20) {
            ActOnVersionCode(VersionCode);
        } else if (VersionCode >= 21 && VersionCode <= 40) {
            ShowServerMessage(VersionCode);
        } else if ((VersionCode < 41 || VersionCode > 60) && !silent) {
            bool ask = false;
            ExecuteMsgDialog(this, QStringLiteral("An update could not be obtained for this program."),
                             QStringLiteral("There are no updates currently available for this version."),
                             VersionCaption, QString(), Hidden, CustomPictureType, ask,
                             Picture(QStringLiteral("DOWNLOAD01.PNG"), devicePixelRatioF()));
        }
    }
    if (self && splash_)
        splash_->Restart();
}

int TWxForm::ReadVersionFile(const QString& path) {
    const updateserver::VersionAnswer answer = updateserver::ReadVersionFile(
        path, Ini->ReadBool(QStringLiteral("Options"), QStringLiteral("Update"), true));
    PromoImageURL = answer.promoImageURL;
    PromoLinkText = answer.promoLinkText;
    return answer.code;
}

void TWxForm::ActOnVersionCode(int code) {
    QPointer<TWxForm> self(this);
    if (code == 1) {
        bool ask = true;
        const int answer = ExecuteMsgDialog(
            this, QStringLiteral("There is a newer version available."),
            QStringLiteral("Would you like to open its download page in your web browser now? The latest "
                           "release can also be found on www.nimbrel.org."),
            VersionCaption, QStringLiteral("Yes!"), QStringLiteral("No Thanks!"), CustomPictureType, ask,
            Picture(QStringLiteral("DOWNLOAD00.PNG"), devicePixelRatioF()));
        if (!self)
            return;
        if (answer != 1) {
            // "Don't ask again." stops the offers until setup's "Update Now".
            Ini->WriteBool(QStringLiteral("Options"), QStringLiteral("Update"), !ask);
            return;
        }
        // The download page opens in the browser and the program keeps running.
        const QString page = Folder(UpdateBaseURL) + QStringLiteral("download.html");
        if (OpenDocument(page) <= 32 && self)
            ShowMsgDetail(this, QStringLiteral("An error ocurred while attempting to run the Update.."),
                          QStringLiteral("The program did not execute properly: ") + page, VersionCaption,
                          QString(), Hidden, ErrorType);
    } else if (code == 10) {
        if (!splash_ || PromoImageURL.isEmpty() || !DownloadPromotion() || !self || !splash_)
            return;
        const QImage picture = ReadPromotionPicture(ProfilePath() + QStringLiteral("Promo.png"));
        if (picture.isNull())
            return;
        const qsizetype equals = PromoLinkText.indexOf('=');
        splash_->ShowPromotion(picture, PromoLinkText.left(equals < 0 ? PromoLinkText.size() : equals),
                               equals < 0 ? QString() : PromoLinkText.mid(equals + 1));
        splash_->Timer->setInterval(PromotionMs);
    }
}

void TWxForm::ShowServerMessage(int code) {
    if (code != 21)
        return;
    QBuffer memory;
    memory.open(QIODevice::WriteOnly);
    if (!DownloadOwnText(Folder(UpdateBaseURL), QStringLiteral("Message.txt"), memory) || memory.size() <= 10)
        return;
    const QStringList lines = updateserver::TextLines(memory.data());
    if (lines.size() <= 1 && lines.value(0).size() < 2)
        return;
    ShowMsg(this, lines.value(1), lines.value(0), QString(), Hidden, InformationType);
}
