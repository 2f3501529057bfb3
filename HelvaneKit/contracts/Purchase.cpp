#include "HelvaneKit/contracts/Purchase.h"

#include "HelvaneKit/contracts/WireKeyTable.h"

namespace {

const WireKeyTable<Purchase>& purchaseKeys() {
    static const WireKeyTable<Purchase> table(QStringLiteral("purchase"),
                                              {
                                                  {u"id", &Purchase::id},
                                                  {u"purpose", &Purchase::purpose},
                                                  {u"currency", &Purchase::currency},
                                                  {u"recurring", &Purchase::recurring},
                                                  {u"state", &Purchase::state},
                                                  {u"project_id", &Purchase::projectId},
                                                  {u"merchant_origin", &Purchase::merchantOrigin},
                                                  {u"amount_minor", &Purchase::amountMinor},
                                                  {u"terms_ref", &Purchase::termsRef},
                                                  {u"quote_expires", &Purchase::quoteExpires},
                                                  {u"payment_alias", &Purchase::paymentAlias},
                                                  {u"authority_ref", &Purchase::authorityRef},
                                                  {u"idempotency_key", &Purchase::idempotencyKey},
                                              });
    return table;
}

}  // namespace

platform::Result<Purchase> Purchase::fromWire(const WireValue& wire) {
    return purchaseKeys().decode(wire);
}

WireValue Purchase::toWire() const {
    return purchaseKeys().encode(*this);
}

bool Purchase::operator==(const Purchase& other) const {
    return purchaseKeys().equal(*this, other);
}

size_t qHash(const Purchase& purchase, size_t seed) {
    return purchaseKeys().hash(purchase, seed);
}
