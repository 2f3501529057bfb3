// A bounded, seeded fuzz run of the parsers that read outside input: relay
// envelopes (JSON, then verify and open) and pairing links. Mutations of
// valid inputs must be refused or read without crashing; the sanitizers of
// the test build catch memory and undefined-behaviour faults.

#include "HelvaneKit/crypto/Base64.h"
#include "HelvaneKit/link/DirectCoding.h"
#include "HelvaneKit/link/EnvelopeCrypto.h"
#include "HelvaneKit/link/MacSnapshot.h"
#include "HelvaneKit/link/PairingLink.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <random>

namespace {

// Whichever limit is reached first ends a loop, so a slow sanitizer build stops after about 20
// seconds without failing.
constexpr int iterations = 10000;
constexpr qint64 timeBudgetMs = 20000;

// Works on its own copy and makes one to four edits, each on the result of the one before. An edit
// may change nothing, for instance by overwriting a byte with itself, so the output can still be
// valid.
QByteArray mutate(QByteArray input, std::mt19937& random) {
    const char interesting[] = {'\0', '"', '\\', '{', '}', '[', ']', ':', ',', '=', '&', '%', '\n', '-', '_', '+', '/'};
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits; ++e) {
        // A truncation at 0 may have emptied the input in an earlier edit, and a modulus by its
        // size would then be undefined.
        const qsizetype at = input.isEmpty() ? 0 : static_cast<qsizetype>(random() % input.size());
        switch (random() % 5) {
        case 0:
            if (!input.isEmpty()) {
                input[at] = static_cast<char>(random() & 0xff);
            }
            break;
        case 1:
            // The array is no string literal and has no added terminator, so sizeof gives exactly
            // its 17 choices.
            input.insert(at, interesting[random() % sizeof(interesting)]);
            break;
        case 2:
            // A count that runs past the end removes only what is there.
            input.remove(at, 1 + static_cast<qsizetype>(random() % 8));
            break;
        case 3:
            // The + 1 keeps the modulus above zero for empty input. mid() returns a separate piece
            // of up to 16 bytes, taken before the insert moves anything.
            input.insert(at, input.mid(static_cast<qsizetype>(random() % (input.size() + 1)), 16));
            break;
        default:
            input.truncate(at);
            break;
        }
    }
    return input;
}

TEST(ParserFuzz, EnvelopesAreRefusedOrOpenedNeverCrash) {
    // The seed fixes the random numbers, but the keys are new on each run, so the mutated bytes
    // differ between runs.
    std::mt19937 random(20261217);
    const auto sender = *Ed25519PrivateKey::generate();
    const auto recipient = *X25519PrivateKey::generate();
    // Sealing and opening share this fixed time, so the header's 60 second life cannot run out
    // during the loop.
    const QDateTime now = QDateTime(QDate(2026, 1, 31), QTime(11, 0), Qt::UTC);
    const EnvelopeCrypto::Header header{"e", "m", "p", "mac", "phone", "command.output", now.addSecs(60)};
    const QByteArray valid =
        EnvelopeCrypto::seal(header, recipient.publicKey(), sender, "{\"a\":1}", now).value().toJsonBytes();
    QElapsedTimer clock;
    clock.start();
    int opened = 0;
    for (int i = 0; i < iterations && clock.elapsed() < timeBudgetMs; ++i) {
        const QByteArray input = mutate(valid, random);
        const auto envelope = RelayEnvelope::fromJsonBytes(input);
        if (!envelope) {
            continue;
        }
        const auto plaintext = EnvelopeCrypto::open(*envelope, "phone", recipient, sender.publicKey(), now);
        if (plaintext) {
            ++opened;
            // A mutated envelope may still open, but only to the text that was sealed.
            EXPECT_EQ(plaintext.value(), "{\"a\":1}");
        }
    }
    // Fails only if all 10000 inputs opened.
    EXPECT_LT(opened, iterations);
}

TEST(ParserFuzz, LinksAndBodiesAreRefusedOrReadNeverCrash) {
    std::mt19937 random(1217);
    const PairingLink link{QUrl("https://relay.example.com"),      "0f8fad5b-d9cb-469f-a165-70867728950e",
                           Base64::encode(QByteArray(32, 'n')),    QDateTime::fromSecsSinceEpoch(1769850307, Qt::UTC),
                           Base64::encode(QByteArray(32, 'm')),    Base64::encode(QByteArray(32, 'h')),
                           "7c9e6679-7425-40de-944b-e07fc1f90ae7", Base64::encode(QByteArray(16, 's'))};
    const QByteArray validLink = link.url().toEncoded();
    MacSnapshot snapshot;
    snapshot.nowItems = {{"n", "t", "s", "d"}};
    const QByteArray validBody = DirectCoding::encodeBody(snapshot);
    QElapsedTimer clock;
    clock.start();
    // Each turn gives three parsers a fresh mutation. The results of the last two are dropped,
    // because returning at all is their check.
    for (int i = 0; i < iterations && clock.elapsed() < timeBudgetMs; ++i) {
        const auto parsed = PairingLink::parse(QString::fromUtf8(mutate(validLink, random)));
        if (parsed) {
            // An accepted link must still carry a full 32 byte nonce and 16 byte secret, which are
            // 44 and 24 characters in padded Base64.
            EXPECT_EQ(parsed->nonce.size(), 44);
            EXPECT_EQ(parsed->secret.size(), 24);
        }
        (void)DirectCoding::decodeBody<MacSnapshot>(mutate(validBody, random));
        (void)Base64::decode(QString::fromLatin1(mutate("Zm9vYmFy", random)));
    }
}

}  // namespace
