// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TWxCollection;

// One entry of an ordered weather collection: a forecast period or an advisory. The item knows its collection
// and its index; the collection owns it.
class TWxItem {
public:
    explicit TWxItem(TWxCollection* collection = nullptr);
    virtual ~TWxItem() = default;

    TWxItem(const TWxItem&) = delete;
    TWxItem& operator=(const TWxItem&) = delete;

    TWxCollection* Collection() const { return FCollection; }
    // Position in the collection, -1 for an item without one.
    int Index() const;

    QString Name() const { return FName; }
    // An equal text changes nothing; a different one is stored and reported to the collection.
    void SetName(const QString& value);
    virtual QString GetDisplayName() const;

    QDateTime Timestamp;
    QString IconBase;
    QString IconName;

    // Back to the defaults of a new item. Subclasses extend it with their own defaults.
    virtual void Reset();
    // Copies the fields the source's class shares with this one.
    virtual void Assign(const TWxItem& source);

private:
    TWxCollection* FCollection;
    QString FName;
};

// The ordered, indexable collection the items live in. Its owner is the component given at construction (the
// main window for the service's collections); the collection does not own it.
class TWxCollection {
public:
    explicit TWxCollection(QObject* owner);
    virtual ~TWxCollection();

    TWxCollection(const TWxCollection&) = delete;
    TWxCollection& operator=(const TWxCollection&) = delete;

    QObject* GetOwner() const { return FOwner; }
    int Count() const { return int(FItems.size()); }
    void Clear();
    int IndexOf(const TWxItem* item) const;

    // Raised when an item really changes (its Name takes a different text).
    std::function<void(TWxItem* item)> OnItemChanged;

protected:
    // Appends a new item made by the subclass, then resets it so its class's defaults apply.
    TWxItem* AddItem(std::unique_ptr<TWxItem> item);
    TWxItem* ItemAt(int index) const;

private:
    friend class TWxItem;
    void Changed(TWxItem* item);

    QObject* FOwner;
    std::vector<std::unique_ptr<TWxItem>> FItems;
};
