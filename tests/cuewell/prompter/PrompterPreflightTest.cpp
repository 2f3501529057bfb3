#include "Cuewell/prompter/PrompterPreflight.h"
#include "Cuewell/hearing/PrompterLanguage.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/PrompterStatus.h"
#include "Platform/defaults/Defaults.h"

#include "support/EventLoop.h"

#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

namespace {

using Sound = PrompterPreflight::Sound;

class PrompterPreflightTest : public ::testing::Test {
protected:
    void SetUp() override {
        PrompterPreflight::sound = [this] {
            askedOn = QThread::currentThread();
            return sound;
        };
        prompter.setLanguages(QStringLiteral("en-US"), std::nullopt);
    }
    void TearDown() override {
        PrompterPreflight::sound = [] { return PrompterPreflight::askSoundServer(); };
    }

    // The panel's check: it says it is checking at once, and what the sound
    // server answered, asked off the GUI thread, once it has.
    std::optional<QString> preflightAnswer() {
        askedOn = nullptr;
        prompter.preflight();
        EXPECT_EQ(prompter.status(), PrompterStatus::checkingSound());
        EXPECT_TRUE(testsupport::runUntil([&] { return prompter.status() != PrompterStatus::checkingSound(); }));
        EXPECT_NE(askedOn.load(), nullptr);
        EXPECT_NE(askedOn.load(), QThread::currentThread());
        return prompter.status();
    }

    Sound sound{true, true};
    std::atomic<QThread*> askedOn{nullptr};
    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath(QStringLiteral("defaults.conf"))};
    Prompter prompter{defaults};
};

TEST_F(PrompterPreflightTest, SaysFirstWhatKeepsTheCallFromBeingHeard) {
    ASSERT_TRUE(PrompterLanguage::onDevice(QStringLiteral("en-US")));
    ASSERT_FALSE(PrompterLanguage::onDevice(QStringLiteral("tr-TR")));
    struct Row {
        const char* name;
        Sound sound;
        QString language;
        std::optional<QString> status;
    };
    const QList<Row> rows = {
        {"all is well", {true, true}, QStringLiteral("en-US"), std::nullopt},
        {"no sound server",
         {false, false},
         QStringLiteral("tr-TR"),
         QStringLiteral("Helvane can't hear: no sound server (PulseAudio or PipeWire) is running.")},
        {"no microphone", {true, false}, QStringLiteral("tr-TR"), QStringLiteral("No microphone is connected.")},
        {"no on-device model",
         {true, true},
         QStringLiteral("tr-TR"),
         PrompterLanguage::onDeviceProblem(QStringLiteral("tr-TR"))},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        sound = row.sound;
        prompter.setStatus(std::nullopt);
        prompter.setLanguages(row.language, std::nullopt);
        EXPECT_EQ(preflightAnswer(), row.status);
    }
}

TEST_F(PrompterPreflightTest, AutoNeedsAModelForBothLanguagesUnlessTheCloudHears) {
    prompter.setLanguages(QStringLiteral("en-US"), QStringLiteral("tr-TR"));
    EXPECT_EQ(preflightAnswer(), PrompterLanguage::onDeviceProblem(QStringLiteral("tr-TR")));

    prompter.setStatus(std::nullopt);
    prompter.setEngine(HearingEngine::elevenlabs);
    prompter.setHasElevenKey(true);
    EXPECT_EQ(preflightAnswer(), std::nullopt);
}

TEST_F(PrompterPreflightTest, SaysNothingWhenNotListeningInScriptModeOrOverAnotherStatus) {
    sound = {true, false};
    prompter.setListen(false);
    prompter.preflight();
    EXPECT_EQ(prompter.status(), std::nullopt);

    prompter.setListen(true);
    prompter.setMode(PrompterMode::script);
    prompter.preflight();
    EXPECT_EQ(prompter.status(), std::nullopt);

    prompter.setMode(PrompterMode::meeting);
    prompter.setStatus(QStringLiteral("ElevenLabs key saved."));
    prompter.preflight();
    EXPECT_EQ(prompter.status(), QStringLiteral("ElevenLabs key saved."));
}

TEST_F(PrompterPreflightTest, WhatKeepsTheCallFromBeingHeardIsTrueAgainAfterTheCall) {
    const QString noMicrophone = QStringLiteral("No microphone is connected.");
    sound = {true, false};
    ASSERT_EQ(preflightAnswer(), noMicrophone);

    struct Row {
        const char* name;
        Sound during;  // the sound server as it answers once the call is over
        std::optional<QString> atStop;
        std::optional<QString> afterAsking;
    };
    const QList<Row> rows = {
        {"still no microphone", {true, false}, noMicrophone, noMicrophone},
        {"one plugged in during the call", {true, true}, noMicrophone, std::nullopt},
        {"it went away during the next", {true, false}, std::nullopt, noMicrophone},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        prompter.setActive(true);
        prompter.setStatus(QStringLiteral("Listening to the call"));
        sound = row.during;
        askedOn = nullptr;
        prompter.stop();
        // What the server last answered is said at once ...
        EXPECT_EQ(prompter.status(), row.atStop);
        // ... and the server is asked again, away from the GUI thread.
        ASSERT_TRUE(testsupport::runUntil([&] { return askedOn != nullptr && prompter.status() == row.afterAsking; }));
        EXPECT_NE(askedOn.load(), QThread::currentThread());
    }

    // The panel opened again later asks again what it said before.
    ASSERT_EQ(prompter.status(), noMicrophone);
    sound = {true, true};
    EXPECT_EQ(preflightAnswer(), std::nullopt);

    // Not listening, nothing keeps a call from being heard.
    prompter.setActive(true);
    prompter.setStatus(QStringLiteral("Listening to the call"));
    prompter.setListen(false);
    prompter.stop();
    EXPECT_EQ(prompter.status(), std::nullopt);
}

