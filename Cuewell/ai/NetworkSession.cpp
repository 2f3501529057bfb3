/*
 * Makes one manager on demand; the QPointer turns null once that manager is deleted, so none
 * dangles.
 */
#include "Cuewell/ai/NetworkSession.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QPointer>

QNetworkAccessManager& NetworkSession::shared() {
    static QPointer<QNetworkAccessManager> session;
    if (!session) {
        session = new QNetworkAccessManager(QCoreApplication::instance());
    }
    return *session;
}
