// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/DataMod.h"

#include "data/DataPacket.h"
#include "platform/Logging.h"
#include "platform/Paths.h"

#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace {

// The single data module. It is set only at the end of a successful constructor and cleared by
// that object's destructor.
TData* instance = nullptr;

TFieldDef Int(const char* name) {
    return {QString::fromLatin1(name), TFieldType::Integer};
}
TFieldDef AutoKey() {
    return {QStringLiteral("Key"), TFieldType::AutoInc, 0, true};
}
TFieldDef Str(const char* name, int size) {
    return {QString::fromLatin1(name), TFieldType::String, size};
}

// One table's build plan: its name (also used for the built-in resource and the override file),
// its data source name, its columns, and its index fields separated by semicolons.
struct TableLayout {
    const char* name;
    const char* source;
    std::vector<TFieldDef> fields;
    const char* index;
};

// The tables in creation order, with their columns and index.
const TableLayout& LayoutOf(int kind) {
    // The entries must stay in the same order as the Kind enum, because LayoutOf, Get and Source
    // all index by Kind.
    static const std::vector<TableLayout> layouts = {
        {"RegionSet", "RegionSource", {AutoKey(), Str("ID", 12), Str("Name", 64)}, "Key"},
        {"WFOSet",
         "WFOSource",
         {Int("Key"), Str("ID", 12), Str("Name", 64), Int("Region"), Str("USPS", 4)},
         "Key"},
        {"ImageSet",
         "ImageSource",
         {Int("Key"), Int("Service"), Str("Country", 128), Str("Region", 32), Str("State", 4), Str("ID", 12),
          Str("Name", 32), Str("URL", 512)},
         "Key"},
        {"OptionSet",
         "OptionSource",
         {Str("Key", 20), Int("Service"), Int("Filter"), Int("Location"), Str("ID", 12)},
         "Key"},
        {"FilterSet",
         "FilterSource",
         {Int("Key"), Int("Service"), Str("Gobal", 32), Str("Country", 128), Str("Region", 48),
          Str("State", 4), Str("Name", 32), Str("Filter", 64)},
         "Service;Key"},
        {"LocationSet",
         "LocationSource",
         {AutoKey(), Str("Name", 48), Str("City", 32), Str("County", 32), Str("State", 32),
          Str("Country", 48), Str("Code", 48), Str("Lat", 16), Str("Lon", 16), Int("Service")},
         "Key"},
        {"ConditionSet",
         "ConditionSource",
         {Int("Key"), Int("Service"), Str("Description", 64), Str("Period", 8), Str("Icon", 128),
          Str("Alternate", 128), Str("UserIcon", 128)},
         "Key"},
    };
    // The kind is not range-checked; it must lie in 0..KindCount-1.
    return layouts[kind];
}

} // namespace

TData::TData(QObject* parent)
    : QObject(parent) {
    // Throws before building anything, so the existing module is left untouched.
    if (instance)
        throw std::logic_error("The data module exists already.");
    setObjectName(QStringLiteral("Data"));
    // Tables are created in Kind order, so tables_[kind] and sources_[kind] line up with Get and
    // Source.
    for (int kind = 0; kind < KindCount; ++kind)
        CreateTable(Kind(kind));
    FilterSet()->SetFilterCaseInsensitive(true);
    // The master links are made only after every table exists, since they all refer to OptionSet.
    FilterSet()->SetMasterLink(OptionSet(), "Service", "Service");
    LocationSet()->SetMasterLink(OptionSet(), "Service", "Service");
    ConditionSet()->SetMasterLink(OptionSet(), "Key", "Service");
    // Overrides are loaded after the links, so each override replaces only the rows of a table
    // that is already fully set up.
    LoadOverrides();
    // Registered only once construction has fully succeeded.
    instance = this;
}

