// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wxform/MenuBanner.h"

#include "art/NamedPictures.h"

#include <QPainter>

namespace {

const QSize TitleSize(96, 32);

} // namespace

MenuBanner::MenuBanner(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("MenuBanner"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize MenuBanner::sizeHint() const {
    return TitleSize;
}

QSize MenuBanner::minimumSizeHint() const {
    return TitleSize;
}

// Drawn at the banner's own size each time: the menu decides its width, the picture follows it.
void MenuBanner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(rect(), art::MenuTitlePicture(size(), devicePixelRatioF()));
}
