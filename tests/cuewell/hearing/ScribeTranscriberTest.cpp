/*
 * Drives a live transcription engine against a fake ElevenLabs server and a fake clock, covering
 * the address it opens, the audio it sends, its reconnects and what it makes of the replies. The
 * fixture points the host at the fake server before a test starts the engine, and the engine's
 * callbacks write to one ordered record. Sound goes in through append and is read back from the
 * messages the server received; replies go out through send or sendEvent. Tests wait with runUntil
 * for something to happen, and drain the event loop before checking that nothing more did.
 */
#include "Cuewell/hearing/ScribeTranscriber.h"

#include "Cuewell/hearing/ElevenLabsHost.h"
#include "Platform/log/AppLog.h"
#include "fakes/elevenlabs/FakeScribeServer.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <cmath>

using namespace std::chrono_literals;
using testsupport::runUntil;

namespace {

// Callbacks of different kinds share one list so that a test can check their order against each
// other. The prefix tells them apart, and of() strips it again: of("failed") turns "failed: x"
// into "x" and skips the other kinds.
struct ScribeHeard {
    QStringList events;  // "segment: ...", "partial: ...", "language: ...", "failed: ..."
    QList<HearingError> errors;

    QStringList of(const QString& kind) const {
        QStringList found;
        for (const QString& event : events) {
            if (event.startsWith(kind + QStringLiteral(": "))) {
                found.append(event.mid(kind.size() + 2));
            }
        }
        return found;
    }
};

// Interleaved 440 Hz tone that peaks at 0.5. With opposite set, the second channel is the negated
// first, so averaging the two gives zero. The phase starts over on each call: buffers of 0.1 s
// hold 44 whole periods and join smoothly, while buffers of 0.01 s hold 4.4 and jump at the joins.
platform::AudioBuffer sine(double rate, int channels, double seconds, bool opposite = false) {
    const auto frames = static_cast<qsizetype>(rate * seconds);
    QList<float> samples;
    samples.reserve(frames * channels);
    for (qsizetype i = 0; i < frames; ++i) {
        const auto value = static_cast<float>(0.5 * std::sin(2 * M_PI * 440 * static_cast<double>(i) / rate));
        for (int channel = 0; channel < channels; ++channel) {
            samples.append(opposite && channel == 1 ? -value : value);
        }
    }
    return platform::AudioBuffer(rate, channels, samples);
}

class ScribeTranscriberTest : public ::testing::Test {
protected:
    // The base has to be in place before start() makes an engine, or the engine would head for the
    // real service, as the Endpoints test shows for an empty base.
    void SetUp() override { ElevenLabsHost::setBase(server.base()); }
    // The engine is stopped and released first, then the loop is drained, so that work it left
    // behind runs while the fixture its callbacks point into still exists. Tests that never called
    // start() have no engine to stop.
    void TearDown() override {
        if (engine) {
            engine->stop();
        }
        engine.reset();
        testsupport::drainEvents();
        ElevenLabsHost::setBase({});
    }

    // Makes the engine with callbacks that write into heard through this, so the engine must not
    // call them after the fixture is gone. The error handler is set separately once make has
    // returned, before this helper lets any event run.
    std::shared_ptr<ScribeTranscriber> start(const QStringList& languages, double quiet = 0.8) {
        engine = ScribeTranscriber::make(
            QStringLiteral("sk-test-key"), languages, platform::Seconds(quiet),
            [this](const QString& text) { heard.events.append(QStringLiteral("segment: ") + text); },
            [this](const QString& text) { heard.events.append(QStringLiteral("partial: ") + text); },
            [this](const QString& id) { heard.events.append(QStringLiteral("language: ") + id); },
            [this](const QString& sentence) { heard.events.append(QStringLiteral("failed: ") + sentence); });
        engine->setOnError([this](const HearingError& error) { heard.errors.append(error); });
        return engine;
    }

    // The server's list keeps connections that have since been dropped, so this counts those ever
    // opened. openConnections() is the number open now.
    bool connections(int count) {
        return runUntil([&] { return server.connections().size() >= count; });
    }

