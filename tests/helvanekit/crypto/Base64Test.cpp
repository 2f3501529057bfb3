/*
 * Pins down which texts the standard and the URL-safe Base64 readers accept, and that the two
 * writers differ in alphabet and padding.
 */
#include "HelvaneKit/crypto/Base64.h"

#include <gtest/gtest.h>

namespace {

TEST(Base64, StandardReaderIsStrict) {
    struct Case {
        QString text;
        std::optional<QByteArray> bytes;
    };
    // An empty text decodes to empty bytes, which is not the same as the nullopt of a refusal. In
    // "Zg==" the g is 100000, so the four bits left over after the byte are zero; in "Zh==" the h
    // is 100001 and leaves 0001, so it is refused.
    const Case cases[] = {
        {"", QByteArray()},
        {"Zg==", QByteArray("f")},
        {"Zm8=", QByteArray("fo")},
        {"Zm9v", QByteArray("foo")},
        {"+/+/", QByteArray::fromHex("fbffbf")},
        {"Zg", std::nullopt},        // padding missing
        {"Zg=", std::nullopt},       // padding short
        {"Zg===", std::nullopt},     // too much padding
        {"Z===", std::nullopt},      // one character carries no byte
        {"Zm=v", std::nullopt},      // padding inside
        {"Zm9v\n", std::nullopt},    // line break
        {"Zm 9v", std::nullopt},     // space
        {"Zm9v-_==", std::nullopt},  // URL-safe letters
        {"Zh==", std::nullopt},      // non-zero unused bits
        {"Zm9\u00e9", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Base64::decode(c.text), c.bytes) << c.text.toStdString();
    }
}

TEST(Base64, UrlSafeReaderTakesNoPadding) {
    EXPECT_EQ(Base64::decodeUrl(u"-_-_"), QByteArray::fromHex("fbffbf"));
    EXPECT_EQ(Base64::decodeUrl(u"Zg"), QByteArray("f"));
    EXPECT_FALSE(Base64::decodeUrl(u"Zg=="));
    EXPECT_FALSE(Base64::decodeUrl(u"+/+/"));
    // Four bytes need six letters; only the standard form is padded to eight.
    EXPECT_EQ(Base64::encodeUrl(QByteArray::fromHex("fbffbf00")), QStringLiteral("-_-_AA"));
    EXPECT_EQ(Base64::encode(QByteArray::fromHex("fbffbf00")), QStringLiteral("+/+/AA=="));
}

}  // namespace
