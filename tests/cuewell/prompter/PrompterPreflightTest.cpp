#include "Cuewell/prompter/PrompterPreflight.h"
#include "Cuewell/hearing/PrompterLanguage.h"
#include "Cuewell/prompter/Prompter.h"
#include "Platform/defaults/Defaults.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Sound = PrompterPreflight::Sound;

class PrompterPreflightTest : public ::testing::Test {
protected:
    void SetUp() override {
        PrompterPreflight::sound = [this] { return sound; };
        prompter.setLanguages(QStringLiteral("en-US"), std::nullopt);
    }
    void TearDown() override {
        PrompterPreflight::sound = [] { return PrompterPreflight::askSoundServer(); };
    }

    Sound sound{true, true};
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
        prompter.preflight();
        EXPECT_EQ(prompter.status(), row.status);
    }
}

TEST_F(PrompterPreflightTest, AutoNeedsAModelForBothLanguagesUnlessTheCloudHears) {
    prompter.setLanguages(QStringLiteral("en-US"), QStringLiteral("tr-TR"));
    prompter.preflight();
    EXPECT_EQ(prompter.status(), PrompterLanguage::onDeviceProblem(QStringLiteral("tr-TR")));

    prompter.setStatus(std::nullopt);
    prompter.setEngine(HearingEngine::elevenlabs);
    prompter.setHasElevenKey(true);
    prompter.preflight();
    EXPECT_EQ(prompter.status(), std::nullopt);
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

}  // namespace
