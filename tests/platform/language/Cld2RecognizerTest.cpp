/*
 * Feeds real sentences to the shared recognizer and checks that the right language comes first
 * with a clear lead, that a list of allowed languages filters and rescales the guesses, and that
 * blank text or a limit of zero gives an empty list.
 */
#include "Platform/language/Cld2Recognizer.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Cld2RecognizerTest, RecognisesTheLanguagesOfLongerTexts) {
    const auto& recognizer = LanguageRecognizer::standard();
    struct Case {
        const char* text;
        const char* language;
    };
    const Case cases[] = {
        {"Bu toplantıda geçen çeyreğin satış rakamlarını ve gelecek yılın bütçesini konuşacağız.", "tr"},
        {"In this meeting we will talk about the sales figures of the last quarter and next year's budget.", "en"},
        {"In dieser Besprechung reden wir über die Verkaufszahlen des letzten Quartals und das Budget.", "de"},
        {"我们今天开会讨论上个季度的销售数字和明年的预算，请大家准备好相关的材料。", "zh-Hans"},
        {"אנחנו נדבר בפגישה הזאת על נתוני המכירות של הרבעון האחרון ועל התקציב של השנה הבאה.", "he"},
    };
    for (const Case& c : cases) {
        const auto guesses = recognizer.hypotheses(QString::fromUtf8(c.text), 6);
        ASSERT_FALSE(guesses.isEmpty()) << c.text;
        // Codes are compared exactly: a bare "zh" or the older "iw" for Hebrew would fail.
        EXPECT_EQ(guesses.first().language, QString::fromLatin1(c.language)) << c.text;
        EXPECT_GT(guesses.first().probability, 0.75) << c.text;
    }
}

TEST(Cld2RecognizerTest, KeepsOnlyAllowedLanguagesAndRenormalises) {
    const auto& recognizer = LanguageRecognizer::standard();
    const QString text = QStringLiteral(
        "We will meet tomorrow at the office to talk about the new product and the plans for the launch.");
    const auto onlyTurkishAndEnglish = recognizer.hypotheses(text, 4, {QStringLiteral("tr"), QStringLiteral("en")});
    ASSERT_EQ(onlyTurkishAndEnglish.size(), 1);
    EXPECT_EQ(onlyTurkishAndEnglish.first().language, QStringLiteral("en"));
    // Shares are rescaled over the allowed guesses, so a lone survivor holds the whole, 1.0.
    // Turkish is allowed and there is room for four, yet it gets no zero entry.
    EXPECT_DOUBLE_EQ(onlyTurkishAndEnglish.first().probability, 1.0);

    // With English not allowed, nothing is left: the result is empty, not the nearest allowed
    // language.
    EXPECT_TRUE(recognizer.hypotheses(text, 4, {QStringLiteral("fr"), QStringLiteral("de")}).isEmpty());
    EXPECT_TRUE(recognizer.hypotheses(QString(), 4).isEmpty());
    EXPECT_TRUE(recognizer.hypotheses(QStringLiteral("   "), 4).isEmpty());
    EXPECT_TRUE(recognizer.hypotheses(text, 0).isEmpty());
}
