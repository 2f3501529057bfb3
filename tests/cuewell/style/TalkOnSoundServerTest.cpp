// The speaking-style model on the real engines: espeak-ng speech heard by
// the on-device recogniser, from a sound file and from a microphone of the
// test's own sound server, measured, and described by a local stand-in for
// Anthropic's streaming API.

#include "Cuewell/ai/Connections.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/hearing/ReadEar.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/style/TalkDesk.h"
#include "Cuewell/style/TalkModel.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/keychain/KeyStore.h"
#include "Platform/keychain/MemoryKeyStore.h"
#include "fakes/SpokenAudio.h"
#include "fakes/sse/FakeSSEServer.h"
#include "fakes/sse/ProviderStreams.h"
#include "support/EventLoop.h"
#include "support/OwnSoundServer.h"

#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sndfile.h>

#include <tuple>

using namespace std::chrono_literals;

namespace {

// Number words: the recogniser tells them apart in espeak-ng's voice on a
// busy machine. Three rounds of them, with pauses, make half a minute.
const QString talkSpeech = QStringLiteral(
    "One two three four five six seven eight nine ten. Eleven twelve thirteen fourteen fifteen sixteen seventeen "
    "eighteen nineteen twenty. Thirty forty fifty sixty seventy eighty ninety hundred.");

// The words the recogniser hears best in that voice, ending on the last
// of them.
const QString endsOnAWord = QStringLiteral(
    "One two three four five six seven eight nine ten. Eleven twelve thirteen fourteen fifteen sixteen seventeen "
    "eighteen nineteen twenty. Thirty forty fifty sixty seventy");

platform::AudioBuffer halfAMinute() {
    QList<platform::AudioBuffer> parts;
    for (int round = 0; round < 3; ++round) {
        parts.append(testsupport::spokenAudio(talkSpeech));
        parts.append(testsupport::quietAudio(1.5));
    }
    return testsupport::joined(parts);
}

bool writeWave(const platform::AudioBuffer& audio, const QString& path) {
    SF_INFO info{};
    info.samplerate = static_cast<int>(audio.sampleRate());
    info.channels = audio.channels();
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.toUtf8().constData(), SFM_WRITE, &info);
    if (!file) {
        return false;
    }
    sf_writef_float(file, audio.samples().constData(), audio.frameCount());
    sf_close(file);
    return true;
}

// The number words of a text.
QStringList numberWords(const QString& text) {
    const QStringList known = talkSpeech.toLower().remove(u'.').split(u' ');
    QStringList found;
    for (const QString& word : text.toLower().split(QRegularExpression(QStringLiteral("[^a-z]+")))) {
        if (known.contains(word)) {
            found.append(word);
        }
    }
    return found;
}

class NoDesk final : public TalkDesk {
public:
    std::optional<QString> clipboardText() override { return std::nullopt; }
    void setClipboardText(const QString&) override {}
    void openUrl(const QUrl&, QObject*, std::function<void(bool opened)> done) override { done(false); }
};

class TalkRealEngines : public testing::Test {
protected:
    void SetUp() override {
        prompter.restore();
        prompter.setLanguages(QStringLiteral("en-US"), std::nullopt);
        model = std::make_unique<TalkModel>(prompter, std::make_shared<NoDesk>());
    }
    void TearDown() override {
        model.reset();
        testsupport::drainEvents();
    }

    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath(QStringLiteral("defaults.ini"))};
    Prompter prompter{defaults};
    std::unique_ptr<TalkModel> model;
};

}  // namespace

