// SPDX-License-Identifier: GPL-3.0-or-later
#include "imagery/widgets/ImgOptionForm.h"

#include "controls/CheckList.h"
#include "controls/Fonts.h"
#include "imagery/core/CustomRxImage.h"

#include <QLabel>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <tuple>

namespace {

// The bar runs from 0 to Steps, and only the top position means fully opaque.
constexpr int Steps = 10;

// Bar position to opacity: the full bar is opaque, each step below it 25 less than the step above.
int OpacityOf(int position) {
    return position >= Steps ? 255 : 25 * position;
}

// Opacity back to a bar position. 255 or more gives the top. Anything less counts down in steps of
// 25 and stops one short of the top, so 250 shows position 9 and 24 shows 0.
int PositionOf(int opacity) {
    return opacity >= 255 ? Steps : std::clamp(opacity / 25, 0, Steps - 1);
}

} // namespace

TImgOptionForm::TImgOptionForm(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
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
    // A tick changes the bound image's option at once; there is no apply step.
    clImgOptions->OnClickCheck = [this](TclCheckListBox*, int row) { OptionClicked(row); };

    TransparencyLabel->setObjectName(QStringLiteral("TransparencyLabel"));
    TransparencyLabel->setFont(ArialFont(12, true));
    TransparencyLabel->setGeometry(8, 196, 96, 28);
    Transparency->setObjectName(QStringLiteral("Transparency"));
    Transparency->setGeometry(104, 194, 158, 28);
    Transparency->setRange(0, Steps);
    // A page step of 1 makes each click on the groove move one opacity step of 25.
    Transparency->setPageStep(1);
    // The bar starts at the top (opaque) until an image is assigned.
    Transparency->setValue(Steps);
    Transparency->setTickPosition(QSlider::TicksBelow);
    Transparency->setTickInterval(1);
    Transparency->setToolTip(QStringLiteral("Tranparency Level"));
    connect(Transparency, &QSlider::valueChanged, this, &TImgOptionForm::TransparencyChange);
    // The bar's ends say which way is which.
    for (const auto& [text, left, alignment] :
         {std::tuple{"Clear", 104, Qt::AlignLeft}, std::tuple{"Opaque", 190, Qt::AlignRight}}) {
        auto* end = new QLabel(QString::fromLatin1(text), this);
        end->setFont(ArialFont(11));
        end->setGeometry(left, 222, 72, 14);
        end->setAlignment(alignment | Qt::AlignVCenter);
    }
}

// Beside the window it belongs to, where there is room; else over it.
void TImgOptionForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // placed_ makes this placement happen on the first show only, so later shows leave the window
    // wherever the user moved it.
    if (placed_ || !parentWidget())
        return;
    placed_ = true;
    const QRect owner = parentWidget()->window()->frameGeometry();
    const QRect screen = parentWidget()->screen() ? parentWidget()->screen()->availableGeometry() : QRect();
    // Try 8 pixels right of the owner's frame and 60 below its top. If that runs past the screen's
    // right, go left of the owner. If that then runs past the screen's left, overlap the owner's
    // right side instead.
    QPoint at(owner.right() + 8, owner.top() + 60);
    if (!screen.isNull() && at.x() + frameGeometry().width() > screen.right())
        at.setX(owner.left() - frameGeometry().width() - 8);
    if (!screen.isNull() && at.x() < screen.left())
        at = QPoint(owner.right() - frameGeometry().width() - 40, owner.top() + 90);
    move(at);
}

void TImgOptionForm::AssignImage(TCustomRxImage* image) {
    image_ = image;
    // The list is cleared before the null check, so assigning no image leaves an empty list.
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
    // ValidRow guards against click rows that do not name a listed option.
    if (image_ && clImgOptions->ValidRow(row))
        image_->SetOptionChecked(clImgOptions->ItemText(row), clImgOptions->Checked(row));
}

// Each bar move applies at once; for example, position 4 sets opacity 100.
void TImgOptionForm::TransparencyChange(int position) {
    if (image_)
        image_->SetTransparency(OpacityOf(position));
}
