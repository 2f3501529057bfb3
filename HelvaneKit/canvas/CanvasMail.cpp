/*
 * Hands a draft on in two forms, a mailto address for the mail program and plain text, and
 * compares drafts.
 */
#include "HelvaneKit/canvas/CanvasMail.h"

#include "HelvaneKit/canvas/CanvasEquality.h"

namespace {

// RFC 6068 leaves "@" and "," readable in the address part and needs every
// character that delimits a URL or its query encoded in the values.
QString encodedAddresses(const QStringList& addresses) {
    QStringList parts;
    parts.reserve(addresses.size());
    for (const QString& address : addresses) {
        // A comma inside an address is encoded as %2C, so only the commas added by the join
        // separate addresses.
        parts.append(QString::fromLatin1(QUrl::toPercentEncoding(address, QByteArrayLiteral("@"))));
    }
    return parts.join(u',');
}

QString encodedValue(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

}  // namespace

std::optional<QUrl> CanvasMail::mailto() const {
    QString text = QStringLiteral("mailto:") + encodedAddresses(to) + QStringLiteral("?subject=") +
                   encodedValue(subject) + QStringLiteral("&body=") + encodedValue(body);
    // Left out when empty, so the address carries no cc item without a value.
    if (!cc.isEmpty()) {
        text += QStringLiteral("&cc=") + encodedAddresses(cc);
    }
    // Strict mode makes QUrl reject a malformed text; the default tolerant mode would try to
    // repair it.
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid()) {
        return std::nullopt;
    }
    return url;
}

QString CanvasMail::plainText() const {
    QStringList lines;
    if (from) {
        lines.append(QStringLiteral("From: ") + *from);
    }
    if (!to.isEmpty()) {
        lines.append(QStringLiteral("To: ") + to.join(QStringLiteral(", ")));
    }
    if (!cc.isEmpty()) {
        lines.append(QStringLiteral("Cc: ") + cc.join(QStringLiteral(", ")));
    }
    lines.append(QStringLiteral("Subject: ") + subject);
    // The empty entry becomes the blank line between the header lines and the body.
    lines.append(QString());
    lines.append(body);
    return lines.join(u'\n');
}

bool CanvasMail::operator==(const CanvasMail& other) const {
    return CanvasEquality::fields(fields(), other.fields());
}
