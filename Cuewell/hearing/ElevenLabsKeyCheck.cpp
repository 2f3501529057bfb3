/*
 * Asks ElevenLabs for the account of a key and turns the outcome into one of three verdicts. A
 * missing HTTP status means no answer came; otherwise the status code decides, with the body read
 * on 401 and 403 to tell a real but limited key from a refused one. Other codes leave the key
 * unjudged and count as unreached.
 */
#include "Cuewell/hearing/ElevenLabsKeyCheck.h"

#include "Cuewell/ai/NetworkTrouble.h"
#include "Cuewell/hearing/ElevenLabsHost.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

using namespace Qt::StringLiterals;

QCoro::Task<ElevenLabsKeyCheck::Verdict> ElevenLabsKeyCheck::check(QString key) {
    QNetworkRequest request(ElevenLabsHost::address(u"/v1/user"_s));
    request.setTransferTimeout(timeoutMs);
    request.setRawHeader("xi-api-key", key.toUtf8());
    // A redirect is not followed, so a 3xx status ends in the last verdict.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Declared before the reply, so the reply is destroyed before its manager.
    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply(network.get(request));
    co_await reply.get();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        const QString why = NetworkTrouble::sentence(reply->error(), reply->url().host(), false, reply->errorString());
        co_return Verdict{Verdict::Kind::unreached, u"ElevenLabs couldn't be reached: "_s + why};
    }
    const int code = status.toInt();
    if (code == 200) {
        co_return Verdict{Verdict::Kind::taken, {}};
    }
    if (code == 401 || code == 403) {
        // A key that may not read the account is still a key ElevenLabs
        // knows.
        if (reply->readAll().contains("missing_permissions")) {
            co_return Verdict{Verdict::Kind::taken, {}};
        }
        co_return Verdict{Verdict::Kind::refused, u"ElevenLabs refused this key. Copy it again, or make a new one."_s};
    }
    co_return Verdict{Verdict::Kind::unreached,
                      u"ElevenLabs couldn't check the key (it answered %1). Try again in a moment."_s.arg(code)};
}
