#pragma once

#include "HelvaneKit/link/DirectMessageFeed.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QUuid>

#include <memory>
#include <optional>

class AccountSession;

// One subscriber's stream of the direct messages the device link opened,
// from AccountSession::directMessages(): the newest 256 not yet read wait.
// Its end (finish(), or dropping it) takes it off the session's list a
// moment later through a queued call; a stream that outlives its session
// ends without effect.
class DirectMessageStream {
public:
    DirectMessageStream(AccountSession& session, QUuid key, std::shared_ptr<DirectMessageFeed> feed);
    ~DirectMessageStream();
    DirectMessageStream(const DirectMessageStream&) = delete;
    DirectMessageStream& operator=(const DirectMessageStream&) = delete;

    // The next message, waiting for one; none once the stream was finished
    // and every message before that was taken.
    QCoro::Task<std::optional<DirectMessage>> next() { return feed_->next(); }
    std::size_t waiting() const { return feed_->waiting(); }
    // No more messages come to this stream.
    void finish();

private:
    QPointer<AccountSession> session_;
    QUuid key_;
    std::shared_ptr<DirectMessageFeed> feed_;
    bool finished_ = false;
};
