// SPDX-License-Identifier: GPL-3.0-or-later
// The active service: choosing and creating it from the configuration, wiring its events, reading the
// options that govern the window.
#include "app/wxform/ForecastBalloon.h"
#include "app/wxform/RefreshTimer.h"
#include "app/wxform/WxForm.h"
#include "app/wxform/WxFormTimes.h"

#include "controls/Colors.h"
#include "controls/GradientLabel.h"
#include "controls/Image.h"
#include "controls/nPageControl.h"
#include "controls/nTabControl.h"
#include "data/DataMod.h"
#include "data/Endpoints.h"
#include "data/IniFile.h"
#include "data/LegacyRadar.h"
#include "notices/MsgDialog.h"
#include "platform/ProgramFiles.h"
#include "platform/TrayIcon.h"
#include "services/catalog/ServiceCatalog.h"
#include "services/core/WxService.h"
#include "services/twc/TWCService.h"

namespace {

TWxForm::ServiceClassHook serviceClassHook;

const QString Wx = QStringLiteral("Wx");
const QString Options = QStringLiteral("Options");

void ReportLoadError(QWidget* owner, const QString& text) {
    ShowMsg(owner, text, QStringLiteral("Load Service"), QString(), QStringLiteral("btnHidden"), 16);
}

// The reference tables number the services NWS 0, Acu 1, TWC 2.
int ServiceNumber(const QString& name) {
    if (name == QLatin1String("Acu"))
        return 1;
    if (name == QLatin1String("TWC"))
        return 2;
    return 0;
}

// Interval settings in minutes; anything below one minute would poll the servers without pause.
int Minutes(const IniFile& ini, const QString& key, int fallback) {
    return std::max(1, ini.ReadInteger(Wx, key, fallback));
}

} // namespace

TWxForm::ServiceClassHook TWxForm::SetServiceClassHook(ServiceClassHook hook) {
    return std::exchange(serviceClassHook, std::move(hook));
}

void TWxForm::ApplyService() {
    if (!Ini)
        return;
    InsetImage->ClearPicture();
    glDetail->SetCaption(QString());
    if (!Ini->SectionExists(QStringLiteral("Service")))
        ResetConfiguration();

    QString section;
    if (Ini->ValueExists(QStringLiteral("Service"), QStringLiteral("Default"))) {
        const bool choosing =
            Ini->ReadString(QStringLiteral("Service"), QStringLiteral("Default"), QString()).isEmpty();
        section = UsableSection(GetServiceSection(), choosing);
        glService->SetCaption(QStringLiteral("From ") +
                              Ini->ReadString(QStringLiteral("Services"), section, QString()));
        // No section: no service was chosen (the session ended while the picker waited).
        if (!section.isEmpty() && ServiceAvailable(section))
            CreateServiceByName(ServiceKind(section), QString(section.back()).toInt());
    }
    if (service_) {
        SelectServiceRows();
        WireService();
        ConvertLegacyRadar(*Ini, section, service_->GetIndex());
        const QImage* logo = service_->GetLogo();
        Logo1->SetPicture(logo ? TPicture::FromImage(*logo) : TPicture());
        // An empty logo place is explained when the whole picture folder is missing.
        if (!logo)
            platform::FindProgramFile(QStringLiteral("Images"), QStringLiteral("its service pictures"));
        glLatitude->SetCaption(QStringLiteral("Latitude: ") + service_->GetLatitude());
        glLongitude->SetCaption(QStringLiteral("Longitude: ") + service_->GetLongitude());
        PlaceCoordinates();
        clPageControl1->SetTabVisible(2, service_->GetRadar() != 0);
        TabHideShow();
        service_->SetAllowTemp(Ini->ReadBool(Options, QStringLiteral("AllowTemp"), false));
    }
    // The image loop follows the service (checking its image server may wait on the network).
    QPointer<TWxForm> self(this);
    CreateImageLoop(service_ ? service_->GetName() : QString());
    if (!self)
        return;
    ApplyOptions();
}

void TWxForm::SelectServiceRows() {
    if (TData* data = TData::Instance())
        data->SelectService(ServiceNumber(service_->GetName()));
}

void TWxForm::WireService() {
    TCustomWxService* service = service_;
    service->OnConnectFailure = [this](const QString& caption, const QString& message) {
        ConnectFailure(caption, message);
    };
    service->OnSetupRequest = [this](int page) { SetupRequested(page); };
    service->OnChange = [this](QObject*) { ServiceChanged(); };
    service->OnWorkBegin = [this](QObject* sender, TWorkMode mode, qint64 max) {
        DownloadBegin(sender, mode, max);
    };
    service->OnWork = [this](QObject* sender, TWorkMode mode, qint64 count) {
        DownloadProgress(sender, mode, count);
    };
    service->OnWorkEnd = [this](QObject* sender, TWorkMode mode) { DownloadEnd(sender, mode); };
    service->OnCurrentLoaded = [this](QObject*) { ShowCurrent(); };
    service->OnForecastLoaded = [this](QObject*) { ShowForecast(); };
    service->OnAlertsLoaded = [this](QObject*) { ShowAlerts(); };
}

