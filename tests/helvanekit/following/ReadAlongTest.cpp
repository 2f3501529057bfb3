#include "HelvaneKit/following/ReadAlong.h"

#include <gtest/gtest.h>

namespace {

QStringList w(const char* text) {
    return QString::fromUtf8(text).split(u' ', Qt::SkipEmptyParts);
}

TEST(ReadAlong, PlainWords) {
    struct Case {
        QString text;
        QStringList words;
    };
    const Case cases[] = {
        {"Hello, World! 42x", {"hello", "world", "42x"}},
        {"", {}},
        {"?!... --", {}},
        {QString::fromUtf16(u"Hi \u4F60\u597D"), {"hi", QString::fromUtf16(u"\u4F60"), QString::fromUtf16(u"\u597D")}},
        {"I", {"i"}},
        {QString::fromUtf16(u"cafe\u0301 ok"), {QString::fromUtf16(u"caf\u00E9"), "ok"}},
        {QString::fromUtf16(u"abc\u4F60def"), {"abc", QString::fromUtf16(u"\u4F60"), "def"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadAlong::plainWords(c.text), c.words) << c.text.toStdString();
    }
}

TEST(ReadAlong, UnspacedCharacters) {
    EXPECT_TRUE(ReadAlong::unspaced(QString::fromUtf16(u"\u4E2D")));
    EXPECT_TRUE(ReadAlong::unspaced(QString::fromUtf16(u"\u0E01")));
    EXPECT_TRUE(ReadAlong::unspaced(QString::fromUtf16(u"\u3042")));
    EXPECT_TRUE(ReadAlong::unspaced(QString::fromUtf16(u"\U00020000")));
    EXPECT_FALSE(ReadAlong::unspaced(QString::fromUtf16(u"\uD55C")));  // Hangul is spaced
    EXPECT_FALSE(ReadAlong::unspaced(QStringLiteral("a")));
}

TEST(ReadAlong, NumberWords) {
    EXPECT_EQ(ReadAlong::words("Twenty five", false), (QStringList{"20", "5"}));
    EXPECT_EQ(ReadAlong::words(QString::fromUtf16(u"yirmi be\u015F"), true), (QStringList{"20", "5"}));
    EXPECT_EQ(ReadAlong::words("twenty one", true), (QStringList{"twenty", "one"}));
    EXPECT_EQ(ReadAlong::words("twenty one", false), (QStringList{"20", "1"}));
}

TEST(ReadAlong, SameWord) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"cat", "cat", true},
        {"cat", "cats", false},
        {"house", "horse", true},
        {"international", "internationally", true},
        {"organisation", "organised", true},
        {"quickly", "quick", true},
        {"presentation", "presenting", false},
        {"about", "above", false},
        {"tests", "test", false},
        // Letters at or above U+0300 are compared character by character.
        {"организация", "организации", true},
        {"информация", "информационный", true},
        {"презентация", "презентовать", false},
        {"квартал", "капитал", false},
        {"re\u0301sume\u0301", "résumés", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadAlong::same(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.same) << c.a << " / " << c.b;
    }
    EXPECT_TRUE(ReadAlong::same(QString::fromUtf16(u"caf\u00E9s"), QString::fromUtf16(u"cafe\u0301s")));
}

TEST(ReadAlong, Distance) {
    EXPECT_EQ(ReadAlong::distance("", "abc"), 3);
    EXPECT_EQ(ReadAlong::distance("abc", ""), 3);
    EXPECT_EQ(ReadAlong::distance("flaw", "lawn"), 2);
    EXPECT_EQ(ReadAlong::distance("kitten", "sitting"), 3);
    EXPECT_EQ(ReadAlong::distance(QString::fromUtf16(u"e\u0301a"), QString::fromUtf16(u"\u00E9b")), 1);
}