TEST_F(PrompterPreflightTest, AnAskMadeWhileOneIsOutIsAnsweredByTheNewerOne) {
    sound = {true, false};
    ASSERT_EQ(preflightAnswer(), QStringLiteral("No microphone is connected."));
    // The first ask after a call waits until the test lets it go, and then
    // answers as the server stood then; the one after it finds a microphone.
    QSemaphore held;
    std::atomic<int> asks{0};
    PrompterPreflight::sound = [&held, &asks] {
        if (++asks == 1) {
            held.acquire();
            return Sound{true, false};
        }
        return Sound{true, true};
    };
    for (int call = 0; call < 2; ++call) {
        prompter.setActive(true);
        prompter.stop();
        EXPECT_EQ(prompter.status(), QStringLiteral("No microphone is connected."));
    }
    held.release();
    ASSERT_TRUE(testsupport::runUntil([&] { return prompter.status() == std::nullopt; }));
    EXPECT_EQ(asks.load(), 2);
}

// The panel opens on a sound server that is slow to answer: the line says
// it is checking, not what the server answered when last asked, until the
// new answer comes; the GUI thread does not wait for it.
TEST_F(PrompterPreflightTest, TheOpenPanelSaysItIsCheckingUntilTheSoundServerAnswers) {
    ASSERT_EQ(preflightAnswer(), std::nullopt);
    QSemaphore held;
    std::atomic<bool> asked{false};
    PrompterPreflight::sound = [&held, &asked] {
        asked = true;
        // Held until the test lets it go (the limit only keeps a failing
        // test from waiting forever).
        held.tryAcquire(1, 20000);
        return Sound{true, false};
    };
    prompter.preflight();
    EXPECT_EQ(prompter.status(), PrompterStatus::checkingSound());
    ASSERT_TRUE(testsupport::runUntil([&] { return asked.load(); }));
    testsupport::drainEvents();
    EXPECT_EQ(prompter.status(), PrompterStatus::checkingSound());
    held.release();
    ASSERT_TRUE(
        testsupport::runUntil([&] { return prompter.status() == QStringLiteral("No microphone is connected."); }));
}

// On the open panel, turning listening off takes the preflight's line away
// and turning it on asks again; a call language without what hearing it
// needs is said once the server answered. A line of another kind stays.
TEST_F(PrompterPreflightTest, ChangingListeningOrTheCallLanguageChecksAgain) {
    prompter.setLanguages(QStringLiteral("en-US"), QStringLiteral("tr-TR"));
    prompter.setLanguage(QStringLiteral("en-US"));
    prompter.setSpoken(QStringLiteral("en-US"));
    prompter.setShown(true);
    sound = {true, false};
    ASSERT_EQ(preflightAnswer(), QStringLiteral("No microphone is connected."));

    struct Row {
        const char* name;
        std::function<void()> change;
        Sound server;
        std::optional<QString> atOnce;
        std::optional<QString> answered;
    };
    const QString tr = PrompterLanguage::onDeviceProblem(QStringLiteral("tr-TR"));
    const QList<Row> rows = {
        {"listening off", [&] { prompter.setListen(false); }, {true, false}, std::nullopt, std::nullopt},
        {"listening on with a microphone plugged in",
         [&] { prompter.setListen(true); },
         {true, true},
         PrompterStatus::checkingSound(),
         std::nullopt},
        {"the call in Turkish", [&] { prompter.nextLanguage(); }, {true, true}, PrompterStatus::checkingSound(), tr},
        {"the microphone unplugged, heard in both",
         [&] { prompter.nextLanguage(); },
         {true, false},
         PrompterStatus::checkingSound(),
         QStringLiteral("No microphone is connected.")},
        {"back to English",
         [&] { prompter.nextLanguage(); },
         {true, true},
         PrompterStatus::checkingSound(),
         std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        sound = row.server;
        row.change();
        EXPECT_EQ(prompter.status(), row.atOnce);
        ASSERT_TRUE(testsupport::runUntil([&] { return prompter.status() == row.answered; }));
        testsupport::drainEvents();
        EXPECT_EQ(prompter.status(), row.answered);
    }

    prompter.setStatus(QStringLiteral("ElevenLabs key saved."));
    sound = {true, false};
    prompter.setListen(false);
    prompter.setListen(true);
    prompter.nextLanguage();
    testsupport::drainEvents();
    EXPECT_EQ(prompter.status(), QStringLiteral("ElevenLabs key saved."));
}

}  // namespace
