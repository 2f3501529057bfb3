#include "Cuewell/prompter/SpokenAnswers.h"
#include "Cuewell/prompter/Prompter.h"
#include "Platform/defaults/Defaults.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The voice output as the test wants it, recording what it is asked.
struct FakeVoice {
    bool device = true;
    std::optional<QString> key = QStringLiteral("sk-voice");
    std::optional<QString> startFailure;
    std::optional<QString> found = QStringLiteral("voice-ada");
    QString fullName = QStringLiteral("Ada Lovelace");
    bool on = false;
    QStringList searched;
    struct Said {
        QString text;
        QString voice;
        std::optional<QString> language;
        SpokenAnswers::Progress progress;
        SpokenAnswers::Done done;
    };
    QList<Said> said;

    SpokenAnswers::Voice voice() {
        SpokenAnswers::Voice fake;
        fake.start = [this]() -> std::optional<QString> {
            if (startFailure) {
                return startFailure;
            }
            on = true;
            return std::nullopt;
        };
        fake.stop = [this] { on = false; };
        fake.isOn = [this] { return on; };
        fake.device = [] { return std::optional<QString>(QStringLiteral("Tavro Voice")); };
        fake.say = [this](const QString& text, const QString&, const QString& id,
                          const std::optional<QString>& language, SpokenAnswers::Progress progress,
                          SpokenAnswers::Done done) {
            said.append({text, id, language, progress, done});
        };
        fake.hasDevice = [this] { return device; };
        fake.findVoice = [this](const QString& name, const QString&) -> QCoro::Task<std::optional<QString>> {
            searched.append(name);
            co_return found;
        };
        fake.elevenKey = [this]() -> QCoro::Task<std::optional<QString>> { co_return key; };
        fake.fullName = [this] { return fullName; };
        return fake;
    }
};

class SpokenAnswersTest : public ::testing::Test {
protected:
    void SetUp() override { prompter.spokenAnswers().voice = fake.voice(); }

    void turnOn() {
        prompter.setSpeakAsMe(true);
        testsupport::drainEvents();
    }
    QUuid addLine(const QString& text, PrompterKind kind = PrompterKind::say) {
        const PrompterLine line = PrompterLine::make(text, kind);
        QList<PrompterLine> lines = prompter.lines();
        lines.append(line);
        prompter.setLines(lines);
        return line.id;
    }
    PrompterLine line(const QUuid& id) const {
        for (const PrompterLine& one : prompter.lines()) {
            if (one.id == id) {
                return one;
            }
        }
        return {};
    }

    testsupport::FakeClock clock;
    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath(QStringLiteral("defaults.conf"))};
    Prompter prompter{defaults};
    FakeVoice fake;
};

TEST_F(SpokenAnswersTest, TurningOnFindsTheVoiceOnceStartsTheOutputAndRemembersTheChoice) {
    turnOn();
    EXPECT_TRUE(prompter.speakAsMe());
    EXPECT_EQ(prompter.voiceProblem(), std::nullopt);
    EXPECT_EQ(fake.searched, QStringList{QStringLiteral("Ada")});
    EXPECT_TRUE(fake.on);
    EXPECT_TRUE(defaults.flag(QStringLiteral("prompter.speakAsMe")));
    EXPECT_EQ(defaults.string(QStringLiteral("prompter.voiceID")), QStringLiteral("voice-ada"));
    EXPECT_EQ(prompter.voiceTitle(), QStringLiteral("My voice: Ada → Tavro Voice"));

    prompter.setSpeakAsMe(false);
    EXPECT_FALSE(prompter.speakAsMe());
    EXPECT_FALSE(fake.on);
    EXPECT_FALSE(defaults.flag(QStringLiteral("prompter.speakAsMe")));
    EXPECT_EQ(prompter.voiceTitle(), QStringLiteral("My voice: off"));

    turnOn();
    EXPECT_EQ(fake.searched.size(), 1);
    EXPECT_TRUE(prompter.speakAsMe());
}

