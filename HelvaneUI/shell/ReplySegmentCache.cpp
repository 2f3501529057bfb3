/*
 * Keeps the segments of one reply and parses again only when its version differs from the last.
 */
#include "HelvaneUI/shell/ReplySegmentCache.h"

#include "HelvaneKit/canvas/ReplyDoc.h"

#include <QHash>

const std::vector<ReplySegment>& ReplySegmentCache::segments(const std::optional<ConversationMessage>& reply) {
    if (!reply) {
        // Without the reset, the same reply coming back would match its old version and get the
        // emptied list.
        version_.reset();
        segments_.clear();
        return segments_;
    }
    const Version version{reply->clientRequestId, reply->text.size(), qHash(reply->text)};
    if (version_ != version) {
        version_ = version;
        segments_ = ReplyDoc::parse(reply->text);
        ++parses_;
    }
    return segments_;
}
