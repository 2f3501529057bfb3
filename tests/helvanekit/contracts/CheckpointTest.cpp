/*
 * Pins how a Checkpoint is read from JSON and written back, and when two checkpoints are equal.
 * Both tests vary one sound text with withKeys and without; the first compares whole texts through
 * expectRoundTrips, the second looks at the decoded records. The main distinction throughout is
 * between an optional list that is absent and one that is empty.
 */
#include "HelvaneKit/contracts/Checkpoint.h"

#include "RecordRoundTrip.h"

#include <gtest/gtest.h>

namespace {

// Holds the required keys and none of the optional ones, so the rows can add optional keys one at
// a time or take a required key away.
const QByteArray soundCheckpoint =
    R"({"id":"c1","task_id":"t1","attempt_id":"a1","epoch":2,"created_at":"2026-12-17T10:00:00Z",
    "completed_steps":["read"],"remaining_steps":["write","test"],"next_action":"write","portable":false})";

TEST(Checkpoint, JsonTable) {
    // A null counts as absent: for the required portable it is an error, and for the optional
    // decision_ids the key is dropped on writing. An empty list is a value and is written back.
    // Types are strict, so 0 is no boolean and "2" no integer, but values are not judged: epoch -4
    // and an empty created_at survive. The last row has two faults and reports branch, which shows
    // that branch is read before portable.
    const RoundTripRow rows[] = {
        {"sound", soundCheckpoint, soundCheckpoint},
        {"every optional present",
         withKeys(soundCheckpoint, R"({"base_sha":"abc","branch":"main","commit_sha":"def","artifact_ids":["x"],)"
                                   R"("decision_ids":["d"],"test_evidence_ids":["e1","e2"]})"),
         withKeys(soundCheckpoint, R"({"base_sha":"abc","branch":"main","commit_sha":"def","artifact_ids":["x"],)"
                                   R"("decision_ids":["d"],"test_evidence_ids":["e1","e2"]})")},
        {"unknown keys dropped", withKeys(soundCheckpoint, R"({"resume":true})"), soundCheckpoint},
        {"no portable", without(soundCheckpoint, {"portable"}), R"(error: checkpoint: key "portable" is missing)"},
        {"portable null", withKeys(soundCheckpoint, R"({"portable":null})"),
         R"(error: checkpoint: key "portable" is missing)"},
        {"portable 0", withKeys(soundCheckpoint, R"({"portable":0})"),
         R"(error: checkpoint: key "portable" is not true or false)"},
        {"no completed_steps", without(soundCheckpoint, {"completed_steps"}),
         R"(error: checkpoint: key "completed_steps" is missing)"},
        {"empty step lists", withKeys(soundCheckpoint, R"({"completed_steps":[],"remaining_steps":[]})"),
         withKeys(soundCheckpoint, R"({"completed_steps":[],"remaining_steps":[]})")},
        {"artifact_ids [] is kept", withKeys(soundCheckpoint, R"({"artifact_ids":[]})"),
         withKeys(soundCheckpoint, R"({"artifact_ids":[]})")},
        {"decision_ids null is dropped", withKeys(soundCheckpoint, R"({"decision_ids":null})"), soundCheckpoint},
        {"a number among the artifacts", withKeys(soundCheckpoint, R"({"artifact_ids":["a",1]})"),
         R"(error: checkpoint: key "artifact_ids" holds something other than text)"},
        {"a single text for test evidence", withKeys(soundCheckpoint, R"({"test_evidence_ids":"e1"})"),
         R"(error: checkpoint: key "test_evidence_ids" is not a list)"},
        {"epoch as text", withKeys(soundCheckpoint, R"({"epoch":"2"})"),
         R"(error: checkpoint: key "epoch" is not a 64-bit integer)"},
        {"epoch 0 and negative", withKeys(soundCheckpoint, R"({"epoch":-4})"),
         withKeys(soundCheckpoint, R"({"epoch":-4})")},
        {"created_at kept as text", withKeys(soundCheckpoint, R"({"created_at":""})"),
         withKeys(soundCheckpoint, R"({"created_at":""})")},
        {"branch read before portable", without(withKeys(soundCheckpoint, R"({"branch":7})"), {"portable"}),
         R"(error: checkpoint: key "branch" is not a text)"},
    };
    expectRoundTrips<Checkpoint>(rows);
}

TEST(Checkpoint, NoneDiffersFromEmptyAndOrderCounts) {
    const Checkpoint missing = decoded<Checkpoint>(soundCheckpoint);
    const Checkpoint empty = decoded<Checkpoint>(withKeys(soundCheckpoint, R"({"artifact_ids":[]})"));
    // An absent key decodes to nullopt and [] to a present, empty list. Code that merges the two
    // would lose the difference on the next write.
    EXPECT_EQ(missing.artifactIds, std::nullopt);
    EXPECT_EQ(empty.artifactIds, QStringList());
    EXPECT_NE(missing, empty);
    // The same two steps, test and write, in the other order: the lists are compared as sequences,
    // not as sets.
    const Checkpoint swapped =
        decoded<Checkpoint>(withKeys(soundCheckpoint, R"({"remaining_steps":["test","write"]})"));
    EXPECT_NE(missing, swapped);
    // Decoding the same text twice gives equal records, so the inequalities above come from the
    // changed keys.
    EXPECT_EQ(missing, decoded<Checkpoint>(soundCheckpoint));
}

}  // namespace
