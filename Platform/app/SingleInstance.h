#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

namespace platform {

// One running instance of the program per user session. The first
// instance listens on a local socket in the user's runtime folder (only the
// user may connect); a later start finds it there, asks it to reopen and
// is told when it has.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        // This is the one instance; it now listens for later starts.
        first,
        // Another instance runs and has been asked to reopen.
        forwarded
    };

    // The socket at `path`.
    explicit SingleInstance(QString path, QObject* parent = nullptr);

    // The socket of a product: "<runtime folder>/<product>.instance", or in
    // the product's private cache folder when the session has no runtime
    // folder.
    static QString pathFor(const QString& product);

    // Becomes the one instance, or asks the running one to reopen. A socket
    // left behind by an instance that died is taken over.
    Claim claim();
    QString path() const { return path_; }

signals:
    // A later start asked this instance to reopen.
    void reopenRequested();

private:
    void answer(QLocalSocket* socket);

    QString path_;
    QLocalServer server_;
};

}  // namespace platform
