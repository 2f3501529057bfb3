// The pinned peers: their stored form, the rules that build a new set, and
// the cache on the link state, which never costs the device its pins when
// the key store cannot be read.

#include "HelvaneKit/account/AccountSession.h"
#include "HelvaneKit/account/SecretServiceDeviceKeyStore.h"
#include "HelvaneKit/link/PinnedPeer.h"
#include "HelvaneKit/link/PinnedPeerStore.h"
#include "Platform/keychain/MemoryKeyStore.h"
#include "ScriptedKeyStore.h"
#include "support/Await.h"

#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using testsupport::await;

namespace {

// The 250 milliseconds make a lost fraction visible when dates are compared.
const QDateTime pairedTime(QDate(2026, 1, 31), QTime(9, 5, 7, 250), Qt::UTC);

// Only "macos" gives the name Mac; other platforms, "watchos" included, are named iPhone. The
// signing key can be set so that a test can tell a new pin from an old one with the same id.
PinnedPeer pin(const QString& id, const QString& platform, const QString& signingKey = "c2lnbg==") {
    PinnedPeer peer;
    peer.id = id;
    peer.platform = platform;
    peer.name = platform == "macos" ? "Mac" : "iPhone";
    peer.signingPublicKey = signingKey;
    peer.hpkePublicKey = "aHBrZQ==";
    // Only an ios pin has an action key, so sets built here cover both its presence and its
    // absence.
    if (platform == "ios") {
        peer.actionPublicKey = "YWN0aW9u";
    }
    peer.pairedAt = pairedTime;
    return peer;
}

// Joins id and signing key, so one comparison shows the order of the pins and which key survived a
// replacement.
QStringList idsOf(const std::vector<PinnedPeer>& pins) {
    QStringList ids;
    for (const PinnedPeer& peer : pins) {
        ids.append(peer.id + "/" + peer.signingPublicKey);
    }
    return ids;
}

// Reads the bytes held by the key store directly, past the cache. A missing or malformed item
// gives an empty array.
QJsonArray storedArray(const ScriptedKeyStore& store) {
    return QJsonDocument::fromJson(store.items.value("paired_peers")).array();
}

// Blocks until the task has finished, so the lines after a call see its effects.
void runTask(QCoro::Task<> task) {
    QCoro::waitFor(std::move(task));
}

TEST(PinnedPeer, StoredFormHasSnakeCaseSortedKeysAndMillisecondDates) {
    PinnedPeer mac = pin("m1", "macos");
    // A whole second must still be written with three decimals, as 09:05:07.000Z. The Mac's
    // missing action key is left out rather than written as null.
    mac.pairedAt = QDateTime(QDate(2026, 1, 31), QTime(9, 5, 7), Qt::UTC);
    EXPECT_EQ(
        PinnedPeer::encodeSet({mac, pin("p1", "ios")}),
        QByteArray(R"([{"hpke_public_key":"aHBrZQ==","id":"m1","name":"Mac","paired_at":"2026-01-31T09:05:07.000Z",)"
                   R"("platform":"macos","signing_public_key":"c2lnbg=="},)"
                   R"({"action_public_key":"YWN0aW9u","hpke_public_key":"aHBrZQ==","id":"p1","name":"iPhone",)"
                   R"("paired_at":"2026-01-31T09:05:07.250Z","platform":"ios","signing_public_key":"c2lnbg=="}])"));
    EXPECT_EQ(PinnedPeer::encodeSet({}), QByteArray("[]"));
}

TEST(PinnedPeer, ReadsDatesWithAndWithoutAFractionAndAnActionKeyNullOrAbsentAsNone) {
    const auto pins = PinnedPeer::decodeSet(
        R"([{"hpke_public_key":"aA==","id":"m1","name":"Mac","paired_at":"2026-01-31T09:05:07Z","platform":"macos",)"
        R"("signing_public_key":"cw==","action_public_key":null},)"
        R"({"hpke_public_key":"aA==","id":"m2","name":"Mac","paired_at":"2026-01-31T09:05:07.250Z",)"
        R"("platform":"macos","signing_public_key":"cw==","extra":1}])");
    ASSERT_TRUE(pins.ok()) << pins.error().description.toStdString();
    ASSERT_EQ(pins->size(), 2u);
    EXPECT_EQ((*pins)[0].pairedAt, QDateTime(QDate(2026, 1, 31), QTime(9, 5, 7), Qt::UTC));
    EXPECT_EQ((*pins)[1].pairedAt, pairedTime);
    EXPECT_EQ((*pins)[0].actionPublicKey, std::nullopt);
    EXPECT_EQ((*pins)[1].actionPublicKey, std::nullopt);
    // Null and absent both read as no key, so neither writes the member back. The unknown member
    // "extra" did not stop the reading.
    EXPECT_FALSE(PinnedPeer::encodeSet(*pins).contains("action_public_key"));
}

TEST(PinnedPeer, OneDamagedElementFailsTheWholeSet) {
    // Cutting off the closing bracket leaves an open array, to which a case adds its own damaged
    // element and bracket.
    const QByteArray good = PinnedPeer::encodeSet({pin("m1", "macos")}).chopped(1);
    const QList<QByteArray> damaged = {
        "not json",
        "{}",
        good +
            R"(,{"hpke_public_key":"aA==","id":"p1","name":"P","paired_at":"2026-01-31T09:05:07Z","platform":"ios"}])",
        good + R"(,{"hpke_public_key":"aA==","id":"p1","name":"P","paired_at":"yesterday","platform":"ios",)"
               R"("signing_public_key":"cw=="}])",
        good + R"(,{"hpke_public_key":"aA==","id":7,"name":"P","paired_at":"2026-01-31T09:05:07Z","platform":"ios",)"
               R"("signing_public_key":"cw=="}])",
        good + ",\"p1\"]",
    };
    for (const QByteArray& bytes : damaged) {
        EXPECT_FALSE(PinnedPeer::decodeSet(bytes).ok()) << bytes.toStdString();
    }
    // The same prefix closed properly does decode, so the failures above come from what was
    // appended.
    EXPECT_TRUE(PinnedPeer::decodeSet(good + "]").ok());
}

TEST(PinnedPeer, APhonePairingMacBKeepsOnlyBAsItsMacAndPutsItLast) {
    // The watch shows that only macos pins are dropped; other platforms stay in their order.
    const std::vector<PinnedPeer> phone = {pin("macA", "macos"), pin("tablet", "ios"), pin("watch", "watchos")};
    EXPECT_EQ(idsOf(PinnedPeer::withMac(phone, pin("macB", "macos"))),
              (QStringList{"tablet/c2lnbg==", "watch/c2lnbg==", "macB/c2lnbg=="}));
    // The same Mac again replaces its old pin.
    EXPECT_EQ(idsOf(PinnedPeer::withMac({pin("tablet", "ios"), pin("macA", "macos")}, pin("macA", "macos", "bmV3"))),
              (QStringList{"tablet/c2lnbg==", "macA/bmV3"}));
}

TEST(PinnedPeer, AMacPairingAPhoneAgainKeepsTheOthersFirst) {
    const std::vector<PinnedPeer> mac = {pin("p1", "ios"), pin("p2", "ios")};
    // Pairing p1 again removes the old pin and appends the new one, so p1, p2 becomes p2, p1. A
    // new id is simply added at the end.
    EXPECT_EQ(idsOf(PinnedPeer::withPhone(mac, pin("p1", "ios", "bmV3"))), (QStringList{"p2/c2lnbg==", "p1/bmV3"}));
    EXPECT_EQ(idsOf(PinnedPeer::withPhone(mac, pin("p3", "ios"))),
              (QStringList{"p1/c2lnbg==", "p2/c2lnbg==", "p3/c2lnbg=="}));
}

// Holds a scripted key store, the link state and the pin store that works on both. Tests change
// the first two directly and watch what the pin store does with them. Members are built in the
// order declared, so pins must stay last.
class PinnedPeerStoreTest : public ::testing::Test {
protected:
    // Puts the bytes straight into the key store, so nothing is cached and keys.saves stays empty.
    void store(const std::vector<PinnedPeer>& pins) { keys.items.insert("paired_peers", PinnedPeer::encodeSet(pins)); }
    std::vector<PinnedPeer> read() { return await(pins.pinned()); }
    platform::KeyringOutcome save(std::vector<PinnedPeer> set) { return await(pins.save(std::move(set))); }

