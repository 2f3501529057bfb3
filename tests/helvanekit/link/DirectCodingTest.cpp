#include "HelvaneKit/link/DirectCoding.h"

#include <gtest/gtest.h>

namespace {

TEST(DirectCoding, ConvertsKeysBothWays) {
    struct Case {
        QString name;
        QString snake;
        QString back;
    };
    const Case cases[] = {
        {"sentAt", "sent_at", "sentAt"},
        {"macHPKEKey", "mac_hpke_key", "macHpkeKey"},
        {"hpkePublicKey", "hpke_public_key", "hpkePublicKey"},
        {"id", "id", "id"},
        {"URLString", "url_string", "urlString"},
        {"_private", "_private", "_private"},
        {"trailing_", "trailing_", "trailing_"},
        {"exitCode", "exit_code", "exitCode"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DirectCoding::snakeCase(c.name), c.snake) << c.name.toStdString();
        EXPECT_EQ(DirectCoding::camelCase(c.snake), c.back) << c.snake.toStdString();
    }
    EXPECT_EQ(DirectCoding::camelCase(u"askId"), "askId");
    EXPECT_EQ(DirectCoding::camelCase(u"SENT_AT"), "sentAt");
}

TEST(DirectCoding, WritesMillisecondsAndReadsBothForms) {
    const QDateTime date = QDateTime::fromMSecsSinceEpoch(1769850307250, Qt::UTC);
    EXPECT_EQ(DirectCoding::formatDate(date), "2026-01-31T09:05:07.250Z");
    EXPECT_EQ(DirectCoding::parseDate(u"2026-01-31T09:05:07.250Z"), date);
    EXPECT_EQ(DirectCoding::parseDate(u"2026-01-31T09:05:07Z"), date.addMSecs(-250));
    EXPECT_EQ(DirectCoding::parseDate(u"2026-01-31T10:05:07.250+01:00"), date);
    // Digits past the millisecond go to the nearest one, as the peer that
    // wrote them counts its milliseconds.
    EXPECT_EQ(DirectCoding::parseDate(u"2026-01-31T09:05:07.2504Z"), date);
    EXPECT_EQ(DirectCoding::parseDate(u"2026-01-31T09:05:07.2509Z"), date.addMSecs(1));
    for (const char16_t* bad :
         {u"2026-01-31 09:05:07Z", u"2026-01-31T09:05Z", u"2026-01-31T09:05:07", u"2026-02-30T09:05:07Z",
          u"2026-01-31T24:00:00Z", u"1769850307", u"", u"2026-01-31T09:05:07.Z", u"2026-01-31T09:05:07Z\n"}) {
        EXPECT_FALSE(DirectCoding::parseDate(bad)) << QString::fromUtf16(bad).toStdString();
    }
}

}  // namespace
