// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/core/ServiceError.h"

#include <gtest/gtest.h>

// Surrounding whitespace is trimmed, and the text is then cut at 200 characters by default with
// one ellipsis character added. Exactly 200 characters pass whole, a 4 MiB input still gives 200
// characters plus the ellipsis, and a null string stays null. The optional second argument sets
// the limit, so "abcdef" with 3 gives "abc…".
TEST(ServiceError, DocumentTextIsQuotedShortly) {
    const QString ellipsis(QChar(0x2026));
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {"  Winter Storm Warning \n", "Winter Storm Warning"},
        {QString(200, 'a'), QString(200, 'a')},
        {QString(201, 'a'), QString(200, 'a') + ellipsis},
        {"  " + QString(4 << 20, 'b'), QString(200, 'b') + ellipsis},
        {QString(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuoteDocumentText(c.text), c.expected) << c.text.left(40).toStdString();
    EXPECT_EQ(QuoteDocumentText("abcdef", 3), "abc" + ellipsis);
}
