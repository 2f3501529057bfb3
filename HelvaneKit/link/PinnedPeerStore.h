#pragma once

#include "HelvaneKit/link/DeviceKeyStore.h"
#include "HelvaneKit/link/DeviceLinkState.h"
#include "HelvaneKit/link/PinnedPeer.h"

#include <QByteArray>
#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

// The pinned peers of one account session: kept in its key store as one
// item, "paired_peers", and cached on its link state once read.
//
// The set is never lost to the store. When the store cannot be read, no
// pin counts (nothing is trusted), nothing is cached, and a save fails
// instead of writing over the item it could not read. An item that was read
// but does not decode counts as no pins and is cached so; its bytes are put
// aside under "paired_peers.unreadable" before the first save replaces them.
class PinnedPeerStore {
public:
    static constexpr QStringView item = u"paired_peers";
    static constexpr QStringView unreadableItem = u"paired_peers.unreadable";

    PinnedPeerStore(DeviceKeyStore& store, DeviceLinkState& state);

    // The pinned set; empty when there is none or it cannot be had.
    QCoro::Task<std::vector<PinnedPeer>> pinned();
    // Replaces the stored set and the cache with `pins`, and makes the
    // device list stale; the store's failure leaves both as they were. The
    // items `alongside` are written in the same write, so that either all
    // of them and the pins are kept or none is.
    QCoro::Task<platform::KeyringOutcome> save(std::vector<PinnedPeer> pins, QMap<QString, QByteArray> alongside = {});
    // Forgets every pin of `id` and writes the rest back; a failure is
    // dropped and leaves the set as it was.
    QCoro::Task<> unpin(QString id);

private:
    // The set as the store holds it, cached once read; the store's
    // failure, which is not cached.
    QCoro::Task<platform::KeyringResult<std::vector<PinnedPeer>>> read();

    DeviceKeyStore& store_;
    DeviceLinkState& state_;
    // The undecodable item's bytes, until they are put aside.
    std::optional<QByteArray> unreadable_;
};
