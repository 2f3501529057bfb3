/*
 * Checks the JSON form of ShareProposal and its equality. Rows derived from soundShareProposal
 * show that decoding tests the presence and type of keys and the exact mode names, while amounts,
 * dates and empty texts pass through as written. The second test decodes the same document and
 * compares changed copies.
 */
#include "HelvaneKit/contracts/ShareProposal.h"

#include "RecordRoundTrip.h"

#include <gtest/gtest.h>

namespace {

// Holds a value for each key the rows below edit, with two actions so that their order can be
// tested.
const QByteArray soundShareProposal =
    R"({"id":"sp1","connection_id":"c1","destination_project_id":"p2","mode":"result_only",
    "version":2,"actions":["read","summarise"],"data_classes":["public"],"max_spend_minor":1000,"currency":"USD",
    "expires_at":"2027-01-01T00:00:00Z"})";

TEST(ShareProposal, JsonTable) {
    // A null version is reported as missing, not as a wrong type, because the field is required.
    // The last row keeps a spend of -1 and an expiry of "1999" unchanged: a decoded proposal has
    // not been checked for sensible values.
    const RoundTripRow rows[] = {
        {"sound", soundShareProposal, soundShareProposal},
        {"direct, empty lists, unknown key dropped",
         withKeys(soundShareProposal, R"({"mode":"direct","actions":[],"data_classes":[],"note":"x"})"),
         withKeys(soundShareProposal, R"({"mode":"direct","actions":[],"data_classes":[]})")},
        {"resultOnly", withKeys(soundShareProposal, R"({"mode":"resultOnly"})"),
         R"(error: share proposal: key "mode" is not one of "direct", "result_only")"},
        {"Direct", withKeys(soundShareProposal, R"({"mode":"Direct"})"),
         R"(error: share proposal: key "mode" is not one of "direct", "result_only")"},
        {"no expires_at", without(soundShareProposal, {"expires_at"}),
         R"(error: share proposal: key "expires_at" is missing)"},
        {"version null", withKeys(soundShareProposal, R"({"version":null})"),
         R"(error: share proposal: key "version" is missing)"},
        {"fractional version", withKeys(soundShareProposal, R"({"version":2.5})"),
         R"(error: share proposal: key "version" is not a 64-bit integer)"},
        {"a single text for actions", withKeys(soundShareProposal, R"({"actions":"read"})"),
         R"(error: share proposal: key "actions" is not a list)"},
        {"a number among the data classes", withKeys(soundShareProposal, R"({"data_classes":["public",1]})"),
         R"(error: share proposal: key "data_classes" holds something other than text)"},
        {"anything goes beyond types",
         withKeys(soundShareProposal,
                  R"({"max_spend_minor":-1,"currency":"","id":"","expires_at":"1999","data_classes":["x"]})"),
         withKeys(soundShareProposal,
                  R"({"max_spend_minor":-1,"currency":"","id":"","expires_at":"1999","data_classes":["x"]})")},
    };
    expectRoundTrips<ShareProposal>(rows);
}

TEST(ShareProposal, ActionOrderCounts) {
    const ShareProposal proposal = decoded<ShareProposal>(soundShareProposal);
    EXPECT_EQ(proposal.mode, ShareProposal::Mode::resultOnly);
    ShareProposal swapped = proposal;
    swapped.actions = {"summarise", "read"};
    EXPECT_NE(proposal, swapped);
    // Putting the original order back makes the two equal again, which shows that the order alone
    // set them apart.
    swapped.actions = proposal.actions;
    EXPECT_EQ(proposal, swapped);
    EXPECT_EQ(qHash(proposal), qHash(swapped));
}

}  // namespace
