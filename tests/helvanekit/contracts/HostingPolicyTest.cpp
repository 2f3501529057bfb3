/*
 * Pins which combinations of mode, authority, routes, owners and storage a HostingPolicy may have,
 * and how the record is read from JSON. Three builders give one valid policy for each mode, and
 * most validation rows take one of them, change a little and compare the message. The JSON test
 * shows that decoding refuses unknown texts and wrong types but leaves the combinations to
 * validate(). A policy read from JSON therefore needs both steps.
 */
#include "HelvaneKit/contracts/HostingPolicy.h"

#include "RecordRoundTrip.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Policy = HostingPolicy;
using Route = HostingPolicy::Route;
using Owner = HostingPolicy::ExecutionOwner;

// The strictest mode: connect off, artifacts kept local, a user device as owner and the local
// device as authority. The other two builders start from this policy, so a change here reaches
// them as well.
Policy localPolicy() {
    Policy policy;
    policy.projectId = "p1";
    policy.mode = Policy::Mode::local;
    policy.authorityId = "me";
    policy.authorityEpoch = 1;
    policy.connectEnabled = false;
    policy.artifactStorage = Policy::ArtifactStorage::localOnly;
    policy.executionOwners = {Owner::userDevice};
    policy.authorityOwner = Policy::AuthorityOwner::localDevice;
    return policy;
}

// Mode, authority, connect and the mailbox route have to change together, since connected mode
// refuses a policy that lacks the route or has connect off. Storage and owner stay as in the local
// policy.
Policy connectedPolicy() {
    Policy policy = localPolicy();
    policy.mode = Policy::Mode::connected;
    policy.authorityOwner = Policy::AuthorityOwner::vendorConnect;
    policy.connectEnabled = true;
    policy.allowedRoutes = {Route::connectEncryptedMailbox};
    return policy;
}

// customerObjectStore and customerStoreRef belong together: without a reference this storage is
// refused, and with the other storage kinds tested here a reference is.
Policy hubPolicy() {
    Policy policy = localPolicy();
    policy.mode = Policy::Mode::customerHub;
    policy.authorityOwner = Policy::AuthorityOwner::customerHub;
    policy.connectEnabled = true;
    policy.artifactStorage = Policy::ArtifactStorage::customerObjectStore;
    policy.customerStoreRef = "s3-bucket-7";
    policy.executionOwners = {Owner::customerCloud};
    policy.allowedRoutes = {Route::customerRelay, Route::connectEncryptedMailbox};
    return policy;
}