    ScriptedKeyStore keys;
    DeviceLinkState state;
    PinnedPeerStore pins{keys, state};
};

TEST_F(PinnedPeerStoreTest, NoItemReadsAsNoPinsAndIsAskedForOnce) {
    EXPECT_TRUE(read().empty());
    EXPECT_TRUE(read().empty());
    // A missing item is a real answer: it is cached as an empty set, and the second read causes no
    // load.
    EXPECT_EQ(keys.loads, QStringList{"paired_peers"});
    ASSERT_TRUE(state.pins.has_value());
    EXPECT_TRUE(state.pins->empty());
}

TEST_F(PinnedPeerStoreTest, ReadsTheStoredSetInPinOrderAndKeepsItCached) {
    store({pin("p2", "ios"), pin("p1", "ios")});
    EXPECT_EQ(idsOf(read()), (QStringList{"p2/c2lnbg==", "p1/c2lnbg=="}));
    // With the item gone from the key store, the next read can only be answered from the cache.
    keys.items.remove("paired_peers");
    EXPECT_EQ(read().size(), 2u);
    EXPECT_EQ(keys.loads.size(), 1);
}

TEST_F(PinnedPeerStoreTest, AStoreThatCannotBeReadTrustsNothingCachesNothingAndRefusesToSave) {
    store({pin("p1", "ios")});
    const QByteArray before = keys.items.value("paired_peers");
    keys.unreadable = true;
    EXPECT_TRUE(read().empty());
    // No value means the pins are not known, unlike an empty set, which means there are none.
    // Caching an empty set here would hide the stored pins once the keyring works again. The next
    // read therefore loads again, which makes two loads.
    EXPECT_FALSE(state.pins.has_value());
    EXPECT_TRUE(read().empty());
    EXPECT_EQ(keys.loads.size(), 2);

    // Saving has to read the old item first and passes on the error of that read. Writing anyway
    // could replace pins that nobody was able to see.
    const platform::KeyringOutcome saved = save({pin("p2", "ios")});
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error().message, "The keyring is locked.");
    runTask(pins.unpin("p1"));
    EXPECT_TRUE(keys.saves.isEmpty());
    EXPECT_EQ(keys.items.value("paired_peers"), before);

