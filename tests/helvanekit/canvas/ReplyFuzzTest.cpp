/*
 * Feeds random texts to the readers of replies, logs, patches and branch listings and checks rules
 * that must hold for any input, not exact results. Each text is strung together from a vocabulary
 * of pieces that mean something to the readers, which gets further into them than random
 * characters would. The seeds are fixed, so a run can be repeated. Some calls have no check on
 * their result and are there only to show that the reader returns.
 */
#include "HelvaneKit/canvas/ActivityEntry.h"
#include "HelvaneKit/canvas/CostSummary.h"
#include "HelvaneKit/canvas/MasterLine.h"
#include "HelvaneKit/canvas/ReplyDoc.h"
#include "HelvaneKit/canvas/RepoGraph.h"
#include "HelvaneKit/canvas/WorktreeDiff.h"
#include "HelvaneKit/text/Graphemes.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Random texts made of the pieces the readers look for: marks, fences, bars,
// numbers, JSON fragments, line ends of every kind and characters that are
// more than one code unit or one code point.
class PieceGenerator {
public:
    // The engine's numbers are fixed by the standard but the distribution's are not, so a seed
    // repeats the same texts only with the same standard library.
    explicit PieceGenerator(unsigned seed) : random_(seed) {}

    // The result has the list's element type, so one function makes both QString and QByteArray
    // texts. Zero pieces give an empty text, which is one of the cases wanted.
    template <typename List>
    auto text(int pieces, const List& vocabulary) {
        typename List::value_type out;
        for (int i = 0; i < pieces; ++i) {
            out += vocabulary[below(int(vocabulary.size()))];
        }
        return out;
    }

    // Gives 0 to n - 1 and needs n of at least 1. Each call moves the engine on, so adding or
    // removing one changes all texts after it.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

private:
    std::mt19937 random_;
};

// The last two are built from a QChar: a null character, which would end a plain literal early,
// and half of a surrogate pair, which is not valid text by itself.
const QStringList replyPieces{
    "\n",
    "\r\n",
    "\r",
    " ",
    "\t",
    "\u00A0",
    "\u2028",
    "#",
    "## ",
    "##### ",
    "-",
    "*",
    "_",
    "- ",
    "* ",
    "• ",
    "+ ",
    "1. ",
    "2) ",
    "1000. ",
    "٣. ",
    ">",
    "> ",
    "|",
    " | ",
    "|---|",
    ":---:",
    "---",
    "```",
    "```sql",
    "```mermaid",
    "```svg",
    "<html>",
    "**",
    "`",
    ". ",
    "word",
    "Hello",
    "é",
    "e\u0301",
    "🇹🇷",
    "👩‍👩‍👧",
    "x",
    "</div>",
    "&lt;",
    "12345",
    "ahead ",
    "behind ",
    "gone",
    "\\d+",
    QString(QChar(0)),
    QString(QChar(0xD800)),
};

// Holds both the escaped null as text and a real null byte, a byte that is not valid UTF-8, and a
// number too large for a double.
const QByteArrayList jsonPieces{
    "{",
    "}",
    "[",
    "]",
    ",",
    ":",
    "\"",
    "\"at\"",
    "\"action\"",
    "\"id\"",
    "\"amount\"",
    "\"currency\"",
    "\"tokens\"",
    "\"2026-03-02T12:00:00Z\"",
    "\"2026-03-02T12:00:00.5+05:30\"",
    "null",
    "true",
    "1e400",
    "-0",
    "3.5",
    "\n",
    "\"project\"",
    "\"out\"",
    "\"direction\"",
    "\"cost\"",
    "\"vendor\"",
    "\"é\"",
    "\\u0000",
    "\\uD800",
    "\xff",
    QByteArray(1, '\0'),
};

// Patch lines and branch listing pieces share one list because the same text goes to both readers.
// The long count does not fit in 64 bits.
const QStringList diffPieces{"diff --git a/x b/x\n",
                             "diff --git ",
                             " b/",
                             "@@ -1 +1 @@\n",
                             "+",
                             "-",
                             "--- a/x\n",
                             "+++ b/x\n",
                             "index 1..2\n",
                             "\n",
                             " ",
                             "x",
                             "Binary files a/x and b/x differ\n",
                             "|",
                             "*",
                             "refs/remotes/o/y",
                             "refs/heads/z",
                             "[ahead 3, behind 99999999999999999999]"};

