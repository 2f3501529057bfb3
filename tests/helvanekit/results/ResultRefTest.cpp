// The result deep link: written exactly, and read only when it is exactly
// such a link.

#include "HelvaneKit/results/ResultRef.h"

#include <gtest/gtest.h>

namespace {

TEST(ResultDeepLink, WritesTheIdAsHeld) {
    // Writing neither encodes the id nor checks it, and the project is left out. The second link,
    // with its space, slash and negative revision, is one that parse() refuses, so a written link
    // need not read back.
    EXPECT_EQ(ResultRef({"fixture-operators-0001", 2, "p1"}).deepLink(),
              "helvane://result/fixture-operators-0001?revision=2");
    EXPECT_EQ(ResultRef({"a b/c", -1, std::nullopt}).deepLink(), "helvane://result/a b/c?revision=-1");
}

TEST(ResultDeepLink, AcceptsAndRejects) {
    struct Row {
        const char* what;
        QString link;
        std::optional<ResultRef> expected;
    };
    // A link carries no project, so an accepted one is expected to give a reference without one.
    const auto ref = [](const QString& id, qint64 revision) { return ResultRef{id, revision, std::nullopt}; };
    const QString id = QStringLiteral("fixture-operators-0001");
    // Rows without an expected reference must be refused as a whole. Escapes are decoded before
    // the checks: %2D is "-", %72 is "r" and %32 is "2", so that link equals the first, while %202
    // is a space followed by 2 and fails. Only the first revision item is looked at, with no
    // fallback to a later one. An id needs 8 to 64 characters. A revision lies between 1 and
    // 9223372036854775807, and one more is refused rather than cut down.
    const Row rows[] = {
        {"the example", "helvane://result/fixture-operators-0001?revision=2", ref(id, 2)},
        {"a trailing slash", "helvane://result/fixture-operators-0001/?revision=2", ref(id, 2)},
        {"a leading plus", "helvane://result/fixture-operators-0001?revision=+2", ref(id, 2)},
        {"percent-encoded id and query", "helvane://result/fixture%2Doperators-0001?%72evision=%32", ref(id, 2)},
        {"only the first revision counts", "helvane://result/fixture-operators-0001?revision=5&revision=x", ref(id, 5)},
        {"a first revision without value wins", "helvane://result/fixture-operators-0001?revision&revision=2",
         std::nullopt},
        {"other items first", "helvane://result/fixture-operators-0001?a=1&revision=9", ref(id, 9)},
        {"the largest revision", "helvane://result/abcdefgh?revision=9223372036854775807",
         ref("abcdefgh", 9223372036854775807)},
        {"id of 8", "helvane://result/abcdefgh?revision=1", ref("abcdefgh", 1)},
        {"id of 7", "helvane://result/abcdefg?revision=1", std::nullopt},
        {"id of 64", "helvane://result/" + QString(64, u'a') + "?revision=1", ref(QString(64, u'a'), 1)},
        {"id of 65", "helvane://result/" + QString(65, u'a') + "?revision=1", std::nullopt},
        {"underscore", "helvane://result/fixture_operators?revision=1", std::nullopt},
        {"dot", "helvane://result/fixture.operators?revision=1", std::nullopt},
        {"inner slash", "helvane://result/fixture/operators?revision=1", std::nullopt},
        {"another scheme", "https://result/fixture-operators-0001?revision=2", std::nullopt},
        {"another host", "helvane://results/fixture-operators-0001?revision=2", std::nullopt},
        {"scheme in capitals", "HELVANE://result/fixture-operators-0001?revision=2", std::nullopt},
        {"host in capitals", "helvane://Result/fixture-operators-0001?revision=2", std::nullopt},
        {"user and port around the host", "helvane://u@result:80/fixture-operators-0001?revision=2", ref(id, 2)},
        {"a space in the path", "helvane://result/fixture operators?revision=2", std::nullopt},
        {"no host", "helvane:/result/fixture-operators-0001?revision=2", std::nullopt},
        {"no query", "helvane://result/fixture-operators-0001", std::nullopt},
        {"no revision item", "helvane://result/fixture-operators-0001?rev=2", std::nullopt},
        {"revision without value", "helvane://result/fixture-operators-0001?revision", std::nullopt},
        {"revision empty", "helvane://result/fixture-operators-0001?revision=", std::nullopt},
        {"trailing letters", "helvane://result/fixture-operators-0001?revision=2a", std::nullopt},
        {"a sign alone", "helvane://result/fixture-operators-0001?revision=+", std::nullopt},
        {"spaces", "helvane://result/fixture-operators-0001?revision=%202", std::nullopt},
        {"zero", "helvane://result/fixture-operators-0001?revision=0", std::nullopt},
        {"negative", "helvane://result/fixture-operators-0001?revision=-3", std::nullopt},
        {"beyond 64 bits", "helvane://result/fixture-operators-0001?revision=9223372036854775808", std::nullopt},
        {"Arabic-Indic digits as revision", QString::fromUtf16(u"helvane://result/abcdefgh?revision=\u0662"),
         std::nullopt},
        {"not a link", "::not a link::", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const Row& row : rows) {
        // Comparing the optionals covers both the refusal and, on success, the id, the revision
        // and the absent project.
        EXPECT_EQ(ResultRef::parse(row.link), row.expected) << row.what;
    }
}

TEST(ResultDeepLink, IdsAreCountedAndCheckedByCharacter) {
    // Devanagari digits are numbers; an e with a combining accent is one letter.
    const QString devanagari = QString::fromUtf16(u"\u0966\u0967\u0968\u0969\u096A\u096B\u096C\u096D");
    // Eight digits of another script meet the minimum of 8 exactly and count as numbers in an id,
    // though the revision takes no such digits: U+0662 is refused in the table above.
    const auto digits = ResultRef::parse("helvane://result/" + devanagari + "?revision=1");
    // Ends the test if nothing was read, since the next line dereferences the optional.
    ASSERT_TRUE(digits);
    EXPECT_EQ(digits->resultId, devanagari);

    const QString accented = QString::fromUtf16(u"abcdefge\u0301");
    EXPECT_EQ(ResultRef::parse("helvane://result/" + accented + "?revision=1"), (ResultRef{accented, 1, {}}))
        << "eight characters, nine code units";
    // Counting code units would give 8 and let this id through. Counted as characters, the last e
    // and its accent are one, which leaves 7, below the minimum.
    const QString sevenWithMark = QString::fromUtf16(u"abcdefe\u0301");
    EXPECT_EQ(ResultRef::parse("helvane://result/" + sevenWithMark + "?revision=1"), std::nullopt)
        << "seven characters, eight code units";
    // Without the snowman "abcdefgh" is an accepted id, and nine characters are within the length
    // limits, so the symbol alone causes the refusal.
    EXPECT_EQ(ResultRef::parse(QString::fromUtf16(u"helvane://result/abcdefgh\u2603?revision=1")), std::nullopt)
        << "a symbol is neither letter nor number";
}

}  // namespace
