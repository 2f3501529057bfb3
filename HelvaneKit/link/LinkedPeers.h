#pragma once

#include "HelvaneKit/link/DirectKind.h"
#include "HelvaneKit/link/LinkedDevice.h"
#include "HelvaneKit/link/PinnedPeer.h"

#include <QString>

#include <chrono>
#include <optional>
#include <vector>

// The trust rule of the device link: a device of the account is a peer
// only when the server lists it as "trusted" and it is pinned here with the
// same id, platform and signing key, and it is never this device. Envelopes
// are sealed with the pinned key-agreement key, never the one listed.
class LinkedPeers {
public:
    // A direct message lives between these two.
    static constexpr std::chrono::seconds shortestLife{30};
    static constexpr std::chrono::seconds longestLife{3600};

    // The listed devices that the pins admit, in pin order, each carrying
    // its pin's key-agreement key; only the first listed device of a pin's
    // id is looked at.
    static std::vector<LinkedDevice> admitted(const std::vector<PinnedPeer>& pins,
                                              const std::vector<LinkedDevice>& listed,
                                              const std::optional<QString>& self);
    // The lifetime a sender asked for, in seconds, held to 30 to 3,600.
    static std::chrono::seconds clampedLife(double seconds);

    // "command.run goes to the macos app only."
    static QString wrongRecipientText(DirectKind kind);
    // "command.run from a macos device"
    static QString wrongSenderText(DirectKind kind, const QString& senderPlatform);
    static QString notDirectText();
    static QString otherRecipientText();
    static QString notPairedText();
    static QString senderKeyText();
};
