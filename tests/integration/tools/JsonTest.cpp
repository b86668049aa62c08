// SPDX-License-Identifier: GPL-3.0-or-later
#include "nimbrel-cli/Json.h"
#include "nimbrel-cli/ServiceJson.h"

#include <gtest/gtest.h>

TEST(Json, ObjectsKeepTheirOrderAndTextsAreEscaped) {
    TJson json = TJson::Object();
    json.Add("zeta", 1)
        .Add("alpha", "quote \" backslash \\ tab \t line\n bell \x07")
        .Add("none", TJson())
        .Add("flag", false)
        .Add("big", qint64(1) << 40)
        .Add("degrees", QString::fromUtf8("72°F"))
        .Add("empty", TJson::Array())
        .Add("list", TJson::Array().Append(1).Append(TJson::Object()));
    // qint64(1) << 40 is 1099511627776, which is printed as a whole number.
    EXPECT_EQ(json.Dump(),
              QByteArray("{\n"
                         "  \"zeta\": 1,\n"
                         "  \"alpha\": \"quote \\\" backslash \\\\ tab \\t line\\n bell \\u0007\",\n"
                         "  \"none\": null,\n"
                         "  \"flag\": false,\n"
                         "  \"big\": 1099511627776,\n"
                         "  \"degrees\": \"72\xC2\xB0"
                         "F\",\n"
                         "  \"empty\": [],\n"
                         "  \"list\": [\n"
                         "    1,\n"
                         "    {}\n"
                         "  ]\n"
                         "}\n"));
}

// A null QDateTime dumps as null. Any other value is written without an offset, so 2024-01-02
// 03:04:05 becomes "2024-01-02T03:04:05". Each dump ends with a newline.
TEST(Json, DateTimesAreLocalIsoTextAndZeroIsNull) {
    EXPECT_EQ(DateTimeJson(QDateTime()).Dump(), "null\n");
    EXPECT_EQ(DateTimeJson(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5))).Dump(), "\"2024-01-02T03:04:05\"\n");
}
