// The wire records against an independent JSON implementation: Python's
// json module writes each record (keys sorted, once with every non-ASCII
// character escaped and once as UTF-8), ours must read it to exactly the
// values built here by hand; ours then writes those values, and Python must
// read them back equal to its own.

#include "HelvaneKit/contracts/CapabilityRequest.h"
#include "HelvaneKit/contracts/Checkpoint.h"
#include "HelvaneKit/contracts/HelvaneJSON.h"
#include "HelvaneKit/contracts/HostingPolicy.h"
#include "HelvaneKit/contracts/Purchase.h"
#include "HelvaneKit/contracts/RemoteInput.h"
#include "HelvaneKit/contracts/Schedule.h"
#include "HelvaneKit/contracts/ShareProposal.h"
#include "HelvaneKit/contracts/WidgetView.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The same records as the values below, as Python sees them.
const char* const pythonSamples = R"PY(
import json, sys
samples = [
    {"id": "s/1", "project_id": "p\u00e9", "enabled": True, "revision": -2, "timezone": "Europe/Istanbul",
     "trigger": {"kind": "threshold", "expression": "cpu > 0.9 \"hot\""}, "overlap": "allow",
     "missed": "catch_up_bounded", "max_parallel": 0, "max_retries": 9007199254740993, "grant_ids": [],
     "budget_minor": 0, "currency": "TRY"},
    {"id": "c1", "task_id": "t1", "attempt_id": "a1", "epoch": 3, "created_at": "", "branch": "feature/\u015fey",
     "artifact_ids": [], "completed_steps": ["\U0001F600 done"], "remaining_steps": [], "next_action": "ship",
     "portable": True},
    {"id": "u1", "project_id": "p1", "merchant_origin": "https://shop.example", "purpose": "fonts \u2014 two",
     "amount_minor": -1999, "currency": "eur", "recurring": True, "quote_expires": "soon", "authority_ref": "a",
     "idempotency_key": "k", "state": "AUTH_REQUIRED", "payment_alias": "visa\u00b74242"},
    {"project_id": "p1", "mode": "connected", "authority_id": "v", "authority_epoch": 1, "connect_enabled": True,
     "allowed_routes": ["connect_media_relay", "connect_encrypted_mailbox"], "artifact_storage": "repo_and_peer",
     "execution_owners": ["authorized_team_device", "user_device"], "authority_owner": "vendor_connect"},
    {"lease_id": "l", "surface_id": "s", "geometry_revision": 1, "frame_seq": 2, "seq": 3, "action": "key",
     "x": 0.1, "y": 1e-05, "key": "\U0001F468\u200d\U0001F469\u200d\U0001F467"},
    {"schema_version": 1, "id": "w", "project_id": "p",
     "root": {"kind": "stack", "id": "r", "children": [
         {"kind": "text", "id": "a", "title": "<b>T\u00fcrk\u00e7e</b>", "text": "line\nnext"},
         {"kind": "liveStream", "id": "b", "data_ref": "d/1", "action_ref": "go", "children": []}]}},
    {"id": "r1", "source_project_id": "p1", "destination_project_id": "p2", "capability_id": "c", "grant_id": "g",
     "title": "\u00c7", "query": "\\path\\to", "data_class": "project-approved", "budget_minor": 250,
     "currency": "USD", "deadline": "2026-12-20", "hop_count": 1, "output_kind": "structured_result"},
    {"id": "sp", "connection_id": "c", "destination_project_id": "d", "mode": "result_only", "version": 7,
     "actions": ["b", "a"], "data_classes": [], "max_spend_minor": 9223372036854775807, "currency": "",
     "expires_at": "2027"},
]
if sys.argv[1] == "write":
    for ascii in (True, False):
        for sample in samples:
            sys.stdout.buffer.write(json.dumps(sample, sort_keys=True, ensure_ascii=ascii).encode("utf-8") + b"\n")
else:
    ours = [json.loads(line) for line in sys.stdin.buffer.read().decode("utf-8").splitlines()]
    for mine, theirs in zip(samples, ours):
        if mine != theirs:
            print("differs:", mine, theirs)
            sys.exit(1)
    sys.exit(0 if len(ours) == len(samples) else 2)
)PY";

