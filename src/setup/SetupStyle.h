// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;
class TgCheckLabel;
class TgLabel;
class TnControl;

// The look the setup windows share: the program's Arial text, navy captions with a white shadow on light
// gradient panels, rounded check labels, and heading bars in the theme's window colour.
namespace SetupStyle {

QFont Font(int pixels = 12, bool bold = false);

// The theme: the window colour and the two gradient colours ([Options] Color1..Color3 by default).
struct Theme {
    QColor window;
    QColor color1;
    QColor color2;
};
Theme DefaultTheme();

// A light panel: white into a pale shade of color2, with rounded corners and a soft bevel.
TnControl* Panel(QWidget* parent, const QRect& geometry, const Theme& theme, const QString& name = QString());
// A caption in navy with a white shadow, transparent over its panel.
TgLabel* Caption(QWidget* parent, const QString& text, QPoint at, bool bold = false);
// A bar with a heading: the window colour into color1, white bold text.
TgLabel* Heading(QWidget* parent, const QString& text, const QRect& geometry, const Theme& theme,
                 const QString& name = QString());
// A rounded check label, white into color1.
TgCheckLabel* Check(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry,
                    const Theme& theme);
QLineEdit* Edit(QWidget* parent, const QString& name, const QRect& geometry);
QPushButton* Button(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry);

} // namespace SetupStyle
