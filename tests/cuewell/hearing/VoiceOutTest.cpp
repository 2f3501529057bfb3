/*
 * Tests speaking into a call through a virtual microphone, on a real PulseAudio server but with a
 * fake speech service. A null sink of the tests' own stands in for the user's microphone, the
 * voice passes it or the service's speech on to the virtual microphone, and a second recording
 * stream listens there as a call application would. The fixture sets up the input and the
 * service's address before a test calls start(), and stops the voice before undoing them.
 */
#include "Cuewell/hearing/VoiceOut.h"

#include "Cuewell/hearing/ElevenLabsHost.h"
#include "Platform/audio/PulseConnection.h"
#include "Platform/audio/PulsePlaybackStream.h"
#include "Platform/audio/PulseRecordStream.h"
#include "Platform/audio/VirtualMicrophone.h"
#include "fakes/elevenlabs/FakeVoiceServer.h"
#include "support/EventLoop.h"

#include <QCoroTask>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <cmath>
#include <mutex>

namespace {

// 16-bit little-endian mono PCM at 24 kHz: a tone of `frames` frames.
QByteArray tonePcm(int frames) {
    // The low byte goes first, taken from an unsigned copy so that the shift brings in zeros: -2
    // is 0xFFFE and becomes FE FF. The peak of 16000 is about 0.49 of full scale, well above the
    // 0.2 that CallEar counts.
    QByteArray pcm;
    for (int i = 0; i < frames; ++i) {
        const auto value = static_cast<std::int16_t>(16000 * std::sin(2 * M_PI * 500 * i / 24000.0));
        const auto bits = static_cast<std::uint16_t>(value);
        pcm.append(static_cast<char>(bits & 0xFF));
        pcm.append(static_cast<char>(bits >> 8));
    }
    return pcm;
}

// Records what call applications would hear from the virtual microphone.
class CallEar {
public:
    // If the stream cannot be opened it stays null, and the test finds out through isOpen().
    explicit CallEar(std::shared_ptr<platform::PulseConnection> connection) {
        auto stream = platform::PulseRecordStream::open(
            std::move(connection), platform::VirtualMicrophone::sourceName(), QStringLiteral("call app"),
            {24000, 1, std::chrono::milliseconds(10)}, [this](const platform::AudioBuffer& buffer) {
                std::lock_guard guard(lock_);
                for (float sample : buffer.samples()) {
                    // Silence and faint noise do not count. A sine that peaks at 0.49 is above 0.2
                    // for about 73% of its samples, so 4,800 frames of it add about 3,500.
                    loud_ += std::abs(sample) > 0.2f ? 1 : 0;
                }
            });
        if (stream.ok()) {
            stream_ = std::move(stream.value());
        }
    }
    bool isOpen() const { return stream_ != nullptr; }
    // Samples that carried the tone (its peaks and flanks above 0.2).
    int loud() const {
        std::lock_guard guard(lock_);
        return loud_;
    }

private:
    // Guards the count between the recording callback and the test that polls loud(); mutable
    // because loud() is const.
    mutable std::mutex lock_;
    int loud_ = 0;
    // Declared last and so destroyed first, while the lock and the count its callback uses still
    // exist.
    std::unique_ptr<platform::PulseRecordStream> stream_;
};

class VoiceOutTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(qEnvironmentVariable("PULSE_SERVER").isEmpty()) << "run under scripts/test-session";
        auto opened = platform::PulseConnection::open(QStringLiteral("voice tests"));
        ASSERT_TRUE(opened.ok()) << opened.error().message.toStdString();
        connection = opened.value();
        // The microphone of these tests is the monitor of an output of their
        // own, so sound other test programs play on the shared server stays
        // out and a test can speak into the microphone.
        if (!microphoneLoaded) {
            // A newly loaded sink could become the default output, and other programs' sound would
            // then end up in this microphone. The name is taken before loading and compared after.
            const QString output = connection->serverInfo().value().defaultSink;
            ASSERT_TRUE(connection->loadModule("module-null-sink", "sink_name=tavro_voice_tests_mic").ok());
            ASSERT_EQ(connection->serverInfo().value().defaultSink, output) << "other tests play to the default";
            microphoneLoaded = true;
        }
        // PulseAudio clients take their default source from this variable, so it must be set
        // before start() opens the microphone. The tests can thus choose the input without
        // changing the server's default.
        qputenv("PULSE_SOURCE", "tavro_voice_tests_mic.monitor");
        ElevenLabsHost::setBase(server.base());
    }
    // The voice stops first, while its input and service address still hold. Draining at the end
    // lets work it left in the event loop finish before the members go.
    void TearDown() override {
        voice.stop();
        qunsetenv("PULSE_SOURCE");
        ElevenLabsHost::setBase({});
        testsupport::drainEvents();
    }

    // done stays empty until the speech ends, then holds true if it was played to the end and
    // false if it was refused or cut off. progress collects the shares reported on the way.
    struct Spoken {
        std::optional<bool> done;
        QList<double> progress;
    };
    // Both callbacks keep a reference to spoken, so a test must see done before its Spoken goes
    // out of scope.
    void say(Spoken& spoken, const QString& text = QStringLiteral("Hello from the other side, yes")) {
        voice.say(
            text, QStringLiteral("sk-voice"), QStringLiteral("v0ice"), QStringLiteral("en"),
            [&spoken](double share) { spoken.progress.append(share); },
            [&spoken](bool played) {
                EXPECT_FALSE(spoken.done.has_value()) << "done is told once";
                spoken.done = played;
            });
    }

    // Shared by all tests of the process, because the sink stays loaded between them and must not
    // be loaded again.
    static inline bool microphoneLoaded = false;
    std::shared_ptr<platform::PulseConnection> connection;
    fakes::FakeVoiceServer server;
    VoiceOut voice;
};

}  // namespace

