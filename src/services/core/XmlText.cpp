// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/core/XmlText.h"

#include "platform/Logging.h"
#include "platform/TextCodec.h"

#include <QRegularExpression>

namespace {

// Fail empties the document so the caller never sees a partial tree, and it always returns false
// so callers can return its result directly.
bool Fail(pugi::xml_document& document, QString* error, const QString& reason) {
    qCDebug(lcServices) << "A downloaded document was not read:" << reason;
    document.reset();
    if (error)
        *error = reason;
    return false;
}

} // namespace

bool ParseXmlText(const QString& text, pugi::xml_document& document, QString* error) {
    // A "<!DOCTYPE" in any letter case, anywhere in the text, rejects the document before it is
    // parsed.
    static const QRegularExpression doctype(QStringLiteral("<!DOCTYPE"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (text.contains(doctype))
        return Fail(document, error, QStringLiteral("The document declares a DOCTYPE and was not read."));
    // The decoded text is loaded again as UTF-8 with encoding_utf8 set, so pugixml does not guess
    // the encoding itself.
    const QByteArray utf8 = text.toUtf8();
    const pugi::xml_parse_result result =
        document.load_buffer(utf8.constData(), size_t(utf8.size()), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        return Fail(document, error,
                    QStringLiteral("The document is not well-formed XML (%1 at offset %2).")
                        .arg(QString::fromUtf8(result.description()))
                        .arg(result.offset));
    return true;
}

namespace xml {

QString Text(pugi::xml_node node) {
    return QString::fromUtf8(node.text().get());
}

QString ChildText(pugi::xml_node node, const char* name) {
    return Text(node.child(name));
}

QString Attribute(pugi::xml_node node, const char* name) {
    return QString::fromUtf8(node.attribute(name).value());
}

pugi::xml_node Child(pugi::xml_node node, const char* name, int index) {
    // A negative index returns a null node.
    if (index < 0)
        return {};
    for (pugi::xml_node child = node.child(name); child; child = child.next_sibling(name)) {
        // Only siblings with the same name are counted, so index 2 returns the third such child.
        if (index-- == 0)
            return child;
    }
    return {};
}

} // namespace xml

QString DecodeXmlText(const QByteArray& bytes) {
    // A byte-order mark, or the zero bytes of a UTF-16 "<?", tell the encoding before any declaration can.
    if (!platform::ByteOrderMarkEncoding(bytes).isEmpty())
        return platform::DecodeText(bytes);
    // The checks run in order: byte-order mark first, then a bare UTF-16 "<?" in little- and then
    // big-endian order.
    if (bytes.startsWith(QByteArray("<\0?\0", 4)))
        return platform::DecodeDeclared(bytes, QStringLiteral("UTF-16LE"));
    if (bytes.startsWith(QByteArray("\0<\0?", 4)))
        return platform::DecodeDeclared(bytes, QStringLiteral("UTF-16BE"));
    static const QRegularExpression declaration(
        QStringLiteral("^\\s*<\\?xml[^>]*encoding\\s*=\\s*[\"']([A-Za-z0-9._-]+)[\"']"));
    // Only the first 256 bytes are searched, read as Latin-1, and the declaration must open the
    // text. For example, encoding='ISO-8859-1' captures "ISO-8859-1"; with no match an empty name
    // is passed.
    const QRegularExpressionMatch match = declaration.match(QString::fromLatin1(bytes.left(256)));
    return platform::DecodeDeclared(bytes, match.hasMatch() ? match.captured(1) : QString());
}