    // Once the keyring answers, the pins are all there.
    keys.unreadable = false;
    EXPECT_EQ(idsOf(read()), QStringList{"p1/c2lnbg=="});
}

TEST_F(PinnedPeerStoreTest, AnUndecodableItemReadsAsNoPinsAndIsKeptAsideWhenReplaced) {
    keys.items.insert("paired_peers", "[{\"id\":\"p1\"");
    EXPECT_TRUE(read().empty());
    EXPECT_TRUE(read().empty());
    // Unlike an unreadable store, bytes that do not decode are cached as no pins, so two reads
    // cost one load.
    EXPECT_EQ(keys.loads.size(), 1);

    ASSERT_TRUE(save({pin("p2", "ios")}).ok());
    EXPECT_EQ(keys.items.value("paired_peers.unreadable"), QByteArray("[{\"id\":\"p1\""));
    EXPECT_EQ(idsOf(*PinnedPeer::decodeSet(keys.items.value("paired_peers"))), QStringList{"p2/c2lnbg=="});
    // Put aside once: later saves leave the kept bytes alone.
    ASSERT_TRUE(save({pin("p3", "ios")}).ok());
    // The order matters: the old bytes are copied aside before the item is overwritten. The second
    // save finds a good set and writes only that, giving three writes for two saves.
    EXPECT_EQ(keys.saves, (QStringList{"paired_peers.unreadable", "paired_peers", "paired_peers"}));
}

TEST_F(PinnedPeerStoreTest, AnUndecodableItemThatCannotBeKeptAsideIsNotReplaced) {
    keys.items.insert("paired_peers", "not json");
    keys.refusedSaves.insert("paired_peers.unreadable");
    // No read comes before this save, so it finds the undecodable bytes by itself. As the copy
    // aside is refused, it must fail before touching the item.
    EXPECT_FALSE(save({pin("p2", "ios")}).ok());
    EXPECT_EQ(keys.items.value("paired_peers"), QByteArray("not json"));
    EXPECT_TRUE(read().empty());
}

TEST_F(PinnedPeerStoreTest, ASavedSetReplacesTheCacheAndMakesTheDeviceListStale) {
    store({pin("p1", "ios")});
    state.peersAt = QDateTime::currentDateTimeUtc();
    ASSERT_TRUE(save({pin("p1", "ios"), pin("p2", "ios")}).ok());
    // Moving peersAt to the distant past marks the device list as out of date, since the list was
    // fetched under the old pins.
    EXPECT_EQ(state.peersAt, DeviceLinkState::distantPast());
    EXPECT_EQ(read().size(), 2u);
    // The single load was made by save itself; the read after it came from the cache.
    EXPECT_EQ(keys.loads.size(), 1);
}

