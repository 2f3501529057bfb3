/*
 * Checks four sets of text helpers with strings whose UTF-16 length, code point count and visible
 * character count differ. The samples at the top are shared: the two spellings of é feed the
 * grapheme and the canonical tests, and the emoji and the flag feed both counting and cutting.
 * Each test calls the helpers directly and compares results with literals, so the tests change no
 * shared state and can run in any order.
 */
#include "HelvaneKit/text/Canonical.h"
#include "HelvaneKit/text/Folding.h"
#include "HelvaneKit/text/Graphemes.h"
#include "HelvaneKit/text/Scalars.h"

#include <gtest/gtest.h>

namespace {

const QString eAcute = QString::fromUtf16(u"\u00E9");
const QString eWithMark = QString::fromUtf16(u"e\u0301");
// Three emoji held together by two zero-width joiners: five code points and eight UTF-16 units,
// yet one visible character.
const QString family = QString::fromUtf16(u"\U0001F468\u200D\U0001F469\u200D\U0001F467");
// Two regional indicators form one flag. Put twice in a row, the four indicators must pair up from
// the left as two flags, not one or four.
const QString flag = QString::fromUtf16(u"\U0001F1F9\U0001F1F7");

TEST(Graphemes, CountsUserPerceivedCharacters) {
    struct Case {
        QString text;
        qsizetype count;
    };
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {eWithMark + "x", 2},
        {family, 1},
        {flag + flag, 2},
        {"a\r\nb", 3},
        {QString::fromUtf16(u"\U00020000x"), 2},
        {QString::fromUtf16(u"e\u0301\u0302x"), 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Graphemes::count(c.text), c.count) << c.text.toStdString();
    }
}

// A count beyond the text gives the whole text, and a count of 0 gives an empty one. A carriage
// return with its line feed is one character, so the last character of "a\r\n" is both of them.
TEST(Graphemes, CutsOnlyBetweenCharacters) {
    EXPECT_EQ(Graphemes::left(eWithMark + eWithMark, 1), eWithMark);
    EXPECT_EQ(Graphemes::left(QStringLiteral("abc"), 10), "abc");
    EXPECT_EQ(Graphemes::left(QStringLiteral("abc"), 0), "");
    EXPECT_EQ(Graphemes::split(QStringLiteral("a") + family + QStringLiteral("b")), (QStringList{"a", family, "b"}));
    EXPECT_EQ(Graphemes::last(QStringLiteral("x") + eWithMark).toString(), eWithMark);
    EXPECT_EQ(Graphemes::last(QStringLiteral("a\r\n")).toString(), "\r\n");
    EXPECT_EQ(Graphemes::first(flag + QStringLiteral("a")).toString(), flag);
    EXPECT_EQ(Graphemes::firstScalar(QString::fromUtf16(u"\U00020000")), char32_t(0x20000));
}

TEST(Canonical, ComparesByCanonicalEquivalence) {
    EXPECT_TRUE(Canonical::equal(eAcute, eWithMark));
    // U+037E, the Greek question mark, has the plain semicolon as its canonical equivalent, so two
    // different code points must compare equal without a combining mark being involved.
    EXPECT_TRUE(Canonical::equal(QString::fromUtf16(u"\u037E"), QStringLiteral(";")));
    EXPECT_FALSE(Canonical::equal(QStringLiteral("e"), eAcute));
    EXPECT_FALSE(Canonical::equal(QStringLiteral("abc"), QStringLiteral("abd")));
    EXPECT_EQ(Canonical::composed(eWithMark), eAcute);
    EXPECT_EQ(Canonical::decomposed(eAcute), eWithMark);
}

TEST(Folding, IsLocaleIndependent) {
    EXPECT_EQ(Folding::lower(QStringLiteral("IStanbul")), "istanbul");
    EXPECT_EQ(Folding::lower(QString::fromUtf16(u"\u00C7A\u011E")), QString::fromUtf16(u"\u00E7a\u011F"));
    EXPECT_EQ(Folding::caseAndDiacritics(QString::fromUtf16(u"\u015Eeker \u00F6z")), "seker oz");
    // Folding can lengthen the text: ß becomes "ss", so six characters give seven and indexes into
    // the two do not match.
    EXPECT_EQ(Folding::caseAndDiacritics(QString::fromUtf16(u"Stra\u00DFe")), "strasse");
    EXPECT_EQ(Folding::caseAndDiacritics(QStringLiteral("Hello")), "hello");
}

TEST(Scalars, LettersAndNumbers) {
    EXPECT_TRUE(Scalars::isLetter(U'a'));
    EXPECT_TRUE(Scalars::isLetter(U'\u4E2D'));
    EXPECT_FALSE(Scalars::isLetter(U'1'));
    EXPECT_TRUE(Scalars::isNumber(U'7'));
    EXPECT_TRUE(Scalars::isNumber(U'\u0663'));  // Arabic-Indic three
    EXPECT_TRUE(Scalars::isNumber(U'\u00BD'));  // one half
    EXPECT_FALSE(Scalars::isNumber(U'x'));
    // A combining mark alone is accepted here, while the ideographic full stop on the next line is
    // not.
    EXPECT_TRUE(Scalars::isLetterOrMark(U'\u0301'));
    EXPECT_FALSE(Scalars::isLetterOrMark(U'\u3002'));
    EXPECT_TRUE(Scalars::isWhitespace(U'\u3000'));
}

}  // namespace
