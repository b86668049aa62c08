// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SplashScreen.h"
#include "app/WaitProcessing.h"
#include "app/wxform/WxForm.h"
#include "data/Endpoints.h"
#include "data/IniFile.h"
#include "data/ServiceRegistration.h"
#include "platform/Clock.h"
#include "platform/DayCount.h"
#include "platform/MachineId.h"
#include "services/core/WxService.h"
#include "setup/ServiceDlg.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QTimer>

namespace {

QString GeneralNumber(double value) {
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

// The creation time of the configuration file as a day count in UTC. The file is saved by replacing it, which
// renews its time stamps, so once a date is stamped into the file it stands for the creation; a file not on
// disk yet takes the current time.
QString ConfigurationCreated(const QString& fileName, const QString& previousPid) {
    const QFileInfo info(fileName);
    if (info.exists() && previousPid.contains('&'))
        return previousPid.section('&', 1);
    const QDateTime born = info.exists() ? info.birthTime() : QDateTime();
    return GeneralNumber(platform::ToDayCount((born.isValid() ? born : platform::Now()).toUTC()));
}

} // namespace

void TWxForm::WritePID() {
    RegisterServices(*Ini);
    const QString pid = QStringLiteral("PID");
    const QString created =
        ConfigurationCreated(Ini->FileName(), Ini->ReadString(QStringLiteral("Options"), pid, QString()));
    Ini->WriteString(QStringLiteral("Options"), pid, platform::GetMachineId() + '&' + created);
    Ini->UpdateFile();
}

void TWxForm::ResetConfiguration() {
    WritePID();
    Ini->WriteString(QStringLiteral("Service"), QStringLiteral("Default"), QString());
    WriteDefaultSettings();
    Ini->UpdateFile();
}

void TWxForm::WriteDefaultSettings() {
    const QString wx = QStringLiteral("Wx");
    if (Ini->SectionExists(wx))
        return;
    Ini->WriteString(wx, QStringLiteral("CurrentConditions"), QStringLiteral("True"));
    Ini->WriteString(wx, QStringLiteral("NumDays"), QStringLiteral("5"));
    Ini->WriteBool(wx, QStringLiteral("AlAuto"), true);
    Ini->WriteBool(wx, QStringLiteral("AlRestore"), false);
    Ini->WriteBool(wx, QStringLiteral("AlSwitch"), true);
    Ini->WriteBool(wx, QStringLiteral("AlSound"), true);
    Ini->WriteBool(wx, QStringLiteral("AlSoundAny"), false);
    Ini->WriteBool(wx, QStringLiteral("AlAnimate"), true);
    Ini->WriteString(wx, QStringLiteral("URL"), Endpoints::Get(Ini.get(), Endpoints::Update));
}

QString TWxForm::GetServiceSection() {
    if (!Ini)
        return QStringLiteral("Service0");
    const QString service = QStringLiteral("Service");
    const QString key = QStringLiteral("Default");
    QString value;
    if (Ini->SectionExists(service))
        value = Ini->ReadString(service, key, QStringLiteral("Service0"));
    else
        Ini->WriteString(service, key, QString());
    if (value.isEmpty())
        ChooseService();
    else if (LocationMissing(value) && service_)
        OpenSetup(0);
    return Ini->ReadString(service, key, value);
}

bool TWxForm::LocationMissing(const QString& section) const {
    return Ini->ReadString(section, QStringLiteral("Location"), QString()).isEmpty() &&
           Ini->ReadString(section, QStringLiteral("Site"), QString()).isEmpty();
}

// The picker appears once the splash screen's first badge has come to rest, and the splash waits meanwhile.
void TWxForm::ChooseService() {
    TServiceDlg picker;
    picker.SetRoundCorners(splash_ && splash_->isVisible());
    picker.SetConfiguration(Ini.get());
    picker.SetItemIndex(0);
    picker.Accepts = [this](int index) {
        return AcceptServiceChoice(QStringLiteral("Service%1").arg(index));
    };
    QDeadlineTimer patience(3000);
    while (splash_ && splash_->isVisible() && splash_->iLogo1->x() > 220 && !patience.hasExpired())
        WaitProcessing(24);
    // A session that ended meanwhile (or while the picker waited) leaves the choice to the next start.
    if (ClosingFlag)
        return;
    if (splash_)
        splash_->Timer->stop();
    picker.Execute();
    if (splash_)
        splash_->Restart();
    if (ClosingFlag)
        return;
    Ini->WriteString(QStringLiteral("Service"), QStringLiteral("Default"),
                     QStringLiteral("Service") + QString::number(picker.ItemIndex()));
}