TCustomWxService* TWxForm::ServiceFromHook(const QString& kind, QObject* owner, int number,
                                           IniFile* ini) const {
    return serviceClassHook ? serviceClassHook(kind, owner, number, ini) : nullptr;
}

// The service in use goes only once its successor exists: a kind that cannot be created leaves it in place.
TCustomWxService* TWxForm::CreateServiceByName(const QString& kind, int number) {
    if (kind.isEmpty())
        return nullptr;
    const QString upper = kind.toUpper();
    try {
        TCustomWxService* created = ServiceFromHook(upper, this, number, Ini.get());
        if (!created)
            created = ::CreateServiceByName(upper, this, quint8(number), Ini.get());
        if (!created)
            return nullptr;
        FreeService();
        service_ = created;
        service_->CheckConnection();
    } catch (const std::exception& error) {
        ReportLoadError(this, QString::fromUtf8(error.what()));
    }
    return service_;
}

// The service is released later, never at once: one of its downloads may be waiting further up the stack.
// Its events go first, so a download that completes afterwards reaches nobody.
void TWxForm::FreeService() {
    TCustomWxService* service = service_;
    if (!service)
        return;
    service_ = nullptr;
    service->OnConnectFailure = nullptr;
    service->OnConnectSuccess = nullptr;
    service->OnSetupRequest = nullptr;
    service->OnChange = nullptr;
    service->OnWorkBegin = nullptr;
    service->OnWork = nullptr;
    service->OnWorkEnd = nullptr;
    service->OnCurrentLoaded = nullptr;
    service->OnForecastLoaded = nullptr;
    service->OnAlertsLoaded = nullptr;
    service->deleteLater();
}

void TWxForm::ApplyOptions() {
    if (!service_ || !Ini)
        return;
    QPointer<TWxForm> self(this);
    SelectImageSet(Ini->ReadInteger(service_->GetSectionName(), QStringLiteral("Radar"), 0));
    if (!self || !service_)
        return;
    if (Ini->SectionExists(Wx)) {
        CurrentTimer->SetInterval(Minutes(*Ini, QStringLiteral("ccInterval"), 15) * wxform::MinuteMs);
        ForecastTimer->SetInterval(Minutes(*Ini, QStringLiteral("fcInterval"), 60) * wxform::MinuteMs);
        TForecastBalloon::Translucency =
            Ini->ReadInteger(Wx, QStringLiteral("fbTransparency"), wxform::HintAlpha);
        ReadAlertOptions();
        Scale->SetCaption(service_->GetScale() != 0 ? QStringLiteral("Celsius")
                                                    : QStringLiteral("Fahrenheit"));
        // The Weather Channel's icons: its web set, or the large set beside the program.
        if (auto* twc = qobject_cast<TTWCService*>(service_))
            twc->IconSet = Ini->ReadBool(Wx, QStringLiteral("WebImages"), false) ? 9 : 12;
    } else {
        WriteDefaultSettings();
    }
    if (Ini->SectionExists(Options)) {
        SetWindowColor(
            TColorToQColor(quint32(Ini->ReadInteger(Options, QStringLiteral("Color1"), 0x800000))));
        SetColor1(TColorToQColor(quint32(Ini->ReadInteger(Options, QStringLiteral("Color2"), 15780518))));
        SetColor2(TColorToQColor(quint32(Ini->ReadInteger(Options, QStringLiteral("Color3"), 12639424))));
        tray_->SetVisible(Ini->ReadBool(Options, QStringLiteral("Tray"), true));
        CurrentSoundOn = Ini->ReadBool(Options, QStringLiteral("cNotifySound"), true);
        ForecastSoundOn = Ini->ReadBool(Options, QStringLiteral("fNotifySound"), false);
        ServiceIcons = Ini->ReadBool(Options, QStringLiteral("ServiceIcons"), false);
        UpdateBaseURL =
            Ini->ReadString(Wx, QStringLiteral("URL"), Endpoints::Get(Ini.get(), Endpoints::Update));
    } else {
        SetWindowColor(TColorToQColor(0x800000));
        SetColor1(TColorToQColor(15780518));
        SetColor2(TColorToQColor(12639424));
    }
}

// While setup is open the timers rest; setup sets them going again when it closes.
void TWxForm::ReadAlertOptions() {
    if (!SetupOpen())
        AlertTimer->SetEnabled(Ini->ReadBool(Wx, QStringLiteral("AlAuto"), true));
    AlRestore = Ini->ReadBool(Wx, QStringLiteral("AlRestore"), false);
    AlSwitch = Ini->ReadBool(Wx, QStringLiteral("AlSwitch"), true);
    AlSound = Ini->ReadBool(Wx, QStringLiteral("AlSound"), false);
    AlSoundAny = Ini->ReadBool(Wx, QStringLiteral("AlSoundAny"), false);
    AlAnimate = Ini->ReadBool(Wx, QStringLiteral("AlAnimate"), false);
}
