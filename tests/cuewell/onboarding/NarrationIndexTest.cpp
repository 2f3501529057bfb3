// The narration index: decoded whole or not at all, its words cut into
// display lines and paired with their speakers, the narrator's line being
// spoken at a time, and the words begun and the moments of words in a line.

#include "Cuewell/onboarding/NarrationPart.h"

#include <gtest/gtest.h>

namespace {

// Checks decoding on JSON written in place, and everything after it on parts and pieces built by
// hand, so no clip or built index is needed. The row counts cut a part's flat list of words into
// lines, the speakers turn those lines into pieces, and the times of the words decide which line
// is explained and how many words have begun. All times are in seconds from the start of the part.
NarrationWord word(const char* text, double from, double to) {
    return NarrationWord{QString::fromUtf8(text), from, to};
}

// The rows need not add up to the four words, which lets a test ask for too many or for a negative
// count. The speakers stay unset until a test gives them.
NarrationPart fourWords(QList<int> rows) {
    NarrationPart part;
    part.length = 3;
    part.rows = std::move(rows);
    part.words = {word("one", 0.0, 0.4), word("two", 0.5, 0.9), word("three", 1.0, 1.4), word("four", 1.5, 1.9)};
    return part;
}

}  // namespace

TEST(NarrationIndex, DecodesEveryPartAndIsEmptyWhenAnythingAnywhereFails) {
    // Two things here must not fail the decoding: the unknown key "extra", and the missing "who"
    // in "talk", which stays unset rather than becoming an empty list.
    const QByteArray good = R"({
        "hello": {"length": 2.5, "rows": [2], "who": ["N"],
                  "words": [{"text": "Hi,", "from": 0, "to": 0.4, "extra": 1}, {"text": "there.", "from": 0.5, "to": 1}]},
        "talk": {"length": 1, "rows": [0], "words": []}
    })";
    const QMap<QString, NarrationPart> index = narration::decodeIndex(good);
    ASSERT_EQ(index.size(), 2);
    EXPECT_EQ(index["hello"].length, 2.5);
    EXPECT_EQ(index["hello"].rows, QList<int>{2});
    EXPECT_EQ(index["hello"].words.value(1), word("there.", 0.5, 1));
    EXPECT_EQ(index["hello"].who, QStringList{"N"});
    EXPECT_FALSE(index["talk"].who.has_value());

    struct Case {
        const char* what;
        const char* json;
    };
    // In the first case part "a" has every field and only "b" is broken, yet "a" must not be
    // returned either.
    const Case broken[] = {
        {"a word without from",
         R"({"a": {"length": 1, "rows": [1], "words": []},
             "b": {"length": 1, "rows": [1], "words": [{"text": "x", "to": 1}]}})"},
        {"a count that is not whole", R"({"a": {"length": 1, "rows": [1.5], "words": []}})"},
        {"no length", R"({"a": {"rows": [1], "words": []}})"},
        {"a speaker that is not text", R"({"a": {"length": 1, "rows": [], "words": [], "who": [3]}})"},
        {"a part that is not an object", R"({"a": 3})"},
        {"not an object", R"([1, 2])"},
        {"not JSON", "{"},
    };
    for (const Case& c : broken) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(narration::decodeIndex(c.json).isEmpty());
    }
}

