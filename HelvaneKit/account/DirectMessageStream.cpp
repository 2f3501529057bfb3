/*
 * Ends a subscriber's stream once, whether through finish() or destruction.
 */
#include "HelvaneKit/account/DirectMessageStream.h"

#include "HelvaneKit/account/AccountSession.h"

#include <QCoreApplication>

DirectMessageStream::DirectMessageStream(AccountSession& session, QUuid key, std::shared_ptr<DirectMessageFeed> feed)
    : session_(&session), key_(key), feed_(std::move(feed)) {}

DirectMessageStream::~DirectMessageStream() {
    finish();
}

void DirectMessageStream::finish() {
    if (finished_) {
        return;
    }
    finished_ = true;
    feed_->finish();
    // Runs later on the application's thread, when this stream may be gone, so it captures copies
    // and tests the guarded session pointer there.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [session = session_, key = key_] {
            if (session) {
                session->unsubscribe(key);
            }
        },
        Qt::QueuedConnection);
}
