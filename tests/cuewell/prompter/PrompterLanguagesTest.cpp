/*
 * Checks how the user's one or two languages, the chosen language and the spoken one move together
 * in a prompter. Setting the pair also resets the choice, the button then steps through what the
 * current mode allows, and the script's text is matched against the same pair.
 */
#include "Cuewell/prompter/Prompter.h"
#include "Platform/defaults/Defaults.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Members are built in this order because each needs the one before it: the settings file lies in
// the temporary folder and the prompter uses those settings. Each test gets a new set.
class PrompterLanguages : public ::testing::Test {
protected:
    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath(QStringLiteral("defaults.conf"))};
    Prompter prompter{defaults};
};

// With two languages the choice becomes auto by itself, while the spoken language starts as the
// first of the pair.
TEST_F(PrompterLanguages, TwoLanguagesStartOnAutoInMine) {
    prompter.setCuesMine(true);
    prompter.setLanguages(QStringLiteral("tr-TR"), QStringLiteral("en-US"));
    EXPECT_EQ(prompter.pair(), (QStringList{QStringLiteral("tr-TR"), QStringLiteral("en-US")}));
    EXPECT_EQ(prompter.language(), QStringLiteral("auto"));
    EXPECT_EQ(prompter.spoken(), QStringLiteral("tr-TR"));
    EXPECT_TRUE(prompter.isAuto());
    EXPECT_TRUE(prompter.cuesMine());
    EXPECT_EQ(prompter.languageTitle(), QStringLiteral("Auto TR/EN"));
}

// "en-US" and "en" share the code "en", so one language is left. Cues in the user's own language
// then switch off, although they were turned on before.
TEST_F(PrompterLanguages, ASecondLanguageOfTheSameCodeIsDropped) {
    prompter.setCuesMine(true);
    prompter.setLanguages(QStringLiteral("en-US"), QStringLiteral("en"));
    EXPECT_EQ(prompter.other(), std::nullopt);
    EXPECT_EQ(prompter.pair(), QStringList{QStringLiteral("en-US")});
    EXPECT_EQ(prompter.language(), QStringLiteral("en-US"));
    EXPECT_FALSE(prompter.cuesMine());
}

TEST_F(PrompterLanguages, TheLanguageButtonCyclesMineOtherAuto) {
    prompter.setLanguages(QStringLiteral("tr-TR"), QStringLiteral("en-US"));
    prompter.setLanguage(QStringLiteral("tr-TR"));
    const QStringList expected{QStringLiteral("en-US"), QStringLiteral("auto"), QStringLiteral("tr-TR")};
    // Auto names no language of its own, so the spoken one stays as it was: en-US at the second
    // step.
    const QStringList spoken{QStringLiteral("en-US"), QStringLiteral("en-US"), QStringLiteral("tr-TR")};
    for (int i = 0; i < 3; ++i) {
        prompter.nextLanguage();
        EXPECT_EQ(prompter.language(), expected.at(i));
        EXPECT_EQ(prompter.spoken(), spoken.at(i));
    }
}

TEST_F(PrompterLanguages, InScriptModeOrWithOneLanguageAutoIsNeverOffered) {
    prompter.setLanguages(QStringLiteral("tr-TR"), QStringLiteral("en-US"));
    prompter.setMode(PrompterMode::script);
    // "auto" stands outside the cycle, so the first language comes next.
    QStringList seen;
    for (int i = 0; i < 4; ++i) {
        prompter.nextLanguage();
        seen.append(prompter.language());
    }
    EXPECT_EQ(seen, (QStringList{QStringLiteral("tr-TR"), QStringLiteral("en-US"), QStringLiteral("tr-TR"),
                                 QStringLiteral("en-US")}));

    prompter.setMode(PrompterMode::meeting);
    // With one language the button has nowhere to go and lands on the same language again.
    prompter.setLanguages(QStringLiteral("de-DE"), std::nullopt);
    prompter.nextLanguage();
    EXPECT_EQ(prompter.language(), QStringLiteral("de-DE"));
}

// The stored choice may be auto while isAuto() is false, since auto takes two languages. The title
// then shows the first language under its own name.
TEST_F(PrompterLanguages, AutoWithoutASecondLanguageIsTitledWithMine) {
    prompter.setLanguages(QStringLiteral("de-DE"), std::nullopt);
    prompter.setLanguage(QStringLiteral("auto"));
    EXPECT_FALSE(prompter.isAuto());
    EXPECT_EQ(prompter.languageTitle(), QStringLiteral("Deutsch"));
}

TEST_F(PrompterLanguages, TheScriptsLanguageIsGuessedAmongThePair) {
    prompter.setLanguages(QStringLiteral("tr-TR"), QStringLiteral("en-US"));
    prompter.setScript(QStringLiteral("Hello there"));
    // Two words are too little to guess from, so there is no answer rather than a default.
    EXPECT_EQ(prompter.scriptLanguage(), std::nullopt);
    prompter.setScript(QStringLiteral("Good morning everyone, and thank you for coming to hear about our new boats "
                                      "and the places they can take you this summer."));
    EXPECT_EQ(prompter.scriptLanguage(), QStringLiteral("en-US"));
    prompter.setScript(QStringLiteral("Herkese günaydın, yeni teknelerimizi ve bu yaz sizi götürebilecekleri "
                                      "yerleri dinlemeye geldiğiniz için teşekkür ederim."));
    EXPECT_EQ(prompter.scriptLanguage(), QStringLiteral("tr-TR"));
}

}  // namespace
