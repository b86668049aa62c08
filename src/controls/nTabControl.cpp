// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/nTabControl.h"

#include "controls/Colors.h"

#include <QEvent>

TnTabControl::TnTabControl(QWidget* parent)
    : TnControl(parent) {
    CreateTab();
}

// The tab lives on the parent widget, not on the panel, so the panel has to delete it itself.
// QPointer gives null if the parent already destroyed it, and deleting null does nothing.
TnTabControl::~TnTabControl() {
    delete tab_.data();
}

void TnTabControl::CreateTab() {
    // No tab is made without a parent to host it. A panel constructed without a parent gets its
    // tab later, from the ParentChange handling in changeEvent.
    if (tab_ || !showTab_ || !parentWidget())
        return;
    // Created as a sibling so it can stand outside the panel's left edge, which a child widget
    // could not.
    tab_ = new TnLabel(parentWidget());
    tab_->setObjectName(QStringLiteral("FTab"));
    QFont tabFont(QStringLiteral("Arial"));
    tabFont.setPointSize(10);
    tabFont.setBold(true);
    tab_->setFont(tabFont);
    tab_->SetAngle(270);
    tab_->SetRoundCorners(true);
    tab_->SetRadius(tabRadius_);
    tab_->SetVertical(false);
    tab_->SetColor(SysColor::BtnHighlight());
    tab_->SetColor2(Color());
    tab_->SetBevelKind(tabBorder_);
    tab_->SetMovable(true);
    tab_->SetBorderWidth(2);
    tab_->SetAlignment(TAlignment::taCenter);
    tab_->SetLayout(TTextLayout::tlCenter);
    tab_->SetAutoSize(true);
    tab_->SetCaption(tabText_);
    tab_->setCursor(Qt::PointingHandCursor);
    // Dragging the tab is routed to TabMoved, which moves the panel after it.
    tab_->OnMoving = [this](TnControl*, const QRect&) { TabMoved(); };
    tab_->OnClick = [this](TnControl*) {
        // The panel is raised first and then the tab, so the tab stays above the panel it
        // overlaps.
        raise();
        tab_->raise();
        if (OnTabClick)
            OnTabClick(this, tab_);
    };
    tab_->OnDblClick = [this](TnLabel*) {
        if (OnTabDblClick)
            OnTabDblClick(this, tab_);
    };
    PlaceTab();
    // The tab is shown unless the panel was explicitly hidden; a panel that was never shown or
    // hidden explicitly still gets a visible tab.
    const bool hiddenOnPurpose = testAttribute(Qt::WA_WState_ExplicitShowHide) && isHidden();
    if (!hiddenOnPurpose)
        tab_->show();
}

void TnTabControl::SetShowTab(bool value) {
    if (value == showTab_)
        return;
    showTab_ = value;
    if (showTab_)
        CreateTab();
    else
        delete tab_.data();
}

void TnTabControl::SetTabText(const QString& value) {
    tabText_ = value;
    if (tab_) {
        tab_->SetCaption(value);
        PlaceTab();
    }
}

void TnTabControl::SetTabRadius(int value) {
    tabRadius_ = value;
    if (tab_) {
        tab_->SetRadius(value);
        PlaceTab();
    }
}

void TnTabControl::SetTabBorder(TBevelKind value) {
    tabBorder_ = value;
    if (tab_)
        tab_->SetBevelKind(value);
}

QPoint TnTabControl::TabPosition() const {
    const int tabWidth = tab_ ? tab_->width() : 0;
    // The tab's right edge sits tabRadius_/2 inside the panel's left edge, and its top sits
    // Radius()/2 below the panel's top. For example, a panel at (100,50) with tabRadius_ 8,
    // Radius() 10 and a 20-wide tab gives (84,55).
    return QPoint(x() + tabRadius_ / 2 - tabWidth, y() + Radius() / 2);
}

void TnTabControl::PlaceTab() {
    if (!tab_ || placing_)
        return;
    // While placing_ is set, any move notification that reaches TabMoved is ignored, so placing
    // the tab cannot move the panel back.
    placing_ = true;
    tab_->move(TabPosition());
    placing_ = false;
}

void TnTabControl::TabMoved() {
    if (placing_ || !tab_)
        return;
    placing_ = true;
    // Only an unaligned panel follows the tab, shifted by how far the tab is from where it
    // belongs. For example, a tab dragged 10 px right moves the panel 10 px right.
    if (Align() == TAlign::alNone)
        move(pos() + (tab_->pos() - TabPosition()));
    // The panel's own move calls PlaceTab, which returned early because placing_ was set. That is
    // why the flag is cleared here before snapping the tab explicitly.
    placing_ = false;
    // Snaps the tab to its exact place; for an aligned panel this returns the tab to where it was.
    PlaceTab();
}

void TnTabControl::moveEvent(QMoveEvent* event) {
    TnControl::moveEvent(event);
    PlaceTab();
}

void TnTabControl::resizeEvent(QResizeEvent* event) {
    TnControl::resizeEvent(event);
    PlaceTab();
}

void TnTabControl::showEvent(QShowEvent* event) {
    TnControl::showEvent(event);
    if (tab_)
        tab_->show();
}

void TnTabControl::hideEvent(QHideEvent* event) {
    TnControl::hideEvent(event);
    if (tab_)
        tab_->hide();
}

void TnTabControl::changeEvent(QEvent* event) {
    TnControl::changeEvent(event);
    if (event->type() == QEvent::ParentChange) {
        // The old tab belongs to the old parent, so it is replaced by one created on the new
        // parent.
        delete tab_.data();
        CreateTab();
    }
}