TEST_F(SpokenAnswersTest, WhatIsMissingBecomesTheProblemInTheTitle) {
    struct Row {
        const char* name;
        std::function<void(FakeVoice&)> setUp;
        const char* title;
    };
    const QList<Row> table{
        {"no key", [](FakeVoice& v) { v.key.reset(); }, "My voice: needs the ElevenLabs key"},
        {"no device", [](FakeVoice& v) { v.device = false; }, "My voice: needs the sound server for its microphone"},
        {"no voice", [](FakeVoice& v) { v.found.reset(); }, "My voice: no voice named Ada"},
        {"no voice, no name",
         [](FakeVoice& v) {
             v.found.reset();
             v.fullName = QStringLiteral("  ");
         },
         "My voice: no voice named Me"},
        {"the output fails", [](FakeVoice& v) { v.startFailure = QStringLiteral("no microphone"); },
         "My voice: no microphone"},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.name);
        QTemporaryDir own;
        platform::Defaults settings{own.filePath(QStringLiteral("defaults.conf"))};
        Prompter session(settings);
        FakeVoice voice;
        row.setUp(voice);
        session.spokenAnswers().voice = voice.voice();
        session.setSpeakAsMe(true);
        testsupport::drainEvents();
        EXPECT_FALSE(session.speakAsMe());
        EXPECT_EQ(session.voiceTitle(), QString::fromUtf8(row.title));
    }
}

TEST_F(SpokenAnswersTest, ASayLineIsSpokenWithoutItsMarkersAndItsWordsLightAsTheSoundPlays) {
    turnOn();
    prompter.setSpoken(QStringLiteral("tr-TR"));
    const QUuid id = addLine(QStringLiteral("We can ship in May (Kontrol et)"));
    prompter.spokenAnswers().speak(id);
    testsupport::drainEvents();
    ASSERT_EQ(fake.said.size(), 1);
    EXPECT_EQ(fake.said.front().text, QStringLiteral("We can ship in May"));
    EXPECT_EQ(fake.said.front().voice, QStringLiteral("voice-ada"));
    EXPECT_EQ(fake.said.front().language, QStringLiteral("tr"));
    EXPECT_EQ(prompter.callLog(), QStringList{QStringLiteral("Me: We can ship in May (Kontrol et)")});
    EXPECT_EQ(prompter.spokenAnswers().speakingLine(), id);

    // Seven words as the read-along cutter counts them.
    fake.said.front().progress(0.5);
    EXPECT_EQ(line(id).read, 3);
    EXPECT_EQ(line(id).heardTo, 3);
    fake.said.front().progress(0.4);
    EXPECT_EQ(line(id).read, 3);
    fake.said.front().done(true);
    EXPECT_EQ(line(id).read, 7);
    EXPECT_TRUE(line(id).done);
    EXPECT_EQ(prompter.spokenAnswers().speakingLine(), std::nullopt);
}

TEST_F(SpokenAnswersTest, AHushedLineOnlyLetsGoOfTheSpeakingMark) {
    turnOn();
    const QUuid id = addLine(QStringLiteral("one two three four"));
    prompter.spokenAnswers().speak(id);
    testsupport::drainEvents();
    ASSERT_EQ(fake.said.size(), 1);
    fake.said.front().progress(0.6);
    EXPECT_EQ(line(id).read, 2);
    fake.said.front().done(false);
    EXPECT_EQ(line(id).read, 2);
    EXPECT_FALSE(line(id).done);
    EXPECT_EQ(prompter.spokenAnswers().speakingLine(), std::nullopt);
}

TEST_F(SpokenAnswersTest, OnlyNonEmptySayLinesAreSpokenAndOnlyWhileTheVoiceIsOn) {
    const QUuid early = addLine(QStringLiteral("too early"));
    prompter.spokenAnswers().speak(early);
    testsupport::drainEvents();
    EXPECT_TRUE(fake.said.isEmpty());

    turnOn();
    for (PrompterKind kind : {PrompterKind::note, PrompterKind::reply, PrompterKind::screen, PrompterKind::explain}) {
        prompter.spokenAnswers().speak(addLine(QStringLiteral("not spoken"), kind));
    }
    prompter.spokenAnswers().speak(addLine(QString()));
    prompter.spokenAnswers().speak(QUuid::createUuid());
    testsupport::drainEvents();
    EXPECT_TRUE(fake.said.isEmpty());

    fake.key.reset();
    prompter.spokenAnswers().speak(early);
    testsupport::drainEvents();
    EXPECT_TRUE(fake.said.isEmpty());
}

TEST_F(SpokenAnswersTest, CheckMarkersGoInAnyCaseWhereverTheyStand) {
    EXPECT_EQ(SpokenAnswers::spokenText(QStringLiteral("Yes, twelve (check) ")), QStringLiteral("Yes, twelve"));
    EXPECT_EQ(SpokenAnswers::spokenText(QStringLiteral("Ten (CHECK) or twelve (kontrol ET)")),
              QStringLiteral("Ten or twelve"));
}

}  // namespace
