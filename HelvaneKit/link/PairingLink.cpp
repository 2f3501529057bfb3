#include "HelvaneKit/link/PairingLink.h"

#include "HelvaneKit/crypto/Base64.h"
#include "HelvaneKit/crypto/SecretBytes.h"
#include "HelvaneKit/crypto/SecureRandom.h"
#include "HelvaneKit/link/ServerAddress.h"
#include "Platform/clock/Clock.h"

#include <QHash>
#include <QRegularExpression>

#include <cmath>
#include <random>

namespace {

// Drops the padding as well, since the length lets fromBase64url put it back: 32 bytes make 44
// characters with one "=", sent as 43.
QString urlSafe(const QString& standard) {
    QString text = standard;
    text.replace(u'+', u'-').replace(u'/', u'_').remove(u'=');
    return text;
}

bool isUuid(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral("^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"));
    return form.match(text).hasMatch();
}

// The standard base64 text of a URL-safe value that decodes to `size` bytes.
std::optional<QString> keyText(const QString& value, qsizetype size) {
    const std::optional<QString> standard = PairingLink::fromBase64url(value);
    if (!standard) {
        return std::nullopt;
    }
    const std::optional<QByteArray> bytes = Base64::decode(*standard);
    // Well-formed base64 is not enough: without the size test, 16 bytes would pass where a 32-byte
    // key belongs.
    if (!bytes || bytes->size() != size) {
        return std::nullopt;
    }
    return standard;
}

std::optional<QDateTime> expiryOf(const QString& value) {
    static const QRegularExpression number(QStringLiteral(R"(^[+-]?(\d+(\.\d*)?|\.\d+)([eE][+-]?\d+)?$)"));
    if (!number.match(value).hasMatch()) {
        return std::nullopt;
    }
    bool ok = false;
    const double seconds = value.toDouble(&ok);
    // Beyond about 285,000 years either way a date is no expiry at all.
    if (!ok || !std::isfinite(seconds) || std::fabs(seconds) > 9.0e12) {
        return std::nullopt;
    }
    // The limit above keeps this within 9.0e15 milliseconds, where a double still holds whole
    // numbers exactly and the conversion cannot overflow. Fractions of a second survive: "1.5"
    // becomes 1500.
    return QDateTime::fromMSecsSinceEpoch(std::llround(seconds * 1000.0), Qt::UTC);
}

}  // namespace

std::optional<PairingLink> PairingLink::fromOffer(const QUrl& server, const EnrollmentChallenge& offer,
                                                  const QString& macKey, const QString& macHPKEKey,
                                                  const QString& macDeviceId, const QString& secret) {
    if (offer.mode != u"offer") {
        return std::nullopt;
    }
    const std::optional<QUrl> normalized = ServerAddress::normalized(server.toString(QUrl::FullyEncoded));
    if (!normalized) {
        return std::nullopt;
    }
    return PairingLink{*normalized, offer.challengeId, offer.nonce, offer.expiresAt,
                       macKey,      macHPKEKey,        macDeviceId, secret};
}

QString PairingLink::newSecret() {
    std::optional<QByteArray> bytes = SecureRandom::bytes(16);
    if (!bytes) {
        std::random_device system;
        bytes = QByteArray(16, Qt::Uninitialized);
        for (char& byte : *bytes) {
            byte = static_cast<char>(system() & 0xFF);
        }
    }
    const QString secret = Base64::encode(*bytes);
    SecretBytes::wipe(*bytes);
    return secret;
}

