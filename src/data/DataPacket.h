// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/FieldDef.h"

#include <QByteArray>
#include <QString>
#include <vector>

class TTable;

// The client-dataset XML data packet:
//   <DATAPACKET Version="2.0">
//     <METADATA><FIELDS><FIELD attrname="Key" fieldtype="i4"/>
//                       <FIELD attrname="ID" fieldtype="string" WIDTH="12"/></FIELDS></METADATA>
//     <ROWDATA><ROW Key="24" ID="FTG"/></ROWDATA>
//   </DATAPACKET>
// A value left out of a ROW is missing (null). Integer fields are "i1", "i2", "i4" or "i8" within 32 bits
// ("SUBTYPE" "Autoinc" for auto-increment, readonly="true" for read-only); strings are "string" or
// "string.uni" with a WIDTH. The binary packet format, change-log rows, other field types, a DOCTYPE and
// anything larger than the limits below are refused with a message.
struct TDataPacket {
    std::vector<TFieldDef> fields;
    std::vector<TRecord> rows;
};

namespace DataPacket {

constexpr qint64 MaxBytes = 16 * 1024 * 1024;
constexpr int MaxFields = 256;
constexpr int MaxRows = 200000;
constexpr int MaxWidth = 32767;

// Reads a packet; false with a message for the user when the bytes are not a packet this program reads.
bool Read(const QByteArray& bytes, TDataPacket& packet, QString* error = nullptr);
// The packet as UTF-8 XML, one element a line.
QByteArray Write(const std::vector<TFieldDef>& fields, const std::vector<TRecord>& rows);

// Replaces the rows of a table by those of a packet. The packet must have every column of the table, with
// the same kind of value (integer or text); further columns are ignored. On any failure the table keeps
// its rows.
bool LoadTable(TTable& table, const QByteArray& bytes, QString* error = nullptr);
bool LoadTableFile(TTable& table, const QString& path, QString* error = nullptr);
// Every row of a table (regardless of filter and master) with its columns.
QByteArray WriteTable(const TTable& table);
// Written atomically: a failed save leaves an existing file as it was.
bool SaveTableFile(const TTable& table, const QString& path, QString* error = nullptr);

} // namespace DataPacket
