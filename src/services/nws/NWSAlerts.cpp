// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/nws/NWSAlerts.h"

#include "platform/Clock.h"
#include "services/core/ServiceError.h"
#include "services/core/XsdDateTime.h"

TNWSAlertItem::TNWSAlertItem(TWxCollection* collection)
    : TCustomAlertItem(collection) {}

// Runs the base reset first, then drops this item's share of the CAP info block and puts InfoIndex
// back to 0, so a reused item shows no stale advisory.
void TNWSAlertItem::Reset() {
    TCustomAlertItem::Reset();
    Info.reset();
    InfoIndex = 0;
}

QDateTime TNWSAlertItem::ReadDate(const QString& text) {
    // A text containing a blank reads as no date without being parsed. Any other text goes to
    // ParseXsdDateTime, which gives local time, or a null date-time when the text is not an XSD
    // date-time.
    return text.contains(' ') ? QDateTime() : ParseXsdDateTime(text);
}

QString TNWSAlertItem::GetCategory(int Index) const {
    // value() gives an empty text for an index past the end, so callers may ask beyond the last
    // category.
    return Info ? Info->categories.value(Index) : QString();
}

QString TNWSAlertItem::GetEvent() const {
    return Info ? Info->event : QString();
}

QString TNWSAlertItem::GetUrgency() const {
    return Info ? Info->urgency : QString();
}

QString TNWSAlertItem::GetSeverity() const {
    return Info ? Info->severity : QString();
}

QString TNWSAlertItem::GetCertainty() const {
    return Info ? Info->certainty : QString();
}

QDateTime TNWSAlertItem::GetEffective() const {
    return Info ? ReadDate(Info->effective) : QDateTime();
}

QDateTime TNWSAlertItem::GetExpires() const {
    return Info ? ReadDate(Info->expires) : QDateTime();
}

QString TNWSAlertItem::GetHeadline() const {
    // The feed wraps the headline in quotes.
    if (!Info || Info->headline.size() < 2)
        return QString();
    // Drops the first and last character, whatever they are: "\"Flood Watch\"" gives "Flood
    // Watch", and a two-character headline gives an empty text.
    return Info->headline.mid(1, Info->headline.size() - 2);
}

QString TNWSAlertItem::GetDescription() const {
    return Info ? Info->description : QString();
}

QString TNWSAlertItem::GetWeb() const {
    return Info ? Info->web : QString();
}

QString TNWSAlertItem::GetAreaDesc(int Index) const {
    // The index is checked against the area count, so an index out of range gives an empty text
    // and is never used to read the list.
    if (!Info || Index < 0 || Index >= int(Info->areas.size()))
        return QString();
    return Info->areas[Index].areaDesc;
}

QString TNWSAlertItem::GetGeocode(int Index) const {
    if (!Info || Index < 0 || Index >= int(Info->areas.size()))
        return QString();
    // Only the first geocode of the area is returned; an area with no geocodes gives an empty
    // text.
    return Info->areas[Index].geocodes.value(0);
}

TNWSAlerts::TNWSAlerts(QObject* owner)
    : TAlerts(owner, AlertItemClass<TNWSAlertItem>()) {}

QString TNWSAlerts::GetSender() const {
    return Root ? Root->sender : QString();
}

QDateTime TNWSAlerts::GetSent() const {
    return Root ? ParseXsdDateTime(Root->sent) : QDateTime();
}

QString TNWSAlerts::GetStatus() const {
    return Root ? Root->status : QString();
}

QString TNWSAlerts::GetMsgType() const {
    return Root ? Root->msgType : QString();
}

QString TNWSAlerts::GetScope() const {
    return Root ? Root->scope : QString();
}

QString TNWSAlerts::GetNote() const {
    return Root ? Root->note : QString();
}

QString TNWSAlerts::GetReferences() const {
    return Root ? Root->references : QString();
}

TNWSAlertItem* TNWSAlerts::Add() {
    return static_cast<TNWSAlertItem*>(TAlerts::Add());
}

// Setting the same shared document again does nothing. Clearing here, not only in Rebuild, empties
// the list when the new root is null, because Rebuild returns early without a root.
void TNWSAlerts::SetRoot(std::shared_ptr<const NwsCapDocument> root) {
    if (root == Root)
        return;
    Clear();
    Root = std::move(root);
    Rebuild();
}

void TNWSAlerts::SetCountyFilter(const QString& text) {
    if (text == CountyFilter)
        return;
    // A changed filter rebuilds from the kept root; an unchanged text skipped any rebuild just
    // above.
    CountyFilter = text;
    Rebuild();
}

void TNWSAlerts::Rebuild() {
    if (!Root)
        return;
    Clear();
    const QDateTime sent = GetSent();
    for (const auto& info : Root->infos) {
        // Advisories whose event text has three characters or fewer are dropped before any other
        // check.
        if (info->event.size() <= 3)
            continue;
        // The area check comes before the county filter, so an advisory without areas throws even
        // when the filter would have left it out.
        if (info->areas.empty())
            throw EServiceError(
                QStringLiteral("The advisory \"%1\" names no area.").arg(QuoteDocumentText(info->event)));
        // The station search gives the county in capitals, the feeds write it in mixed case.
        if (!CountyFilter.isEmpty() &&
            !info->areas.front().areaDesc.contains(CountyFilter, Qt::CaseInsensitive))
            continue;
        // Every item shares its info block with the document, and each takes the document's sent
        // time as its timestamp.
        TNWSAlertItem* item = Add();
        item->Info = info;
        item->InfoIndex = info->index;
        item->Timestamp = sent;
    }
    // LastUpdate moves only when at least one advisory was kept; an empty result leaves the
    // previous time.
    if (Count() > 0)
        LastUpdate = platform::Now();
}