TEST_F(VoiceOutTest, TheVirtualMicrophoneIsMadeOnceAndFoundByName) {
    const auto first = VoiceOut::virtualDevice();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->name, QStringLiteral("Tavro Voice"));
    // Asking again must give the same device rather than make another.
    EXPECT_EQ(VoiceOut::virtualDevice(), first);
    EXPECT_EQ(platform::VirtualMicrophone::find(*connection)->id, first->id);
    EXPECT_FALSE(platform::VirtualMicrophone::isDefaultInput(*connection)) << "the user's input stays the default";
    EXPECT_NE(connection->serverInfo().value().defaultSink, platform::VirtualMicrophone::sinkName())
        << "the user's output stays the default";
}

TEST_F(VoiceOutTest, StartsOnce) {
    EXPECT_EQ(voice.start(), std::nullopt);
    EXPECT_TRUE(voice.isOn());
    EXPECT_EQ(voice.device(), QStringLiteral("Tavro Voice"));
    EXPECT_EQ(voice.start(), std::nullopt) << "already on";
    voice.stop();
    EXPECT_FALSE(voice.isOn());
    EXPECT_EQ(voice.device(), std::nullopt);
}

TEST_F(VoiceOutTest, RefusesWhenTheComputersInputIsTheVirtualMicrophone) {
    ASSERT_TRUE(VoiceOut::virtualDevice().has_value());
    // The server is shared with other tests, so its default input is remembered here and put back
    // below.
    const QString before = connection->serverInfo().value().defaultSource;
    auto setDefaultInput = [](const QString& source) {
        QProcess pactl;
        pactl.start(QStringLiteral("pactl"), {QStringLiteral("set-default-source"), source});
        return pactl.waitForFinished(10000) && pactl.exitCode() == 0;
    };
    // With this default, the voice would take its own output as the user's microphone. start()
    // must refuse and say what to change, and must work again once the input is back.
    ASSERT_TRUE(setDefaultInput(platform::VirtualMicrophone::sourceName()));
    EXPECT_EQ(voice.start(), QStringLiteral("set the computer's input back to your microphone"));
    EXPECT_FALSE(voice.isOn());
    ASSERT_TRUE(setDefaultInput(before));
    EXPECT_EQ(voice.start(), std::nullopt);
}

