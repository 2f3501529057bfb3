// The pace of a sample: the guards, the voiced stretches and their gaps,
// the rates, the filler words, the word count and the equality.

#include "Cuewell/style/Measured.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// `count` words, "word" repeated, or the given words.
QString wordsOf(int count) {
    QStringList words;
    for (int i = 0; i < count; ++i) {
        words.append(QStringLiteral("word"));
    }
    return words.join(u' ');
}

// A timeline of stretches of voice: each stretch lasts `length` seconds in
// entries `step` apart at level 0.5, and a gap of quiet entries (level 0)
// `gap` seconds long lies between stretches.
QList<Measured::Level> stretches(int count, double length, double gap, double step = 0.25) {
    QList<Measured::Level> levels;
    double at = 0;
    for (int s = 0; s < count; ++s) {
        for (double t = 0; t <= length; t += step) {
            levels.append({at + t, 0.5F});
        }
        at += length + gap;
        levels.append({at - gap / 2, 0.0F});
    }
    return levels;
}

}  // namespace

TEST(Measured, GuardsStretchesAndRates) {
    struct Case {
        const char* name;
        QList<Measured::Level> levels;
        QString said;
        std::optional<int> perMinute;
        std::optional<int> perBreath;
    };
    // 60 s of speech in one stretch, for the word guard.
    const QList<Measured::Level> minute = stretches(1, 60, 1);
    // Entries 0.25 s apart with level 1, 20 of them (4.75 s): one too few.
    QList<Measured::Level> twenty;
    for (int i = 0; i < 20; ++i) {
        twenty.append({i * 0.25, 1.0F});
    }
    QList<Measured::Level> twentyOne = twenty;
    twentyOne.append({5.0, 1.0F});
    // Two stretches of 5 s, the first ending at 0.6 s and the second
    // starting at `next`: 1.0 is a gap of 0.4 s exactly (one stretch of
    // 10.4 s), 1.01 one of 0.41 s (two of 5 s).
    const auto twoStretches = [](double next) {
        QList<Measured::Level> levels;
        for (int k = 20; k >= 0; --k) {
            levels.append({0.6 - k * 0.25, 0.5F});
        }
        for (int k = 0; k <= 20; ++k) {
            levels.append({next + k * 0.25, 0.5F});
        }
        return levels;
    };
    // The loudest fifth at 1.0 makes the threshold 0.08: entries of 0.08
    // exactly are not voiced, so only the 4.75 s of loud ones count.
    QList<Measured::Level> atThreshold;
    for (int i = 0; i < 80; ++i) {
        atThreshold.append({i * 0.25, 0.08F});
    }
    for (int i = 0; i < 20; ++i) {
        atThreshold.append({30 + i * 0.25, 1.0F});
    }
    // Speech of exactly 4 s, then of 4.25 s.
    QList<Measured::Level> four;
    QList<Measured::Level> more;
    for (int i = 0; i <= 16; ++i) {
        four.append({i * 0.25, 0.5F});
        more.append({i * 0.25, 0.5F});
    }
    more.append({4.25, 0.5F});
    for (int i = 0; i < 8; ++i) {
        four.append({10 + i * 0.25, 0.0F});
        more.append({10 + i * 0.25, 0.0F});
    }

    const Case cases[] = {
        {"9 words", minute, wordsOf(9), std::nullopt, std::nullopt},
        {"10 words", minute, wordsOf(10), 10, 10},
        {"20 entries", twenty, wordsOf(50), std::nullopt, std::nullopt},
        {"21 entries", twentyOne, wordsOf(50), 600, 50},
        {"a gap of 0.4 s continues the stretch", twoStretches(1.0), wordsOf(52), 300, 52},
        {"a gap of 0.41 s starts a new one", twoStretches(1.01), wordsOf(50), 300, 25},
        {"a level at the threshold is not voiced", atThreshold, wordsOf(45), 568, 45},
        {"4.0 s of speech", four, wordsOf(20), std::nullopt, std::nullopt},
        {"4.25 s of speech", more, wordsOf(17), 240, 17},
        {"100 words in 60 s over 10 stretches", stretches(10, 6, 1), wordsOf(100), 100, 10},
        {"12 words over 30 stretches", stretches(30, 1, 1), wordsOf(12), 24, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto measured = Measured::of(c.levels, c.said, QStringLiteral("en-US"));
        ASSERT_EQ(measured.has_value(), c.perMinute.has_value());
        if (measured) {
            EXPECT_EQ(measured->perMinute, *c.perMinute);
            EXPECT_EQ(measured->perBreath, *c.perBreath);
        }
    }
}

TEST(Measured, TheFillerSaidMostAtLeastTwice) {
    struct Case {
        const char* said;
        const char* language;
        std::optional<QString> word;
        int times;
    };
    const QString ten = wordsOf(10) + u' ';
    const Case cases[] = {
        {"Well I think WELL it is, well.", "en-GB", QStringLiteral("well"), 3},
        {"like so like so like so", "en-US", QStringLiteral("like"), 3},
        {"so so so like", "en-US", QStringLiteral("so"), 3},
        {"honestly it is fine", "en-US", std::nullopt, 0},
        {"well well bem bem bem", "pt-BR", std::nullopt, 0},
        {"Yani İşte işte şey", "tr-TR", QStringLiteral("işte"), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        const auto measured =
            Measured::of(stretches(1, 30, 1), ten + QString::fromUtf8(c.said), QString::fromUtf8(c.language));
        ASSERT_TRUE(measured.has_value());
        EXPECT_EQ(measured->filler.has_value(), c.word.has_value());
        if (measured->filler && c.word) {
            EXPECT_EQ(measured->filler->word, *c.word);
            EXPECT_EQ(measured->filler->times, c.times);
        }
    }
}

TEST(Measured, WordsAreLettersAndApostrophes) {
    EXPECT_EQ(Measured::words(QStringLiteral("ok \u2014 42 well-known"), QStringLiteral("en-US")),
              (QStringList{"ok", "well", "known"}));
    EXPECT_EQ(Measured::words(QStringLiteral("Don't say it\u2019s DONE."), QStringLiteral("en-US")),
              (QStringList{"don't", "say", "it\u2019s", "done"}));
    // Turkish lower-cases the dotted capital by its own rule.
    EXPECT_EQ(Measured::words(QStringLiteral("İŞTE IŞIK"), QStringLiteral("tr-TR")), (QStringList{"işte", "ışık"}));
}

TEST(Measured, TheSentenceForTheAIAndEqualityWithoutTheCount) {
    Measured one;
    one.perMinute = 142;
    one.perBreath = 9;
    one.filler = Measured::Filler{QStringLiteral("so"), 3};
    EXPECT_EQ(one.forAI(), "About 142 words a minute, about 9 words between pauses.");
    Measured two = one;
    two.filler->times = 7;
    EXPECT_EQ(one, two);
    two.filler->word = QStringLiteral("like");
    EXPECT_NE(one, two);
    two.filler.reset();
    EXPECT_NE(one, two);
    one.filler.reset();
    EXPECT_EQ(one, two);
    two.perBreath = 10;
    EXPECT_NE(one, two);
}
