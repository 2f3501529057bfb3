/*
 * Pins down how JSONValue is read, written, compared, hashed and destroyed, and with it the
 * equality of ContractError and the currency check. Most tests get a value from decoded() or build
 * it by hand, then compare it with another value or with the exact bytes from encoded(), so the
 * text form is fixed and not just its meaning. The tests share no state.
 */
#include "HelvaneKit/contracts/JSONValue.h"
#include "HelvaneKit/contracts/ContractError.h"
#include "HelvaneKit/contracts/HelvaneJSON.h"
#include "HelvaneKit/contracts/Validation.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// A failed decode is recorded and a default value returned, so the test runs on and may report a
// second mismatch that is just a consequence.
JSONValue decoded(const QByteArray& json) {
    const auto value = HelvaneJSON::decoder().decode<JSONValue>(json);
    EXPECT_TRUE(value) << json.toStdString();
    return value ? *value : JSONValue();
}

// Errors travel in the same return value as the JSON. They can't be confused, since no JSON text
// begins with the letter e.
QByteArray encoded(const JSONValue& value) {
    const auto json = HelvaneJSON::encoder().encode(value);
    return json ? *json : "error: " + json.error().message.toUtf8();
}

TEST(JSONValue, IntegersBecomeNumbersAndWriteBackAsIntegers) {
    const JSONValue value = decoded(R"({"a":1})");
    ASSERT_EQ(value.kind(), JSONValue::Kind::object);
    EXPECT_EQ(value.members().at(QStringLiteral("a")), JSONValue::number(1.0));
    EXPECT_EQ(encoded(value), R"({"a":1})");
}

TEST(JSONValue, KindsStayApart) {
    EXPECT_EQ(decoded("true"), JSONValue::boolean(true));
    EXPECT_NE(decoded("true"), JSONValue::number(1));
    EXPECT_EQ(decoded(R"("1")"), JSONValue::string(QStringLiteral("1")));
    EXPECT_EQ(decoded("null"), JSONValue::null());
    EXPECT_EQ(
        decoded("[1,\"x\",false]"),
        JSONValue::array({JSONValue::number(1), JSONValue::string(QStringLiteral("x")), JSONValue::boolean(false)}));
    EXPECT_EQ(decoded(R"("x")").stringValue(), QStringLiteral("x"));
    EXPECT_EQ(decoded("1").stringValue(), std::nullopt);
}

// Whole numbers of a magnitude below 9e15 are written as plain integers, and from 9e15 on the
// exponent form appears; 8999999999999999 is the last on the plain side. Negative zero loses its
// sign.
TEST(JSONValue, NumberWritingTable) {
    struct Row {
        double number;
        QByteArray json;
    };
    const Row rows[] = {
        {3.0, "3"},
        {-0.0, "0"},
        {2.5, "2.5"},
        {9e15, "9e+15"},
        {8999999999999999.0, "8999999999999999"},
        {-8999999999999999.0, "-8999999999999999"},
        {-9e15, "-9e+15"},
        {1e300, "1e+300"},
        {0.1, "0.1"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(encoded(JSONValue::array({JSONValue::number(row.number)})), "[" + row.json + "]") << row.number;
    }
    // JSON has no spelling for infinity or NaN, so encoding must fail instead of writing something
    // unreadable.
    EXPECT_TRUE(encoded(JSONValue::number(std::numeric_limits<double>::infinity())).startsWith("error: "));
    EXPECT_TRUE(encoded(JSONValue::number(std::numeric_limits<double>::quiet_NaN())).startsWith("error: "));
}

// Inserted as b, a but written as a, b, and the slash gets a backslash.
TEST(JSONValue, ObjectsAreSortedCompactAndEscaped) {
    JSONValue::Object members;
    members.emplace(QStringLiteral("b"), JSONValue::string(QStringLiteral("x/y")));
    members.emplace(QStringLiteral("a"), JSONValue::null());
    EXPECT_EQ(encoded(JSONValue::object(std::move(members))), R"({"a":null,"b":"x\/y"})");
}

TEST(JSONValue, EqualityAndHashing) {
    EXPECT_EQ(JSONValue::number(0.0), JSONValue::number(-0.0));
    // The two zeros are equal but differ in their bits, so the hash must not be taken from the raw
    // bits; equal values with unequal hashes would break lookups in hashed containers.
    EXPECT_EQ(qHash(JSONValue::number(0.0)), qHash(JSONValue::number(-0.0)));
    EXPECT_EQ(decoded(R"({"a":1,"b":[true]})"), decoded(R"({"b":[true],"a":1.0})"));
    EXPECT_EQ(qHash(decoded(R"({"a":1,"b":[true]})")), qHash(decoded(R"({"b":[true],"a":1.0})")));
    EXPECT_NE(decoded("[1,2]"), decoded("[2,1]"));
    EXPECT_NE(decoded("[]"), decoded("{}"));
    // Canonically equivalent texts are one text.
    EXPECT_EQ(JSONValue::string(QString::fromUtf16(u"\u00E9")), JSONValue::string(QString::fromUtf16(u"e\u0301")));
    EXPECT_EQ(qHash(JSONValue::string(QString::fromUtf16(u"\u00E9"))),
              qHash(JSONValue::string(QString::fromUtf16(u"e\u0301"))));
}

// The real check is the end of the test, where 100000 nested objects are destroyed. One nested
// destructor call per level could exhaust the stack.
TEST(JSONValue, DeepValuesAreReleasedWithoutRecursion) {
    JSONValue value = JSONValue::null();
    for (int i = 0; i < 100000; ++i) {
        JSONValue::Object members;
        members.emplace(QStringLiteral("a"), std::move(value));
        value = JSONValue::object(std::move(members));
    }
    EXPECT_EQ(value.kind(), JSONValue::Kind::object);
}

TEST(ContractError, EqualByMessage) {
    EXPECT_EQ(ContractError::invalid(QStringLiteral("task: negative version")),
              ContractError::invalid(QStringLiteral("task: negative version")));
    EXPECT_NE(ContractError::invalid(QStringLiteral("a")), ContractError::invalid(QStringLiteral("b")));
}

TEST(Validation, CurrencyTable) {
    struct Row {
        QString code;
        bool valid;
    };
    const Row rows[] = {
        {QStringLiteral("EUR"), true},    {QStringLiteral("XYZ"), true},
        {QStringLiteral("eur"), false},   {QStringLiteral("EU"), false},
        {QStringLiteral("EURO"), false},  {QString(), false},
        {QStringLiteral("EUR\n"), false}, {QStringLiteral("\nEUR"), false},
        {QStringLiteral("E1R"), false},   {QString::fromUtf16(u"\u00C9UR"), false},
    };
    for (const Row& row : rows) {
        const auto outcome = Validation::currency(row.code);
        EXPECT_EQ(outcome.ok(), row.valid) << row.code.toStdString();
        if (!row.valid) {
            EXPECT_EQ(outcome.error().message, QStringLiteral("currency must be ISO 4217 uppercase"));
        }
    }
}

}  // namespace