TEST_F(VoiceOutTest, TheMicrophoneGoesThroughToTheCall) {
    ASSERT_EQ(voice.start(), std::nullopt);
    CallEar ear(connection);
    ASSERT_TRUE(ear.isOpen());
    // The count runs on across callbacks so that the tone has no jumps between blocks. It is
    // declared before the stream that refers to it and so outlives it.
    int frame = 0;
    // Plays into the null sink; the sink's monitor is the microphone the voice listens to, so this
    // is the user speaking.
    auto speaker = platform::PulsePlaybackStream::open(
        connection, QStringLiteral("tavro_voice_tests_mic"), QStringLiteral("the user"),
        {48000, 1, std::chrono::milliseconds(40)}, [&frame](float* samples, size_t frames) {
            for (size_t i = 0; i < frames; ++i) {
                samples[i] = 0.5f * static_cast<float>(std::sin(2 * M_PI * 300 * frame++ / 48000.0));
            }
        });
    ASSERT_TRUE(speaker.ok()) << speaker.error().message.toStdString();
    EXPECT_TRUE(testsupport::runUntil([&] { return ear.loud() > 2400; })) << "0.1 s of the user's voice";
    speaker.value()->stop();
}

TEST_F(VoiceOutTest, SayingWhileOffEndsAtOnce) {
    Spoken spoken;
    say(spoken);
    // done is already there although no event has run: the refusal is told from within say(), and
    // no request is made.
    EXPECT_EQ(spoken.done, false);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(VoiceOutTest, SpeechFromTheServiceReachesTheCall) {
    ASSERT_EQ(voice.start(), std::nullopt);
    CallEar ear(connection);
    ASSERT_TRUE(ear.isOpen());
    // Two chunks of 4,800 bytes and one odd byte, which is skipped: 0.2 s.
    QByteArray pcm = tonePcm(4800);
    pcm.append('\x7f');
    server.setSpeech(200, pcm);

    Spoken spoken;
    say(spoken);
    ASSERT_TRUE(testsupport::runUntil([&] { return spoken.done.has_value(); }));
    EXPECT_EQ(spoken.done, true);
    ASSERT_FALSE(spoken.progress.isEmpty());
    EXPECT_EQ(spoken.progress.last(), 1.0);
    for (double share : spoken.progress) {
        EXPECT_LE(share, 1.0);
    }
    // The full length is unknown while data still arrives, so the share is first taken from an
    // estimate and must stay short of 1.0, which is left for the end.
    EXPECT_LE(spoken.progress.first(), 0.99) << "while streaming, measured against the 2 s estimate";

    // About 0.2 s of the tone arrives at the call's microphone.
    ASSERT_TRUE(testsupport::runUntil([&] { return ear.loud() > 3000; }));
    const auto& request = server.requests().last();
    EXPECT_EQ(request.method, QByteArray("POST"));
    EXPECT_EQ(request.path, QStringLiteral("/v1/text-to-speech/v0ice/stream"));
    EXPECT_EQ(request.query.toString(), QStringLiteral("output_format=pcm_24000"));
    EXPECT_EQ(request.apiKey, QByteArray("sk-voice"));
    EXPECT_EQ(request.contentType, QByteArray("application/json"));
    EXPECT_EQ(QJsonDocument::fromJson(request.body).object(), (QJsonObject{{"text", "Hello from the other side, yes"},
                                                                           {"model_id", "eleven_flash_v2_5"},
                                                                           {"language_code", "en"}}));
}

TEST_F(VoiceOutTest, ANewSpeechOrHushEndsTheOneBeingPlayed) {
    ASSERT_EQ(voice.start(), std::nullopt);
    // Two seconds of tone, so that the first speech is still playing when the second begins.
    server.setSpeech(200, tonePcm(24000 * 2));
    Spoken first;
    say(first);
    ASSERT_TRUE(testsupport::runUntil([&] { return !first.progress.isEmpty(); }));
    Spoken second;
    say(second);
    // The first speech is told of its end within the second say(), before any event runs, and
    // hush() ends the second just as directly.
    EXPECT_EQ(first.done, false);
    EXPECT_FALSE(second.done.has_value());
    voice.hush();
    EXPECT_EQ(second.done, false);
    testsupport::drainEvents();
}

TEST_F(VoiceOutTest, ARefusedOrEmptyAnswerPlaysNothing) {
    ASSERT_EQ(voice.start(), std::nullopt);
    // The error body must not be played as sound, and a good status with one byte holds no whole
    // sample.
    for (const auto& [status, body] :
         {std::pair{401, QByteArray(R"({"detail":"bad key"})")}, std::pair{200, QByteArray("x")}}) {
        server.setSpeech(status, body);
        Spoken spoken;
        say(spoken);
        ASSERT_TRUE(testsupport::runUntil([&] { return spoken.done.has_value(); })) << status;
        EXPECT_EQ(spoken.done, false) << status;
    }
}

TEST_F(VoiceOutTest, FindsTheUsersOwnVoiceByName) {
    struct Case {
        const char* what;
        int status;
        QByteArray answer;
        std::optional<QString> id;
    };
    // Names match whole, ignoring case and surrounding space: " ada\t" is Ada, Adam is not. Among
    // the matches a cloned or professional voice wins wherever it stands in the list; without one
    // the first match is taken. Answers that cannot be used give no voice rather than an error,
    // and a refused request gives none even when its body lists a match.
    const QList<Case> cases = {
        {"a cloned voice wins over an earlier premade one", 200,
         R"({"voices":[{"name":"Ada","voice_id":"premade1","category":"premade"},
                       {"name":" ada\t","voice_id":"clone1","category":"cloned"}]})",
         QStringLiteral("clone1")},
        {"a professional voice counts as the user's own", 200,
         R"({"voices":[{"name":"Ada","voice_id":"p1","category":"premade"},{"name":"ADA","voice_id":"pro1","category":"professional"}]})",
         QStringLiteral("pro1")},
        {"otherwise the first match", 200,
         R"({"voices":[{"name":"Bob","voice_id":"b"},{"name":"Ada","voice_id":"a1","category":"premade"},{"name":"Ada","voice_id":"a2"}]})",
         QStringLiteral("a1")},
        {"no match", 200, R"({"voices":[{"name":"Adam","voice_id":"x","category":"cloned"}]})", std::nullopt},
        {"a voice id that is not text", 200, R"({"voices":[{"name":"Ada","voice_id":7}]})", std::nullopt},
        {"no voices list", 200, R"({"items":[]})", std::nullopt},
        {"not JSON", 200, "oops", std::nullopt},
        {"refused", 401, R"({"voices":[{"name":"Ada","voice_id":"a"}]})", std::nullopt},
    };
    for (const Case& c : cases) {
        server.setVoices(c.status, c.answer);
        // waitFor runs the event loop until the search is finished, so the cases follow one
        // another.
        EXPECT_EQ(QCoro::waitFor(VoiceOut::findVoice(QStringLiteral("Ada"), QStringLiteral("sk-find"))), c.id)
            << c.what;
    }
    // The request does not depend on the answer, so checking the last one is enough.
    const auto& request = server.requests().last();
    EXPECT_EQ(request.method, QByteArray("GET"));
    EXPECT_EQ(request.path, QStringLiteral("/v2/voices"));
    EXPECT_EQ(request.query.toString(), QStringLiteral("search=Ada&page_size=50"));
    EXPECT_EQ(request.apiKey, QByteArray("sk-find"));
}
