#include "HelvaneKit/link/ActionCanonical.h"

#include "HelvaneKit/crypto/Base64.h"
#include "HelvaneKit/crypto/SecureRandom.h"
#include "HelvaneKit/crypto/Sha256.h"
#include "HelvaneKit/link/ActionSigner.h"
#include "HelvaneKit/link/DomainLabels.h"

#include <QtEndian>

namespace {

void appendItem(QByteArray& message, const QByteArray& item) {
    char length[4];
    qToBigEndian(static_cast<quint32>(item.size()), length);
    message.append(length, 4).append(item);
}

}  // namespace

QByteArray ActionCanonical::label() {
    return QByteArray(domainlabels::actionProof);
}

QStringList ActionCanonical::approvalFields(bool allow, bool always, const QString& tool, const QString& summary,
                                            const std::optional<QString>& detail,
                                            const std::optional<QString>& folder) {
    return {allow ? QStringLiteral("allow=1") : QStringLiteral("allow=0"),
            always ? QStringLiteral("always=1") : QStringLiteral("always=0"),
            tool,
            summary,
            detail.value_or(QString()),
            folder.value_or(QString())};
}

QStringList ActionCanonical::commandFields(const QString& command, const QString& folder) {
    return {command, folder};
}

QByteArray ActionCanonical::message(DirectKind kind, const QString& id, const QString& nonce, const QDateTime& issuedAt,
                                    const QStringList& fields) {
    QByteArray message = label();
    appendItem(message, directkind::rawValue(kind).toUtf8());
    appendItem(message, id.toUtf8());
    appendItem(message, nonce.toUtf8());
    appendItem(message, QByteArray::number(issuedAt.toMSecsSinceEpoch()));
    for (const QString& field : fields) {
        appendItem(message, field.toUtf8());
    }
    return message;
}

QByteArray ActionCanonical::digest(DirectKind kind, const QString& id, const QString& nonce, const QDateTime& issuedAt,
                                   const QStringList& fields) {
    return Sha256::digest(message(kind, id, nonce, issuedAt, fields));
}

std::optional<QString> ActionCanonical::newNonce() {
    const std::optional<QByteArray> bytes = SecureRandom::bytes(16);
    if (!bytes) {
        return std::nullopt;
    }
    return Base64::encodeUrl(*bytes);
}

platform::Result<ActionProof> ActionCanonical::prove(const ActionSigner& signer, DirectKind kind, const QString& id,
                                                     const QStringList& fields, const QString& reason,
                                                     const QDateTime& now) {
    const std::optional<QString> nonce = newNonce();
    if (!nonce) {
        return platform::fail(QStringLiteral("The system gave no random bytes for the confirmation."));
    }
    // QDateTime already counts whole milliseconds.
    const QDateTime issuedAt = QDateTime::fromMSecsSinceEpoch(now.toMSecsSinceEpoch(), Qt::UTC);
    const platform::Result<QByteArray> signature = signer.sign(digest(kind, id, *nonce, issuedAt, fields), reason);
    if (!signature) {
        return signature.error();
    }
    return ActionProof{*nonce, issuedAt, Base64::encode(*signature)};
}