// The expiry goes out in whole seconds, so 1,700,000,000,999 ms is written as 1700000000. A link
// parsed from this text can therefore expire up to a second before its source, and the two need
// not compare equal.
QUrl PairingLink::url() const {
    const std::pair<QString, QString> items[] = {
        {QStringLiteral("v"), QStringLiteral("2")},
        {QStringLiteral("server"), server.toString(QUrl::FullyEncoded)},
        {QStringLiteral("challenge"), challengeId},
        {QStringLiteral("nonce"), urlSafe(nonce)},
        {QStringLiteral("exp"), QString::number(expiresAt.toMSecsSinceEpoch() / 1000)},
        {QStringLiteral("mac"), urlSafe(macKey)},
        {QStringLiteral("mac_hpke"), urlSafe(macHPKEKey)},
        {QStringLiteral("mac_device"), macDeviceId},
        {QStringLiteral("secret"), urlSafe(secret)},
    };
    QByteArray query;
    for (const auto& [name, value] : items) {
        if (!query.isEmpty()) {
            query += '&';
        }
        // Each side is encoded before joining, so an "&" or "=" inside the server address cannot
        // split an item.
        query += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    QUrl link;
    link.setScheme(QStringLiteral("helvane"));
    link.setHost(QStringLiteral("pair"));
    link.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return link;
}

std::optional<QString> PairingLink::fromBase64url(QStringView text) {
    if (text.isEmpty()) {
        return std::nullopt;
    }
    for (char32_t scalar : text.toUcs4()) {
        // Refuses "+", "/" and "=", so padded standard base64 gives nothing. Passing does not
        // prove that the text decodes; keyText finds that out afterwards.
        if (!(QChar::isLetterOrNumber(scalar) || scalar == U'_' || scalar == U'-')) {
            return std::nullopt;
        }
    }
    QString standard = text.toString();
    standard.replace(u'-', u'+').replace(u'_', u'/');
    while (standard.size() % 4 != 0) {
        standard += u'=';
    }
    return standard;
}

std::optional<PairingLink> PairingLink::parse(QStringView text) {
    const QUrl url(text.trimmed().toString(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().compare(u"helvane", Qt::CaseInsensitive) != 0 ||
        url.host().compare(u"pair", Qt::CaseInsensitive) != 0) {
        return std::nullopt;
    }
    if (!url.userName().isEmpty() || !url.password().isEmpty() || url.port() != -1 || url.hasFragment() ||
        (!url.path().isEmpty() && url.path() != u"/")) {
        return std::nullopt;
    }
    // Each item by its percent-decoded name; a repeated name or one with no
    // "=" can never be read.
    QHash<QString, QString> values;
    QHash<QString, int> counts;
    // The query stays encoded until it has been split, so "%26" or "%3D" within a value is not
    // mistaken for a separator.
    const QString query = url.query(QUrl::FullyEncoded);
    for (QStringView item : QStringView(query).split(u'&')) {
        const qsizetype equals = item.indexOf(u'=');
        const QStringView rawName = equals < 0 ? item : item.first(equals);
        const QString name = QUrl::fromPercentEncoding(rawName.toLatin1());
        // Counting comes before the "=" test and uses the decoded name, so "v&v=2" and "%76=2&v=2"
        // both count v twice and the link is refused. Unknown names are counted too but never
        // asked for, so they do not make a link fail.
        counts[name] += 1;
        if (equals >= 0) {
            values.insert(name, QUrl::fromPercentEncoding(item.sliced(equals + 1).toLatin1()));
        }
    }
    const auto value = [&](const QString& name) -> std::optional<QString> {
        if (counts.value(name) != 1 || !values.contains(name)) {
            return std::nullopt;
        }
        return values.value(name);
    };
    const std::optional<QString> version = value(QStringLiteral("v"));
    const std::optional<QString> serverText = value(QStringLiteral("server"));
    const std::optional<QString> challenge = value(QStringLiteral("challenge"));
    const std::optional<QString> nonceText = value(QStringLiteral("nonce"));
    const std::optional<QString> expText = value(QStringLiteral("exp"));
    const std::optional<QString> mac = value(QStringLiteral("mac"));
    const std::optional<QString> macHpke = value(QStringLiteral("mac_hpke"));
    const std::optional<QString> macDevice = value(QStringLiteral("mac_device"));
    const std::optional<QString> secretText = value(QStringLiteral("secret"));
    if (!version || *version != u"2" || !serverText || !challenge || !nonceText || !expText || !mac || !macHpke ||
        !macDevice || !secretText) {
        return std::nullopt;
    }
    const std::optional<QUrl> server = ServerAddress::normalized(*serverText);
    if (!server || !isUuid(*challenge)) {
        return std::nullopt;
    }
    const std::optional<QString> nonce = keyText(*nonceText, 32);
    const std::optional<QDateTime> expiresAt = expiryOf(*expText);
    const std::optional<QString> macKey = keyText(*mac, 32);
    const std::optional<QString> macHPKEKey = keyText(*macHpke, 32);
    const std::optional<QString> secret = keyText(*secretText, 16);
    if (!nonce || !expiresAt || !macKey || !macHPKEKey || !secret || !isUuid(*macDevice)) {
        return std::nullopt;
    }
    // The ids are lowercased so that links differing only in the case of their ids compare equal.
    return PairingLink{*server,     challenge->toLower(), *nonce, *expiresAt, *macKey,
                       *macHPKEKey, macDevice->toLower(), *secret};
}

EnrollmentChallenge PairingLink::challenge() const {
    // The mode can be a constant: fromOffer refuses any other, and the link text carries none.
    return EnrollmentChallenge{challengeId, nonce, QStringLiteral("offer"), expiresAt};
}

bool PairingLink::isExpired() const {
    return isExpired(platform::Clock::shared().now());
}
