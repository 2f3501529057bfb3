/*
 * Checks the JSON form of Purchase: how its states are spelled, which keys are required and of
 * what type, and that the state takes part in equality. The table rows vary one sound record with
 * withKeys and without, and expectRoundTrips decodes the outcome, encodes it again and compares
 * with the expected JSON or the decoding error.
 */
#include "HelvaneKit/contracts/Purchase.h"

#include "RecordRoundTrip.h"

#include <gtest/gtest.h>

namespace {

// Holds the required keys and leaves out terms_ref and payment_alias, which are optional. The line
// breaks fall between keys, where JSON allows them.
const QByteArray soundPurchase = R"({"id":"u1","project_id":"p1","merchant_origin":"shop.example","purpose":"fonts",
    "amount_minor":1999,"currency":"EUR","recurring":false,"quote_expires":"2026-12-31","authority_ref":"grant-7",
    "idempotency_key":"k-1","state":"PROPOSED"})";

TEST(Purchase, StatesAreUpperCaseOnTheWire) {
    using State = Purchase::State;
    const auto cases = WireEnum<State>::allCases();
    const QStringList names = {"PROPOSED", "RESERVED", "AUTH_REQUIRED", "PENDING",
                               "SETTLED",  "FAILED",   "UNCERTAIN",     "CANCELLED"};
    // Fatal, because the loop indexes both lists with one counter. The names must also stand in
    // the order of allCases.
    ASSERT_EQ(cases.size(), size_t(names.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(WireEnum<State>::rawValue(cases[i]), names[qsizetype(i)]);
        EXPECT_EQ(WireEnum<State>::fromRawValue(names[qsizetype(i)]), cases[i]);
        EXPECT_EQ(WireEnum<State>::fromRawValue(names[qsizetype(i)].toLower()), std::nullopt);
    }
    // The C++ name of a state is not accepted as its wire form.
    EXPECT_EQ(WireEnum<State>::fromRawValue(u"authRequired"), std::nullopt);
}

TEST(Purchase, JsonTable) {
    const QByteArray states = R"(error: purchase: key "state" is not one of "PROPOSED", "RESERVED", "AUTH_REQUIRED", )"
                              R"("PENDING", "SETTLED", "FAILED", "UNCERTAIN", "CANCELLED")";
    // A null in an optional key reads as absent, and the key is not written back; unknown keys
    // such as note are dropped. Amount and currency are not judged here, so -3 and "euro" pass.
    // The last row has two faults, a null currency and no project_id: a null in a required key
    // counts as missing, and the error names currency because it is read first.
    const RoundTripRow rows[] = {
        {"sound", soundPurchase, soundPurchase},
        {"AUTH_REQUIRED", withKeys(soundPurchase, R"({"state":"AUTH_REQUIRED"})"),
         withKeys(soundPurchase, R"({"state":"AUTH_REQUIRED"})")},
        {"auth_required", withKeys(soundPurchase, R"({"state":"auth_required"})"), states},
        {"authRequired", withKeys(soundPurchase, R"({"state":"authRequired"})"), states},
        {"no quote_expires", without(soundPurchase, {"quote_expires"}),
         R"(error: purchase: key "quote_expires" is missing)"},
        {"no authority_ref", without(soundPurchase, {"authority_ref"}),
         R"(error: purchase: key "authority_ref" is missing)"},
        {"no idempotency_key", without(soundPurchase, {"idempotency_key"}),
         R"(error: purchase: key "idempotency_key" is missing)"},
        {"terms_ref null", withKeys(soundPurchase, R"({"terms_ref":null,"payment_alias":null})"), soundPurchase},
        {"terms_ref and alias kept", withKeys(soundPurchase, R"({"terms_ref":"t","payment_alias":"visa-1","note":1})"),
         withKeys(soundPurchase, R"({"terms_ref":"t","payment_alias":"visa-1"})")},
        {"payment_alias as a number", withKeys(soundPurchase, R"({"payment_alias":4242})"),
         R"(error: purchase: key "payment_alias" is not a text)"},
        {"amount 0, negative, any currency", withKeys(soundPurchase, R"({"amount_minor":-3,"currency":"euro"})"),
         withKeys(soundPurchase, R"({"amount_minor":-3,"currency":"euro"})")},
        {"amount as text", withKeys(soundPurchase, R"({"amount_minor":"1999"})"),
         R"(error: purchase: key "amount_minor" is not a 64-bit integer)"},
        {"recurring 'yes'", withKeys(soundPurchase, R"({"recurring":"yes"})"),
         R"(error: purchase: key "recurring" is not true or false)"},
        {"currency read before project_id", without(withKeys(soundPurchase, R"({"currency":null})"), {"project_id"}),
         R"(error: purchase: key "currency" is missing)"},
    };
    expectRoundTrips<Purchase>(rows);
}

TEST(Purchase, StateCountsForEquality) {
    const Purchase proposed = decoded<Purchase>(soundPurchase);
    Purchase settled = proposed;
    settled.state = Purchase::State::settled;
    EXPECT_NE(proposed, settled);
    settled.state = Purchase::State::proposed;
    EXPECT_EQ(proposed, settled);
    // Equal records must hash alike. For the unequal pair above no hash is compared, since
    // different values may share one.
    EXPECT_EQ(qHash(proposed), qHash(settled));
}

}  // namespace