    // value() gives an empty entry when there is no such connection yet, so this can be polled
    // from runUntil before the engine has connected.
    QStringList audioMessages(int connection = 0) const {
        QStringList audio;
        for (const QString& message : server.connections().value(connection).received) {
            if (message.contains(QLatin1String("input_audio_chunk"))) {
                audio.append(message);
            }
        }
        return audio;
    }

    // Members are destroyed from the last to the first, so the clock and the server outlive the
    // engine pointer. heard goes before it, which is why TearDown has to let go of the engine
    // earlier.
    testsupport::FakeClock clock;
    fakes::FakeScribeServer server;
    std::shared_ptr<ScribeTranscriber> engine;
    ScribeHeard heard;
};

}  // namespace

TEST(ScribeWire, Endpoints) {
    ElevenLabsHost::setBase({});
    struct Case {
        QStringList languages;
        double quiet;
        QString query;
    };
    const QString fixed = QStringLiteral(
        "model_id=scribe_v3_live&audio_format=pcm_16000&commit_strategy=vad&vad_silence_threshold_secs=%1"
        "&include_language_detection=true&language_code=%2");
    // The first language becomes language_code and the second secondary_languages, each cut to its
    // language part in lower case; both "-" and "_" separate the region. Norwegian nb is sent as
    // no. The silence threshold has one decimal, so 0.75 goes out as 0.8.
    const QList<Case> cases = {
        {{"en-US", "nb-NO"}, 0.6, fixed.arg("0.6", "en") + "&secondary_languages=no"},
        {{"nb-NO"}, 0.8, fixed.arg("0.8", "no")},
        {{"pt_BR", "TR-tr"}, 0.75, fixed.arg("0.8", "pt") + "&secondary_languages=tr"},
    };
    for (const Case& c : cases) {
        auto engine =
            ScribeTranscriber::make(QStringLiteral("secret"), c.languages, platform::Seconds(c.quiet), {}, {});
        // The address is read straight from the engine, without running the event loop, so this
        // test needs no server.
        const QUrl url = engine->url();
        EXPECT_EQ(url.scheme(), QStringLiteral("wss"));
        EXPECT_EQ(url.host(), QStringLiteral("api.elevenlabs.io"));
        EXPECT_EQ(url.path(), QStringLiteral("/v1/speech-to-text/realtime"));
        EXPECT_EQ(url.query(), c.query) << c.languages.join(',').toStdString();
        EXPECT_FALSE(url.toString().contains(QLatin1String("secret")));
        engine->stop();
    }
}

TEST(ScribeWire, ChunkMessageKeepsTheServicesMemberOrder) {
    const QByteArray chunk("\x01\x02\x03", 3);
    // The comparison is byte for byte because QJsonObject sorts its keys and would put
    // audio_base_64 first. The bytes 1, 2, 3 are AQID in Base64.
    EXPECT_EQ(ScribeTranscriber::chunkMessage(chunk),
              QByteArray(
                  R"({"message_type":"input_audio_chunk","audio_base_64":"AQID","commit":false,"sample_rate":16000})"));
}

TEST_F(ScribeTranscriberTest, OpensWithTheKeyInAHeaderOnly) {
    start({"en-US", "tr-TR"});
    ASSERT_TRUE(connections(1));
    const auto& opened = server.connections().first();
    EXPECT_EQ(opened.apiKey, QByteArray("sk-test-key"));
    EXPECT_EQ(opened.url.path(), QStringLiteral("/v1/speech-to-text/realtime"));
    // The server must see the same query that url() reports, which ties the Endpoints test to what
    // is really sent.
    EXPECT_EQ(opened.url.query(), engine->url().query());
    EXPECT_FALSE(opened.url.toString().contains(QLatin1String("sk-test-key")));
}

