#pragma once

#include "HelvaneKit/canvas/ReplySegment.h"
#include "HelvaneKit/conversation/ConversationMessage.h"

#include <QString>

#include <optional>
#include <vector>

// The parsed segments of the reply the home shows, parsed once per version
// of the reply (its id, length and hash) and kept, so a rebuild of the home
// for anything else (a keystroke in the composer, a tick of the orb) reads
// them again without parsing a long reply again.
class ReplySegmentCache {
public:
    // The reply's segments; none without a reply.
    const std::vector<ReplySegment>& segments(const std::optional<ConversationMessage>& reply);
    // The segments last given.
    const std::vector<ReplySegment>& current() const { return segments_; }
    // How often a reply was parsed, for the tests.
    qint64 parses() const { return parses_; }

private:
    struct Version {
        QString id;
        qsizetype length = 0;
        size_t hash = 0;
        bool operator==(const Version&) const = default;
    };

    std::optional<Version> version_;
    std::vector<ReplySegment> segments_;
    qint64 parses_ = 0;
};
