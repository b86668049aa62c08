// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/DataPacket.h"

#include "data/Table.h"
#include "platform/TextCodec.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <climits>
#include <pugixml.hpp>

namespace DataPacket {
namespace {

// Always returns false, so callers can report and fail in one return statement. A null error
// pointer just drops the message.
bool Fail(QString* error, const QString& message) {
    if (error)
        *error = message;
    return false;
}

// All pugixml text is UTF-8, because the buffer is converted to UTF-8 before it is parsed.
QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The declared encoding decides how the bytes read; without one they are UTF-8, or Windows-1252 when they
// are not valid UTF-8 (older packets store 8-bit text as it is).
QByteArray AsUtf8(const QByteArray& bytes) {
    // Captures the encoding named in a leading XML declaration. For example,
    // encoding="windows-1252" yields "windows-1252". Only the first 256 bytes are searched, read
    // as Latin-1, which maps any byte to a character.
    static const QRegularExpression declaration(
        QStringLiteral("^\\s*<\\?xml[^>]*encoding\\s*=\\s*[\"']([^\"']+)[\"']"));
    const QRegularExpressionMatch match = declaration.match(QString::fromLatin1(bytes.left(256)));
    // The result is re-encoded as UTF-8. The parse below is told the buffer is UTF-8, so the
    // declared encoding does not reach pugixml.
    return platform::DecodeDeclared(bytes, match.hasMatch() ? match.captured(1) : QString()).toUtf8();
}

bool ParseInteger(const char* text, int& value) {
    bool ok = false;
    // Parsed as 64-bit and then range-checked, so "3000000000" fails instead of wrapping. Empty or
    // non-numeric text also fails.
    const qlonglong number = QByteArray(text).toLongLong(&ok, 10);
    if (!ok || number < INT_MIN || number > INT_MAX)
        return false;
    value = int(number);
    return true;
}

bool ReadField(const pugi::xml_node& node, TFieldDef& field, QString* error) {
    field.name = Text(node.attribute("attrname").value());
    const QString type = Text(node.attribute("fieldtype").value());
    if (field.name.isEmpty())
        return Fail(error, QStringLiteral("A field of the data packet has no name."));
    // Read-only only when the attribute says "true" in any case; a missing or other value means
    // writable.
    field.readOnly =
        QString::fromUtf8(node.attribute("readonly").value()).compare("true", Qt::CaseInsensitive) == 0;
    // Only these names count as integers; any other type must be a string type or the field is
    // refused. "i8" is accepted, but each of its values must still fit in 32 bits when the rows
    // are read.
    static const QStringList integers = {"i1", "i2", "i4", "i8", "ui1", "ui2"};
    if (integers.contains(type)) {
        // SUBTYPE matters only for integer fields.
        const bool autoInc =
            Text(node.attribute("SUBTYPE").value()).compare("Autoinc", Qt::CaseInsensitive) == 0;
        field.type = autoInc ? TFieldType::AutoInc : TFieldType::Integer;
        return true;
    }
    if (type != "string" && type != "string.uni")
        return Fail(error,
                    QStringLiteral("The field %1 has the type \"%2\", which this program does not read.")
                        .arg(field.name, type));
    field.type = TFieldType::String;
    // WIDTH must be a whole number from 1 to MaxWidth. A missing WIDTH reads as empty text, which
    // ParseInteger rejects.
    if (!ParseInteger(node.attribute("WIDTH").value(), field.size) || field.size < 1 || field.size > MaxWidth)
        return Fail(error, QStringLiteral("The text field %1 has no valid WIDTH.").arg(field.name));
    return true;
}

bool ReadFields(const pugi::xml_node& root, std::vector<TFieldDef>& fields, QString* error) {
    for (const pugi::xml_node& node : root.child("METADATA").child("FIELDS").children("FIELD")) {
        // Checked before each field is added, so at most MaxFields are accepted and one more
        // fails.
        if (int(fields.size()) == MaxFields)
            return Fail(error, QStringLiteral("The data packet has more than %1 fields.").arg(MaxFields));
        TFieldDef field;
        if (!ReadField(node, field, error))
            return false;
        // Names are compared ignoring case, like FieldIndex. Otherwise a second field could never
        // be reached by name.
        for (const TFieldDef& other : fields) {
            if (other.name.compare(field.name, Qt::CaseInsensitive) == 0)
                return Fail(error,
                            QStringLiteral("The field %1 appears twice in the data packet.").arg(field.name));
        }
        fields.push_back(field);
    }
    // A packet with no FIELD elements is refused; the || makes the expression false through Fail.
    return !fields.empty() || Fail(error, QStringLiteral("The data packet describes no fields."));
}

int FieldIndex(const std::vector<TFieldDef>& fields, const QString& name) {
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

bool ReadRow(const pugi::xml_node& node, int number, const std::vector<TFieldDef>& fields, TRecord& record,
             QString* error) {
    // Every column starts out null, so any field the ROW leaves out stays missing.
    record.assign(fields.size(), QVariant());
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        const QString name = Text(attribute.name());
        if (name == "RowState") {
            // A nonzero RowState marks a change-log row. A RowState that is not a number reads as
            // 0 and is accepted.
            if (QByteArray(attribute.value()).toInt() != 0)
                return Fail(error, QStringLiteral("The data packet holds changes that were never merged."));
            continue;
        }
        // Attribute names are matched to fields ignoring case.
        const int field = FieldIndex(fields, name);
        if (field < 0)
            return Fail(error,
                        QStringLiteral("Row %1 has a value for the unknown field %2.").arg(number).arg(name));
        if (fields[field].type == TFieldType::String) {
            record[field] = Text(attribute.value());
            continue;
        }
        int value = 0;
        // Integer and auto-increment values must be whole numbers within 32 bits.
        if (!ParseInteger(attribute.value(), value))
            return Fail(error, QStringLiteral("Row %1: \"%2\" is not a whole number for the field %3.")
                                   .arg(number)
                                   .arg(Text(attribute.value()), fields[field].name));
        record[field] = value;
    }
    return true;
}

bool ReadRows(const pugi::xml_node& root, TDataPacket& packet, QString* error) {
    const pugi::xml_node rowData = root.child("ROWDATA");
    if (!rowData)
        return Fail(error, QStringLiteral("The data packet has no ROWDATA."));
    for (const pugi::xml_node& node : rowData.children("ROW")) {
        // Checked before each row is added, so at most MaxRows are accepted.
        if (int(packet.rows.size()) == MaxRows)
            return Fail(error, QStringLiteral("The data packet has more than %1 rows.").arg(MaxRows));
        TRecord record;
        // The row number is 1-based, for the messages.
        if (!ReadRow(node, int(packet.rows.size()) + 1, packet.fields, record, error))
            return false;
        packet.rows.push_back(std::move(record));
    }
    return true;
}

// Collects pugixml's output into one QByteArray.
struct ByteWriter : pugi::xml_writer {
    QByteArray bytes;
    void write(const void* data, size_t size) override {
        bytes.append(static_cast<const char*>(data), qsizetype(size));
    }
};

} // namespace

bool Read(const QByteArray& bytes, TDataPacket& packet, QString* error) {
    // The size is checked before any decoding. For example, the limit reads as "16 MiB" in the
    // message.
    if (bytes.size() > MaxBytes)
        return Fail(error, QStringLiteral("The file is larger than %1 MiB.").arg(MaxBytes / (1024 * 1024)));
    if (bytes.trimmed().isEmpty())
        return Fail(error, QStringLiteral("The file is empty."));
    // A NUL byte means the bytes are not text XML, which rules out the binary packet format.
    if (bytes.contains('\0'))
        return Fail(error, QStringLiteral("The file is not an XML data packet (it holds binary data)."));
    const QByteArray utf8 = AsUtf8(bytes);
    pugi::xml_document document;
    // parse_doctype keeps a DOCTYPE as a node so the loop below can refuse it. Dropping
    // parse_wconv_attribute keeps tabs and line breaks in attribute values instead of turning them
    // into spaces.
    const unsigned options = (pugi::parse_default | pugi::parse_doctype) & ~pugi::parse_wconv_attribute;
    const pugi::xml_parse_result parsed =
        document.load_buffer(utf8.constData(), size_t(utf8.size()), options, pugi::encoding_utf8);
    if (!parsed)
        return Fail(error, QStringLiteral("The file is not well-formed XML (%1 at byte %2).")
                               .arg(Text(parsed.description()))
                               .arg(qlonglong(parsed.offset)));
    for (const pugi::xml_node& node : document.children()) {
        if (node.type() == pugi::node_doctype)
            return Fail(error, QStringLiteral("The file declares a DOCTYPE, which data packets never have."));
    }
    const pugi::xml_node root = document.document_element();
    if (QByteArray(root.name()) != "DATAPACKET")
        return Fail(error, QStringLiteral("The file is not a data packet (its root element is <%1>).")
                               .arg(Text(root.name())));
    // The packet is built locally and moved out only on success, so the caller's packet is
    // unchanged on any failure.
    TDataPacket result;
    if (!ReadFields(root, result.fields, error) || !ReadRows(root, result, error))
        return false;
    packet = std::move(result);
    return true;
}

QByteArray Write(const std::vector<TFieldDef>& fields, const std::vector<TRecord>& rows) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    declaration.append_attribute("standalone") = "yes";
    pugi::xml_node root = document.append_child("DATAPACKET");
    root.append_attribute("Version") = "2.0";
    pugi::xml_node fieldList = root.append_child("METADATA").append_child("FIELDS");
    // The UTF-8 names are kept so they can be reused as the attribute names of every ROW.
    std::vector<QByteArray> names;
    for (const TFieldDef& field : fields) {
        names.push_back(field.name.toUtf8());
        pugi::xml_node node = fieldList.append_child("FIELD");
        node.append_attribute("attrname") = names.back().constData();
        // Every integer field is written as "i4", so an "i8" or "ui2" field read earlier comes
        // back as "i4". Auto-increment survives through SUBTYPE.
        node.append_attribute("fieldtype") = field.type == TFieldType::String ? "string" : "i4";
        if (field.type == TFieldType::String)
            node.append_attribute("WIDTH") = field.size;
        if (field.readOnly)
            node.append_attribute("readonly") = "true";
        if (field.type == TFieldType::AutoInc)
            node.append_attribute("SUBTYPE") = "Autoinc";
    }
    pugi::xml_node rowData = root.append_child("ROWDATA");
    for (const TRecord& record : rows) {
        pugi::xml_node row = rowData.append_child("ROW");
        // Null values are left out, and Read turns them back into null. Record entries beyond the
        // field list are ignored.
        for (size_t i = 0; i < fields.size() && i < record.size(); ++i) {
            if (!record[i].isNull())
                row.append_attribute(names[i].constData()) = record[i].toString().toUtf8().constData();
        }
    }
    ByteWriter writer;
    // Each element is written on its own line, indented by one space per level.
    document.save(writer, " ", pugi::format_default, pugi::encoding_utf8);
    return writer.bytes;
}

