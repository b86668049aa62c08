// SPDX-License-Identifier: GPL-3.0-or-later
// The Imagery page at work: the image loop of the service, the choice of image and filter kept in step with
// the reference tables and the "Radar" key, zoom, animation, refresh and the options window.
#include "app/WaitProcessing.h"
#include "app/wxform/ServiceWatch.h"
#include "app/wxform/WxForm.h"

#include "controls/CheckLabel.h"
#include "controls/ImageLabel.h"
#include "controls/nControl.h"
#include "controls/nPageControl.h"
#include "data/DataMod.h"
#include "data/IniFile.h"
#include "imagery/core/CustomRxImage.h"
#include "imagery/widgets/ImgOptionForm.h"
#include "imagery/widgets/ZImage.h"
#include "notices/MsgDialog.h"
#include "platform/Logging.h"
#include "services/catalog/ServiceCatalog.h"
#include "services/core/WxService.h"
#include "setup/SetupCombos.h"

#include <QSlider>
#include <QWheelEvent>

namespace {

constexpr int PageImagery = 2;
const QString Radar = QStringLiteral("Radar");
const QString AnimateOption = QStringLiteral("Animate");

} // namespace

TCustomRxImage* TWxForm::ImageLoop() const {
    return imageLoop_;
}

// The loop may be inside a download further up the stack: it is released, never deleted at once.
void TWxForm::FreeImageLoop() {
    TCustomRxImage* loop = imageLoop_;
    if (!loop)
        return;
    imageLoop_ = nullptr;
    if (imgOptionForm_ && imgOptionForm_->Image() == loop)
        imgOptionForm_->AssignImage(nullptr);
    Animate->SetChecked(false);
    loop->Release();
}

// Service kinds compare in upper case, as the service catalogue does.
void TWxForm::CreateImageLoop(const QString& kind) {
    FreeImageLoop();
    for (TImageLabel* legend : {imgFlood, imgHazardous, imgMarine, imgTornado})
        legend->show();
    const QString upper = kind.toUpper();
    Animate->setEnabled(upper != QLatin1String("TWC"));
    if (upper == QLatin1String("ACU")) {
        for (TImageLabel* legend : {imgFlood, imgHazardous, imgMarine, imgTornado})
            legend->hide();
    }
    QPointer<TWxForm> self(this);
    TCustomRxImage* loop = ::CreateImageLoopByName(upper, this, service_);
    if (!self || !loop)
        return;
    imageLoop_ = loop;
    WireImageLoop();
}

void TWxForm::WireImageLoop() {
    TCustomRxImage* loop = imageLoop_;
    loop->DataSubDir.clear();
    loop->SetTargetPicture(FWxImage->Picture());
    if (imageLoop_ != loop)
        return;
    loop->OnDownloadBegin = [this](QObject* sender, TWorkMode mode, qint64 max) {
        DownloadBegin(sender, mode, max);
    };
    loop->OnDownloadProgress = [this](QObject* sender, TWorkMode mode, qint64 count) {
        DownloadProgress(sender, mode, count);
    };
    loop->OnDownloadEnd = [this](QObject* sender, TWorkMode mode) { DownloadEnd(sender, mode); };
    loop->OnViewVisible = [this] { return ApplicationVisible(); };
    loop->ProgressEnabled = true;
}

void TWxForm::StopAnimation() {
    Animate->SetChecked(false);
    if (!imageLoop_)
        return;
    // The option follows the switch without redrawing: the stop shows the picture already.
    if (TRxOption* option = imageLoop_->Option(AnimateOption))
        option->SetChecked(false);
    if (imageLoop_->Animating())
        imageLoop_->SetAnimating(false);
}

void TWxForm::ShowImagery() {
    QPointer<TCustomRxImage> loop = imageLoop_;
    // The catalogue's "Not Assigned" image (key 0) is no image to show.
    if (!loop || loop->ImageName.isEmpty() || !service_ || service_->GetRadar() == 0) {
        clPageControl1->SetTabVisible(PageImagery, false);
        TabHideShow();
        return;
    }
    loop->Refresh = true;
    clPageControl1->SetTabVisible(PageImagery, true);
    TabHideShow();
    QPointer<TWxForm> self(this);
    loop->RefreshImage();
    if (self && loop && imageLoop_ == loop && ApplicationVisible())
        FWxImage->ZoomTo(QRect(QPoint(0, 0), FWxImage->Picture()->Size()));
}

