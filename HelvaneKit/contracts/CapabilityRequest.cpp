/*
 * Decodes, encodes, compares and hashes a capability request through one key table, and checks its
 * content rules separately. Because the four operations share the table, they agree on which
 * fields count. Decoding does not call validate(), so the caller has to do so before relying on
 * the limits.
 */
#include "HelvaneKit/contracts/CapabilityRequest.h"

#include "HelvaneKit/contracts/Validation.h"
#include "HelvaneKit/contracts/WireKeyTable.h"
#include "HelvaneKit/text/Graphemes.h"

namespace {

// Built on the first call and shared afterwards; C++ makes that first initialization thread-safe.
// A new member needs an entry here, or it is neither sent nor read, and two requests differing
// only in it compare equal.
const WireKeyTable<CapabilityRequest>& capabilityRequestKeys() {
    using Request = CapabilityRequest;
    static const WireKeyTable<Request> table(QStringLiteral("capability-request"),
                                             {
                                                 {u"id", &Request::id},
                                                 {u"title", &Request::title},
                                                 {u"query", &Request::query},
                                                 {u"currency", &Request::currency},
                                                 {u"deadline", &Request::deadline},
                                                 {u"source_project_id", &Request::sourceProjectId},
                                                 {u"destination_project_id", &Request::destinationProjectId},
                                                 {u"capability_id", &Request::capabilityId},
                                                 {u"grant_id", &Request::grantId},
                                                 {u"data_class", &Request::dataClass},
                                                 {u"budget_minor", &Request::budgetMinor},
                                                 {u"hop_count", &Request::hopCount},
                                                 {u"output_kind", &Request::outputKind},
                                             });
    return table;
}

// More than `limit` user-perceived characters. A text of no more code units
// than the limit cannot hold more characters, so ICU runs only on longer
// ones.
bool longerThan(const QString& text, qsizetype limit) {
    return text.size() > limit && Graphemes::count(text) > limit;
}

}  // namespace

// The first failing rule wins: a hop count of 2 hides an overlong query. Empty ids and titles
// pass, and the deadline is not looked at.
platform::Outcome<ContractError> CapabilityRequest::validate() const {
    if (hopCount != 0 && hopCount != 1) {
        return ContractError::invalid(QString::fromUtf16(u"capability-request: hop_count must be 0\u20261"));
    }
    // Characters are counted, not code units: a title of 150 letters, each followed by a combining
    // accent, has 300 units but 150 characters and passes.
    if (longerThan(query, 8000) || longerThan(title, 200)) {
        return ContractError::invalid(QStringLiteral("capability-request: too long"));
    }
    if (budgetMinor < 0) {
        return ContractError::invalid(QStringLiteral("capability-request: negative budget"));
    }
    // The currency rule comes last, so its outcome, success included, is the result of the whole
    // check.
    return Validation::currency(currency);
}

platform::Result<CapabilityRequest> CapabilityRequest::fromWire(const WireValue& wire) {
    return capabilityRequestKeys().decode(wire);
}

WireValue CapabilityRequest::toWire() const {
    return capabilityRequestKeys().encode(*this);
}

bool CapabilityRequest::operator==(const CapabilityRequest& other) const {
    return capabilityRequestKeys().equal(*this, other);
}

size_t qHash(const CapabilityRequest& request, size_t seed) {
    return capabilityRequestKeys().hash(request, seed);
}
