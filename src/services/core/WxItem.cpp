// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/core/WxItem.h"

#include "platform/Clock.h"

#include <algorithm>

// A new item is stamped with the program's clock; a null collection gives a free item whose Index
// is -1.
TWxItem::TWxItem(TWxCollection* collection)
    : Timestamp(platform::Now())
    , FCollection(collection) {}

int TWxItem::Index() const {
    // IndexOf is a linear search, so its cost grows with the size of the collection.
    return FCollection ? FCollection->IndexOf(this) : -1;
}

void TWxItem::SetName(const QString& value) {
    // The early return keeps OnItemChanged from firing when the name does not change.
    if (value == FName)
        return;
    FName = value;
    if (FCollection)
        FCollection->Changed(this);
}

QString TWxItem::GetDisplayName() const {
    return FName.isEmpty() ? QStringLiteral("WeatherItem") : FName;
}

void TWxItem::Reset() {
    // Name is cleared directly, not through SetName, so a reset raises no change event; the
    // collection link stays.
    FName.clear();
    Timestamp = platform::Now();
    IconBase.clear();
    IconName.clear();
}

void TWxItem::Assign(const TWxItem& source) {
    if (&source == this)
        return;
    // Through SetName so the collection hears of a name change; the other fields are copied
    // without an event.
    SetName(source.FName);
    Timestamp = source.Timestamp;
    IconBase = source.IconBase;
    IconName = source.IconName;
}

TWxCollection::TWxCollection(QObject* owner)
    : FOwner(owner) {}

TWxCollection::~TWxCollection() = default;

void TWxCollection::Clear() {
    // The vector owns the items, so every pointer handed out by AddItem or ItemAt is invalid after
    // this.
    FItems.clear();
}

int TWxCollection::IndexOf(const TWxItem* item) const {
    const auto found =
        std::find_if(FItems.begin(), FItems.end(), [item](const auto& p) { return p.get() == item; });
    // -1 for a null item or one that is not in this collection.
    return found == FItems.end() ? -1 : int(found - FItems.begin());
}

TWxItem* TWxCollection::AddItem(std::unique_ptr<TWxItem> item) {
    FItems.push_back(std::move(item));
    TWxItem* added = FItems.back().get();
    // Reset runs after the item is fully built, so the subclass's override sets its own defaults.
    added->Reset();
    return added;
}

TWxItem* TWxCollection::ItemAt(int index) const {
    // An index outside 0..Count()-1 gives null rather than failing.
    return index >= 0 && index < Count() ? FItems[size_t(index)].get() : nullptr;
}

void TWxCollection::Changed(TWxItem* item) {
    if (OnItemChanged)
        OnItemChanged(item);
}
