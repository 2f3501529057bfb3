#pragma once

#include "HelvaneKit/account/AccountSession.h"

#include <QCoro/QCoroTask>

// Sends the computer's reply to one phone, best effort: when the session
// cannot send it, the phone could not be reached to hear of the failure
// either, so the failure ends here.
template <typename Body>
QCoro::Task<> replyToPhone(AccountSession& session, Body body, QString phoneId, double lifetimeSeconds) {
    static_cast<void>(co_await session.sendDirect(std::move(body), std::move(phoneId), lifetimeSeconds));
}
