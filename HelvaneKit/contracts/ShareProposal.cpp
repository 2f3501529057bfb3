#include "HelvaneKit/contracts/ShareProposal.h"

#include "HelvaneKit/contracts/WireKeyTable.h"

namespace {

const WireKeyTable<ShareProposal>& shareProposalKeys() {
    static const WireKeyTable<ShareProposal> table(
        QStringLiteral("share proposal"), {
                                              {u"id", &ShareProposal::id},
                                              {u"mode", &ShareProposal::mode},
                                              {u"version", &ShareProposal::version},
                                              {u"actions", &ShareProposal::actions},
                                              {u"currency", &ShareProposal::currency},
                                              {u"connection_id", &ShareProposal::connectionId},
                                              {u"destination_project_id", &ShareProposal::destinationProjectId},
                                              {u"data_classes", &ShareProposal::dataClasses},
                                              {u"max_spend_minor", &ShareProposal::maxSpendMinor},
                                              {u"expires_at", &ShareProposal::expiresAt},
                                          });
    return table;
}

}  // namespace

platform::Result<ShareProposal> ShareProposal::fromWire(const WireValue& wire) {
    return shareProposalKeys().decode(wire);
}

WireValue ShareProposal::toWire() const {
    return shareProposalKeys().encode(*this);
}

bool ShareProposal::operator==(const ShareProposal& other) const {
    return shareProposalKeys().equal(*this, other);
}

size_t qHash(const ShareProposal& proposal, size_t seed) {
    return shareProposalKeys().hash(proposal, seed);
}
