// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/DataSource.h"

#include <QComboBox>
#include <QPointer>
#include <QVariant>
#include <functional>

// A drop-down list that tells its owner when it is about to open (to rebuild its items) and when the user
// picked an item (with the mouse or the keyboard) in its open list. A closed list changes nothing: a wheel
// turn over it scrolls the page, and the stepping keys and letters open it.
class TDropDownCombo : public QComboBox {
    Q_OBJECT
public:
    explicit TDropDownCombo(QWidget* parent = nullptr);

    std::function<void(TDropDownCombo*)> OnDropDown;
    std::function<void(TDropDownCombo*)> OnCloseUp;

    void showPopup() override;

protected:
    virtual void DoCloseUp(int index);
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// A drop-down list of the rows of a table's view, as the imagery choice uses it: each item shows the list
// fields of one row ("Name" and "State" give "Boston, MA"), remembers the row's key field, and follows the
// table when its rows or filter change. Picking an item moves the table's cursor to that row before
// OnCloseUp runs.
class TSetupLookupCombo : public TDropDownCombo {
    Q_OBJECT
public:
    explicit TSetupLookupCombo(QWidget* parent = nullptr);

    void SetListSource(TDataSource* source);
    TDataSource* ListSource() const { return source_; }
    TTable* Table() const;
    void SetKeyField(const QString& field);
    void SetListFields(const QStringList& fields);

    // The key of the item shown; null when none is.
    QVariant KeyValue() const;
    // Shows the item of that key without moving the table (no item when the view has no such row).
    void SetKeyValue(const QVariant& key);

    // Reads the table's view again.
    void Refill();

protected:
    void DoCloseUp(int index) override;

private:
    QString RowText(int row) const;

    QPointer<TDataSource> source_;
    QString keyField_ = QStringLiteral("Key");
    QStringList listFields_{QStringLiteral("Name")};
    QVariant key_;
    std::vector<QMetaObject::Connection> connections_;
};
