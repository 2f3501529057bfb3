/*
 * Pins the JSON of a desktop's snapshot byte for byte, and checks what the readers of the snapshot
 * and of the server's device record accept. The snapshot tests start from sample(), and
 * DirectCoding turns values into text and back. An optional member may be absent or null, while a
 * missing required member or a broken list entry makes the reader refuse the whole object.
 */
#include "HelvaneKit/link/MacSnapshot.h"
#include "HelvaneKit/link/DirectCoding.h"
#include "HelvaneKit/link/LinkedDevice.h"
#include "HelvaneKit/link/MacSnapshotRequest.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

// In text this is 2026-01-31T09:05:07.250Z; the 250 milliseconds show whether a time keeps its
// fraction.
const QDateTime snapshotSentAt = QDateTime::fromMSecsSinceEpoch(1769850307250, Qt::UTC);

MacSnapshot sample() {
    MacSnapshot snapshot;
    snapshot.macName = "Studio";
    snapshot.presence = "online";
    snapshot.sentAt = snapshotSentAt;
    snapshot.nowItems = {{"n1", "Build", "running", "step 2"}};
    // This worker has no detail, so its JSON object must lack that key instead of holding null.
    snapshot.workers = {{"w1", "Claude", "busy", std::nullopt}};
    snapshot.needsYou = 2;
    snapshot.pendingApprovals = {"Run ls"};
    snapshot.projects = {{"p1", "Site", "/home/a/site"}};
    snapshot.folders = {"/home/a"};
    snapshot.recentFolders = {};
    snapshot.commandsEnabled = true;
    return snapshot;
}

TEST(MacSnapshot, WritesSortedKeysWithoutAbsentOptionals) {
    EXPECT_EQ(
        DirectCoding::encodeBody(sample()),
        R"({"commands_enabled":true,"folders":["/home/a"],"mac_name":"Studio","needs_you":2,)"
        R"("now_items":[{"detail":"step 2","id":"n1","state":"running","title":"Build"}],)"
        R"("pending_approvals":["Run ls"],"presence":"online","projects":[{"folder":"/home/a/site","id":"p1","name":"Site"}],)"
        R"("recent_folders":[],"sent_at":"2026-01-31T09:05:07.250Z","workers":[{"id":"w1","name":"Claude","state":"busy"}]})");
    // Empty strings, empty lists, zero and false are still written; only unset optionals are left
    // out. The reader depends on that, as it refuses a snapshot without recent_folders.
    MacSnapshot empty;
    empty.sentAt = snapshotSentAt;
    EXPECT_EQ(
        DirectCoding::encodeBody(empty),
        R"({"commands_enabled":false,"folders":[],"mac_name":"","needs_you":0,"now_items":[],"pending_approvals":[],)"
        R"("presence":"","projects":[],"recent_folders":[],"sent_at":"2026-01-31T09:05:07.250Z","workers":[]})");
}

TEST(MacSnapshot, RoundTripsAndRefusesMissingMembers) {
    MacSnapshot full = sample();
    // Sets the two optionals that sample() leaves empty, so that the round trip covers them too.
    full.commandsUntil = snapshotSentAt.addSecs(3600);
    full.prompterModel = "sonnet";
    const QByteArray text = DirectCoding::encodeBody(full);
    const auto back = DirectCoding::decodeBody<MacSnapshot>(text);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.value(), full);

    QJsonObject object = full.toJson();
    // A null reads like an absent optional, and a member the reader doesn't know is ignored.
    object.insert("prompter_model", QJsonValue::Null);
    object.insert("unknown", 1);
    const auto nulled = MacSnapshot::fromJson(object);
    ASSERT_TRUE(nulled.ok());
    EXPECT_FALSE(nulled->prompterModel);

    object.remove("recent_folders");
    EXPECT_FALSE(MacSnapshot::fromJson(object).ok());
    QJsonObject brokenWorker = full.toJson();
    // The worker lacks its state. One bad entry refuses the snapshot; it is not skipped.
    brokenWorker.insert("workers", QJsonArray{QJsonObject{{"id", "w"}, {"name", "n"}}});
    EXPECT_FALSE(MacSnapshot::fromJson(brokenWorker).ok());

    MacSnapshot later = full;
    later.sentAt = snapshotSentAt.addMSecs(1);
    EXPECT_NE(later, full);
    EXPECT_EQ(DirectCoding::encodeBody(MacSnapshotRequest{snapshotSentAt}),
              R"({"sent_at":"2026-01-31T09:05:07.250Z"})");
}

TEST(LinkedDevice, ReadsTheServersDeviceRecord) {
    const auto device = DirectCoding::decodeBody<LinkedDevice>(
        R"({"id":"d1","platform":"ios","name":"Phone","state":"trusted","presence":"online",)"
        R"("last_seen":"2026-01-31T09:05:07Z","signing_public_key":"AA==","hpke_public_key":"AQ=="})");
    ASSERT_TRUE(device.ok());
    EXPECT_TRUE(device->isPhone());
    EXPECT_FALSE(device->isMacApp());
    EXPECT_TRUE(device->isOnline());
    // The record gives 09:05:07 without a fraction, hence the 250 milliseconds taken off.
    EXPECT_EQ(device->lastSeen, snapshotSentAt.addMSecs(-250));
    const auto minimal = DirectCoding::decodeBody<LinkedDevice>(
        R"({"id":"d1","platform":"linux","name":"Box","state":"pending","presence":null,)"
        R"("signing_public_key":"AA==","hpke_public_key":"AQ=="})");
    ASSERT_TRUE(minimal.ok());
    EXPECT_FALSE(minimal->isOnline());
    EXPECT_FALSE(minimal->lastSeen);
    // An absent last_seen is fine, but one that is present and no date refuses the record.
    EXPECT_FALSE(DirectCoding::decodeBody<LinkedDevice>(
                     R"({"id":"d1","platform":"ios","name":"P","state":"trusted","last_seen":"soon",)"
                     R"("signing_public_key":"AA==","hpke_public_key":"AQ=="})")
                     .ok());
}

}  // namespace
