/*
 * Checks a hosting policy and converts, compares and hashes it through one table of wire keys. The
 * table pairs each key with a member, and the four conversion and comparison functions hand their
 * work to it. validate() stands apart: it tests the single fields first and the rules of the
 * hosting mode last, so the mode rules see lists without repeats and a store reference that fits
 * the storage.
 */
#include "HelvaneKit/contracts/HostingPolicy.h"

#include "HelvaneKit/contracts/WireKeyTable.h"

#include <algorithm>
#include <bitset>

namespace {

// Built on first use and then shared. A field without a row here would be left out of decoding,
// encoding, equality and hashing alike.
const WireKeyTable<HostingPolicy>& hostingPolicyKeys() {
    static const WireKeyTable<HostingPolicy> table(QStringLiteral("hosting"),
                                                   {
                                                       {u"project_id", &HostingPolicy::projectId},
                                                       {u"mode", &HostingPolicy::mode},
                                                       {u"authority_id", &HostingPolicy::authorityId},
                                                       {u"authority_epoch", &HostingPolicy::authorityEpoch},
                                                       {u"connect_enabled", &HostingPolicy::connectEnabled},
                                                       {u"allowed_routes", &HostingPolicy::allowedRoutes},
                                                       {u"artifact_storage", &HostingPolicy::artifactStorage},
                                                       {u"customer_store_ref", &HostingPolicy::customerStoreRef},
                                                       {u"execution_owners", &HostingPolicy::executionOwners},
                                                       {u"authority_owner", &HostingPolicy::authorityOwner},
                                                   });
    return table;
}

// One pass with a flag per case, however long the list.
template <typename E>
bool holdsRepeats(const QList<E>& list) {
    // Sized by the enum's table of wire names, so the flags cover the enumerators only while that
    // table has a row for each and their values count up from 0.
    std::bitset<WireNames<E>::table.size()> seen;
    for (E value : list) {
        const auto index = size_t(value);
        // Values beyond the table are skipped, which keeps test() and set() within the bitset.
        if (index >= seen.size()) {
            continue;
        }
        // For direct_lan, direct_internet, direct_lan the indexes are 0, 2, 0, and the third entry
        // finds its flag set.
        if (seen.test(index)) {
            return true;
        }
        seen.set(index);
    }
    return false;
}

bool modeRulesHold(const HostingPolicy& policy) {
    using Policy = HostingPolicy;
    switch (policy.mode) {
    case Policy::Mode::local:
        // Local mode fixes nearly everything: the user's device must be the one and only execution
        // owner. An empty route list passes, since all_of holds for an empty range.
        return policy.authorityOwner == Policy::AuthorityOwner::localDevice && !policy.connectEnabled &&
               policy.artifactStorage == Policy::ArtifactStorage::localOnly &&
               policy.executionOwners == QList<Policy::ExecutionOwner>{Policy::ExecutionOwner::userDevice} &&
               std::all_of(policy.allowedRoutes.begin(), policy.allowedRoutes.end(),
                           [](Policy::Route route) { return route == Policy::Route::directLan; });
    case Policy::Mode::connected:
        // The mailbox route must be among the allowed ones, and others may stand beside it.
        // Storage and execution owners are left free here, as in customer hub mode.
        return policy.authorityOwner == Policy::AuthorityOwner::vendorConnect && policy.connectEnabled &&
               policy.allowedRoutes.contains(Policy::Route::connectEncryptedMailbox);
    case Policy::Mode::customerHub:
        return policy.authorityOwner == Policy::AuthorityOwner::customerHub && policy.connectEnabled &&
               policy.allowedRoutes.contains(Policy::Route::connectEncryptedMailbox);
    }
    return false;
}

QString modeMessage(HostingPolicy::Mode mode) {
    switch (mode) {
    case HostingPolicy::Mode::local:
        return QStringLiteral("hosting: local mode constraints");
    case HostingPolicy::Mode::connected:
        return QStringLiteral("hosting: connected mode constraints");
    case HostingPolicy::Mode::customerHub:
        return QStringLiteral("hosting: customer_hub mode constraints");
    }
    return {};
}

}  // namespace

platform::Outcome<ContractError> HostingPolicy::validate() const {
    // A default-built policy has epoch 0 and so fails at this first test.
    if (authorityEpoch < 1) {
        return ContractError::invalid(QStringLiteral("hosting: epoch >= 1"));
    }
    if (executionOwners.isEmpty()) {
        return ContractError::invalid(QStringLiteral("hosting: execution_owners required"));
    }
    if (holdsRepeats(allowedRoutes) || holdsRepeats(executionOwners)) {
        return ContractError::invalid(QStringLiteral("hosting: duplicates"));
    }
    // The reference and the storage kind go together both ways: required and non-empty for a
    // customer object store, absent for the rest. With local_only even an empty reference is
    // refused, because presence alone counts.
    if (artifactStorage == ArtifactStorage::customerObjectStore) {
        if (!customerStoreRef || customerStoreRef->isEmpty()) {
            return ContractError::invalid(QStringLiteral("hosting: customer_store_ref required"));
        }
    } else if (customerStoreRef) {
        return ContractError::invalid(QStringLiteral("hosting: customer_store_ref only with customer_object_store"));
    }
    // All constraints of a mode share one message, so the caller learns which mode failed but not
    // which constraint.
    if (!modeRulesHold(*this)) {
        return ContractError::invalid(modeMessage(mode));
    }
    return {};
}

platform::Result<HostingPolicy> HostingPolicy::fromWire(const WireValue& wire) {
    return hostingPolicyKeys().decode(wire);
}

WireValue HostingPolicy::toWire() const {
    return hostingPolicyKeys().encode(*this);
}

bool HostingPolicy::operator==(const HostingPolicy& other) const {
    return hostingPolicyKeys().equal(*this, other);
}

size_t qHash(const HostingPolicy& policy, size_t seed) {
    return hostingPolicyKeys().hash(policy, seed);
}