bool LoadTable(TTable& table, const QByteArray& bytes, QString* error) {
    TDataPacket packet;
    if (!Read(bytes, packet, error))
        return false;
    std::vector<int> source;
    // For each table column in table order, source records the matching packet column.
    for (const TFieldDef& field : table.Fields()) {
        const int index = FieldIndex(packet.fields, field.name);
        if (index < 0)
            return Fail(error, QStringLiteral("The data packet has no field %1, which the table %2 needs.")
                                   .arg(field.name, table.Name()));
        // Only integer-versus-text must agree; for example, an "i2" packet field fits an AutoInc
        // column.
        if (packet.fields[index].IsNumeric() != field.IsNumeric())
            return Fail(error,
                        QStringLiteral("The field %1 holds %2 in the data packet, but the table %3 keeps %4.")
                            .arg(field.name, field.IsNumeric() ? "text" : "numbers", table.Name(),
                                 field.IsNumeric() ? "numbers" : "text"));
        source.push_back(index);
    }
    std::vector<TRecord> records;
    records.reserve(packet.rows.size());
    // Each row is rebuilt in the table's column order, dropping the packet's extra columns.
    for (const TRecord& row : packet.rows) {
        TRecord record;
        for (int index : source)
            record.push_back(row[index]);
        records.push_back(std::move(record));
    }
    // SetRows has the last word, so a row it rejects still fails the whole load.
    return table.SetRows(std::move(records), error);
}

bool LoadTableFile(TTable& table, const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(error, QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    // The file's reported size is checked before reading any of it.
    if (file.size() > MaxBytes)
        return Fail(error,
                    QStringLiteral("%1 is larger than %2 MiB.").arg(path).arg(MaxBytes / (1024 * 1024)));
    // At most one byte past the limit is read, so a file that grew after the size check still
    // fails Read's size test.
    const QByteArray bytes = file.read(MaxBytes + 1);
    QString reason;
    if (LoadTable(table, bytes, &reason))
        return true;
    // The path is put in front of the reason, so a note names the file that failed.
    return Fail(error, path + ": " + reason);
}

QByteArray WriteTable(const TTable& table) {
    return Write(table.Fields(), table.Rows());
}

bool SaveTableFile(const TTable& table, const QString& path, QString* error) {
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only in commit. A failed open,
    // a write returning -1 or a failed commit all fall through to the error.
    if (file.open(QIODevice::WriteOnly) && file.write(WriteTable(table)) >= 0 && file.commit())
        return true;
    return Fail(error, QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
}

} // namespace DataPacket
