// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/DataSource.h"
#include "data/Table.h"

#include <QObject>
#include <QStringList>
#include <memory>
#include <vector>

// The data module: the program's reference tables, each with the data source that controls bind to.
// - RegionSet (RegionSource): NWS regions, by Key.
// - WFOSet (WFOSource): NWS forecast offices, by Key.
// - ImageSet (ImageSource): the imagery catalogue of all services, by Key; filtered by the chosen filter.
// - OptionSet (OptionSource): the imagery choice per service, by Key ("0", "1", "2").
// - FilterSet (FilterSource): imagery filters, by Service;Key; detail of OptionSet on Service; its filters
//   compare texts without regard to case.
// - LocationSet (LocationSource): saved locations (empty), by Key; detail of OptionSet on Service.
// - ConditionSet (ConditionSource): condition icons, by Key; detail of OptionSet: Service = OptionSet's Key.
// Created once at start-up, before the main window; reach it through TData::Instance().
class TData : public QObject {
    Q_OBJECT

public:
    // Builds the tables from the packets built into the program, links them, and then loads any override
    // file "<Table>.wxd" found in the user data folder in place of that table. A file that cannot be read
    // leaves the table as it was. Throws std::logic_error when a data module exists already.
    explicit TData(QObject* parent = nullptr);
    // Merges the pending changes of OptionSet; nothing is written to disk.
    ~TData() override;

    // The data module, or null before it is created and after it is destroyed.
    static TData* Instance();

    TTable* RegionSet() const { return Get(Region); }
    TTable* WFOSet() const { return Get(WFO); }
    TTable* ImageSet() const { return Get(Image); }
    TTable* OptionSet() const { return Get(Option); }
    TTable* FilterSet() const { return Get(FilterTable); }
    TTable* LocationSet() const { return Get(Location); }
    TTable* ConditionSet() const { return Get(Condition); }

    TDataSource* RegionSource() const { return Source(Region); }
    TDataSource* WFOSource() const { return Source(WFO); }
    TDataSource* ImageSource() const { return Source(Image); }
    TDataSource* OptionSource() const { return Source(Option); }
    TDataSource* FilterSource() const { return Source(FilterTable); }
    TDataSource* LocationSource() const { return Source(Location); }
    TDataSource* ConditionSource() const { return Source(Condition); }

    // In creation order.
    std::vector<TTable*> Tables() const;
    // By name, ignoring case; null when there is no such table.
    TTable* Table(const QString& name) const;

    // What happened while loading: a line for each override file applied or ignored, and for a built-in
    // table that failed to load (which the tests rule out).
    QStringList LoadNotes() const { return notes_; }

    // Makes the option row of a service current (OptionSet row whose Key is the service number); the
    // filters, saved locations and condition icons then show that service's rows.
    bool SelectService(int service);

    // The program's icon file for a condition icon name of the current service: the UserIcon, in upper
    // case, of the row whose Icon or else Alternate equals the name ignoring case, + ".PNG" ("9.PNG");
    // "54.PNG" when no row knows the name.
    QString ConditionIconFile(const QString& iconName) const;

private:
    enum Kind { Region, WFO, Image, Option, FilterTable, Location, Condition, KindCount };

    TTable* Get(Kind kind) const { return tables_[kind].get(); }
    TDataSource* Source(Kind kind) const { return sources_[kind].get(); }
    void CreateTable(Kind kind);
    void LoadOverrides();

    std::vector<std::unique_ptr<TTable>> tables_;
    std::vector<std::unique_ptr<TDataSource>> sources_;
    QStringList notes_;
};