TData::~TData() {
    if (instance == this)
        instance = nullptr;
    // The merge happens first, while OptionSet and the detail tables still exist.
    OptionSet()->MergeChangeLog();
    // Popping from the back destroys the sources before the tables they point to, and the tables
    // in reverse creation order. The detail tables (FilterSet, LocationSet, ConditionSet)
    // therefore go before their master OptionSet, an order that plain vector destruction does not
    // fix.
    while (!sources_.empty())
        sources_.pop_back();
    while (!tables_.empty())
        tables_.pop_back();
}

TData* TData::Instance() {
    return instance;
}

void TData::CreateTable(Kind kind) {
    const TableLayout& layout = LayoutOf(kind);
    const QString name = QString::fromLatin1(layout.name);
    auto table = std::make_unique<TTable>(name, layout.fields);
    table->SetIndexFields(QString::fromLatin1(layout.index), true);
    QString error;
    // Each table's built-in rows come from the resource ":/tables/<Name>.xml", for example
    // ":/tables/WFOSet.xml".
    QFile packet(":/tables/" + name + ".xml");
    // A failed load is recorded in the notes, not thrown. The message is the packet error, or the
    // file's open error when the packet error is empty.
    if (!packet.open(QIODevice::ReadOnly) || !DataPacket::LoadTable(*table, packet.readAll(), &error))
        notes_ << QStringLiteral("The built-in table %1 did not load: %2")
                      .arg(name, error.isEmpty() ? packet.errorString() : error);
    // The source is handed table.get() before the move into tables_. Moving the unique_ptr
    // transfers ownership without moving the table, so the pointer stays valid.
    sources_.push_back(std::make_unique<TDataSource>(QString::fromLatin1(layout.source), table.get()));
    tables_.push_back(std::move(table));
}

void TData::LoadOverrides() {
    for (const std::unique_ptr<TTable>& table : tables_) {
        // The path is ProfilePath() followed directly by the table name, for example ProfilePath()
        // + "RegionSet.wxd".
        const QString path = platform::ProfilePath() + table->Name() + ".wxd";
        // A missing override file is the normal case and leaves no note.
        if (!QFileInfo::exists(path))
            continue;
        QString error;
        if (DataPacket::LoadTableFile(*table, path, &error))
            notes_ << QStringLiteral("%1: %2 rows loaded").arg(path).arg(table->TotalCount());
        else {
            notes_ << error;
            // Also logged, because an override that is ignored silently keeps the built-in rows.
            qCWarning(lcData) << "Reference table override ignored:" << error;
        }
    }
}

std::vector<TTable*> TData::Tables() const {
    std::vector<TTable*> tables;
    for (const std::unique_ptr<TTable>& table : tables_)
        tables.push_back(table.get());
    return tables;
}

TTable* TData::Table(const QString& name) const {
    for (const std::unique_ptr<TTable>& table : tables_) {
        if (table->Name().compare(name, Qt::CaseInsensitive) == 0)
            return table.get();
    }
    return nullptr;
}

bool TData::SelectService(int service) {
    // OptionSet keys are text, so the service number is looked up as a string; for example,
    // service 2 looks for "2".
    return OptionSet()->Locate("Key", QString::number(service));
}

QString TData::ConditionIconFile(const QString& iconName) const {
    static const QString unknown = QStringLiteral("54.PNG");
    if (iconName.isEmpty())
        return unknown;
    const TTable* icons = ConditionSet();
    // Icon is matched first and Alternate only when Icon gives no row, both ignoring case.
    int row = icons->IndexOf("Icon", iconName, {.caseInsensitive = true});
    if (row < 0)
        row = icons->IndexOf("Alternate", iconName, {.caseInsensitive = true});
    const QString stem = icons->ValueAt(row, "UserIcon").toString().toUpper();
    // For example, a UserIcon of "9" gives "9.PNG". An empty stem also falls back to "54.PNG".
    return stem.isEmpty() ? unknown : stem + ".PNG";
}