TEST_F(TalkRealEngines, HalfAMinuteFromAFileIsHeardMeasuredAndDescribed) {
    platform::MemoryKeyStore keys;
    platform::KeyStore::setShared(&keys);
    fakes::FakeSSEServer server;
    const QUrl savedHost = Connections::anthropicHost;
    Connections::anthropicHost = server.url();
    const auto savedMake = PrompterHost::makeAI;
    PrompterHost::makeAI = [](PrompterModel chosen) { return Connections::make(chosen); };
    QCoro::waitFor(Connections::load());
    ASSERT_TRUE(QCoro::waitFor(Connections::setKey(Provider::claude, QStringLiteral("sk-ant-style-0123456789"))).ok());
    ASSERT_EQ(model->reader(), Provider(Provider::claude));
    server.replyTo = [](const fakes::FakeSSEServer::Request&) {
        return fakes::FakeSSEServer::Reply{
            200, "text/event-stream",
            fakes::anthropicStream(
                {QStringLiteral("I count things out loud, one by one.\n"), QStringLiteral("I pause between rounds.")}),
            false, false};
    };

    const QString wave = folder.filePath(QStringLiteral("sample.wav"));
    const platform::AudioBuffer speech = halfAMinute();
    ASSERT_GT(speech.duration(), 25.0);
    ASSERT_TRUE(writeWave(speech, wave));
    model->record(wave);
    EXPECT_EQ(model->microphone(), "a file");
    EXPECT_EQ(model->phase(), TalkModel::Phase::Recording);
    ASSERT_TRUE(testsupport::runUntil([&] { return model->phase() == TalkModel::Phase::Idle; }, 120s))
        << "the sample never finished; heard: " << model->heard().toStdString();

    EXPECT_GE(model->words(), 25) << model->heard().toStdString();
    EXPECT_GE(numberWords(model->heard()).size(), 25) << model->heard().toStdString();
    ASSERT_TRUE(model->measured().has_value()) << "no pace was measured";
    EXPECT_GT(model->measured()->perMinute, 60);
    EXPECT_LT(model->measured()->perMinute, 400);
    EXPECT_EQ(prompter.talk(), "I count things out loud, one by one.\nI pause between rounds.");
    EXPECT_EQ(model->note(), "");

    // The request that carried the sample: the rules and the pace with it.
    const auto& requests = server.requests();
    const auto described = std::find_if(requests.cbegin(), requests.cend(),
                                        [](const auto& request) { return request.body.contains("TRANSCRIPT\\n"); });
    ASSERT_NE(described, requests.cend()) << "the sample never reached the AI";
    EXPECT_TRUE(described->body.contains("Write in English, in the first person")) << described->body.toStdString();
    EXPECT_TRUE(described->body.contains("MEASURED FROM THE SOUND\\nAbout ")) << described->body.toStdString();

    PrompterHost::makeAI = savedMake;
    Connections::anthropicHost = savedHost;
    platform::KeyStore::setShared(nullptr);
    QCoro::waitFor(Connections::load());
}

// A sample that ends on its last word, with no quiet after it: the sample
// is judged on every word the recogniser gave, the last of them too, however
// long after the sound ended a busy computer decodes and hands them over.
TEST_F(TalkRealEngines, TheLastWordsOfASampleAreInWhenItIsJudged) {
    // The recogniser's newest transcript of each of its tasks.
    const auto given = std::make_shared<QMap<int, QString>>();
    model->makeEar = [given](const QString& locale, TalkModel::TranscriptHandler transcript) {
        return std::static_pointer_cast<Hearing>(
            ReadEar::make(locale, Hearing::longestCatchUp, [given, transcript](const QString& text, int generation) {
                if (!text.isEmpty()) {
                    given->insert(generation, text);
                }
                transcript(text, generation);
            }));
    };
    const QString wave = folder.filePath(QStringLiteral("ends-on-a-word.wav"));
    ASSERT_TRUE(writeWave(testsupport::spokenAudio(endsOnAWord), wave));
    model->record(wave);
    ASSERT_TRUE(testsupport::runUntil([&] { return model->phase() == TalkModel::Phase::Idle; }, 60s))
        << "the sample never finished; heard: " << model->heard().toStdString();

    const QStringList heard = numberWords(model->heard());
    EXPECT_GE(heard.size(), 18) << model->heard().toStdString();
    EXPECT_EQ(heard.mid(heard.size() - 2), (QStringList{"sixty", "seventy"})) << model->heard().toStdString();
    EXPECT_EQ(model->heard(), given->values().join(u' ')) << "judged before the recogniser's last words were in";
}