// A row makes its whole policy, so a builder can stand in the table directly when nothing is
// changed. A null message means that validation must succeed.
TEST(HostingPolicy, ValidationMessagesInCheckOrder) {
    struct Row {
        const char* what;
        std::function<Policy()> make;
        const char* message;
    };
    const Row rows[] = {
        {"local, no routes", localPolicy, nullptr},
        {"local, direct_lan",
         [] {
             Policy p = localPolicy();
             // The one route that local mode is shown to accept; the row before has no routes and
             // passes too.
             p.allowedRoutes = {Route::directLan};
             return p;
         },
         nullptr},
        {"epoch 0 with everything broken",
         [] {
             Policy p = localPolicy();
             // Four other rules are broken below as well: no owners, a repeated route, a reference
             // without the customer's store, and connect on in local mode. The message for the
             // epoch still wins, so that check comes before them all.
             p.authorityEpoch = 0;
             p.executionOwners.clear();
             p.allowedRoutes = {Route::directLan, Route::directLan};
             p.customerStoreRef = "x";
             p.connectEnabled = true;
             return p;
         },
         "hosting: epoch >= 1"},
        {"negative epoch",
         [] {
             Policy p = localPolicy();
             // The rule is a lower bound of 1, so a negative epoch gets the same message as 0.
             p.authorityEpoch = -3;
             return p;
         },
         "hosting: epoch >= 1"},
        {"no owners before duplicates",
         [] {
             Policy p = localPolicy();
             // With no owners and a repeated route, the missing owners are reported first.
             p.executionOwners.clear();
             p.allowedRoutes = {Route::directLan, Route::directLan};
             return p;
         },
         "hosting: execution_owners required"},
        {"two direct_lan in local mode",
         [] {
             Policy p = localPolicy();
             // Local mode allows direct_lan, so it is the repetition that is refused.
             p.allowedRoutes = {Route::directLan, Route::directLan};
             return p;
         },
         "hosting: duplicates"},
        {"two user devices",
         [] {
             Policy p = localPolicy();
             // Repeated owners share their message with repeated routes, so the text alone does
             // not tell which list is at fault.
             p.executionOwners = {Owner::userDevice, Owner::userDevice};
             return p;
         },
         "hosting: duplicates"},
        {"store without reference",
         [] {
             Policy p = hubPolicy();
             // The hub policy stores in the customer's object store, which makes the reference
             // compulsory.
             p.customerStoreRef.reset();
             return p;
         },
         "hosting: customer_store_ref required"},
        {"store with an empty reference",
         [] {
             Policy p = hubPolicy();
             // Present but empty counts as missing for this storage.
             p.customerStoreRef = "";
             return p;
         },
         "hosting: customer_store_ref required"},
        {"store with a blank reference",
         [] {
             Policy p = hubPolicy();
             // A single space is enough to pass: the reference is not trimmed before the check.
             p.customerStoreRef = " ";
             return p;
         },
         nullptr},
        {"local_only with an empty reference",
         [] {
             Policy p = localPolicy();
             // With local storage it is presence that counts, so even an empty reference is
             // refused here. To clear the field, use reset() and not an empty text.
             p.customerStoreRef = "";
             return p;
         },
         "hosting: customer_store_ref only with customer_object_store"},
        {"repo_and_peer with a reference",
         [] {
             Policy p = connectedPolicy();
             // Built on the connected policy, which shows that the rule depends on the storage and
             // not on local mode.
             p.artifactStorage = Policy::ArtifactStorage::repoAndPeer;
             p.customerStoreRef = "r";
             return p;
         },
         "hosting: customer_store_ref only with customer_object_store"},
        {"local with a private network route",
         [] {
             Policy p = localPolicy();
             // direct_lan is still in the list; one route outside the local network is enough to
             // fail.
             p.allowedRoutes = {Route::directLan, Route::privateNetwork};
             return p;
         },
         "hosting: local mode constraints"},
        {"local with a team device",
         [] {
             Policy p = localPolicy();
             // The same holds for owners: the user device does not make up for the team device
             // beside it.
             p.executionOwners = {Owner::userDevice, Owner::authorizedTeamDevice};
             return p;
         },
         "hosting: local mode constraints"},
        {"local with connect on",
         [] {
             Policy p = localPolicy();
             p.connectEnabled = true;
             return p;
         },
         "hosting: local mode constraints"},
        {"local with repo storage",
         [] {
             Policy p = localPolicy();
             p.artifactStorage = Policy::ArtifactStorage::repoAndPeer;
             return p;
         },
         "hosting: local mode constraints"},
        {"local under the vendor",
         [] {
             Policy p = localPolicy();
             // Everything else is still local, so this is the authority alone disagreeing with the
             // mode.
             p.authorityOwner = Policy::AuthorityOwner::vendorConnect;
             return p;
         },
         "hosting: local mode constraints"},
        {"connected", connectedPolicy, nullptr},
        {"connected with the media relay only",
         [] {
             Policy p = connectedPolicy();
             // The media relay does not replace the mailbox, which connected mode requires.
             p.allowedRoutes = {Route::connectMediaRelay};
             return p;
         },
         "hosting: connected mode constraints"},
        {"connected with the mailbox last",
         [] {
             Policy p = connectedPolicy();
             // The mailbox may stand anywhere in the list, and other routes may come with it. The
             // team device, refused in local mode, is a valid owner here.
             p.allowedRoutes = {Route::connectMediaRelay, Route::directInternet, Route::connectEncryptedMailbox};
             p.executionOwners = {Owner::authorizedTeamDevice, Owner::customerCloud};
             return p;
         },
         nullptr},
        {"connected with connect off",
         [] {
             Policy p = connectedPolicy();
             p.connectEnabled = false;
             return p;
         },
         "hosting: connected mode constraints"},
        {"customer hub", hubPolicy, nullptr},
        {"customer hub under the vendor",
         [] {
             Policy p = hubPolicy();
             // The hub mode has to be under the hub's own authority, just as local mode refuses
             // the vendor.
             p.authorityOwner = Policy::AuthorityOwner::vendorConnect;
             return p;
         },
         "hosting: customer_hub mode constraints"},
        {"customer hub without the mailbox",
         [] {
             Policy p = hubPolicy();
             // The customer's relay alone does not do; the hub needs the mailbox route too.
             p.allowedRoutes = {Route::customerRelay};
             return p;
         },
         "hosting: customer_hub mode constraints"},
        {"empty ids are not looked at",
         [] {
             Policy p = localPolicy();
             // validate() passes a policy without ids, so code that relies on them has to check
             // them itself.
             p.projectId.clear();
             p.authorityId.clear();
             return p;
         },
         nullptr},
    };
    for (const Row& row : rows) {
        const Policy policy = row.make();
        const auto outcome = policy.validate();
        if (row.message == nullptr) {
            EXPECT_TRUE(outcome.ok()) << row.what << ": " << outcome.error().message.toStdString();
        } else {
            // error() is read next, so a policy that wrongly passes ends the test here.
            ASSERT_FALSE(outcome.ok()) << row.what;
            // Converted to std::string so that the comparison with the const char* is by content
            // and not by address.
            EXPECT_EQ(outcome.error().message.toStdString(), row.message) << row.what;
        }
    }
}

