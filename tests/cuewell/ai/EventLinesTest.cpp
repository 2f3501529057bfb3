#include "Cuewell/ai/EventLines.h"

#include <QElapsedTimer>
#include <QList>

#include <gtest/gtest.h>

namespace {

QList<QByteArray> drain(EventLines& lines) {
    QList<QByteArray> taken;
    while (const auto line = lines.next()) {
        taken.append(*line);
    }
    return taken;
}

struct SplitCase {
    const char* name;
    QList<QByteArray> pieces;
    QList<QByteArray> lines;
    QByteArray rest;
};

class EventLinesSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(EventLinesSplit, EndsLinesAtEveryKindOfLineBreakAcrossPieces) {
    EventLines lines;
    QList<QByteArray> taken;
    for (const QByteArray& piece : GetParam().pieces) {
        lines.append(piece);
        taken += drain(lines);
    }
    EXPECT_EQ(taken, GetParam().lines);
    EXPECT_EQ(lines.rest(), GetParam().rest);
    EXPECT_EQ(lines.pending(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, EventLinesSplit,
                         testing::Values(SplitCase{"feed", {"a\nb\n"}, {"a", "b"}, ""},
                                         SplitCase{"return", {"a\rb\r"}, {"a"}, "b"},
                                         SplitCase{"pair", {"a\r\nb\r\n"}, {"a", "b"}, ""},
                                         SplitCase{"pair_split_across_pieces", {"a\r", "\nb"}, {"a"}, "b"},
                                         SplitCase{"return_then_other_text", {"a\r", "b\n"}, {"a", "b"}, ""},
                                         SplitCase{"blank_lines", {"\n\r\n\r"}, {"", ""}, ""},
                                         SplitCase{"line_in_many_pieces", {"da", "ta: ", "{}", "\n"}, {"data: {}"}, ""},
                                         SplitCase{"open_line_is_the_rest", {"one\ntw", "o"}, {"one"}, "two"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EventLines, SaysWhenTheOpenLinePassesItsLimit) {
    EventLines lines(10);
    lines.append("0123456789\n0123");
    EXPECT_EQ(drain(lines), QList<QByteArray>{"0123456789"});
    EXPECT_FALSE(lines.overlong());
    lines.append("456789");
    EXPECT_TRUE(drain(lines).isEmpty());
    EXPECT_FALSE(lines.overlong());
    lines.append("x");
    EXPECT_TRUE(drain(lines).isEmpty());
    EXPECT_TRUE(lines.overlong());
    EXPECT_EQ(EventLines().limit(), 16 * 1024 * 1024);
}

// The open line is searched only where it grew, so a 40 MB line in 64 KiB
// pieces is read in one pass: well under a second in an optimised build and
// a few in a sanitised one, where the earlier rescan of the whole open line
// on every piece took 37 s optimised. The bound keeps a wide margin both ways.
// A long line is read in one pass: each piece is looked at once, not the
// whole line again on every arrival. Judged by how the time grows from an
// 8 MB line to a 40 MB one (about five times in one pass, twenty-five times
// when every arrival rescans), so a loaded machine does not fail it.
qint64 millisecondsToReadALineOf(qsizetype size) {
    const QByteArray piece(64 * 1024, 'x');
    EventLines lines(size + 1);
    QElapsedTimer timer;
    timer.start();
    for (qsizetype sent = 0; sent < size; sent += piece.size()) {
        lines.append(piece);
        EXPECT_FALSE(lines.next().has_value());
    }
    lines.append("\n");
    const auto line = lines.next();
    EXPECT_TRUE(line.has_value());
    EXPECT_EQ(line ? line->size() : 0, size);
    return timer.elapsed();
}

TEST(EventLines, ReadsA40MegabyteLineInOnePass) {
    const qint64 small = millisecondsToReadALineOf(8 * 1024 * 1024);
    const qint64 large = millisecondsToReadALineOf(40 * 1024 * 1024);
    EXPECT_LT(large, 12 * std::max<qint64>(small, 25)) << small << " ms for 8 MB, " << large << " ms for 40 MB";
}

}  // namespace
