// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/ServiceDlg.h"

#include "art/ServicesLibrary.h"
#include "controls/Colors.h"
#include "controls/Fonts.h"
#include "controls/Image.h"
#include "controls/StripedList.h"
#include "controls/nLabel.h"
#include "imagery/widgets/GifObject.h"
#include "platform/ProgramFiles.h"
#include "services/core/Picture.h"
#include "setup/ModalSeam.h"

#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QResource>

namespace {

// Light blue, the second colour of the service list.
const QColor Sky(224, 236, 250);

} // namespace

TServiceDlg::TServiceDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("ServiceDlg"));
    setWindowTitle(QStringLiteral("    Please Choose a Weather Service "));
    setFixedSize(453, 177);

    Heading = new QLabel(QStringLiteral("Please choose a Weather Service"), this);
    Heading->setObjectName(QStringLiteral("Heading"));
    Heading->setFont(ArialFont(16, true));
    Heading->setStyleSheet(QStringLiteral("color: #000080;"));
    Heading->setGeometry(150, 14, 290, 24);

    clServices = new TclListBox(this);
    clServices->setObjectName(QStringLiteral("clServices"));
    clServices->setFont(ArialFont(13, true));
    clServices->SetItemHeight(22);
    clServices->SetColor1(clr::White);
    clServices->SetColor2(Sky);
    clServices->setGeometry(150, 40, 290, 90);
    // ItemIndex returns a row of this list, so the position of each entry is the number the caller
    // receives.
    clServices->SetItems({QStringLiteral("US National Weather Service (NWS - US Only) "),
                          QStringLiteral("AccuWeather.com (Worldwide) "),
                          QStringLiteral("The Weather Channel"),
                          QStringLiteral("US National Weather Service (live - US Only) ")});
    // A double click goes through done(1), so Accepts checks it just as it checks OK.
    connect(clServices, &QListWidget::itemDoubleClicked, this, [this] { done(1); });

    btnOK = new TnButton(this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->SetCaption(QStringLiteral("OK"));
    btnOK->setFont(ArialFont(13, true));
    btnOK->SetClientColor(SysColor::BtnHighlight());
    btnOK->SetClientColor2(clr::SkyBlue);
    btnOK->SetBevelKind(TBevelKind::bkSoft);
    // Result 1 is the one done() passes to Accepts.
    btnOK->SetModalResult(1);
    btnOK->setGeometry(350, 137, 90, 30);

    ServiceImage = new TImage(this);
    ServiceImage->setObjectName(QStringLiteral("ServiceImage"));
    ServiceImage->setGeometry(14, 28, 120, 120);
    Animation = new TGifObject(this);
    LoadAnimation();
    // Applied here with square corners, since roundCorners_ starts false; the setters apply it
    // again.
    UpdateShape();
}

TServiceDlg::~TServiceDlg() {
    // Stopped while ServiceImage, which the animation draws into, still exists; child widgets are
    // deleted only after this body has run.
    Animation->Stop();
}

// Without the library the panel shows the "not available" picture (the user is told what is missing); the
// picker works without it.
void TServiceDlg::LoadAnimation() {
    const QString library =
        platform::FindProgramFile(art::ServicesLibraryFile, QStringLiteral("its condition pictures"));
    // If no library file is found or it will not register, the placeholder shows and Animation
    // never gets an image.
    if (library.isEmpty() || !QResource::registerResource(library)) {
        ServiceImage->SetPicture(TPicture::FromImage(PlaceholderPicture()));
        return;
    }
    QFile gif(art::ServicesResource(QStringLiteral("SERVICES.GIF")));
    // Read completely before the library is unregistered, because after that the resource path no
    // longer resolves.
    const QByteArray data = gif.open(QIODevice::ReadOnly) ? gif.readAll() : QByteArray();
    gif.close();
    QResource::unregisterResource(library);
    Animation->SetImage(ServiceImage);
    // A missing or unreadable GIF leaves ServiceImage without a picture, and no placeholder is
    // set.
    if (!data.isEmpty() && Animation->LoadFromData(data))
        Animation->Play();
}

void TServiceDlg::SetRoundCorners(bool value) {
    roundCorners_ = value;
    // Qt hides a visible window whose flags change, so this is best set before the picker is
    // shown.
    setWindowFlag(Qt::FramelessWindowHint, value);
    UpdateShape();
}

void TServiceDlg::SetRadius(int value) {
    radius_ = value;
    UpdateShape();
}

void TServiceDlg::UpdateShape() {
    if (!roundCorners_) {
        // Without round corners the mask covers the whole window, reaching one pixel beyond it on
        // the right and at the bottom.
        setMask(QRegion(rect().adjusted(0, 0, 1, 1)));
        return;
    }
    QPainterPath outline;
    // radius_ is a diameter: the default 32 rounds each corner with a 16-pixel radius.
    outline.addRoundedRect(QRectF(rect()), radius_ / 2.0, radius_ / 2.0);
    // The mask is a polygon and so has hard edges; paintEvent draws its anti-aliased border over
    // them.
    setMask(QRegion(outline.toFillPolygon().toPolygon()));
}

int TServiceDlg::ItemIndex() const {
    // With no selection (-1) this reads as 0, the first entry.
    return std::max(0, clServices->ItemIndex());
}

void TServiceDlg::SetItemIndex(int index) {
    clServices->SetItemIndex(index);
}

void TServiceDlg::done(int result) {
    // Only a close with result 1 asks Accepts; reject() arrives here with 0 and always closes.
    if (result == 1 && Accepts && !Accepts(ItemIndex()))
        return;
    QDialog::done(result);
}

int TServiceDlg::Execute() {
    return ExecModal(*this);
}

void TServiceDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Each time the borderless form is shown, it moves 8 pixels down.
    if (roundCorners_)
        move(x(), y() + 8);
}

// Return or Enter anywhere in the picker (the list passes them on) accepts the selected entry, as OK does.
void TServiceDlg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        btnOK->Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TServiceDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Keeps the mask matched to the window's size.
    UpdateShape();
}

void TServiceDlg::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A vertical gradient over the whole height, white at the top and sky blue at the bottom.
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, clr::White);
    fill.setColorAt(1, clr::SkyBlue);
    painter.fillRect(rect(), fill);
    if (roundCorners_) {
        painter.setPen(QPen(clr::Navy, 2));
        painter.setBrush(Qt::NoBrush);
        // Inset by one pixel so the 2-pixel pen lies inside the mask; it uses the same halved
        // radius as the mask.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius_ / 2.0, radius_ / 2.0);
    }
}
