// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/Fonts.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QWidget;
class TgLabel;
class TImageButton;
class TImageList;

// Small builders for the main window's parts, so the layout files read as a list of components.

// A transparent label of fixed size with a drop shadow.
TgLabel* NewLabel(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry,
                  const QFont& font, const QColor& fontColor, const QColor& shadow = QColor(0, 0, 0, 0));

// A label for a value: its own gradient background between light and a tint of `tint`, rounded ends.
TgLabel* NewValueLabel(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry,
                       const QFont& font);

// An image button showing picture `button` of the main window's button images in its four looks; its hint
// stays the plain tool tip.
TImageButton* NewImageButton(QWidget* parent, const QString& name, const QString& hint,
                             const TImageList* images, int button, const QPoint& position);

// A label that acts as a link: its text turns bold while the pointer is over it.
void MakeLink(TgLabel* label);
