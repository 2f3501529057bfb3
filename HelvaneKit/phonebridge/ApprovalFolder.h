#pragma once

#include "HelvaneKit/link/PhoneApproval.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <chrono>
#include <optional>
#include <vector>

// The Mac's side of the folder through which coding agents ask a person's
// approval: an agent writes "<id>.req.json", the Mac lists open requests for
// the phone, and records the person's answer once as "<id>.res.json". Every
// call reads the folder afresh; answers are published whole by a hard link
// and never replace an answer that is there, so the folder must be on a
// filesystem with hard links: on FAT or exFAT every answer fails as
// `notFound`.
class ApprovalFolder {
public:
    // How long a request stays open after its creation time.
    static constexpr std::chrono::seconds lifetime{600};

    // A request file as the agent wrote it, its keys taken literally.
    struct Req {
        QString id;
        QString tool;
        QString summary;
        std::optional<QString> detail;
        std::optional<QString> folder;
        bool alwaysAllowed = false;
        QString created;

        // Nothing when the bytes are not a JSON object with every required
        // key of the right type.
        static std::optional<Req> fromJson(const QByteArray& bytes);
    };

    enum class AnswerResult {
        written,
        alreadyAnswered,
        notFound,
        expired,
        invalidId,
    };

    explicit ApprovalFolder(QString dir) : dir_(std::move(dir)) {}
    const QString& dir() const { return dir_; }

    // The request with that id as the phone is shown it; nothing when the
    // id is invalid or the file is missing, unreadable, names another id or
    // has a creation time that cannot be read (such a request could never
    // expire). Answers and expiry are not looked at.
    std::optional<PhoneApproval> request(const QString& id) const;

    // The requests not answered and not expired, oldest first; requests of
    // one time keep the folder's listing order.
    std::vector<PhoneApproval> pending(const QDateTime& now) const;

    // Records the person's decision once. "always" is written true only for
    // an allow the person wanted for good on a request that offers it.
    AnswerResult answer(const QString& id, bool allow, bool always, const QDateTime& now) const;

    // Not empty, at most 100 characters, each an ASCII letter, digit, "_"
    // or "-": an id can never name a path outside the folder.
    static bool validId(QStringView id);
    // An internet date-time with a zone ("Z" or ±hh:mm) and a fraction of
    // any length, which is kept to the millisecond.
    static std::optional<QDateTime> parseTime(QStringView text);
    // "high", "medium" or "low".
    static QString risk(const QString& tool, const QString& summary, bool alwaysAllowed);
    // Publishes the bytes under the file name unless a file has it already.
    static AnswerResult writeOnce(const QByteArray& bytes, const QString& file);

private:
    QString requestFile(const QString& id) const;
    QString answerFile(const QString& id) const;
    bool answered(const QString& id) const;

    QString dir_;
};