TEST(NarrationIndex, LinesFollowTheRowsAndAPartWithoutSpeakersHasNoPieces) {
    // Five words are asked for and four exist: the first line takes two, and the second gets the
    // two that are left instead of three.
    const NarrationPart twoThree = fourWords({2, 3});
    const auto lines = twoThree.lines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], (QList<NarrationWord>{twoThree.words[0], twoThree.words[1]}));
    EXPECT_EQ(lines[1], (QList<NarrationWord>{twoThree.words[2], twoThree.words[3]}));

    const auto three = fourWords({2, 3, 1}).lines();
    // A row reached after the words ran out still gives a line, an empty one, so lines keep
    // matching rows and speakers by position.
    ASSERT_EQ(three.size(), 3);
    EXPECT_EQ(three[1].size(), 2);
    EXPECT_TRUE(three[2].isEmpty());

    // A negative count is taken as none.
    const auto negative = fourWords({-2, 1, 3}).lines();
    ASSERT_EQ(negative.size(), 3);
    // The row of -2 uses up no words, so "one" opens the next line and the last row gets the
    // remaining three.
    EXPECT_TRUE(negative[0].isEmpty());
    EXPECT_EQ(negative[1].value(0).text, "one");
    EXPECT_EQ(negative[2].size(), 3);

    NarrationPart speakers = fourWords({2, 2});
    EXPECT_TRUE(speakers.pieces().isEmpty());
    // Some of these times fall inside words, so it is the lack of speakers that leaves nothing to
    // explain.
    for (const double t : {-1.0, 0.0, 0.5, 1.0, 2.0}) {
        EXPECT_FALSE(speakers.explaining(t).has_value());
    }
    // Pieces stop at the shorter of the speakers and the lines.
    speakers.who = QStringList{"N", "T", "U"};
    const auto pieces = speakers.pieces();
    ASSERT_EQ(pieces.size(), 2);
    EXPECT_EQ(pieces[1].who, "T");
    EXPECT_EQ(pieces[1].text(), "three four");
}

TEST(NarrationIndex, TheNarratorsLineIsExplainedFromJustBeforeItsFirstWordToJustAfterItsLast) {
    NarrationPart part;
    part.rows = {2, 1};
    part.who = QStringList{"N", "T"};
    part.words = {word("Said", 1.0, 1.5), word("this.", 1.6, 2.0), word("Them", 3.0, 3.5)};
    struct Case {
        double time;
        bool explained;
    };
    // The narrator's words run from 1.0 to 2.0, so the line holds from 1.0 - 0.3 = 0.7, included,
    // to 2.0 + 0.35 = 2.35, excluded. At 3.2 a word is being spoken, but its speaker is "T", so
    // nothing is explained.
    const Case cases[] = {{0.69, false}, {0.7, true}, {1.5, true}, {2.349, true}, {2.35, false}, {3.2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        const std::optional<QString> text = part.explaining(c.time);
        EXPECT_EQ(text.has_value(), c.explained);
        if (c.explained) {
            EXPECT_EQ(*text, "Said this.");
        }
    }
    // A narrator's line without words holds from -0.3 s to 0.35 s.
    NarrationPart empty;
    empty.rows = {0};
    empty.who = QStringList{"N"};
    // An optional without a value never equals a QString, so this also proves that the line is
    // held, with an empty text.
    EXPECT_EQ(empty.explaining(-0.3), QString());
    EXPECT_EQ(empty.explaining(0.34), QString());
    EXPECT_FALSE(empty.explaining(0.35).has_value());
}

TEST(NarrationIndex, APiecesWordsBegunAndTheMomentOfAWordByHowItBegins) {
    const NarrationPiece piece{
        "N", {word("I", 0.5, 0.6), word("Catch", 1.0, 1.4), word("catching", 2.0, 2.4), word("catch", 3.0, 3.3)}};
    // A word counts from the very moment it starts: at 0.5 the first has begun, and at 2.5 those
    // from 0.5, 1.0 and 2.0 have.
    EXPECT_EQ(piece.said(0.4), 0);
    EXPECT_EQ(piece.said(0.5), 1);
    EXPECT_EQ(piece.said(2.5), 3);
    EXPECT_EQ(piece.said(10), 4);
    // A longer word matches; one with a capital does not.
    EXPECT_EQ(piece.when("catch"), 2.0);
    // The first match in spoken order wins, not the closest one: "catch" passes over "Catch" at
    // 1.0 and stops at "catching" at 2.0, before the exact word at 3.0.
    EXPECT_EQ(piece.when("Catch"), 1.0);
    // Without a match the start of the piece's first word is given, and 0 when the piece has no
    // words, so a caller cannot tell a missing word from the result alone.
    EXPECT_EQ(piece.when("nothing"), 0.5);
    EXPECT_EQ(NarrationPiece{}.when("catch"), 0);
    EXPECT_EQ(piece.text(), "I Catch catching catch");
}
