// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <vector>

// A state's active advisories as one CAP document ("alert" with repeating "info").
struct NwsCapArea {
    QString areaDesc;
    QStringList geocodes;
};

struct NwsCapInfo {
    int index = 0; // position among the document's info elements
    QStringList categories;
    QString event;
    QString urgency;
    QString severity;
    QString certainty;
    QString effective; // XML Schema date-times as written
    QString expires;
    QString headline;
    QString description;
    QString web;
    std::vector<NwsCapArea> areas;
};

struct NwsCapDocument {
    QString sender;
    QString sent;
    QString status;
    QString msgType;
    QString scope;
    QString note;
    QString references;
    // Shared, so an advisory keeps its info alive after the document is gone.
    std::vector<std::shared_ptr<const NwsCapInfo>> infos;

    // Empty when the root is not an "alert" element (a namespace prefix is allowed).
    static std::optional<NwsCapDocument> Read(pugi::xml_node root);
};
