/*
 * Decides which listed devices count as peers, holds a message's lifetime within its limits, and
 * words the reasons for refusing a message. The functions keep no state and work only on their
 * arguments.
 */
#include "HelvaneKit/link/LinkedPeers.h"

#include <algorithm>
#include <cmath>

std::vector<LinkedDevice> LinkedPeers::admitted(const std::vector<PinnedPeer>& pins,
                                                const std::vector<LinkedDevice>& listed,
                                                const std::optional<QString>& self) {
    std::vector<LinkedDevice> peers;
    for (const PinnedPeer& pin : pins) {
        const auto match =
            std::find_if(listed.begin(), listed.end(), [&](const LinkedDevice& device) { return device.id == pin.id; });
        // The listed state and key-agreement key play no part in this test. Without a self id,
        // this device is not filtered out.
        if (match == listed.end() || match->platform != pin.platform ||
            match->signingPublicKey != pin.signingPublicKey || (self && match->id == *self)) {
            continue;
        }
        LinkedDevice peer = *match;
        // Replaces the listed key with the pinned one, so a differing key from the server is never
        // used for sealing.
        peer.hpkePublicKey = pin.hpkePublicKey;
        peers.push_back(std::move(peer));
    }
    return peers;
}

std::chrono::seconds LinkedPeers::clampedLife(double seconds) {
    // Written as a negated comparison so that NaN, which compares false, also gets the shortest
    // life. For example, 12 gives 30, 90.7 gives 90 and 5000 gives 3600. Both limits are applied
    // before the cast, which keeps it in range.
    if (!(seconds > static_cast<double>(shortestLife.count()))) {
        return shortestLife;
    }
    if (seconds > static_cast<double>(longestLife.count())) {
        return longestLife;
    }
    return std::chrono::seconds(static_cast<qint64>(std::floor(seconds)));
}

QString LinkedPeers::wrongRecipientText(DirectKind kind) {
    return directkind::rawValue(kind) + QStringLiteral(" goes to the ") + directkind::recipientPlatform(kind) +
           QStringLiteral(" app only.");
}

QString LinkedPeers::wrongSenderText(DirectKind kind, const QString& senderPlatform) {
    return directkind::rawValue(kind) + QStringLiteral(" from a ") + senderPlatform + QStringLiteral(" device");
}

QString LinkedPeers::notDirectText() {
    return QStringLiteral("not a device-to-device kind");
}

QString LinkedPeers::otherRecipientText() {
    return QStringLiteral("addressed to another device");
}

QString LinkedPeers::notPairedText() {
    return QStringLiteral("sender is not a device this one paired with (or no longer trusted)");
}

QString LinkedPeers::senderKeyText() {
    return QStringLiteral("sender key");
}
