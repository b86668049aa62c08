// SPDX-License-Identifier: GPL-3.0-or-later
#include "imagery/widgets/ImgOptionForm.h"

#include "controls/CheckList.h"
#include "controls/Fonts.h"
#include "imagery/core/CustomRxImage.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

namespace {

constexpr int Steps = 10;

// Bar position to opacity: the full bar is opaque, each step below it 25 less than the step above.
int OpacityOf(int position) {
    return position >= Steps ? 255 : 25 * position;
}

int PositionOf(int opacity) {
    return opacity >= 255 ? Steps : std::clamp(opacity / 25, 0, Steps - 1);
}

} // namespace

TImgOptionForm::TImgOptionForm(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , clImgOptions(new TclCheckListBox(this))
    , Transparency(new QSlider(Qt::Horizontal, this))
    , TransparencyLabel(new QLabel(QStringLiteral("Transparency"), this)) {
    setObjectName(QStringLiteral("ImgOptionForm"));
    setWindowTitle(QStringLiteral("Image Options"));
    setFixedSize(270, 242);

    clImgOptions->setObjectName(QStringLiteral("clImgOptions"));
    clImgOptions->setGeometry(8, 8, 254, 180);
    clImgOptions->setFont(ArialFont(12));
    clImgOptions->SetItemHeight(19);
    clImgOptions->OnClickCheck = [this](TclCheckListBox*, int row) { OptionClicked(row); };

    TransparencyLabel->setObjectName(QStringLiteral("TransparencyLabel"));
    TransparencyLabel->setFont(ArialFont(12, true));
    TransparencyLabel->setGeometry(8, 200, 96, 28);
    Transparency->setObjectName(QStringLiteral("Transparency"));
    Transparency->setGeometry(104, 198, 158, 32);
    Transparency->setRange(0, Steps);
    Transparency->setPageStep(1);
    Transparency->setValue(Steps);
    Transparency->setTickPosition(QSlider::TicksBelow);
    Transparency->setTickInterval(1);
    Transparency->setToolTip(QStringLiteral("Tranparency Level"));
    connect(Transparency, &QSlider::valueChanged, this, &TImgOptionForm::TransparencyChange);
}

void TImgOptionForm::AssignImage(TCustomRxImage* image) {
    image_ = image;
    clImgOptions->clear();
    if (!image)
        return;
    const QStringList options = image->GetOptions();
    clImgOptions->SetItems(options);
    for (int row = 0; row < options.size(); ++row) {
        QString value;
        clImgOptions->SetChecked(row, image->GetOptionChecked(options.at(row), value));
    }
    // The bar shows the opacity the image has, without applying it again.
    const QSignalBlocker quiet(Transparency);
    Transparency->setValue(PositionOf(image->Transparency));
}

void TImgOptionForm::OptionClicked(int row) {
    if (image_ && clImgOptions->ValidRow(row))
        image_->SetOptionChecked(clImgOptions->ItemText(row), clImgOptions->Checked(row));
}

void TImgOptionForm::TransparencyChange(int position) {
    if (image_)
        image_->SetTransparency(OpacityOf(position));
}