// Runs the script in a fresh interpreter; mode arrives there as sys.argv[1]. With "write" the
// script ignores its input and prints the samples, and with another word it reads our records from
// stdin and compares them. Failures are recorded without stopping the test and the output is
// returned regardless, so the caller has to check what it got, as the test does with its line
// count.
QByteArray runPython(const QString& mode, const QByteArray& input = {}) {
    QProcess python;
    python.start("/usr/bin/python3", {"-c", QString::fromUtf8(pythonSamples), mode});
    python.write(input);
    // The checking script reads stdin to its end, so without this close it would wait for more
    // input until the timeout below.
    python.closeWriteChannel();
    EXPECT_TRUE(python.waitForFinished(60'000));
    // Exit code 1 means a record differs or Python raised an exception; 2 means the records that
    // could be paired agree but their number is wrong, which zip alone would not notice. The
    // streamed messages are evaluated just on failure, so on success the output is still there to
    // be returned.
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardOutput().toStdString()
                                    << python.readAllStandardError().toStdString();
    return python.readAllStandardOutput();
}

// This and the next seven builders mirror the Python samples in order. The sample's empty
// grant_ids has no line here, so a default Schedule must already equal one read with an empty
// list.
Schedule schedule() {
    Schedule s;
    s.id = "s/1";
    s.projectId = QString::fromUtf16(u"p\u00e9");
    s.enabled = true;
    // A negative revision here and zero parallel runs below must decode as they stand, since
    // expectReads demands success.
    s.revision = -2;
    s.timezone = "Europe/Istanbul";
    s.trigger = {Schedule::Trigger::Kind::threshold, "cpu > 0.9 \"hot\""};
    s.overlap = Schedule::Overlap::allow;
    s.missed = Schedule::Missed::catchUpBounded;
    s.maxParallel = 0;
    // Above 2^53: kept exactly, never through a float.
    s.maxRetries = 9007199254740993;
    s.budgetMinor = 0;
    s.currency = "TRY";
    return s;
}

// The empty created_at and remaining_steps of the sample are left to the defaults.
Checkpoint checkpoint() {
    Checkpoint c;
    c.id = "c1";
    c.taskId = "t1";
    c.attemptId = "a1";
    c.epoch = 3;
    c.branch = QString::fromUtf16(u"feature/\u015fey");
    c.artifactIds = QStringList();
    c.completedSteps = {QString::fromUtf16(u"\U0001F600 done")};
    c.nextAction = "ship";
    c.portable = true;
    return c;
}

// The sample has no terms_ref, so the field stays unset and the writer must leave the key out: a
// null written in its place would make Python's dictionaries differ. The negative amount, the
// lower-case currency and the free text in quoteExpires must pass decoding unjudged.
Purchase purchase() {
    Purchase p;
    p.id = "u1";
    p.projectId = "p1";
    p.merchantOrigin = "https://shop.example";
    p.purpose = QString::fromUtf16(u"fonts \u2014 two");
    p.amountMinor = -1999;
    p.currency = "eur";
    p.recurring = true;
    p.quoteExpires = "soon";
    p.authorityRef = "a";
    p.idempotencyKey = "k";
    p.state = Purchase::State::authRequired;
    p.paymentAlias = QString::fromUtf16(u"visa\u00b74242");
    return p;
}

HostingPolicy policy() {
    HostingPolicy p;
    p.projectId = "p1";
    p.mode = HostingPolicy::Mode::connected;
    p.authorityId = "v";
    p.authorityEpoch = 1;
    p.connectEnabled = true;
    // Python compares lists in order, and these routes are not in alphabetical order, so a writer
    // that sorted them would fail the check.
    p.allowedRoutes = {HostingPolicy::Route::connectMediaRelay, HostingPolicy::Route::connectEncryptedMailbox};
    p.artifactStorage = HostingPolicy::ArtifactStorage::repoAndPeer;
    p.executionOwners = {HostingPolicy::ExecutionOwner::authorizedTeamDevice,
                         HostingPolicy::ExecutionOwner::userDevice};
    p.authorityOwner = HostingPolicy::AuthorityOwner::vendorConnect;
    return p;
}

RemoteInput input() {
    RemoteInput i;
    i.leaseId = "l";
    i.surfaceId = "s";
    i.geometryRevision = 1;
    i.frameSeq = 2;
    i.seq = 3;
    i.action = RemoteInput::Action::key;
    i.x = 0.1;
    // Python writes this number with an exponent, so the reader must accept that form. On the way
    // back Python compares floats exactly, so the digits we write must give the same double.
    i.y = 1e-05;
    // Three emoji held together by two zero-width joiners, eight UTF-16 units in all; losing a
    // joiner would break the match.
    i.key = QString::fromUtf16(u"\U0001F468\u200D\U0001F469\u200D\U0001F467");
    return i;
}

// Node "a" has no children key while node "b" has an empty list. The two must stay distinct in
// both directions, because Python sees a missing key and an empty list as different.
WidgetView widgets() {
    std::vector<WidgetNode> children;
    children.emplace_back("text", "a", QString::fromUtf16(u"<b>T\u00fcrk\u00e7e</b>"), "line\nnext");
    children.emplace_back("liveStream", "b", std::nullopt, std::nullopt, "d/1", "go", std::vector<WidgetNode>{});
    return WidgetView{1, "w", "p",
                      WidgetNode("stack", "r", std::nullopt, std::nullopt, std::nullopt, std::nullopt, children)};
}

CapabilityRequest request() {
    CapabilityRequest r;
    r.id = "r1";
    r.sourceProjectId = "p1";
    r.destinationProjectId = "p2";
    r.capabilityId = "c";
    r.grantId = "g";
    r.title = QString::fromUtf16(u"\u00c7");
    // The text is \path\to; on the wire its backslashes are doubled.
    r.query = "\\path\\to";
    r.dataClass = CapabilityRequest::DataClass::projectApproved;
    r.budgetMinor = 250;
    r.currency = "USD";
    r.deadline = "2026-12-20";
    r.hopCount = 1;
    r.outputKind = CapabilityRequest::OutputKind::structuredResult;
    return r;
}

ShareProposal proposal() {
    ShareProposal p;
    p.id = "sp";
    p.connectionId = "c";
    p.destinationProjectId = "d";
    p.mode = ShareProposal::Mode::resultOnly;
    p.version = 7;
    // Kept out of alphabetical order on purpose of the comparison: the order given must survive.
    // The empty data_classes is left to the default.
    p.actions = {"b", "a"};
    // The largest signed 64-bit value, 2^63 - 1. Passing through a double would round it up to
    // 2^63, which no longer fits.
    p.maxSpendMinor = 9223372036854775807;
    p.currency = "";
    p.expiresAt = "2027";
    return p;
}

// Appends the encoding of the expected value, not of the record just read, so a mistake in reading
// cannot cancel out one in writing. A failed ASSERT leaves just this function: the test goes on,
// but ours then lacks a line and the Python check fails as well.
template <typename Record>
void expectReads(const QByteArray& line, const Record& expected, QByteArray& ours) {
    const auto record = HelvaneJSON::decoder().decode<Record>(line);
    ASSERT_TRUE(record) << line.toStdString() << ": " << record.error().message.toStdString();
    EXPECT_TRUE(*record == expected) << line.toStdString();
    const auto written = HelvaneJSON::encoder().encode(expected);
    ASSERT_TRUE(written);
    // Python splits our output into lines, so a record must not contain a raw line break; the one
    // in the widget text has to be written as an escape.
    ours += *written + "\n";
}

// Records are paired by position, here through the offset into lines and in Python through zip, so
// the calls must keep the order of the samples.
TEST(IndependentJson, PythonAndOursAgree) {
    const QList<QByteArray> lines = runPython("write").split('\n');
    // Fatal, because the loop indexes up to lines[15].
    ASSERT_EQ(lines.size(), 17);  // two passes of eight, and the last line break
    for (int pass = 0; pass < 2; ++pass) {
        const qsizetype at = pass * 8;
        QByteArray ours;
        expectReads(lines[at], schedule(), ours);
        expectReads(lines[at + 1], checkpoint(), ours);
        expectReads(lines[at + 2], purchase(), ours);
        expectReads(lines[at + 3], policy(), ours);
        expectReads(lines[at + 4], input(), ours);
        expectReads(lines[at + 5], widgets(), ours);
        expectReads(lines[at + 6], request(), ours);
        expectReads(lines[at + 7], proposal(), ours);
        // The returned output is not needed; the verdict is the exit code, which runPython checks
        // itself.
        runPython("check", ours);
    }
}

}  // namespace
