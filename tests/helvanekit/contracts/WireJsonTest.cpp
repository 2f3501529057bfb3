/*
 * Fixes the behaviour of the strict JSON reader, the canonical writer and the value type between
 * them. Tables run input through the reader and then the writer, or expect a refusal with a given
 * reason; further tests build values in memory, where the writer meets things the reader would not
 * let in. Nesting and size get their own tests, because the reader limits both, while writing and
 * releasing values must work at depths the reader refuses.
 */
#include "HelvaneKit/contracts/CanonicalJson.h"
#include "HelvaneKit/contracts/WireReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Folds either failure into the returned bytes, so a row that is refused shows its reason in the
// comparison.
QByteArray canonical(const QByteArray& json) {
    const auto value = WireReader::read(json);
    if (!value) {
        return "error: " + value.error().message.toUtf8();
    }
    const auto written = CanonicalJson::write(*value);
    return written ? *written : "error: " + written.error().message.toUtf8();
}

TEST(WireJson, RoundTripTable) {
    struct Row {
        QByteArray input;
        QByteArray output;
    };
    // A zero fraction is dropped, so 3.0 and 3 write alike. One past the largest 64-bit integer,
    // 9223372036854775808 turns into a double and is written as 9.223372036854776e+18. The tiny
    // 1e-400 becomes 0, whereas 1e400 is refused in the table of errors. Escapes are normalised
    // too: a slash gains a backslash, and an escaped U+00E9 becomes raw UTF-8.
    const Row rows[] = {
        {R"({ "b" : 1, "a" : [true, false, null] })", R"({"a":[true,false,null],"b":1})"},
        {R"("a/b")", R"("a\/b")"},
        {R"("a\/b")", R"("a\/b")"},
        {R"("\u0001\b\f\n\r\t\"\\")", R"("\u0001\b\f\n\r\t\"\\")"},
        {R"("\u00e9\ud83d\ude00")", "\"\xC3\xA9\xF0\x9F\x98\x80\""},
        {"\"\xE2\x80\xA8\"", "\"\xE2\x80\xA8\""},
        {"3", "3"},
        {"3.0", "3"},
        {"-0.0", "0"},
        {"2.5", "2.5"},
        {"1E2", "100"},
        {"9e15", "9e+15"},
        {"9223372036854775807", "9223372036854775807"},
        {"-9223372036854775808", "-9223372036854775808"},
        {"9223372036854775808", "9.223372036854776e+18"},
        {"0.0001", "0.0001"},
        {"0.00001", "1e-05"},
        {"123456.789", "123456.789"},
        {"1e15", "1000000000000000"},
        {"-2.5e-300", "-2.5e-300"},
        {"1e20", "1e+20"},
        {"1e-400", "0"},
        {R"({"\u00e9":1,"z":2,"\ud83d\ude00":3,"\uffff":4})",
         "{\"z\":2,\"\xC3\xA9\":1,\"\xEF\xBF\xBF\":4,\"\xF0\x9F\x98\x80\":3}"},
        {"[]", "[]"},
        {"{}", "{}"},
        {" \t\r\n[ ] ", "[]"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(canonical(row.input), row.output) << row.input.toStdString();
    }
}

TEST(WireJson, BooleansIntegersAndFloatsStayApart) {
    const auto value = WireReader::read(R"([true, 1, 1.5, "1"])");
    ASSERT_TRUE(value);
    ASSERT_EQ(value->items().size(), 4u);
    EXPECT_EQ(value->items()[0].kind(), WireValue::Kind::boolean);
    EXPECT_EQ(value->items()[1].kind(), WireValue::Kind::integer);
    EXPECT_EQ(value->items()[2].kind(), WireValue::Kind::floating);
    EXPECT_EQ(value->items()[3].kind(), WireValue::Kind::string);
}

TEST(WireJson, RefusesMalformedInputWithReason) {
    struct Row {
        QByteArray input;
        const char* reason;
    };
    // The byte rows cover several ways UTF-8 goes wrong: C0 AF is an overlong slash, ED A0 80
    // encodes a surrogate, F4 90 80 80 lies past U+10FFFF and E2 82 stops short. A leading byte
    // order mark is refused like a stray character.
    const Row rows[] = {
        {"", "unexpected end of input"},
        {"[1,]", "unexpected character"},
        {"[1 2]", "expected , or ] in array"},
        {R"({"a" 1})", "expected : after key"},
        {R"({"a":1,"a":2})", "repeated key in object"},
        {"01", "leading zero in number"},
        {"1.", "invalid number"},
        {"-", "invalid number"},
        {"+1", "unexpected character"},
        {"NaN", "unexpected character"},
        {"1e400", "number out of range"},
        {"-1e400", "number out of range"},
        {"tru", "invalid literal"},
        {"[1] x", "unexpected text after the value"},
        {"\"a\nb\"", "control character in string"},
        {R"("\x")", "invalid escape in string"},
        {R"("\u12")", "invalid \\u escape in string"},
        {R"("\ud800")", "unpaired surrogate in string"},
        {R"("\udc00")", "unpaired surrogate in string"},
        {R"("\ud800\u0041")", "unpaired surrogate in string"},
        {"\"\xC0\xAF\"", "invalid UTF-8"},
        {"\"\xED\xA0\x80\"", "invalid UTF-8"},
        {"\"\xF4\x90\x80\x80\"", "invalid UTF-8"},
        {"\"\xE2\x82\"", "invalid UTF-8"},
        {"\"\xFF\"", "invalid UTF-8"},
        {"\xEF\xBB\xBF{}", "unexpected character"},
        {"\"abc", "unterminated string"},
        {"[", "unexpected end of input"},
        {R"({"a":1)", "unterminated object"},
    };
    for (const Row& row : rows) {
        const auto value = WireReader::read(row.input);
        // Ends the whole test on an accepted input, because the next lines read the error.
        ASSERT_FALSE(value) << row.input.toStdString();
        EXPECT_TRUE(value.error().message.startsWith(QStringLiteral("JSON: ")));
        EXPECT_TRUE(value.error().message.contains(QString::fromUtf8(row.reason)))
            << row.input.toStdString() << " -> " << value.error().message.toStdString();
    }
}

TEST(WireJson, DeepNestingIsRefusedWithoutOverflow) {
    const QByteArray deep = QByteArray(10000, '[') + QByteArray(10000, ']');
    const auto value = WireReader::read(deep);
    ASSERT_FALSE(value);
    EXPECT_TRUE(value.error().message.contains(QStringLiteral("nested deeper than 256 levels")));

    const QByteArray objects = QByteArray("{\"a\":").repeated(10000) + "1" + QByteArray(10000, '}');
    EXPECT_FALSE(WireReader::read(objects));

    // The limit is inclusive: exactly 256 levels still read.
    const QByteArray limit = QByteArray(256, '[') + QByteArray(256, ']');
    EXPECT_TRUE(WireReader::read(limit));
}

TEST(WireJson, DeepValuesAreWrittenAndReleasedWithoutRecursion) {
    WireValue value = WireValue::integer(1);
    for (int i = 0; i < 100000; ++i) {
        // Moving through push_back keeps each round cheap; a braced list would copy the value with
        // all the levels inside it.
        std::vector<WireValue> items;
        items.push_back(std::move(value));
        value = WireValue::array(std::move(items));
    }
    const auto written = CanonicalJson::write(value);
    ASSERT_TRUE(written);
    // One bracket on each side per level and the digit 1 make 200,001 bytes.
    EXPECT_EQ(written->size(), 100000 * 2 + 1);
    // Leaving the scope releases 100,000 levels.
}

TEST(WireJson, OversizedInputIsRefusedBySize) {
    // 100 MiB of letters and two quotes make the 104,857,602 bytes named in the message; the limit
    // there is 64 MiB.
    const QByteArray huge = '"' + QByteArray(100 * 1024 * 1024, 'a') + '"';
    const auto value = WireReader::read(huge);
    ASSERT_FALSE(value);
    EXPECT_EQ(value.error().message,
              QStringLiteral("JSON: input of 104857602 bytes is larger than the limit of 67108864 bytes"));
    // A caller can pass its own limits: these seven bytes are over four.
    EXPECT_FALSE(WireReader::read("[1,2,3]", WireReader::Limits{4, 256}));
}

TEST(WireJson, WritingRefusesWhatJsonCannotCarry) {
    const double nonFinite[] = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN()};
    for (double number : nonFinite) {
        const auto written = CanonicalJson::write(WireValue::array({WireValue::floating(number)}));
        ASSERT_FALSE(written);
        EXPECT_TRUE(written.error().message.contains(QStringLiteral("has no JSON form")));
    }
    // A QString can hold half a surrogate pair, which UTF-8 cannot express. The reader refuses
    // such text, but a value built in memory can carry it, so the writer has to check strings and,
    // below, object keys.
    EXPECT_FALSE(CanonicalJson::write(WireValue::string(QString(QChar(0xD800)))));
    WireValue object;
    object.insert(QString(QChar(0xDC00)), WireValue::null());
    EXPECT_FALSE(CanonicalJson::write(object));
}

TEST(WireJson, KeysSortByCodePoint) {
    // U+FFFF sorts before U+1F600 by code point, though its UTF-16 unit is larger.
    EXPECT_TRUE(WireValue::keyLess(u"\uFFFF", u"\U0001F600"));
    // The first UTF-16 unit of U+1F600 is D83D, below FFFF, so a unit-wise comparison would answer
    // true here.
    EXPECT_FALSE(WireValue::keyLess(u"\U0001F600", u"\uFFFF"));
    EXPECT_TRUE(WireValue::keyLess(u"a", u"ab"));
    EXPECT_TRUE(WireValue::keyLess(u"Z", u"a"));
    // Decided at the eighth character: "_" is 5F and "i" is 69.
    EXPECT_TRUE(WireValue::keyLess(u"project_id", u"projectid"));
}

}  // namespace
