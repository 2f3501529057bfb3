/*
 * Exercises how a pairing offer becomes a link, how the link is read back from text and how a six
 * digit code is derived from it. A fixed sample link and a helper that edits its query feed the
 * parsing tests, so a case starts from a text that parses and then spoils something in it. Server
 * addresses come out in the same tidied form whether given alone, inside a link or with an offer.
 * Input that is refused gives an empty result, which the tests check as false.
 */
#include "HelvaneKit/crypto/Base64.h"
#include "HelvaneKit/link/PairingCode.h"
#include "HelvaneKit/link/PairingLink.h"
#include "HelvaneKit/link/ServerAddress.h"
#include "support/FakeClock.h"

#include <gtest/gtest.h>

namespace {

// Standard Base64 with padding: 32 bytes give 44 characters and 16 bytes give 24. Link items use
// the URL alphabet without padding, so this text cannot stand in a link as it is.
QString b64(char fill, int size) {
    return Base64::encode(QByteArray(size, fill));
}

// The nonce starts with bytes FB FF and one key is all FE, so their standard Base64 begins +/9u
// and /v7+. Without such characters the round trip would not show that the link switches to the
// URL alphabet. The nonce is 2 + 30 = 32 bytes, the length that parse demands.
PairingLink sampleLink() {
    return PairingLink{QUrl("https://relay.example.com:8443"),
                       "0f8fad5b-d9cb-469f-a165-70867728950e",
                       Base64::encode(QByteArray::fromHex("fbff") + QByteArray(30, 'n')),
                       QDateTime::fromSecsSinceEpoch(1769850307, Qt::UTC),
                       b64('\xfe', 32),
                       b64('h', 32),
                       "7c9e6679-7425-40de-944b-e07fc1f90ae7",
                       b64('s', 16)};
}

// The sample's link with one query item replaced (or added when absent).
QString withItem(const QString& name, const QString& value) {
    QString text = sampleLink().url().toString(QUrl::FullyEncoded);
    // The ampersand and the equals sign belong to the search, so that mac does not match mac_hpke
    // or mac_device. The value goes in as given, so callers must encode it for a URL first.
    const qsizetype at = text.indexOf("&" + name + "=");
    if (at < 0) {
        return text + "&" + name + "=" + value;
    }
    // Starting at + 1 skips the item's own ampersand. If no other follows, the item is the last
    // one and nothing is put after the new value.
    const qsizetype end = text.indexOf('&', at + 1);
    return text.left(at) + "&" + name + "=" + value + (end < 0 ? QString() : text.mid(end));
}

TEST(PairingLink, RoundTripsThroughItsText) {
    const PairingLink link = sampleLink();
    const QString text = link.url().toString(QUrl::FullyEncoded);
    EXPECT_TRUE(text.startsWith("helvane://pair?v=2&server=")) << text.toStdString();
    EXPECT_TRUE(text.contains("&exp=1769850307&")) << text.toStdString();
    // The sample's standard Base64 contains plus signs and padding, yet neither may reach the link
    // text.
    EXPECT_FALSE(text.contains('+'));
    EXPECT_FALSE(text.contains("%3D"));
    EXPECT_EQ(PairingLink::parse(text), link);
    // Outer whitespace, capitals in the scheme and host, and a slash after the host still give an
    // equal link. QString::replace edits in place, hence the copies.
    EXPECT_EQ(PairingLink::parse("  \n" + text + "\r\n "), link);
    EXPECT_EQ(PairingLink::parse(QString(text).replace("helvane://pair", "HELVANE://PAIR")), link);
    EXPECT_EQ(PairingLink::parse(sampleLink().url().toString(QUrl::FullyEncoded).replace("pair?", "pair/?")), link);
    // None of the link's values is a mode, so challenge() has to supply "offer" itself.
    EXPECT_EQ(link.challenge(), (EnrollmentChallenge{link.challengeId, link.nonce, "offer", link.expiresAt}));
    // The instant of expiry already counts as expired; one millisecond earlier does not.
    EXPECT_TRUE(link.isExpired(link.expiresAt));
    EXPECT_FALSE(link.isExpired(link.expiresAt.addMSecs(-1)));
    // Without an argument isExpired() goes by the time that FakeClock sets, so advancing it one
    // second crosses the limit with no waiting.
    testsupport::FakeClock clock;
    clock.setNow(link.expiresAt.addSecs(-1));
    EXPECT_FALSE(link.isExpired());
    clock.advance(std::chrono::seconds(1));
    EXPECT_TRUE(link.isExpired());
}

TEST(PairingLink, RefusesEveryMalformedLink) {
    const QString good = sampleLink().url().toString(QUrl::FullyEncoded);
    // Each entry pairs a text with the label printed on failure. Wrong lengths sit one byte either
    // side of 32 and 16. The repeated secret is the sample's own value given twice, so the
    // repetition alone causes the refusal. Standard Base64 is percent-encoded here so that its
    // special characters reach the parser intact.
    const std::pair<QString, const char*> cases[] = {
        {QString(good).replace("helvane://pair", "helvane://pair:80"), "port"},
        {good + "#x", "fragment"},
        {QString(good).replace("helvane://pair", "helvane://me@pair"), "user"},
        {QString(good).replace("pair?", "pair/x?"), "path"},
        {QString(good).replace("helvane://", "https://"), "scheme"},
        {QString(good).replace("//pair", "//pairs"), "host"},
        {withItem("v", "1"), "old version"},
        {QString(good).replace("v=2&", ""), "no version"},
        {withItem("secret", Base64::encodeUrl(QByteArray(16, 's'))) +
             "&secret=" + Base64::encodeUrl(QByteArray(16, 's')),
         "repeated secret"},
        {QString(good).replace("&secret=", "&secret&x="), "secret without a value"},
        {withItem("nonce", Base64::encodeUrl(QByteArray(31, 'n'))), "short nonce"},
        {withItem("nonce", Base64::encodeUrl(QByteArray(33, 'n'))), "long nonce"},
        {withItem("mac", Base64::encodeUrl(QByteArray(31, 'm'))), "short mac"},
        {withItem("mac_hpke", Base64::encodeUrl(QByteArray(33, 'm'))), "long mac_hpke"},
        {withItem("secret", Base64::encodeUrl(QByteArray(15, 's'))), "short secret"},
        {withItem("secret", Base64::encodeUrl(QByteArray(17, 's'))), "long secret"},
        {withItem("mac", QUrl::toPercentEncoding(b64('\xfe', 32))), "standard alphabet"},
        {withItem("secret", QUrl::toPercentEncoding(b64('s', 16))), "padding"},
        {withItem("exp", ""), "empty exp"},
        {withItem("exp", "%201769850307"), "space before exp"},
        {withItem("exp", "1769850307%20"), "space after exp"},
        {withItem("exp", "soon"), "word exp"},
        {withItem("challenge", "not-a-uuid"), "challenge"},
        {withItem("mac_device", "7c9e6679742540de944be07fc1f90ae7"), "mac_device without dashes"},
        {withItem("server", "http%3A%2F%2Fexample.com"), "plain http server"},
        {"", "empty"},
        {"helvane://pair", "no query"},
    };
    for (const auto& [text, why] : cases) {
        EXPECT_FALSE(PairingLink::parse(text)) << why << ": " << text.toStdString();
    }
}

TEST(PairingLink, ReadsTheForgivingParts) {
    // The fraction is kept to the millisecond: 1769850307.25 seconds becomes 1769850307250
    // milliseconds.
    const auto fraction = PairingLink::parse(withItem("exp", "1769850307.25"));
    ASSERT_TRUE(fraction);
    EXPECT_EQ(fraction->expiresAt, QDateTime::fromMSecsSinceEpoch(1769850307250, Qt::UTC));
    // Ids are lowered on reading, so two spellings of one id compare equal.
    const auto upper = PairingLink::parse(withItem("challenge", "0F8FAD5B-D9CB-469F-A165-70867728950E"));
    ASSERT_TRUE(upper);
    EXPECT_EQ(upper->challengeId, "0f8fad5b-d9cb-469f-a165-70867728950e");
    const auto extra = PairingLink::parse(withItem("extra", "1"));
    EXPECT_EQ(extra, sampleLink());
    // The server is normalised after decoding: the host is lowered, and the default port 443 and
    // the closing slash are dropped.
    const auto server = PairingLink::parse(withItem("server", "HTTPS%3A%2F%2FRelay.Example.com%3A443%2F"));
    ASSERT_TRUE(server);
    EXPECT_EQ(server->server, QUrl("https://relay.example.com"));
}

TEST(PairingLink, FromBase64urlChecksOnlyItsAlphabet) {
    // Minus becomes plus, underscore becomes slash, and padding fills up to a multiple of four:
    // three characters gain one equals sign, four gain none. Padding that is already there is
    // refused.
    EXPECT_EQ(PairingLink::fromBase64url(u"-_8"), "+/8=");
    EXPECT_EQ(PairingLink::fromBase64url(u"abcd"), "abcd");
    EXPECT_FALSE(PairingLink::fromBase64url(u""));
    EXPECT_FALSE(PairingLink::fromBase64url(u"ab=="));
    EXPECT_FALSE(PairingLink::fromBase64url(u"a+b"));
    // Letters of other scripts pass here and fail when the result is decoded.
    const auto greek = PairingLink::fromBase64url(u"\u03b1bcd");
    ASSERT_TRUE(greek);
    EXPECT_FALSE(Base64::decode(*greek));
}

TEST(PairingLink, IsMadeFromAnOfferOnly) {
    const EnrollmentChallenge offer{"id", "nonce", "offer", QDateTime::fromSecsSinceEpoch(5, Qt::UTC)};
    // One-letter keys are accepted, so the length rules seen in parse are not applied here. The
    // server is still normalised.
    const auto link = PairingLink::fromOffer(QUrl("https://Relay.Example.com:443/"), offer, "m", "h", "d", "s");
    ASSERT_TRUE(link);
    EXPECT_EQ(link->server, QUrl("https://relay.example.com"));
    EXPECT_EQ(link->challengeId, "id");
    // The copy differs from the accepted offer in its mode alone, so the mode is what gets it
    // refused.
    EnrollmentChallenge enrol = offer;
    enrol.mode = "enroll";
    EXPECT_FALSE(PairingLink::fromOffer(QUrl("https://relay.example.com"), enrol, "m", "h", "d", "s"));
    EXPECT_FALSE(PairingLink::fromOffer(QUrl("http://relay.example.com"), offer, "m", "h", "d", "s"));
    const QString secret = PairingLink::newSecret();
    // Sixteen bytes are five groups of three and one byte over, which makes 24 characters ending
    // in two equals signs.
    EXPECT_EQ(secret.size(), 24);
    EXPECT_TRUE(secret.endsWith("=="));
    EXPECT_NE(secret, PairingLink::newSecret());
}

TEST(ServerAddress, AcceptsOnlySchemeHostAndPort) {
    // A null second text means the address must be refused. A bare host gets https, and the
    // default port goes, 443 for https and 80 for http. Plain http passes for the loopback hosts
    // but not for a named relay.
    const std::pair<const char*, const char*> cases[] = {
        {"relay.example.com", "https://relay.example.com"},
        {" https://Relay.Example.COM:443/ \n", "https://relay.example.com"},
        {"https://relay.example.com:8443", "https://relay.example.com:8443"},
        {"http://localhost:80", "http://localhost"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"http://[::1]:9000", "http://[::1]:9000"},
        {"http://relay.example.com", nullptr},
        {"ftp://relay.example.com", nullptr},
        {"https://user@relay.example.com", nullptr},
        {"https://relay.example.com/path", nullptr},
        {"https://relay.example.com?q=1", nullptr},
        {"https://relay.example.com#f", nullptr},
        {"https://relay.example.com:0", nullptr},
        {"https://relay.example.com:70000", nullptr},
        {"https://", nullptr},
    };
    for (const auto& [text, expected] : cases) {
        const auto url = ServerAddress::normalized(QString::fromLatin1(text));
        if (expected) {
            ASSERT_TRUE(url) << text;
            EXPECT_EQ(url->toString(), QString::fromLatin1(expected)) << text;
        } else {
            EXPECT_FALSE(url) << text;
        }
    }
}

TEST(PairingCode, IsSixDigitsFromAllSevenInputs) {
    const QByteArray nonce = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    // Only the secret varies between calls. The other inputs have different fill bytes, so that
    // exchanging two of them really changes what is derived.
    const auto code = [&](const QByteArray& secret) {
        return PairingCode::derive(secret, nonce, QByteArray(32, 1), QByteArray(32, 2), QByteArray(32, 3),
                                   QByteArray(32, 4), QByteArray(64, 5));
    };
    // These fixed codes tie down the whole derivation: combining the inputs in another way would
    // change them.
    EXPECT_EQ(code(QByteArray(16, 0)), "428098");
    EXPECT_EQ(code(QByteArray(16, 0x4f)), "002025");  // leading zeros kept
    EXPECT_EQ(code(QByteArray(16, 0)), code(QByteArray(16, 0)));
    // The first two 32 byte inputs trade places and the code must differ, so a value counts by its
    // position too.
    const auto swapped = PairingCode::derive(QByteArray(16, 0), nonce, QByteArray(32, 2), QByteArray(32, 1),
                                             QByteArray(32, 3), QByteArray(32, 4), QByteArray(64, 5));
    EXPECT_NE(swapped, code(QByteArray(16, 0)));
    // Lengths are exact: a 15 byte secret gives no code, nor does a last input of 65 bytes.
    EXPECT_FALSE(code(QByteArray(15, 0)));
    EXPECT_FALSE(PairingCode::derive(QByteArray(16, 0), nonce, QByteArray(32, 1), QByteArray(32, 2), QByteArray(32, 3),
                                     QByteArray(32, 4), QByteArray(1, 4) + QByteArray(64, 5)));

    // The overload that takes a link decodes its Base64 fields and must reach the raw-byte result,
    // 428098. The sample's server, id and expiry stay in place although the raw call never got
    // them, so they do not enter the code.
    PairingLink link = sampleLink();
    link.secret = Base64::encode(QByteArray(16, 0));
    link.nonce = Base64::encode(nonce);
    link.macKey = Base64::encode(QByteArray(32, 1));
    link.macHPKEKey = Base64::encode(QByteArray(32, 2));
    EXPECT_EQ(PairingCode::derive(link, Base64::encode(QByteArray(32, 3)), Base64::encode(QByteArray(32, 4)),
                                  Base64::encode(QByteArray(64, 5))),
              "428098");
    // One text that does not decode is enough to get no code.
    EXPECT_FALSE(
        PairingCode::derive(link, "not base64", Base64::encode(QByteArray(32, 4)), Base64::encode(QByteArray(64, 5))));
}

}  // namespace
