// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/SetupCombos.h"

#include "data/Table.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QWheelEvent>

TDropDownCombo::TDropDownCombo(QWidget* parent)
    : QComboBox(parent) {
    // activated fires only on a user's pick and never on setCurrentIndex, so SetKeyValue and
    // Refill do not trigger OnCloseUp.
    connect(this, &QComboBox::activated, this, [this](int index) { DoCloseUp(index); });
}

void TDropDownCombo::DoCloseUp(int) {
    if (OnCloseUp)
        OnCloseUp(this);
}

void TDropDownCombo::wheelEvent(QWheelEvent* event) {
    // Ignored so the event passes to the parent, which scrolls the page.
    event->ignore();
}

void TDropDownCombo::keyPressEvent(QKeyEvent* event) {
    static const QList<int> steps{Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                                  Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    // Combinations with Alt, Ctrl or Meta, such as Alt+Down, fall through to QComboBox; Shift does
    // not count here.
    const bool plain = !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier));
    const bool letter = !isEditable() && !event->text().isEmpty() && event->text().at(0).isPrint() &&
                        event->key() != Qt::Key_Space;
    // The key only opens the list: it does not move the selection, and a typed letter is not used
    // to search.
    if (plain && (steps.contains(event->key()) || letter)) {
        showPopup();
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void TDropDownCombo::showPopup() {
    // Runs before the popup opens, so items the owner rebuilds here appear in this opening.
    if (OnDropDown)
        OnDropDown(this);
    QComboBox::showPopup();
}

TSetupLookupCombo::TSetupLookupCombo(QWidget* parent)
    : TDropDownCombo(parent) {
    setMaxVisibleItems(16);
}

void TSetupLookupCombo::SetListSource(TDataSource* source) {
    for (const auto& connection : connections_)
        disconnect(connection);
    connections_.clear();
    // source_ is a QPointer: if the source is deleted it reads null, Table() returns null and the
    // next Refill empties the list.
    source_ = source;
    if (source_) {
        connections_.push_back(connect(source_, &TDataSource::RowsChanged, this, &TSetupLookupCombo::Refill));
        connections_.push_back(
            connect(source_, &TDataSource::DataSetChanged, this, &TSetupLookupCombo::Refill));
    }
    Refill();
}

TTable* TSetupLookupCombo::Table() const {
    return source_ ? source_->DataSet() : nullptr;
}

void TSetupLookupCombo::SetKeyField(const QString& field) {
    keyField_ = field;
    Refill();
}

void TSetupLookupCombo::SetListFields(const QStringList& fields) {
    listFields_ = fields;
    Refill();
}

QVariant TSetupLookupCombo::KeyValue() const {
    return currentIndex() >= 0 ? itemData(currentIndex()) : QVariant();
}

void TSetupLookupCombo::SetKeyValue(const QVariant& key) {
    key_ = key;
    // Blocked so this selection is not reported as a change; keys compare as text, so 5 matches
    // "5", and an invalid key selects nothing.
    const QSignalBlocker blocker(this);
    int found = -1;
    for (int i = 0; i < count() && key.isValid(); ++i) {
        if (itemData(i).toString() == key.toString()) {
            found = i;
            break;
        }
    }
    setCurrentIndex(found);
}

QString TSetupLookupCombo::RowText(int row) const {
    QStringList parts;
    for (const QString& field : listFields_) {
        const QString text = Table()->ValueAt(row, field).toString().trimmed();
        // Blank fields are left out, so Name "Boston" with an empty State gives "Boston", not
        // "Boston, ".
        if (!text.isEmpty())
            parts << text;
    }
    return parts.join(QStringLiteral(", "));
}

void TSetupLookupCombo::Refill() {
    const QSignalBlocker blocker(this);
    clear();
    if (TTable* table = Table()) {
        for (int row = 0; row < table->RecordCount(); ++row)
            addItem(RowText(row), table->ValueAt(row, keyField_));
    }
    // Selects the remembered key again; if its row has left the view nothing is shown, but key_ is
    // kept, so the item returns with the row.
    SetKeyValue(key_);
}

void TSetupLookupCombo::DoCloseUp(int index) {
    // The owner finds the table on the picked row.
    key_ = itemData(index);
    // Refill adds one item per row in order, so the item index is also the row number.
    if (TTable* table = Table())
        table->MoveTo(index);
    TDropDownCombo::DoCloseUp(index);
}
