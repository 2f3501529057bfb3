/*
 * Pins down how PrompterText cuts a script into parts, tokens and display groups, how a position
 * in the speech maps to the text shown, and how the other side's words set the quiet to wait for.
 * Most tests walk a table of cases and print the input on failure, so the failing row can be
 * found. Tokens are the common unit: part sizes, strip positions and group ranges are all counted
 * in them. Several tables sit right on both sides of a limit, so changing a limit means
 * recalculating the neighbouring rows.
 */
#include "HelvaneKit/following/PrompterText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A sentence of n words, capitalised and ending in a full stop.
QString sentence(int n) {
    QStringList words;
    for (int i = 0; i < n; ++i) {
        words.append(i == 0 ? QStringLiteral("Word") : QStringLiteral("word"));
    }
    return words.join(u' ') + u'.';
}

// Measures each part in tokens. The full stop sticks to the last word, so for scripts built by
// sentence() the sizes equal word counts.
QList<qsizetype> partSizes(const QString& script) {
    QList<qsizetype> sizes;
    for (const QString& part : PrompterText::scriptParts(script)) {
        sizes.append(PrompterText::tokens(part).size());
    }
    return sizes;
}

TEST(PrompterTextParts, GatherAndCutSentences) {
    struct Case {
        QString script;
        QList<qsizetype> sizes;
    };
    // A sentence of 28 words stays whole, while 29 is cut into 24 and 5; 53 leaves 29 after the
    // first cut and so is cut again. The leftover 5 is gathered with a following sentence of 6
    // into 11. Gathering also depends on what the part already holds: 10 takes another 10, but 10
    // does not take 19, and 14 does not even take 3.
    const Case cases[] = {
        {"", {}},
        {" \n\t ", {}},
        {sentence(10), {10}},
        {sentence(10) + " " + sentence(10), {20}},
        {sentence(28), {28}},
        {sentence(29), {24, 5}},
        {sentence(29) + " " + sentence(6), {24, 11}},
        {sentence(53), {24, 24, 5}},
        {sentence(10) + " " + sentence(19), {10, 19}},
        {sentence(14) + " " + sentence(3), {14, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(partSizes(c.script), c.sizes) << c.script.toStdString();
    }
}

TEST(PrompterTextParts, LineBreaksBecomeSingleSpaces) {
    // A blank line does not end a part either: the words on both sides stay in one sentence.
    EXPECT_EQ(PrompterText::scriptParts("Hello\n\n  dear   world."), QStringList{"Hello dear world."});
}

TEST(PrompterTextTokens, SplitOnlyAtSpaces) {
    EXPECT_EQ(PrompterText::tokens("a\tb c"), (QStringList{"a\tb", "c"}));
    EXPECT_EQ(PrompterText::tokens("  "), QStringList{});
    EXPECT_EQ(PrompterText::tokens(""), QStringList{});
    EXPECT_EQ(PrompterText::tokens(" Hello,  world! "), (QStringList{"Hello,", "world!"}));
}

TEST(PrompterTextTokens, UnspacedWordsAreSegmented) {
    const QString phrase = QString::fromUtf16(u"\u6211\u4EEC\u4ECA\u5929\u5F00\u4F1A");
    const QStringList tokens = PrompterText::tokens("Hello " + phrase + " world");
    // The exact number of segments is left open; more than three only requires the unspaced phrase
    // to be split at least once.
    ASSERT_GT(tokens.size(), 3);
    EXPECT_EQ(tokens.first(), "Hello");
    EXPECT_EQ(tokens.last(), "world");
    // The space before "world" is kept on the last segmented token. That is why join can restore
    // it, whereas the space after "Hello" is not stored and is missing from the joined text.
    EXPECT_EQ(tokens.mid(1, tokens.size() - 2).join(QString()), phrase + " ");
    EXPECT_TRUE(tokens[tokens.size() - 2].endsWith(u' '));
    EXPECT_EQ(PrompterText::join(tokens), "Hello" + phrase + " world");
}

TEST(PrompterTextTokens, PunctuationStaysWithTheSegmentedWordBeforeIt) {
    const QStringList tokens = PrompterText::tokens(QString::fromUtf16(u"\u6211\u4EEC\u3002\u4F60\u597D"));
    // Without this check the loop below would pass on an empty list.
    ASSERT_FALSE(tokens.isEmpty());
    for (const QString& token : tokens) {
        EXPECT_FALSE(token.startsWith(QString::fromUtf16(u"\u3002"))) << token.toStdString();
    }
}

TEST(PrompterTextGap, BetweenNeighbours) {
    const QString han = QString::fromUtf16(u"\u4E2D");
    struct Case {
        QString a;
        QString b;
        QString gap;
    };
    // A gap is a space only between two spaced words. It is empty when either neighbour is empty,
    // when an unspaced character or its punctuation touches the join, or when the left text
    // already ends in a space, which would otherwise be doubled.
    const Case cases[] = {
        {"hello", "world", " "}, {han, "world", ""},
        {"hello", han, ""},      {QString::fromUtf16(u"\u597D\u3002"), "Next", ""},
        {"hello ", "world", ""}, {"", "world", ""},
        {"hello", "", ""},       {"hello", QString::fromUtf16(u"\uFF01"), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrompterText::gap(c.a, c.b), c.gap) << c.a.toStdString() << " | " << c.b.toStdString();
    }
}

TEST(PrompterTextSpans, SaidTokens) {
    // The dash is a token but not a word. Two said words therefore cover three tokens, while one
    // said word covers only "one" and leaves the dash for later. Counts below zero give 0 and
    // counts past the end give all four tokens.
    const QStringList tokens = {"one", "-", "two", "three"};
    EXPECT_EQ(PrompterText::saidTokens(tokens, 0), 0);
    EXPECT_EQ(PrompterText::saidTokens(tokens, -3), 0);
    EXPECT_EQ(PrompterText::saidTokens(tokens, 1), 1);
    EXPECT_EQ(PrompterText::saidTokens(tokens, 2), 3);
    EXPECT_EQ(PrompterText::saidTokens(tokens, 40), 4);
}

TEST(PrompterTextSpans, StripFrom) {
    // Token positions are One 0, two. 1, Three 2, four 3, five 4, six. 5, so the second sentence
    // begins at 2.
    const QStringList tokens = PrompterText::tokens("One two. Three four five six.");
    EXPECT_EQ(PrompterText::stripFrom({"only"}, 1, 1, 0), 0);
    // fits: the first token of the sentence holding the point
    EXPECT_EQ(PrompterText::stripFrom(tokens, 3, 3, 100), 2);
    EXPECT_EQ(PrompterText::stripFrom(tokens, 1, 1, 100), 0);
    // does not fit: one token before the said point
    EXPECT_EQ(PrompterText::stripFrom(tokens, 5, 5, 10), 4);
    // Nothing fits in a room of 1, but there is no token before position 0, so the result stays at
    // 0 and does not go negative.
    EXPECT_EQ(PrompterText::stripFrom(tokens, 0, 0, 1), 0);
}

TEST(PrompterTextSpans, Lit) {
    using Lit = PrompterText::Lit;
    // The two numbers split the tokens into said, being said and still ahead: 1 and 3 give one,
    // two and one tokens. An end before the start leaves the middle empty, and positions past the
    // end count as the end.
    EXPECT_EQ(PrompterText::lit("One two three four", 1, 3, false, 0), (Lit{"One", "two three", "four", 0}));
    EXPECT_EQ(PrompterText::lit("One two three four", 3, 1, false, 0), (Lit{"One two three", "", "four", 0}));
    EXPECT_EQ(PrompterText::lit("One two three four", 0, 0, false, 0), (Lit{"", "", "One two three four", 0}));
    EXPECT_EQ(PrompterText::lit("One two three four", 9, 9, false, 0), (Lit{"One two three four", "", "", 0}));
    // Stripping is on with room 10, so the text starts one token before position 5; the last field
    // reports that start, 4.
    EXPECT_EQ(PrompterText::lit("One two. Three four five six.", 5, 6, true, 10), (Lit{"five", "six.", "", 4}));
    EXPECT_EQ(PrompterText::lit("", 2, 3, true, 10), (Lit{"", "", "", 0}));
}

TEST(PrompterTextSpans, LitHalvesTheRoomForUnspacedText) {
    // Eight one-character tokens, each but the last carrying its space: the
    // line is 23 characters wide with separators. Room 40 halves to 20,
    // which it does not fit; room 50 halves to 25, which it does.
    QStringList characters;
    for (char16_t c : std::u16string_view(u"\u4E00\u4E8C\u4E09\u56DB\u4E94\u516D\u4E03\u516B")) {
        characters.append(QString(QChar(c)));
    }
    // The joining spaces make each character its own token, so the positions do not depend on how
    // the text would be segmented.
    const QString line = characters.join(u' ');
    // 3 is one token before the said position 4; with enough room the line starts at its
    // sentence's first token, 0.
    EXPECT_EQ(PrompterText::lit(line, 4, 4, true, 40).from, 3);
    EXPECT_EQ(PrompterText::lit(line, 4, 4, true, 50).from, 0);
}

TEST(PrompterTextGroups, LimitsByTokensAndCharacters) {
    using Range = PrompterText::Range;
    QStringList chinese;
    for (int i = 0; i < 7; ++i) {
        chinese.append(QString::fromUtf16(u"\u4E2D"));
    }
    struct Case {
        QStringList tokens;
        QList<Range> groups;
    };
    // Ranges are half open, so {0, 3} holds tokens 0 to 2. Spaced words go at most three to a
    // group and single Chinese characters six. Length closes a group as well: tokens of 9 and 10
    // characters still share one, but "cc" no longer fits behind two of 9. A token that is too
    // long by itself gets its own group instead of being cut.
    const Case cases[] = {
        {{}, {}},
        {{"one", "two", "six"}, {{0, 3}}},
        {{"one", "two", "six", "ten"}, {{0, 3}, {3, 4}}},
        {{QString(25, u'x'), "a"}, {{0, 1}, {1, 2}}},
        {{"aaaaaaaaa", "bbbbbbbbb", "cc"}, {{0, 2}, {2, 3}}},
        {{"aaaaaaaaa", "bbbbbbbbbb"}, {{0, 2}}},
        {chinese, {{0, 6}, {6, 7}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrompterText::groups(c.tokens), c.groups) << c.tokens.join(u' ').toStdString();
    }
}

TEST(PrompterTextTurn, QuietAfterTheOtherSide) {
    // Infinity stands for a text without words, which no length of quiet turns into a finished
    // turn.
    const double never = std::numeric_limits<double>::infinity();
    struct Case {
        QString text;
        double quiet;
    };
    // One or two words wait longest, 1.3, unless they form a question, as "Okay?" shows with 0.55.
    // Three or four words wait 0.55 and five 0.35. The six-character Chinese phrase still gets
    // 0.55, so its characters do not weigh like six spaced words.
    const Case cases[] = {
        {"", never},
        {"... !", never},
        {"Okay", 1.3},
        {"Okay?", 0.55},
        {"Sure thing", 1.3},
        {"that is fine", 0.55},
        {"that is fine too", 0.55},
        {"can you send it over", 0.35},
        {QString::fromUtf16(u"\u6211\u4EEC\u4ECA\u5929\u5F00\u4F1A"), 0.55},
        {QString::fromUtf16(u"\u4F60\u597D\u5417"), 0.55},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrompterText::turnQuiet(c.text), c.quiet) << c.text.toStdString();
    }
}

TEST(PrompterTextTurn, IsQuestion) {
    struct Case {
        QString text;
        bool question;
    };
    const Case cases[] = {
        {"Pardon", true},
        {"What time works for you", true},
        {"Could you repeat", true},
        {"I told you what", false},
        {"Fine, thanks", false},
        {"", false},
        {"Bu doğru mu", true},
        {"Toplantı ne zaman", true},
        {"Yarın geliyorum", false},
        {"ok; next", true},
        {QString::fromUtf16(u"Really\u037E"), true},
        {QString::fromUtf16(u"\u00BFQu\u00E9 hora es"), true},
        {QString::fromUtf16(u"Comment \u00E7a va"), true},
        {"Warum nicht", true},
        {QString::fromUtf16(
             u"\u0421\u043A\u043E\u043B\u044C\u043A\u043E \u044D\u0442\u043E \u0441\u0442\u043E\u0438\u0442"),
         true},
        {QString::fromUtf16(u"\uC5B4\uB5BB\uAC8C \uC9C0\uB0B4"), true},
        {QString::fromUtf16(u"\u4F60\u597D\u5417\u3002"), true},
        {QString::fromUtf16(u"\u4F60\u559C\u6B22\u4EC0\u4E48"), true},
        {QString::fromUtf16(u"\u4ECA\u65E5\u306F\u6674\u308C\u3067\u3059"), false},
        {QString::fromUtf16(u"\u884C\u304D\u307E\u3059\u304B"), true},
        {QString::fromUtf16(u"\u0E44\u0E1B\u0E44\u0E2B\u0E21"), true},
        {QString::fromUtf16(u"\u0E17\u0E33\u0E44\u0E21\u0E44\u0E1B"), true},
        // unspaced texts do not consult the word lists
        {QString::fromUtf16(u"What \u4F60\u597D"), false},
        {QString::fromUtf16(u"\u0647\u0644 \u0623\u0646\u062A \u0647\u0646\u0627"), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrompterText::isQuestion(c.text), c.question) << c.text.toStdString();
    }
}

}  // namespace
