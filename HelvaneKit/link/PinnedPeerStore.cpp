/*
 * Loads the pinned set through read, which fills the cache on the link state, and replaces it
 * through save, which writes the store before touching that cache. The store and the state are
 * held by reference and must outlive this object and its running tasks.
 */
#include "HelvaneKit/link/PinnedPeerStore.h"

PinnedPeerStore::PinnedPeerStore(DeviceKeyStore& store, DeviceLinkState& state) : store_(store), state_(state) {}

QCoro::Task<std::vector<PinnedPeer>> PinnedPeerStore::pinned() {
    platform::KeyringResult<std::vector<PinnedPeer>> pins = co_await read();
    co_return std::move(pins).valueOr({});
}

QCoro::Task<platform::KeyringResult<std::vector<PinnedPeer>>> PinnedPeerStore::read() {
    if (state_.pins) {
        std::vector<PinnedPeer> cached = *state_.pins;
        co_return cached;
    }
    const platform::KeyringResult<std::optional<QByteArray>> loaded = co_await store_.load(item.toString());
    if (!loaded) {
        co_return loaded.error();
    }
    std::vector<PinnedPeer> pins;
    if (loaded->has_value()) {
        platform::Result<std::vector<PinnedPeer>, DecodingError> decoded = PinnedPeer::decodeSet(**loaded);
        if (decoded) {
            pins = std::move(decoded).value();
        } else {
            unreadable_ = **loaded;
        }
    }
    // An absent item and an undecodable one are both cached as an empty set, so later reads skip
    // the store.
    state_.pins = pins;
    co_return pins;
}

QCoro::Task<platform::KeyringOutcome> PinnedPeerStore::save(std::vector<PinnedPeer> pins,
                                                            QMap<QString, QByteArray> alongside) {
    // The pins read here are not used: the read is needed to discover an undecodable item before
    // it is written over.
    const platform::KeyringResult<std::vector<PinnedPeer>> current = co_await read();
    if (!current) {
        co_return current.error();
    }
    if (unreadable_) {
        // This write comes first; if it fails, the original item is still in place.
        const platform::KeyringOutcome kept = co_await store_.save(unreadableItem.toString(), *unreadable_);
        if (!kept) {
            co_return kept.error();
        }
        unreadable_.reset();
    }
    // Replaces any entry the caller passed under the same key.
    alongside.insert(item.toString(), PinnedPeer::encodeSet(pins));
    const platform::KeyringOutcome saved = co_await store_.saveAll(std::move(alongside));
    if (!saved) {
        co_return saved.error();
    }
    state_.pins = std::move(pins);
    state_.peersAt = DeviceLinkState::distantPast();
    co_return platform::KeyringOutcome{};
}

QCoro::Task<> PinnedPeerStore::unpin(QString id) {
    const platform::KeyringResult<std::vector<PinnedPeer>> current = co_await read();
    if (!current) {
        co_return;
    }
    const platform::KeyringOutcome saved = co_await save(PinnedPeer::without(*current, id));
    static_cast<void>(saved);
}