// The configured image becomes the choice of the page and of the option table, under the filter of its
// region; the key is written back as the service's "Radar".
void TWxForm::SelectImageSet(int key) {
    TData* data = TData::Instance();
    if (!Ini || !service_ || !imageLoop_ || !data)
        return;
    const QString section = service_->GetSectionName();
    QPointer<TWxForm> self(this);
    const ServiceWatch service(*this);
    QPointer<TCustomRxImage> loop = imageLoop_;
    // Every wait below may end with another service and loop in place: this choice is then theirs to make.
    auto stays = [&] { return self && service.Same() && loop && imageLoop_ == loop && !loop->Released(); };
    if (!loop->CheckOnline() || !stays())
        return;
    TTable* images = data->ImageSet();
    const QString remembered = images->Filter();
    images->SetFilter(QString());
    if (images->Locate(QStringLiteral("Key"), key)) {
        const QString name = images->AsString(QStringLiteral("Name"));
        const QString region = images->AsString(QStringLiteral("Region"));
        const QString id = images->AsString(QStringLiteral("ID"));
        loop->SetImageName(name);
        if (!stays() || !TData::Instance())
            return;
        TTable* filters = data->FilterSet();
        if (filters->Locate(QStringLiteral("Region"), region, {.caseInsensitive = true})) {
            images->SetFilter(filters->AsString(QStringLiteral("Filter")));
            images->Locate(QStringLiteral("Key"), key);
            WaitProcessing(0);
            if (!stays())
                return;
        }
        TTable* options = data->OptionSet();
        if (options->AsInteger(QStringLiteral("Location"), -1) != key && options->Edit()) {
            options->SetValue(QStringLiteral("Filter"), filters->Value(QStringLiteral("Key")));
            options->SetValue(QStringLiteral("Location"), key);
            options->SetValue(QStringLiteral("ID"), id);
            options->Post();
        }
    } else if (!remembered.isEmpty()) {
        images->SetFilter(remembered);
    } else {
        images->First();
    }
    Ini->WriteInteger(section, Radar, key);
    ShowImageChoice();
}

// The choosers show the option table's filter and image.
void TWxForm::ShowImageChoice() {
    TData* data = TData::Instance();
    if (!data)
        return;
    if (dbFilters->ListSource() != data->FilterSource())
        dbFilters->SetListSource(data->FilterSource());
    if (dblImages->ListSource() != data->ImageSource())
        dblImages->SetListSource(data->ImageSource());
    dbFilters->Refill();
    dblImages->Refill();
    const TTable* options = data->OptionSet();
    dbFilters->SetKeyValue(options->Value(QStringLiteral("Filter")));
    dblImages->SetKeyValue(options->Value(QStringLiteral("Location")));
}

void TWxForm::dblImagesDropDown() {
    imageComboText_ = dblImages->currentText();
}

void TWxForm::dblImagesCloseUp() {
    TData* data = TData::Instance();
    if (dblImages->currentText() == imageComboText_ || !data || data->ImageSet()->RecNo() < 0)
        return;
    const QString name = data->ImageSet()->AsString(QStringLiteral("Name"));
    const QVariant key = data->ImageSet()->Value(QStringLiteral("Key"));
    // The chooser is bound to the option table's image (for this run).
    TTable* options = data->OptionSet();
    if (options->Edit()) {
        options->SetValue(QStringLiteral("Location"), key);
        options->SetValue(QStringLiteral("ID"), data->ImageSet()->Value(QStringLiteral("ID")));
        options->Post();
    }
    QPointer<TCustomRxImage> loop = imageLoop_;
    QPointer<TWxForm> self(this);
    if (loop && loop->CheckOnline() && self && loop && imageLoop_ == loop)
        loop->SetImageName(name);
    if (self)
        FWxImage->update();
}

