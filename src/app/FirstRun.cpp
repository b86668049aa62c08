#include "app/WxForm.h"
#include "data/Endpoints.h"
#include "data/IniFile.h"
#include "data/ServiceRegistration.h"
#include "platform/Clock.h"
#include "platform/DayCount.h"
#include "platform/MachineId.h"

#include <QFileInfo>
#include <QLocale>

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
