// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/nLabel.h"

#include <QPointer>

// A gradient panel with a pull tab: a small rounded label ("FTab", text turned to read downwards) that sits
// outside the panel's left edge, follows the panel, and drags an unaligned panel along with it.
class TnTabControl : public TnControl {
    Q_OBJECT
public:
    explicit TnTabControl(QWidget* parent = nullptr);
    ~TnTabControl() override;

    bool ShowTab() const { return showTab_; }
    void SetShowTab(bool value);
    QString TabText() const { return tabText_; }
    void SetTabText(const QString& value);
    int TabRadius() const { return tabRadius_; }
    void SetTabRadius(int value);
    TBevelKind TabBorder() const { return tabBorder_; }
    void SetTabBorder(TBevelKind value);
    TnLabel* Tab() const { return tab_; }

    // Where the tab belongs for the panel's current geometry (parent coordinates).
    QPoint TabPosition() const;

    std::function<void(TnTabControl*, TnLabel* tab)> OnTabClick;
    std::function<void(TnTabControl*, TnLabel* tab)> OnTabDblClick;

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateTab();
    void PlaceTab();
    void TabMoved();

    bool showTab_ = true;
    QString tabText_ = QStringLiteral("--Tab--");
    int tabRadius_ = 8;
    TBevelKind tabBorder_ = TBevelKind::bkNone;
    QPointer<TnLabel> tab_;
    bool placing_ = false;
};
