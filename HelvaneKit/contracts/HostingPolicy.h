#pragma once

#include "HelvaneKit/contracts/ContractError.h"
#include "HelvaneKit/contracts/WireEnum.h"
#include "HelvaneKit/contracts/WireValue.h"
#include "Platform/result/Result.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

// Where a project runs and who decides for it: the hosting mode, the
// authority and its epoch, whether the connect service may be used, the
// network routes allowed, where artifacts are stored and who may execute the
// work. Decoded without checks; validate() tests that the labels fit
// together. The lists keep their order; repeated entries decode and are
// refused by validate().
struct HostingPolicy {
    enum class Mode {
        local,
        connected,
        customerHub
    };

    enum class Route {
        directLan,
        privateNetwork,
        directInternet,
        customerRelay,
        vendorEncryptedRelay,
        connectEncryptedMailbox,
        connectMediaRelay
    };

    enum class ArtifactStorage {
        localOnly,
        repoAndPeer,
        customerObjectStore
    };

    enum class ExecutionOwner {
        userDevice,
        authorizedTeamDevice,
        customerCloud
    };

    enum class AuthorityOwner {
        localDevice,
        vendorConnect,
        customerHub
    };

    QString projectId;
    Mode mode = Mode::local;
    QString authorityId;
    // Counted from 1.
    qint64 authorityEpoch = 0;
    bool connectEnabled = false;
    QList<Route> allowedRoutes;
    ArtifactStorage artifactStorage = ArtifactStorage::localOnly;
    std::optional<QString> customerStoreRef;
    QList<ExecutionOwner> executionOwners;
    AuthorityOwner authorityOwner = AuthorityOwner::localDevice;

    // The first broken rule, in a fixed order, as a "hosting: " message.
    platform::Outcome<ContractError> validate() const;

    static platform::Result<HostingPolicy> fromWire(const WireValue& wire);
    WireValue toWire() const;

    bool operator==(const HostingPolicy& other) const;
};

size_t qHash(const HostingPolicy& policy, size_t seed = 0);

template <>
struct WireNames<HostingPolicy::Mode> {
    static constexpr std::array<WireName<HostingPolicy::Mode>, 3> table{{
        {HostingPolicy::Mode::local, u"local"},
        {HostingPolicy::Mode::connected, u"connected"},
        {HostingPolicy::Mode::customerHub, u"customer_hub"},
    }};
};

template <>
struct WireNames<HostingPolicy::Route> {
    static constexpr std::array<WireName<HostingPolicy::Route>, 7> table{{
        {HostingPolicy::Route::directLan, u"direct_lan"},
        {HostingPolicy::Route::privateNetwork, u"private_network"},
        {HostingPolicy::Route::directInternet, u"direct_internet"},
        {HostingPolicy::Route::customerRelay, u"customer_relay"},
        {HostingPolicy::Route::vendorEncryptedRelay, u"vendor_encrypted_relay"},
        {HostingPolicy::Route::connectEncryptedMailbox, u"connect_encrypted_mailbox"},
        {HostingPolicy::Route::connectMediaRelay, u"connect_media_relay"},
    }};
};

template <>
struct WireNames<HostingPolicy::ArtifactStorage> {
    static constexpr std::array<WireName<HostingPolicy::ArtifactStorage>, 3> table{{
        {HostingPolicy::ArtifactStorage::localOnly, u"local_only"},
        {HostingPolicy::ArtifactStorage::repoAndPeer, u"repo_and_peer"},
        {HostingPolicy::ArtifactStorage::customerObjectStore, u"customer_object_store"},
    }};
};

template <>
struct WireNames<HostingPolicy::ExecutionOwner> {
    static constexpr std::array<WireName<HostingPolicy::ExecutionOwner>, 3> table{{
        {HostingPolicy::ExecutionOwner::userDevice, u"user_device"},
        {HostingPolicy::ExecutionOwner::authorizedTeamDevice, u"authorized_team_device"},
        {HostingPolicy::ExecutionOwner::customerCloud, u"customer_cloud"},
    }};
};

template <>
struct WireNames<HostingPolicy::AuthorityOwner> {
    static constexpr std::array<WireName<HostingPolicy::AuthorityOwner>, 3> table{{
        {HostingPolicy::AuthorityOwner::localDevice, u"local_device"},
        {HostingPolicy::AuthorityOwner::vendorConnect, u"vendor_connect"},
        {HostingPolicy::AuthorityOwner::customerHub, u"customer_hub"},
    }};
};