TEST_F(ScribeTranscriberTest, SendsAudioAsHundredMillisecondChunksOf16BitMono) {
    start({"en-US"});
    ASSERT_TRUE(connections(1));
    // Stereo at 48 kHz whose channels cancel: mixed down, it is silence.
    for (int i = 0; i < 10; ++i) {
        engine->append(sine(48000, 2, 0.1, true));
    }
    // One second of sound makes ten chunks at most. Waiting for nine leaves room for a tail that
    // does not fill a chunk.
    ASSERT_TRUE(runUntil([&] { return audioMessages().size() >= 9; }));
    for (const QString& message : audioMessages()) {
        ASSERT_TRUE(message.startsWith(QLatin1String(R"({"message_type":"input_audio_chunk","audio_base_64":")")));
        const QJsonObject object = QJsonDocument::fromJson(message.toUtf8()).object();
        EXPECT_EQ(object.value("commit"), QJsonValue(false));
        EXPECT_EQ(object.value("sample_rate"), QJsonValue(16000));
        const QByteArray pcm = QByteArray::fromBase64(object.value("audio_base_64").toString().toLatin1());
        // 100 ms at 16 kHz is 1,600 samples of two bytes each.
        ASSERT_EQ(pcm.size(), 3200);
        EXPECT_EQ(pcm, QByteArray(3200, '\0')) << "opposite channels mix down to silence";
    }
}

TEST_F(ScribeTranscriberTest, AudioFromBeforeTheConnectionOpensIsSentOnceItOpens) {
    start({"en-US"});
    // No event has run yet, so the handshake cannot be done: the words
    // spoken right after the start wait for it rather than being lost.
    for (int i = 0; i < 10; ++i) {
        engine->append(sine(16000, 1, 0.1));
    }
    ASSERT_TRUE(runUntil([&] { return audioMessages().size() >= 9; }));
    // The first chunk is the one that matters here: had the early sound been dropped, or silence
    // been sent ahead of it, these bytes would be all zero.
    const QByteArray first = QByteArray::fromBase64(QJsonDocument::fromJson(audioMessages().first().toUtf8())
                                                        .object()
                                                        .value("audio_base_64")
                                                        .toString()
                                                        .toLatin1());
    EXPECT_NE(first, QByteArray(3200, '\0')) << "the tone, not keep-alive silence, comes first";
}

TEST_F(ScribeTranscriberTest, ConvertsToTheWireRate) {
    start({"en-US"});
    ASSERT_TRUE(connections(1));
    // 2 s of mono at 44.1 kHz in 10 ms buffers: about 2 s at 16 kHz.
    for (int i = 0; i < 200; ++i) {
        engine->append(sine(44100, 1, 0.01));
    }
    ASSERT_TRUE(runUntil([&] { return audioMessages().size() >= 19; }));
    testsupport::drainEvents();
    // Two seconds fill 20 chunks, so together with the wait above the count must be 19 or 20.
    // Draining first lets surplus chunks arrive; a conversion that stretched the sound would show
    // here.
    EXPECT_LE(audioMessages().size(), 20);
    // The sixth chunk lies well inside the sound, away from the start and the end of the
    // conversion.
    const QByteArray pcm = QByteArray::fromBase64(
        QJsonDocument::fromJson(audioMessages().at(5).toUtf8()).object().value("audio_base_64").toString().toLatin1());
    // The tone survives conversion: samples swing close to half scale.
    int peak = 0;
    for (int i = 0; i + 1 < pcm.size(); i += 2) {
        // The samples are little-endian. Each byte passes through an unsigned type first, because
        // a negative char would spread its sign over the high byte; the cast to 16 bits then
        // restores the sample's own sign. Bytes FF 3F give 0x3FFF, or 16383.
        peak = std::max(peak, std::abs(static_cast<int>(static_cast<std::int16_t>(
                                  static_cast<std::uint8_t>(pcm[i]) | (static_cast<std::uint8_t>(pcm[i + 1]) << 8)))));
    }
    // A peak of 0.5 is 16384 in 16 bits. The margin of about 6% covers the conversion and the
    // jumps between buffers.
    EXPECT_NEAR(peak, 16384, 1000);
}

TEST_F(ScribeTranscriberTest, KeepsAnIdleConnectionAliveWithSilence) {
    start({"en-US"});
    ASSERT_TRUE(connections(1));
    // The first step ends exactly at the limit and must send nothing; the second takes the idle
    // time past it and must bring one chunk of silence, not two.
    clock.advance(4000ms);
    testsupport::drainEvents();
    EXPECT_TRUE(audioMessages().isEmpty()) << "4 s idle is not yet more than 4 s";
    clock.advance(4000ms);
    ASSERT_TRUE(runUntil([&] { return audioMessages().size() == 1; }));
    const QByteArray pcm = QByteArray::fromBase64(QJsonDocument::fromJson(audioMessages().first().toUtf8())
                                                      .object()
                                                      .value("audio_base_64")
                                                      .toString()
                                                      .toLatin1());
    EXPECT_EQ(pcm, QByteArray(3200, '\0'));
}

TEST_F(ScribeTranscriberTest, SteadyAudioNeedsNoKeepAlive) {
    start({"en-US"});
    ASSERT_TRUE(connections(1));
    for (int second = 0; second < 12; ++second) {
        engine->append(sine(16000, 1, 0.5));
        // The chunks must arrive before the clock moves on, so that they count as sent in this
        // second. Half a second of tone makes five chunks; asking for four per round leaves room
        // for some still on their way. Twelve rounds go well past the 4 s after which an idle
        // connection would get silence.
        ASSERT_TRUE(runUntil([&] { return audioMessages().size() >= 4 * (second + 1); }));
        clock.advance(1000ms);
    }
    testsupport::drainEvents();
    for (const QString& message : audioMessages()) {
        const QByteArray pcm = QByteArray::fromBase64(
            QJsonDocument::fromJson(message.toUtf8()).object().value("audio_base_64").toString().toLatin1());
        EXPECT_NE(pcm, QByteArray(3200, '\0')) << "no silent chunk among steady audio";
    }
}

TEST_F(ScribeTranscriberTest, ReconnectsAfterOneToFourSecondsAndGivesUpAtTheFifthLoss) {
    // Without the greeting no session is confirmed, so the losses add up. The test below covers
    // the case where a greeting clears the count.
    server.setGreets(false);
    start({"en-US"});
    ASSERT_TRUE(connections(1));
    const std::chrono::milliseconds waits[] = {1000ms, 2000ms, 3000ms, 4000ms};
    for (int loss = 0; loss < 4; ++loss) {
        // Both conditions are needed: the server may see the connection while an older timer is
        // still waiting, and the drop must meet a settled engine.
        ASSERT_TRUE(runUntil([&] { return server.connections().size() == loss + 1 && clock.pendingCount() == 1; }))
            << "connected: only the keep-alive waits";
        server.dropNewest();
        ASSERT_TRUE(runUntil([&] { return clock.pendingCount() == 2; })) << "the reconnect is scheduled";
        // Stopping 1 ms short and then adding that millisecond pins each delay exactly: 1, 2, 3
        // and 4 seconds after the first, second, third and fourth loss.
        clock.advance(waits[loss] - 1ms);
        testsupport::drainEvents();
        EXPECT_EQ(server.connections().size(), loss + 1) << "not before " << waits[loss].count() << " ms";
        clock.advance(1ms);
        ASSERT_TRUE(connections(loss + 2));
    }
    ASSERT_TRUE(runUntil([&] { return clock.pendingCount() == 1; }));
    // This is the fifth connection, the first one plus four reconnects. Its loss is not followed
    // by another wait but by the failure callback.
    server.dropNewest();
    ASSERT_TRUE(runUntil([&] { return !heard.of("failed").isEmpty(); }));
    EXPECT_EQ(heard.of("failed"), QStringList{"ElevenLabs can't be reached"});
    // 20 s is far beyond the longest wait of 4 s, so a reconnect still scheduled would show as a
    // sixth connection.
    clock.advance(20000ms);
    testsupport::drainEvents();
    EXPECT_EQ(server.connections().size(), 5) << "a stopped engine never reconnects";
}

TEST_F(ScribeTranscriberTest, AConfirmedSessionResetsTheLossCount) {
    start({"en-US"});
    // Six losses are more than the five that end an engine without a confirmed session.
    for (int loss = 0; loss < 6; ++loss) {
        ASSERT_TRUE(runUntil([&] { return server.connections().size() == loss + 1 && clock.pendingCount() == 1; }));
        // Messages arrive in order: once this partial is heard, so was the
        // greeting before it.
        server.sendEvent("partial_transcript", QStringLiteral("still here %1").arg(loss));
        ASSERT_TRUE(runUntil([&] { return heard.of("partial").size() == loss + 1; }));
        server.dropNewest();
        ASSERT_TRUE(runUntil([&] { return clock.pendingCount() == 2; }));
        // One second is enough each time, which shows that the delay starts over as well and does
        // not grow to 2 s at the second loss.
        clock.advance(1000ms);
    }
    ASSERT_TRUE(connections(7));
    EXPECT_TRUE(heard.of("failed").isEmpty());
}

TEST_F(ScribeTranscriberTest, RefusalsStopTheEngineAndAreReportedOnce) {
    struct Case {
        QString type;
        QString failure;
        bool known;
    };
    // A refusal of a type the service does not document still ends the
    // engine, but is reported as unknown.
    const QList<Case> cases = {
        {"auth_error", "ElevenLabs refused the key", true},
        {"unaccepted_terms_error", "ElevenLabs refused the key", true},
        {"unauthorized", "ElevenLabs refused the key", false},
        {"terms_not_accepted", "ElevenLabs refused the key", false},
        {"quota_exceeded", "ElevenLabs: the account is out of transcription hours", true},
    };
    for (const Case& c : cases) {
        // The fixture serves all the cases, so what the previous case heard has to be cleared.
        heard = {};
        start({"en-US"});
        // Connections of earlier cases stay in the server's list, so the count before this one
        // connects is the index of its own connection.
        const int index = static_cast<int>(server.connections().size());
        ASSERT_TRUE(connections(index + 1));
        ASSERT_TRUE(runUntil([&] { return server.openConnections() >= 1; }));
        server.send(QStringLiteral(R"({"message_type":"%1","error":"no"})").arg(c.type));
        // The second refusal carries its text in "message" instead of "error", and both members
        // must be read. It still reaches the error handler, but the failure sentence must not be
        // told again.
        server.send(QStringLiteral(R"({"message_type":"%1","message":"still no"})").arg(c.type));
        ASSERT_TRUE(runUntil([&] { return heard.errors.size() == 2; })) << c.type.toStdString();
        testsupport::drainEvents();
        EXPECT_EQ(heard.of("failed"), QStringList{c.failure}) << c.type.toStdString();
        EXPECT_EQ(heard.errors.first(),
                  (HearingError{"elevenlabs", 1, c.known ? c.type + " no" : ScribeTranscriber::unknownType}));
        EXPECT_EQ(heard.errors.last().message, c.known ? c.type + " still no" : ScribeTranscriber::unknownType);

        engine->append(sine(16000, 1, 0.5));
        testsupport::drainEvents();
        EXPECT_TRUE(audioMessages(index).isEmpty()) << "a refused engine sends nothing";
        engine->stop();
        engine.reset();
    }
}

TEST_F(ScribeTranscriberTest, OtherErrorsAreOnlyReported) {
    start({"en-US"});
    ASSERT_TRUE(connections(1));
    server.send(QStringLiteral(R"({"message_type":"input_error","error":"%1"})").arg(QString(300, 'x')));
    ASSERT_TRUE(runUntil([&] { return heard.errors.size() == 1; }));
    // The service's text is cut to 200 characters after the type.
    EXPECT_EQ(heard.errors.first().message, QStringLiteral("input_error ") + QString(200, 'x'));
    engine->append(sine(16000, 1, 0.2));
    // The sound is already at 16 kHz mono, so 0.2 s gives exactly two chunks.
    ASSERT_TRUE(runUntil([&] { return audioMessages().size() == 2; })) << "the engine goes on";
    EXPECT_TRUE(heard.of("failed").isEmpty());
}

TEST_F(ScribeTranscriberTest, OnlyKnownMessageTypesReachTheLogAndTheError) {
    struct Case {
        QString type;
        QString error;
        QString reported;
    };
    // The line break at the front would let this text start a line of its own in the log, shaped
    // like a real entry.
    const QString forged = QStringLiteral("\n2026-12-17T21:00:00Z prompter: forged entry");
    const QString longText = QString(5000, u'w');
    // The type is matched as a whole: a plausible name with a tail counts as unknown, and so does
    // one of 5,000 letters. For an unknown type the accompanying text is left out too, even when
    // it is as plain as "slow down".
    const QList<Case> cases = {
        {"transcriber_error", "busy", "transcriber_error busy"},
        {"made_up" + forged, longText, ScribeTranscriber::unknownType},
        {"rate_limited" + forged, "slow down", ScribeTranscriber::unknownType},
        {longText, "said" + forged, ScribeTranscriber::unknownType},
    };
    QTemporaryDir folder;
    const QString log = folder.filePath(QStringLiteral("app.log"));
    AppLog::useFile(log);
    start({"en-US"});
    ASSERT_TRUE(connections(1));
    for (const Case& c : cases) {
        server.send(QString::fromUtf8(
            QJsonDocument(QJsonObject{{"message_type", c.type}, {"error", c.error}}).toJson(QJsonDocument::Compact)));
    }
    ASSERT_TRUE(runUntil([&] { return heard.errors.size() == cases.size(); }));
    for (qsizetype i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(heard.errors.at(i), (HearingError{"elevenlabs", 1, cases.at(i).reported})) << i;
    }
    engine->append(sine(16000, 1, 0.1));
    ASSERT_TRUE(runUntil([&] { return audioMessages().size() == 1; })) << "the engine goes on";
    EXPECT_TRUE(heard.of("failed").isEmpty());

    // Flushing comes before reading so that the lines are in the file. The log is then turned away
    // from the folder, which is deleted when the test ends.
    AppLog::flush();
    AppLog::useFile(QString());
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(written.contains(QStringLiteral("prompter: ElevenLabs transcriber_error busy\n")));
    EXPECT_TRUE(written.contains(QStringLiteral("prompter: ElevenLabs ") + ScribeTranscriber::unknownType + u'\n'));
    // "www" stands for the long text, of which it would find even a short piece.
    for (const QString& secret : {QStringLiteral("forged"), QStringLiteral("made_up"), QStringLiteral("www")}) {
        EXPECT_FALSE(written.contains(secret)) << secret.toStdString();
    }
}

TEST_F(ScribeTranscriberTest, TranscriptsAndLanguageSwitches) {
    start({"en-US", "nb-NO"});
    ASSERT_TRUE(connections(1));
    // The first three messages must leave no trace: one is not JSON, one has no type and one is a
    // blank partial. The fourth shows that partials are trimmed.
    server.send(QStringLiteral("not json"));
    server.send(QStringLiteral(R"({"text":"no type"})"));
    server.sendEvent("partial_transcript", "   ");
    server.sendEvent("partial_transcript", " hello the ");
    server.sendEvent("committed_transcript", "Hello there, friend.", "en");
    // This repeats the segment before it under another type and must not be heard twice. The "..."
    // after it has no words and is dropped.
    server.sendEvent("committed_transcript_with_timestamps", "Hello there, friend.", "en");
    server.sendEvent("committed_transcript", "...", "en");
    server.sendEvent("committed_transcript", "Hei alle sammen.", "no");
    server.sendEvent("committed_transcript", "Hva skjer i dag?", "no");
    // Two words tagged as English do not switch the language back, though three words were enough
    // to switch to Norwegian. The German tag below is neither of the chosen languages, so its text
    // is kept without a switch.
    server.sendEvent("committed_transcript", "Ja takk.", "en");
    server.sendEvent("committed_transcript", "Okay then, let us go.", "de");
    ASSERT_TRUE(runUntil([&] { return heard.events.size() >= 8; }));
    testsupport::drainEvents();
    // A switch is announced before the segment that caused it, so the owner knows the language
    // when the text arrives. The service's "no" comes back as nb-NO, the name the engine was
    // started with.
    EXPECT_EQ(heard.events, (QStringList{
                                "partial: hello the",
                                "language: en-US",
                                "segment: Hello there, friend.",
                                "language: nb-NO",
                                "segment: Hei alle sammen.",
                                "segment: Hva skjer i dag?",
                                "segment: Ja takk.",
                                "segment: Okay then, let us go.",
                            }));
}

TEST_F(ScribeTranscriberTest, OneLanguageIsAnnouncedByTheFirstLongSegment) {
    start({"tr-TR"});
    ASSERT_TRUE(connections(1));
    // None of these replies carries a language. The one-word segment is passed on but is too short
    // to announce the language, the second announces it, and the third must not announce it again.
    server.sendEvent("committed_transcript", "Merhaba.");
    server.sendEvent("committed_transcript", "Bugün nasılsınız efendim?");
    server.sendEvent("committed_transcript", "Çok iyiyim teşekkürler ben.");
    ASSERT_TRUE(runUntil([&] { return heard.events.size() >= 4; }));
    testsupport::drainEvents();
    EXPECT_EQ(heard.events, (QStringList{"segment: Merhaba.", "language: tr-TR", "segment: Bugün nasılsınız efendim?",
                                         "segment: Çok iyiyim teşekkürler ben."}));
}

TEST_F(ScribeTranscriberTest, AfterStopNothingReconnects) {
    start({"en-US"});
    ASSERT_TRUE(connections(1));
    // The test waits for an open connection so that stop() has one to close.
    ASSERT_TRUE(runUntil([&] { return server.openConnections() == 1; }));
    engine->stop();
    ASSERT_TRUE(runUntil([&] { return server.openConnections() == 0; }));
    // 30 s covers both the reconnect delays and the keep-alive, neither of which may act on a
    // stopped engine.
    clock.advance(30000ms);
    engine->append(sine(16000, 1, 0.5));
    testsupport::drainEvents();
    EXPECT_EQ(server.connections().size(), 1);
    EXPECT_TRUE(audioMessages().isEmpty());
    EXPECT_TRUE(heard.of("failed").isEmpty());
}

TEST_F(ScribeTranscriberTest, AnOversizedMessageIsDroppedWithOneLogLineAndTheSessionGoesOn) {
    QTemporaryDir folder;
    const QString log = folder.filePath(QStringLiteral("app.log"));
    AppLog::useFile(log);
    start({"en-US"});
    ASSERT_TRUE(connections(1));
    ASSERT_TRUE(runUntil([&] { return server.openConnections() == 1; }));
    server.sendEvent("partial_transcript", QString(20'000'000, u'a'));
    // Messages arrive in order, so once this one is heard the huge one has been dealt with.
    server.sendEvent("partial_transcript", "after the flood");
    ASSERT_TRUE(runUntil([&] { return !heard.of("partial").isEmpty(); }));
    EXPECT_EQ(heard.of("partial"), QStringList{"after the flood"}) << "the huge text reaches nobody";
    engine->append(sine(16000, 1, 0.1));
    ASSERT_TRUE(runUntil([&] { return audioMessages().size() == 1; })) << "the engine goes on";
    // One connection in total, and still open: the message was dropped without losing the session
    // and reconnecting.
    EXPECT_EQ(server.connections().size(), 1);
    EXPECT_EQ(server.openConnections(), 1);

    AppLog::flush();
    AppLog::useFile(QString());
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    const auto oversized =
        std::count_if(lines.begin(), lines.end(), [](const QString& line) { return line.contains("oversized"); });
    EXPECT_EQ(oversized, 1);
    for (const QString& line : lines) {
        EXPECT_LT(line.size(), 300) << "the log never takes the message itself";
    }
}
