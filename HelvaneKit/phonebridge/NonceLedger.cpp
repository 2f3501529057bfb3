/*
 * Checks action proofs against a book of used nonces and saves that book to a file, so the nonces
 * survive a restart. The constructor loads entries that have not run out; verify then checks a
 * proof, drops old entries and rewrites the whole file before it reports success. Without a path
 * the book lives in memory only.
 */
#include "HelvaneKit/phonebridge/NonceLedger.h"

#include "HelvaneKit/link/DirectCoding.h"
#include "Platform/files/DurableReplace.h"
#include "Platform/files/PrivateFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUuid>

namespace {

// The nonces and their times, or nothing when any part does not read.
std::optional<QHash<QString, QDateTime>> decodeLedger(const QByteArray& bytes) {
    const platform::Result<QJsonObject, DecodingError> object = DirectCoding::parseObject(bytes);
    if (!object) {
        return std::nullopt;
    }
    QHash<QString, QDateTime> used;
    for (auto entry = object->constBegin(); entry != object->constEnd(); ++entry) {
        const std::optional<QDateTime> until =
            entry.value().isString() ? DirectCoding::parseDate(entry.value().toString()) : std::nullopt;
        // One bad entry discards the whole ledger: skipping it would silently forget a used nonce.
        if (!until) {
            return std::nullopt;
        }
        used.insert(entry.key(), *until);
    }
    return used;
}

QByteArray encodeLedger(const QHash<QString, QDateTime>& used) {
    QJsonObject object;
    for (auto entry = used.constBegin(); entry != used.constEnd(); ++entry) {
        object.insert(entry.key(), DirectCoding::formatDate(entry.value()));
    }
    return DirectCoding::encode(object);
}

// The name of a save's temporary file beside the ledger: "." + the ledger's
// name + "." + a UUID.
QString temporaryName(const QFileInfo& target) {
    return QStringLiteral(".") + target.fileName() + u'.' + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Removes what saves that never finished left beside the ledger (a program
// killed between creating its temporary file and renaming it): files of the
// ledger's own temporary pattern only, nothing else in the folder.
void removeUnfinishedSaves(const QFileInfo& target) {
    // Must stay in step with temporaryName, which yields lower-case hex without braces. Escaping
    // the ledger's name keeps its dots literal, and anchoring demands that the entire file name
    // match.
    const QRegularExpression unfinished(QRegularExpression::anchoredPattern(
        QStringLiteral("\\.") + QRegularExpression::escape(target.fileName()) +
        QStringLiteral("\\.[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
    const QDir folder = target.absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (unfinished.match(name).hasMatch()) {
            QFile::remove(folder.filePath(name));
        }
    }
}

}  // namespace

NonceLedger::NonceLedger(std::optional<QString> url, const QDateTime& now) : url_(std::move(url)) {
    if (!url_) {
        return;
    }
    removeUnfinishedSaves(QFileInfo(*url_));
    // A missing file is a first start with an empty book, unlike a file that is there but cannot
    // be read, which sets distrustBefore_.
    if (!QFileInfo::exists(*url_)) {
        return;
    }
    QFile file(*url_);
    std::optional<QHash<QString, QDateTime>> used;
    if (file.open(QIODevice::ReadOnly)) {
        used = decodeLedger(file.readAll());
    }
    if (!used) {
        // The lost nonces can't be known, so verify refuses proofs issued before this moment;
        // those issued at or after it are checked as usual.
        distrustBefore_ = now;
        return;
    }
    for (auto entry = used->constBegin(); entry != used->constEnd(); ++entry) {
        if (entry.value() > now) {
            book_.used.insert(entry.key(), entry.value());
        }
    }
}

std::optional<ActionVerifier::Failure> NonceLedger::verify(const std::optional<ActionProof>& proof, DirectKind kind,
                                                           const QString& id, const QStringList& fields,
                                                           const std::optional<P256PublicKey>& key,
                                                           std::chrono::milliseconds ttl, const QDateTime& now) {
    // Held through both the check and the save, so two threads bringing the same proof take turns
    // and the second meets the book the first left.
    const std::lock_guard<std::mutex> hold(lock_);
    if (distrustBefore_ && proof && proof->issuedAt < *distrustBefore_) {
        return ActionVerifier::Failure::replayed;
    }
    if (const std::optional<ActionVerifier::Failure> failure =
            ActionVerifier::verify(proof, kind, id, fields, key, ttl, book_, now)) {
        return failure;
    }
    if (!url_) {
        return std::nullopt;
    }
    // An entry whose time equals now is dropped, the same boundary the constructor uses when
    // loading.
    book_.used.removeIf([&](const QHash<QString, QDateTime>::iterator entry) { return entry.value() <= now; });
    // A proof that passed the check is still refused if the save fails, since a restart would
    // otherwise forget that it was used.
    if (!write(encodeLedger(book_.used), *url_)) {
        return ActionVerifier::Failure::notRecorded;
    }
    return std::nullopt;
}

bool NonceLedger::write(const QByteArray& bytes, const QString& url) {
    const QFileInfo target(url);
    // The folder's result is deliberately dropped; only the outcome of the replacement decides
    // what write returns.
    [[maybe_unused]] const auto folder = platform::createPrivateFolders(target.absolutePath());
    const QString temporary = target.absoluteDir().filePath(temporaryName(target));
    return platform::replaceDurably(url, temporary, bytes).ok();
}
