#pragma once

#include "Platform/result/Result.h"

#include <QLocalServer>
#include <QObject>
#include <QString>

#include <chrono>

namespace platform {

// One running instance of the program per user session. The instance that
// takes the lock file of the session's private folder is the one that runs,
// and it holds the lock for as long as it lives; it listens on a socket
// beside the lock, and a later start asks it there to reopen. The folder
// must be the user's own with mode 0700, and an answer counts only from a
// process of this user.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        // This is the one instance; it now listens for later starts.
        first,
        // Another instance runs and has been asked to reopen.
        forwarded,
        // Another instance holds the lock but gave no answer in time.
        unanswered,
        // The folder is not private to this user: nothing was decided there.
        refused,
    };

    // The longest line a later start may send, and how long a connection
    // may stay silent before it is dropped.
    static constexpr qsizetype lineLimit = 64;
    static constexpr std::chrono::milliseconds silentLimit{2000};
    // How long a later start waits for the running instance to answer.
    static constexpr std::chrono::milliseconds answerWait{3000};

    // The lock and the socket in `folder`.
    explicit SingleInstance(QString folder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The session's private folder of the product: the product folder in
    // the runtime folder when that is the user's own (0700), else one in
    // the product's cache folder.
    static Result<QString> folderFor();

    // Becomes the one instance, or asks the running one to reopen.
    Claim claim();
    QString socketPath() const;
    QString lockPath() const;

signals:
    // A later start asked this instance to reopen.
    void reopenRequested();

private:
    void accept(QLocalSocket* socket);
    void answer(QLocalSocket* socket);
    Claim askRunning();

    QString folder_;
    QLocalServer server_;
    int lock_ = -1;
};

}  // namespace platform
