// SPDX-License-Identifier: GPL-3.0-or-later
#include "imagery/core/RxPicture.h"

TRxPicture::TRxPicture(QObject* parent)
    : QObject(parent) {}

// PictureAssigned is emitted before PictureChanged, so a control takes the new view before it
// repaints.
void TRxPicture::Assign(const QImage& image) {
    image_ = image;
    emit PictureAssigned();
    emit PictureChanged();
}

void TRxPicture::Changed() {
    emit PictureChanged();
}