void TWxForm::dbFiltersCloseUp() {
    TData* data = TData::Instance();
    if (!data || !imageLoop_)
        return;
    StopAnimation();
    TTable* filters = data->FilterSet();
    TTable* images = data->ImageSet();
    TTable* options = data->OptionSet();
    if (filters->RecNo() >= 0) {
        if (options->Edit()) {
            options->SetValue(QStringLiteral("Filter"), filters->Value(QStringLiteral("Key")));
            options->Post();
        }
        images->SetFilter(filters->AsString(QStringLiteral("Filter")));
    }
    QPointer<TCustomRxImage> loop = imageLoop_;
    const QString shown = loop->ImageName;
    if (images->AsString(QStringLiteral("Name")).compare(shown, Qt::CaseInsensitive) != 0) {
        // The image shown stays when the filter lists it (or one named like it), else the configured one.
        if (shown.isEmpty() ||
            !images->Locate(QStringLiteral("Name"), shown, {.caseInsensitive = true, .partialKey = true}))
            images->Locate(QStringLiteral("Key"),
                           Ini->ReadInteger(service_ ? service_->GetSectionName() : QString(), Radar, 0));
    }
    const QString name = images->AsString(QStringLiteral("Name"));
    const QVariant key = images->Value(QStringLiteral("Key"));
    QPointer<TWxForm> self(this);
    loop->Refresh = true;
    loop->SetImageName(name);
    if (!self || imageLoop_ != loop)
        return;
    if (TData::Instance() && !key.isNull() && options->Edit()) {
        options->SetValue(QStringLiteral("Location"), key);
        options->Post();
    }
    ShowImageChoice();
    // A step down and up again puts the zoom back on the new picture.
    const int zoom = ZoomBar->value();
    ZoomBar->setValue(zoom > ZoomBar->minimum() ? zoom - 1 : zoom + 1);
    ZoomBar->setValue(zoom);
}

void TWxForm::ZoomBarChange() {
    if (FWxImage->Zoom() != ZoomBar->value())
        FWxImage->SetZoom(ZoomBar->value());
}

void TWxForm::FWxImageZoomChange() {
    ZoomBar->setValue(FWxImage->Zoom());
}

void TWxForm::FWxImageMouseWheelDown(bool& handled) {
    FWxImage->SetZoom(FWxImage->Zoom() - 1);
    handled = true;
}

void TWxForm::FWxImageMouseWheelUp(bool& handled) {
    FWxImage->SetZoom(FWxImage->Zoom() + 1);
    handled = true;
}

bool TWxForm::ImageryWheel(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() != QEvent::Wheel || currentPage_ != PageImagery || !widget ||
        !(widget == ImageryTab || ImageryTab->isAncestorOf(widget)))
        return false;
    return FWxImage->HandleWheel(static_cast<QWheelEvent*>(event));
}

// Wheel turns the window receives go to the picture first while the Imagery page shows.
void TWxForm::wheelEvent(QWheelEvent* event) {
    if (currentPage_ == PageImagery && FWxImage->HandleWheel(event)) {
        event->accept();
        return;
    }
    QWidget::wheelEvent(event);
}

void TWxForm::AnimateCheck() {
    if (imageLoop_ && !imageLoop_->GetOptions().isEmpty())
        imageLoop_->SetOptionChecked(AnimateOption, Animate->Checked());
}

void TWxForm::ImgOptionsMouseUp() {
    if (imageLoop_ && imageLoop_->GetOptions().size() > 1 &&
        dbFilters->currentText() == QLatin1String("Local")) {
        imgOptionForm_->AssignImage(imageLoop_);
        imgOptionForm_->show();
        imgOptionForm_->raise();
        return;
    }
    ShowMsg(this, QStringLiteral("Sorry, there are no extended options for the current Imagery."),
            QStringLiteral("Imagery Options"), QString(), QStringLiteral("btnHidden"), 64);
}

void TWxForm::ImgRefreshMouseUp() {
    ShowImagery();
}