TEST_F(PinnedPeerStoreTest, AFailedSaveLeavesTheStoreAndTheCacheAsTheyWere) {
    store({pin("p1", "ios")});
    const QDateTime fetched = QDateTime::currentDateTimeUtc();
    state.peersAt = fetched;
    EXPECT_EQ(read().size(), 1u);
    // Reading still works and only the write is refused, so this covers a failure after the old
    // set was loaded.
    keys.refusedSaves.insert("paired_peers");
    const platform::KeyringOutcome saved = save({});
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error().message, "The keyring refused the change.");
    // The cache and peersAt change only after a successful write; otherwise the device would act
    // on a set that was never stored.
    EXPECT_EQ(read().size(), 1u);
    EXPECT_EQ(state.peersAt, fetched);
    runTask(pins.unpin("p1"));
    EXPECT_EQ(read().size(), 1u);
    EXPECT_EQ(storedArray(keys).size(), 1);
}

TEST_F(PinnedPeerStoreTest, UnpinningAnUnknownIdStillWritesTheSetBackAndMakesTheListStale) {
    keys.items.insert("paired_peers",
                      R"([{"action_public_key":null,"hpke_public_key":"aA==","id":"p1","name":"iPhone",)"
                      R"("paired_at":"2026-01-31T09:05:07Z","platform":"ios","signing_public_key":"cw=="}])");
    state.peersAt = QDateTime::currentDateTimeUtc();
    runTask(pins.unpin("nobody"));
    // No pin matches, yet the set is written once and the list goes stale, just as after a real
    // removal.
    EXPECT_EQ(keys.saves, QStringList{"paired_peers"});
    EXPECT_EQ(state.peersAt, DeviceLinkState::distantPast());
    // Writing back also brings the item to the standard form: the null action key disappears and
    // the date gains .000.
    EXPECT_EQ(keys.items.value("paired_peers"),
              QByteArray(R"([{"hpke_public_key":"aA==","id":"p1","name":"iPhone",)"
                         R"("paired_at":"2026-01-31T09:05:07.000Z","platform":"ios","signing_public_key":"cw=="}])"));
}

TEST_F(PinnedPeerStoreTest, UnpinningRemovesEveryPinOfTheIdExactly) {
    // A set may hold an id twice, here with different signing keys. Both p1 pins must go, while P1
    // stays because ids are compared by exact case; four pins become two.
    store({pin("p1", "ios"), pin("P1", "ios"), pin("p2", "ios"), pin("p1", "ios", "c2Vjb25k")});
    runTask(pins.unpin("p1"));
    EXPECT_EQ(idsOf(read()), (QStringList{"P1/c2lnbg==", "p2/c2lnbg=="}));
    EXPECT_EQ(storedArray(keys).size(), 2);
}

// The session keeps its pins in the device identity item beside its keys,
// and unpinning writes them back there.
TEST(AccountSessionPins, ReadsAndUnpinsThroughTheIdentityItem) {
    platform::MemoryKeyStore keychain;
    // The identity works on the keychain and the session on the identity, so they are declared in
    // that order and destroyed in reverse.
    SecretServiceDeviceKeyStore identity(keychain, "app.cuewell.tests.pins");
    ASSERT_TRUE(await(identity.save("paired_peers", PinnedPeer::encodeSet({pin("p1", "ios"), pin("p2", "ios")}))).ok());
    auto made = await(AccountSession::create(QUrl("http://127.0.0.1:1"), identity, "macos", "Desk"));
    ASSERT_TRUE(made.ok());
    // The first star reaches the result and the second the session it points to. The reference is
    // valid only while made lives.
    AccountSession& session = **made;
    // Creating the session does not read the pins; the first call to pinnedPeers() does.
    EXPECT_FALSE(session.linkState().pins.has_value());
    EXPECT_EQ(session.linkState().peersAt, DeviceLinkState::distantPast());
    EXPECT_EQ(idsOf(await(session.pinnedPeers())), (QStringList{"p1/c2lnbg==", "p2/c2lnbg=="}));

    runTask(session.unpin("p1"));
    EXPECT_EQ(idsOf(await(session.pinnedPeers())), QStringList{"p2/c2lnbg=="});
    // A load can fail, or succeed without finding an item, so both layers are checked before the
    // bytes are used.
    const auto stored = await(identity.load("paired_peers"));
    ASSERT_TRUE(stored.ok() && stored->has_value());
    EXPECT_EQ(idsOf(*PinnedPeer::decodeSet(**stored)), QStringList{"p2/c2lnbg=="});
    // The test never stores a signing item itself, so it comes from the session's own work, and
    // rewriting the pins must leave it in place.
    EXPECT_TRUE(await(identity.load("signing"))->has_value());
}

}  // namespace
