// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/SetupStyle.h"

#include "controls/CheckLabel.h"
#include "controls/Colors.h"
#include "controls/GradientLabel.h"
#include "controls/nControl.h"

#include <QLineEdit>
#include <QPushButton>

namespace SetupStyle {

// Sizes are set in pixels, not points, so text keeps its pixel height inside the fixed geometries
// these builders receive.
QFont Font(int pixels, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The order follows Theme: navy window, sky-blue color1 and money-green color2.
Theme DefaultTheme() {
    return {clr::Navy, clr::SkyBlue, clr::MoneyGreen};
}

TnControl* Panel(QWidget* parent, const QRect& geometry, const Theme& theme, const QString& name) {
    auto* panel = new TnControl(parent);
    panel->setObjectName(name);
    panel->setGeometry(geometry);
    panel->SetClientColor(clr::White);
    panel->SetClientColor2(BlendColor(theme.color1, clr::White, 9, 20));
    panel->SetColor(clr::White);
    panel->SetColor2(BlendColor(theme.color1, theme.window, 6, 20));
    panel->SetBorderWidth(1);
    panel->SetRoundCorners(true);
    // Panels round with 14, a wider curve than the 10 used by headings and check labels.
    panel->SetRadius(14);
    return panel;
}

TgLabel* Caption(QWidget* parent, const QString& text, QPoint at, bool bold) {
    auto* label = new TgLabel(parent);
    label->setFont(Font(12, bold));
    label->SetCaption(text);
    label->SetTransparent(true);
    label->SetFontColor(clr::Navy);
    label->SetShadowColor(clr::White);
    label->move(at);
    return label;
}

TgLabel* Heading(QWidget* parent, const QString& text, const QRect& geometry, const Theme& theme,
                 const QString& name) {
    auto* label = new TgLabel(parent);
    label->setObjectName(name);
    label->setFont(Font(13, true));
    // AutoSize is turned off before the geometry is set, so the bar keeps the given rectangle
    // whatever the length of its text.
    label->SetAutoSize(false);
    label->setGeometry(geometry);
    label->SetCaption(text);
    // The colours run from theme.window into theme.color1; the white text with a black shadow
    // differs from the navy on white of captions and checks.
    label->SetColor(theme.window);
    label->SetColor2(theme.color1);
    label->SetVertical(false);
    label->SetLayout(TTextLayout::tlCenter);
    label->SetMargin(8);
    label->SetFontColor(clr::White);
    label->SetShadowColor(QColor(0, 0, 0));
    // rcLeft combined with rcRight rounds both ends of the bar.
    label->SetRoundCorners(TRoundCorners(rcLeft) | rcRight);
    label->SetRadius(10);
    return label;
}

TgCheckLabel* Check(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry,
                    const Theme& theme) {
    auto* check = new TgCheckLabel(parent);
    check->setObjectName(name);
    check->setFont(Font(12));
    check->SetCaption(caption);
    check->SetAutoSize(false);
    check->setGeometry(geometry);
    // The same shape as a heading but light: white into theme.color1, navy text and no margin set.
    check->SetColor(clr::White);
    check->SetColor2(theme.color1);
    check->SetVertical(false);
    check->SetLayout(TTextLayout::tlCenter);
    check->SetRoundCorners(TRoundCorners(rcLeft) | rcRight);
    check->SetRadius(10);
    check->SetFontColor(clr::Navy);
    check->SetShadowColor(clr::White);
    return check;
}

QLineEdit* Edit(QWidget* parent, const QString& name, const QRect& geometry) {
    // Parented at construction, so the parent deletes it and the caller keeps the pointer only for
    // access.
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setFont(Font(12));
    edit->setGeometry(geometry);
    return edit;
}

QPushButton* Button(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFont(Font(12));
    button->setGeometry(geometry);
    // Without auto-default, a focused button does not become the dialog's default, so Return does
    // not press it just because it has focus.
    button->setAutoDefault(false);
    return button;
}

} // namespace SetupStyle