TEST(ReplyFuzz, ParsePreviewAndSummariesNeverBreakTheirRules) {
    PieceGenerator generator(20261217);
    for (int round = 0; round < 1500; ++round) {
        const QString text = generator.text(generator.below(120), replyPieces);
        const std::vector<ReplySegment> segments = ReplyDoc::parse(text);
        for (const ReplySegment& segment : segments) {
            // Without a header there is no column count to hold the rows to, so only tables with
            // one are checked.
            if (segment.kind == ReplySegment::Kind::table && !segment.columns.isEmpty()) {
                for (const QStringList& row : segment.rows) {
                    ASSERT_EQ(row.size(), segment.columns.size()) << text.toStdString();
                }
            }
            if (segment.kind == ReplySegment::Kind::text) {
                ASSERT_FALSE(segment.body.isEmpty());
            }
        }
        // Runs from -50 to 849, so negative and zero budgets come up too.
        const qint64 budget = generator.below(900) - 50;
        const ReplyDoc::Preview preview = ReplyDoc::preview(segments, budget);
        ASSERT_LE(preview.shown.size(), segments.size());
        // Holds for those budgets as well: the first segment is shown in some form.
        if (!segments.empty()) {
            ASSERT_FALSE(preview.shown.empty());
        }
        ASSERT_LE(Graphemes::count(ReplyDoc::firstLine(text)), 140);
        // The cut may fall inside a surrogate pair, and the answer depends on the text, so it is
        // not checked.
        ReplyDoc::said(text, {text.left(generator.below(40)), QString()});
        // A bubble that begins with the whole reply contains it; a reply without words counts as
        // said anyway.
        ASSERT_TRUE(ReplyDoc::said(text, {text + " tail"})) << text.toStdString();
    }
    // Extremes of the budget.
    const std::vector<ReplySegment> long_ = ReplyDoc::parse(QString("word ").repeated(500));
    // Half again the largest budget does not fit in 64 bits. A product that wrapped round to a
    // negative number would cut this text.
    EXPECT_FALSE(ReplyDoc::preview(long_, std::numeric_limits<qint64>::max()).cut);
    EXPECT_TRUE(ReplyDoc::preview(long_, std::numeric_limits<qint64>::min()).cut);
}

TEST(ReplyFuzz, JsonLinesReadersSkipWhatTheyCannotRead) {
    PieceGenerator generator(7);
    const CostSummary::Calendar calendar{"gregorian", "Europe/Berlin", "de_DE"};
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1772452800, Qt::UTC);  // 2026-03-02
    for (int round = 0; round < 1500; ++round) {
        const QByteArray log = generator.text(generator.below(80), jsonPieces);
        // The second argument is an upper limit on the entries returned; random logs often give
        // fewer.
        ASSERT_LE(ActivityEntry::parse(log, 5).size(), 5u);
        ASSERT_LE(MasterLine::parse(log, 12).size(), 12u);
        const CostSummary summary = CostSummary::month(log, generator.below(2) ? "" : "é", now, calendar);
        // The number of weeks comes from the month and the calendar, so it stays the same whatever
        // the log holds.
        ASSERT_EQ(summary.weeks.size(), 5u);
        // Decoding may refuse the log, and that is a valid outcome; only a decoded diff is read
        // further.
        std::optional<WorktreeDiff> diff = WorktreeDiff::decode(log);
        if (diff) {
            diff->lines(3);
        }

        const QString patch = generator.text(generator.below(60), diffPieces);
        // Filled in directly and not decoded, so the random patch reaches the line reader each
        // round. The limit of 3 applies to each file by itself.
        for (const auto& file : WorktreeDiff{"b", "m", {}, 0, 0, patch, {}, {}}.lines(3)) {
            ASSERT_LE(file.size(), 3u);
        }
        for (const RepoGraph::Branch& branch : RepoGraph::parseRefs(patch)) {
            // The oversized count in the pieces must not turn into a negative number.
            ASSERT_GE(branch.ahead, 0);
            branch.age();
        }
    }
}

}  // namespace