TEST_F(TalkRealEngines, SpeechIntoTheDefaultMicrophoneIsHeardWordForWord) {
    OwnSoundServer server;
    ASSERT_TRUE(server.started()) << "pulseaudio did not start";
    ASSERT_TRUE(OwnSoundServer::pactl(
        {"load-module", "module-null-sink", "sink_name=tavro_room", "sink_properties=device.description=Room"}));
    ASSERT_TRUE(OwnSoundServer::pactl({"load-module", "module-remap-source", "master=tavro_room.monitor",
                                       "source_name=tavro_headset", "source_properties=device.description=Headset"}));
    ASSERT_TRUE(OwnSoundServer::pactl({"set-default-source", "tavro_headset"}));
    ASSERT_TRUE(server.keepRendering(QStringLiteral("tavro_room")));

    model->record();
    ASSERT_TRUE(testsupport::runUntil([&] { return model->phase() == TalkModel::Phase::Recording; }))
        << model->note().toStdString();
    EXPECT_EQ(model->microphone(), "Headset");
    {
        testsupport::Speaker speaker(halfAMinute(), QStringLiteral("tavro_room"));
        ASSERT_TRUE(testsupport::runUntil([&] { return speaker.done(); }, 90s));
    }
    EXPECT_TRUE(model->sound());
    model->finish();
    ASSERT_TRUE(testsupport::runUntil([&] { return model->phase() == TalkModel::Phase::Idle; }, 30s));

    const QStringList heard = numberWords(model->heard());
    EXPECT_GE(heard.size(), 25) << model->heard().toStdString();
    for (const char* word : {"thirteen", "fifteen", "seventeen", "twenty", "sixty", "seventy"}) {
        EXPECT_TRUE(heard.contains(QString::fromUtf8(word))) << word << " not in " << model->heard().toStdString();
    }
    // No AI is linked: the words themselves are kept as the example.
    EXPECT_TRUE(prompter.talk().startsWith("This is how I really talk, written down as I said it:\n\u201C"));
    EXPECT_TRUE(prompter.talk().contains(model->heard().left(40)));
}

TEST_F(TalkRealEngines, ARecordingFollowsANewDefaultMicrophoneAndEndsWhenNoneIsLeft) {
    OwnSoundServer server;
    ASSERT_TRUE(server.started()) << "pulseaudio did not start";
    for (const auto& [sink, source, name] :
         {std::tuple{"tavro_room", "tavro_headset", "Headset"}, std::tuple{"tavro_desk", "tavro_webcam", "Webcam"}}) {
        ASSERT_TRUE(OwnSoundServer::pactl(
            {"load-module", "module-null-sink", QStringLiteral("sink_name=%1").arg(QString::fromUtf8(sink))}));
        ASSERT_TRUE(OwnSoundServer::pactl(
            {"load-module", "module-remap-source", QStringLiteral("master=%1.monitor").arg(QString::fromUtf8(sink)),
             QStringLiteral("source_name=%1").arg(QString::fromUtf8(source)),
             QStringLiteral("source_properties=device.description=%1").arg(QString::fromUtf8(name))}));
        ASSERT_TRUE(server.keepRendering(QString::fromUtf8(sink)));
    }
    ASSERT_TRUE(OwnSoundServer::pactl({"set-default-source", "tavro_headset"}));

    model->record();
    ASSERT_TRUE(testsupport::runUntil([&] { return model->phase() == TalkModel::Phase::Recording; }))
        << model->note().toStdString();
    EXPECT_EQ(model->microphone(), "Headset");

    // The user picks the webcam's microphone in the sound settings: the
    // recording goes on from it, and what is said into it is heard.
    ASSERT_TRUE(OwnSoundServer::pactl({"set-default-source", "tavro_webcam"}));
    ASSERT_TRUE(testsupport::runUntil([&] { return model->microphone() == "Webcam"; }, 30s))
        << "still listening to " << model->microphone().toStdString();
    EXPECT_EQ(model->phase(), TalkModel::Phase::Recording);
    {
        testsupport::Speaker speaker(
            testsupport::joined({testsupport::spokenAudio(talkSpeech), testsupport::quietAudio(1.5)}),
            QStringLiteral("tavro_desk"));
        ASSERT_TRUE(testsupport::runUntil([&] { return speaker.done(); }, 60s));
    }
    ASSERT_TRUE(testsupport::runUntil([&] { return numberWords(model->heard()).size() >= 8; }, 30s))
        << "heard from the webcam: " << model->heard().toStdString();
    EXPECT_TRUE(model->sound());
    EXPECT_EQ(model->phase(), TalkModel::Phase::Recording);

    // Every microphone goes away: the recording ends and says why.
    ASSERT_TRUE(OwnSoundServer::pactl({"unload-module", "module-remap-source"}));
    ASSERT_TRUE(OwnSoundServer::pactl({"unload-module", "module-null-sink"}));
    ASSERT_TRUE(testsupport::runUntil([&] { return model->phase() == TalkModel::Phase::Idle; }, 30s));
    EXPECT_EQ(model->note(), "No microphone found. Connect one, or pick another way above.");
    EXPECT_EQ(model->level(), 0);
}
