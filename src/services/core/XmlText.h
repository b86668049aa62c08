// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>
#include <pugixml.hpp>

// A parsed document. Shared, so an item that keeps one of its nodes after the refresh keeps the document
// alive.
using TXmlDocument = std::shared_ptr<pugi::xml_document>;

// Parses the text of a downloaded document. Text that does not parse, or that declares a DOCTYPE (never
// needed by the feeds, and the door to entity tricks), gives false with the reason in error; document is then
// empty.
bool ParseXmlText(const QString& text, pugi::xml_document& document, QString* error = nullptr);

// Small readers over pugixml nodes in the program's string type; a null node reads as empty.
namespace xml {

QString Text(pugi::xml_node node);
QString ChildText(pugi::xml_node node, const char* name); // text of the first child of that name
QString Attribute(pugi::xml_node node, const char* name); // empty when absent
pugi::xml_node Child(pugi::xml_node node, const char* name, int index); // the index-th such child, or null

} // namespace xml

// A downloaded XML document's text, decoded by the encoding its declaration names (UTF-8 when it names none;
// invalid UTF-8 falls back to Windows-1252, so no byte is lost).
QString DecodeXmlText(const QByteArray& bytes);
