/*
 * Carries a checkpoint to and from its wire object, and compares and hashes it, with a single key
 * table behind all four operations. The functions hold no field logic of their own; each passes
 * the checkpoint to the table, so a field is added or renamed on the wire in one place.
 */
#include "HelvaneKit/contracts/Checkpoint.h"

#include "HelvaneKit/contracts/WireKeyTable.h"

namespace {

// The table is created once, on first use, and lives until the program ends, so returning a
// reference is fine. Each entry ties a wire key to a member; a member without an entry would be
// dropped by toWire() and ignored by equality and the hash.
const WireKeyTable<Checkpoint>& checkpointKeys() {
    static const WireKeyTable<Checkpoint> table(QStringLiteral("checkpoint"),
                                                {
                                                    {u"id", &Checkpoint::id},
                                                    {u"epoch", &Checkpoint::epoch},
                                                    {u"branch", &Checkpoint::branch},
                                                    {u"portable", &Checkpoint::portable},
                                                    {u"task_id", &Checkpoint::taskId},
                                                    {u"attempt_id", &Checkpoint::attemptId},
                                                    {u"created_at", &Checkpoint::createdAt},
                                                    {u"base_sha", &Checkpoint::baseSha},
                                                    {u"commit_sha", &Checkpoint::commitSha},
                                                    {u"artifact_ids", &Checkpoint::artifactIds},
                                                    {u"completed_steps", &Checkpoint::completedSteps},
                                                    {u"remaining_steps", &Checkpoint::remainingSteps},
                                                    {u"next_action", &Checkpoint::nextAction},
                                                    {u"decision_ids", &Checkpoint::decisionIds},
                                                    {u"test_evidence_ids", &Checkpoint::testEvidenceIds},
                                                });
    return table;
}

}  // namespace

// A failed decode is returned as the table reports it, with no content rules applied here.
platform::Result<Checkpoint> Checkpoint::fromWire(const WireValue& wire) {
    return checkpointKeys().decode(wire);
}

WireValue Checkpoint::toWire() const {
    return checkpointKeys().encode(*this);
}

bool Checkpoint::operator==(const Checkpoint& other) const {
    return checkpointKeys().equal(*this, other);
}

// Uses the same table as operator==, which keeps the rule that equal checkpoints have equal hashes
// for a given seed.
size_t qHash(const Checkpoint& checkpoint, size_t seed) {
    return checkpointKeys().hash(checkpoint, seed);
}
