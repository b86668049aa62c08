// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// The title item at the top of the tray menu: the program's picture and name on a band as wide as the menu.
class MenuBanner : public QWidget {
    Q_OBJECT
public:
    explicit MenuBanner(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