// A complete hub policy with its optional store reference, so a row can test the reference by
// taking it away.
const QByteArray soundHostingPolicy =
    R"({"project_id":"p1","mode":"customer_hub","authority_id":"hub-1","authority_epoch":4,
    "connect_enabled":true,"allowed_routes":["customer_relay","connect_encrypted_mailbox"],
    "artifact_storage":"customer_object_store","customer_store_ref":"bucket","execution_owners":["customer_cloud"],
    "authority_owner":"customer_hub"})";

TEST(HostingPolicy, JsonTable) {
    // A missing and a null customer_store_ref both decode, and neither is written back. Enum texts
    // must match exactly, so "Local" and the case name customerHub fail. Repeated routes and empty
    // owners decode unchanged although validate() refuses both, because decoding looks at each
    // value by itself. In a list, an unknown value gets a message that names all the accepted
    // ones.
    const RoundTripRow rows[] = {
        {"sound", soundHostingPolicy, soundHostingPolicy},
        {"no customer_store_ref", without(soundHostingPolicy, {"customer_store_ref"}),
         without(soundHostingPolicy, {"customer_store_ref"})},
        {"customer_store_ref null", withKeys(soundHostingPolicy, R"({"customer_store_ref":null,"x":[]})"),
         without(soundHostingPolicy, {"customer_store_ref"})},
        {"mode in capitals", withKeys(soundHostingPolicy, R"({"mode":"Local"})"),
         R"(error: hosting: key "mode" is not one of "local", "connected", "customer_hub")"},
        {"mode by case name", withKeys(soundHostingPolicy, R"({"mode":"customerHub"})"),
         R"(error: hosting: key "mode" is not one of "local", "connected", "customer_hub")"},
        {"repeated routes decode", withKeys(soundHostingPolicy, R"({"allowed_routes":["direct_lan","direct_lan"]})"),
         withKeys(soundHostingPolicy, R"({"allowed_routes":["direct_lan","direct_lan"]})")},
        {"empty owners decode", withKeys(soundHostingPolicy, R"({"execution_owners":[]})"),
         withKeys(soundHostingPolicy, R"({"execution_owners":[]})")},
        {"an unknown route", withKeys(soundHostingPolicy, R"({"allowed_routes":["carrier_pigeon"]})"),
         R"(error: hosting: key "allowed_routes" holds a value other than "direct_lan", "private_network", )"
         R"("direct_internet", "customer_relay", "vendor_encrypted_relay", "connect_encrypted_mailbox", )"
         R"("connect_media_relay")"},
        {"a single route where a list is expected", withKeys(soundHostingPolicy, R"({"allowed_routes":"direct_lan"})"),
         R"(error: hosting: key "allowed_routes" is not a list)"},
        {"no owners key", without(soundHostingPolicy, {"execution_owners"}),
         R"(error: hosting: key "execution_owners" is missing)"},
        {"epoch as float", withKeys(soundHostingPolicy, R"({"authority_epoch":1.5})"),
         R"(error: hosting: key "authority_epoch" is not a 64-bit integer)"},
    };
    expectRoundTrips<HostingPolicy>(rows);
    // Looks at the decoded fields themselves, since a round trip alone would not notice two texts
    // mapped to each other's enumerators in both directions.
    const Policy policy = decoded<Policy>(soundHostingPolicy);
    EXPECT_EQ(policy.mode, Policy::Mode::customerHub);
    EXPECT_EQ(policy.customerStoreRef, "bucket");
    EXPECT_EQ(policy.allowedRoutes, (QList<Route>{Route::customerRelay, Route::connectEncryptedMailbox}));
    EXPECT_TRUE(policy.validate().ok());
    Policy swapped = policy;
    // The same two routes the other way round: their order is part of the policy, so the two are
    // not equal.
    swapped.allowedRoutes = {Route::connectEncryptedMailbox, Route::customerRelay};
    EXPECT_NE(policy, swapped);
}

}  // namespace
