/*
 * Maps a Qt network error to a sentence for the user. The offline flag outranks the error code,
 * related codes share one wording, and a code without a case falls through to a sentence quoting
 * the network layer's message.
 */
#include "Cuewell/ai/NetworkTrouble.h"

using namespace Qt::StringLiterals;

QString NetworkTrouble::sentence(QNetworkReply::NetworkError error, const QString& host, bool offline,
                                 const QString& said) {
    // Stands in for an empty host, so that sentences naming the place still read whole.
    const QString place = host.isEmpty() ? u"the server"_s : host;
    // Checked before the code, since without a network a failed lookup or a dropped connection is
    // only a symptom.
    if (offline) {
        return u"this computer seems to be offline. Check its network connection, then try again."_s;
    }
    switch (error) {
    case QNetworkReply::HostNotFoundError:
        return u"the name "_s + place +
               u" can't be found, so this computer seems to be offline or its network can't look names up. Check "
               u"the connection, then try again."_s;
    case QNetworkReply::ConnectionRefusedError:
        return place + u" refused the connection. Is a proxy or firewall in the way? Try again in a moment."_s;
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::UnknownNetworkError:
        return u"the connection to "_s + place + u" dropped. Check the network connection, then try again."_s;
    case QNetworkReply::TimeoutError:
    // Qt also reports an aborted request with this code, including one ended by its transfer
    // timeout, so any cancelled reply passed in here reads as timed out.
    case QNetworkReply::OperationCanceledError:
        return timedOut();
    case QNetworkReply::SslHandshakeFailedError:
        return u"the secure connection to "_s + place +
               u" couldn't be made, as its certificate wasn't accepted. Is a proxy or sign-in page in the way?"_s;
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
        return u"the proxy didn't let the request through to "_s + place + u". Check the proxy settings."_s;
    default:
        break;
    }
    // Reached through default only; `said` is used nowhere else.
    return u"the network said \u201c"_s + said + u"\u201d. Check the connection, then try again."_s;
}

QString NetworkTrouble::timedOut() {
    return u"the request timed out: the connection may be slow or down. Try again in a moment."_s;
}