TEST(ReadAlong, Follow) {
    const QStringList script = w("the quick brown fox jumps over the lazy dog");
    struct Case {
        const char* spoken;
        int from;
        int expected;
    };
    const Case cases[] = {
        {"the quick", 0, 2},
        {"", 3, 3},
        {"", 40, 9},
        {"dog", 9, 9},
        {"zebra yellow", 0, 0},
        {"the quick umm brown", 0, 3},
        // words said again are passed over
        {"the quick the quick brown", 0, 3},
        // a long word is found up to four words ahead; the skipped words pass
        {"jumps", 0, 5},
        // a short word only at the position itself
        {"fox", 0, 0},
        {"the fox", 0, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadAlong::follow(script, c.from, w(c.spoken)), c.expected) << c.spoken;
    }
}

TEST(ReadAlong, FollowFindsNumbersAheadAndGluedWords) {
    EXPECT_EQ(ReadAlong::follow(w("we sold 20 cars"), 0, w("20")), 3);
    // two spoken words heard as one script word, and the other way round
    EXPECT_EQ(ReadAlong::follow(w("anyway we go"), 0, w("any way we")), 2);
    EXPECT_EQ(ReadAlong::follow(w("any way we go"), 0, w("anyway we")), 3);
}

TEST(ReadAlong, FollowPairsSingleUnspacedCharacters) {
    const QStringList script = ReadAlong::plainWords(QString::fromUtf16(u"\u4ECA\u5929\u5929\u6C14\u5F88\u597D\u554A"));
    ASSERT_EQ(script.size(), 7);
    // 天气 (positions 2 and 3) is found as a pair from the start
    EXPECT_EQ(ReadAlong::follow(script, 0, ReadAlong::plainWords(QString::fromUtf16(u"\u5929\u6C14"))), 4);
    // a lone character that is not at the position does not match alone
    EXPECT_EQ(ReadAlong::follow(script, 0, ReadAlong::plainWords(QString::fromUtf16(u"\u5F88"))), 0);
    // a pair beyond the seven positions from the start is not reached
    QStringList longScript = script;
    longScript.append(ReadAlong::plainWords(QString::fromUtf16(u"\u6211\u4EEC")));
    EXPECT_EQ(ReadAlong::follow(longScript, 0, ReadAlong::plainWords(QString::fromUtf16(u"\u6211\u4EEC"))), 0);
    EXPECT_EQ(ReadAlong::follow(longScript, 1, ReadAlong::plainWords(QString::fromUtf16(u"\u6211\u4EEC"))), 9);
}

TEST(ReadAlong, Anchor) {
    const QStringList script = w("alpha bravo charlie delta echoes foxtrot golfing hotel india juliet kilos limas "
                                 "mikes novembers oscars papas quebecs romeos sierras tangos uniforms victors");
    EXPECT_EQ(ReadAlong::anchor(script, int(script.size()), w("alpha")), std::nullopt);
    EXPECT_EQ(ReadAlong::anchor(script, 0, {}), std::nullopt);
    // one exact, unique five-letter word: value 3, accepted among the first 12
    EXPECT_EQ(ReadAlong::anchor(script, 0, w("foxtrot")), 6);
    EXPECT_EQ(ReadAlong::anchor(script, 0, w("oscars")), std::nullopt);
    // four in a row: value 12, accepted at any distance
    EXPECT_EQ(ReadAlong::anchor(script, 0, w("sierras tangos uniforms victors")), 22);
    // found from a later start
    EXPECT_EQ(ReadAlong::anchor(script, 10, w("oscars")), 15);
}

TEST(ReadAlong, LocateStaysBetweenReadAndTheEnd) {
    const QStringList script = w("one two three four five six");
    EXPECT_EQ(ReadAlong::locate(script, 4, 0, w("one")), 4);
    EXPECT_EQ(ReadAlong::locate(script, 6, 0, w("one two")), 6);
    EXPECT_EQ(ReadAlong::locate(script, 0, 0, w("one two three")), 3);
    EXPECT_EQ(ReadAlong::locate(script, 2, 2, w("three four five six more words")), 6);
}

TEST(ReadAlong, LocateAnchorsAfterASkip) {
    // The speaker jumped far ahead: following finds nothing from the base,
    // the anchor finds the run of spoken words.
    const QStringList script = w("welcome everyone today we present quarterly numbers revenue growth remained "
                                 "strong across regions despite currency headwinds");
    const int target = ReadAlong::locate(script, 0, 0, w("remained strong across regions"));
    EXPECT_EQ(target, 13);
}

}  // namespace
