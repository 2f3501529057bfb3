#pragma once

#include <QByteArray>
#include <QHttpServer>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QUrl>

namespace fakes {

// A local development server for live page previews on 127.0.0.1: it
// answers each path with the page a test gave it (404 for any other) and
// remembers every request with the headers a page's previewer sends.
class PreviewSite : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QString path;
        QByteArray userAgent;
        QByteArray cookie;
        QByteArray body;
    };

    PreviewSite();

    QUrl base() const;
    // The absolute address of a path of the site.
    QString address(const QString& path) const;
    const QList<Request>& requests() const { return requests_; }
    // The requests of one path, in order.
    QList<Request> requestsOf(const QString& path) const;

    // An HTML page at `path`, for GET and POST.
    void page(const QString& path, const QByteArray& html);
    // Any body at `path` with its content type.
    void file(const QString& path, const QByteArray& contentType, const QByteArray& body);

signals:
    void requested(const fakes::PreviewSite::Request& request);

private:
    struct Answer {
        QByteArray contentType;
        QByteArray body;
    };

    QHttpServer server_;
    quint16 port_ = 0;
    QMap<QString, Answer> answers_;
    QList<Request> requests_;
};

}  // namespace fakes
