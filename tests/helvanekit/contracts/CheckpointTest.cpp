#include "HelvaneKit/contracts/Checkpoint.h"

#include "RecordRoundTrip.h"

#include <gtest/gtest.h>

namespace {

const QByteArray sound = R"({"id":"c1","task_id":"t1","attempt_id":"a1","epoch":2,"created_at":"2026-12-17T10:00:00Z",
    "completed_steps":["read"],"remaining_steps":["write","test"],"next_action":"write","portable":false})";

TEST(Checkpoint, JsonTable) {
    const RoundTripRow rows[] = {
        {"sound", sound, sound},
        {"every optional present",
         withKeys(sound, R"({"base_sha":"abc","branch":"main","commit_sha":"def","artifact_ids":["x"],)"
                         R"("decision_ids":["d"],"test_evidence_ids":["e1","e2"]})"),
         withKeys(sound, R"({"base_sha":"abc","branch":"main","commit_sha":"def","artifact_ids":["x"],)"
                         R"("decision_ids":["d"],"test_evidence_ids":["e1","e2"]})")},
        {"unknown keys dropped", withKeys(sound, R"({"resume":true})"), sound},
        {"no portable", without(sound, {"portable"}), R"(error: checkpoint: key "portable" is missing)"},
        {"portable null", withKeys(sound, R"({"portable":null})"), R"(error: checkpoint: key "portable" is missing)"},
        {"portable 0", withKeys(sound, R"({"portable":0})"),
         R"(error: checkpoint: key "portable" is not true or false)"},
        {"no completed_steps", without(sound, {"completed_steps"}),
         R"(error: checkpoint: key "completed_steps" is missing)"},
        {"empty step lists", withKeys(sound, R"({"completed_steps":[],"remaining_steps":[]})"),
         withKeys(sound, R"({"completed_steps":[],"remaining_steps":[]})")},
        {"artifact_ids [] is kept", withKeys(sound, R"({"artifact_ids":[]})"),
         withKeys(sound, R"({"artifact_ids":[]})")},
        {"decision_ids null is dropped", withKeys(sound, R"({"decision_ids":null})"), sound},
        {"a number among the artifacts", withKeys(sound, R"({"artifact_ids":["a",1]})"),
         R"(error: checkpoint: key "artifact_ids" holds something other than text)"},
        {"a single text for test evidence", withKeys(sound, R"({"test_evidence_ids":"e1"})"),
         R"(error: checkpoint: key "test_evidence_ids" is not a list)"},
        {"epoch as text", withKeys(sound, R"({"epoch":"2"})"),
         R"(error: checkpoint: key "epoch" is not a 64-bit integer)"},
        {"epoch 0 and negative", withKeys(sound, R"({"epoch":-4})"), withKeys(sound, R"({"epoch":-4})")},
        {"created_at kept as text", withKeys(sound, R"({"created_at":""})"), withKeys(sound, R"({"created_at":""})")},
        {"branch read before portable", without(withKeys(sound, R"({"branch":7})"), {"portable"}),
         R"(error: checkpoint: key "branch" is not a text)"},
    };
    expectRoundTrips<Checkpoint>(rows);
}

TEST(Checkpoint, NoneDiffersFromEmptyAndOrderCounts) {
    const Checkpoint missing = decoded<Checkpoint>(sound);
    const Checkpoint empty = decoded<Checkpoint>(withKeys(sound, R"({"artifact_ids":[]})"));
    EXPECT_EQ(missing.artifactIds, std::nullopt);
    EXPECT_EQ(empty.artifactIds, QStringList());
    EXPECT_NE(missing, empty);
    const Checkpoint swapped = decoded<Checkpoint>(withKeys(sound, R"({"remaining_steps":["test","write"]})"));
    EXPECT_NE(missing, swapped);
    EXPECT_EQ(missing, decoded<Checkpoint>(sound));
}

}  // namespace
