#include "services/core/XmlText.h"

#include <QRegularExpression>

namespace {

bool Fail(pugi::xml_document& document, QString* error, const QString& reason) {
    document.reset();
    if (error)
        *error = reason;
    return false;
}

} // namespace

bool ParseXmlText(const QString& text, pugi::xml_document& document, QString* error) {
    static const QRegularExpression doctype(QStringLiteral("<!DOCTYPE"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (text.contains(doctype))
        return Fail(document, error, QStringLiteral("The document declares a DOCTYPE and was not read."));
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
