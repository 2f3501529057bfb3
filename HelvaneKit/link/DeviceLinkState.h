#pragma once

#include "HelvaneKit/link/DirectMessageFeed.h"
#include "HelvaneKit/link/LinkedDevice.h"
#include "HelvaneKit/link/PinnedPeer.h"
#include "HelvaneKit/link/StagedPairing.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QUuid>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

// What the device link keeps in memory on its account session, from the
// session's start to its end; nothing of it is stored.
struct DeviceLinkState {
    // `seen` is pruned once it holds more than this many envelopes.
    static constexpr std::size_t seenLimit = 2000;

    // The account's devices that were "trusted" at the last fetch, in the
    // server's order.
    std::vector<LinkedDevice> peers;
    // When `peers` was fetched; the distant past marks it stale.
    QDateTime peersAt = distantPast();
    // The account's personal project, once learnt.
    std::optional<QString> personalProject;
    // The pinned peers; none until the key store was read.
    std::optional<std::vector<PinnedPeer>> pins;
    // A phone's pairing that waits for the user's confirmation.
    std::optional<StagedPairing> staged;
    // The feeding end of each live stream of direct messages.
    QHash<QUuid, std::shared_ptr<DirectMessageFeed>> subscribers;
    // The envelopes already handled, each with the time until which it
    // counts as handled. Presence alone counts: an entry whose time has
    // passed stays handled until a pruning drops it.
    QHash<QString, QDateTime> seen;

    // Marks the envelope handled until `until` (replacing an earlier
    // entry); when more than `seenLimit` are then kept, every entry whose
    // time is not later than now (the shared clock) is dropped.
    void remember(const QString& envelopeId, const QDateTime& until);

    // The time before any fetch.
    static QDateTime distantPast();
};
