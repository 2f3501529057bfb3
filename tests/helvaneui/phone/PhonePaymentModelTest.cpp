// What the phone's payment sheet shows of a payment: the values as the
// host wrote them, the payee's mark and the sheet's own texts.

#include "HelvaneUI/phone/PhonePaymentModel.h"

#include <gtest/gtest.h>

TEST(PhonePaymentModel, TheValuesShowAsWrittenAndAnUnknownPayeeTheCustomMark) {
    PhonePaymentModel model;
    model.setBrand(QStringLiteral("stripe-unknown"));
    model.setMerchant(QStringLiteral("Lumen Prints"));
    // The point groups the thousands and the comma marks the decimals here, while the view test's
    // fixture writes "€1,240.50". Turning both into a number and back would change at least one of
    // them.
    model.setAmount(QStringLiteral("€1.240,50"));
    model.setNote(QStringLiteral("Poster run for the launch"));
    model.setMethod(QStringLiteral("Visa ·· 4242"));
    model.setProvenance(DataProvenance::connect(QStringLiteral("https://connect.example")));
    EXPECT_EQ(model.mark(), QStringLiteral("custom"));
    EXPECT_EQ(model.merchant(), QStringLiteral("Lumen Prints"));
    EXPECT_EQ(model.amount(), QStringLiteral("€1.240,50")) << "no parsing, no currency formatting";
    EXPECT_EQ(model.note(), QStringLiteral("Poster run for the launch"));
    EXPECT_EQ(model.method(), QStringLiteral("Visa ·· 4242"));
    // Only the kind of provenance comes out as a word; the address it was made with is not part of
    // it.
    EXPECT_EQ(model.provenance(), QStringLiteral("connect"));
    model.setBrand(QStringLiteral("github"));
    // The mark is worked out again for the new brand: a known one keeps its own name instead of
    // falling back to "custom".
    EXPECT_EQ(model.mark(), QStringLiteral("github"));
}

TEST(PhonePaymentModel, TheSheetsOwnTexts) {
    const QVariantMap texts = PhonePaymentModel::texts();
    const std::pair<const char*, const char*> expected[] = {
        {"needsYou", "Needs you"},
        {"payWith", "Pay with"},
        {"budget", "Budget"},
        {"projectBudget", "Project budget"},
        {"confirm", "Confirm with Face ID"},
        {"notNow", "Not now"},
    };
    for (const auto& [key, text] : expected) {
        EXPECT_EQ(texts.value(QString::fromLatin1(key)).toString(), QString::fromUtf8(text)) << key;
    }
    // The loop finds a missing or changed text; comparing the sizes also finds a key added to the
    // model but not to this table.
    EXPECT_EQ(texts.size(), std::size(expected));
}
