// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

class IniFile;

// The advisory types the setup dialog lists under its Advisories node, one list per kind.
struct TAdvisoryTypeList {
    QString node;       // the tree node's text
    QString objectName; // the list's component name, also its configuration key
    QStringList types;
};

const std::vector<TAdvisoryTypeList>& AdvisoryTypeLists();

// Which advisories the user wants to see. [Wx] keeps, under each list's name, the types of that list the user
// unticked, separated by commas; everything else is shown, so a fresh configuration shows every advisory and
// an event no list names (a service's own wording) is never hidden. Events match their type ignoring case and
// runs of blanks, as services write them in capitals or title case.
class AdvisoryTypeFilter {
public:
    static AdvisoryTypeFilter Read(const IniFile& ini);

    // The unticked types of one list as stored; entries the list does not hold are dropped.
    static QStringList ReadHidden(const IniFile& ini, const TAdvisoryTypeList& list);
    // The stored text for a list's unticked types.
    static QString HiddenText(const QStringList& hidden);

    bool Shown(const QString& event) const;

private:
    QSet<QString> hidden_;
};
