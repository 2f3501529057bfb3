#include "Cuewell/ai/LineSplitter.h"

#include <gtest/gtest.h>

namespace {

using Lines = QList<QByteArray>;

struct FeedCase {
    const char* name;
    QList<QByteArray> chunks;
    QList<Lines> linesPerChunk;
    QByteArray pendingAfter;
};

class LineSplitterTest : public ::testing::TestWithParam<FeedCase> {};

TEST_P(LineSplitterTest, SplitsChunksIntoLines) {
    const FeedCase& example = GetParam();
    LineSplitter splitter;
    for (qsizetype i = 0; i < example.chunks.size(); ++i) {
        EXPECT_EQ(splitter.feed(example.chunks[i]), example.linesPerChunk[i]) << "chunk " << i;
    }
    EXPECT_EQ(splitter.pending(), example.pendingAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineSplitterTest,
    ::testing::Values(
        FeedCase{"two_lines_in_one_chunk", {"a\nb\n"}, {{"a", "b"}}, ""},
        FeedCase{"line_split_across_reads", {"a", "b\n"}, {{}, {"ab"}}, ""},
        FeedCase{"two_line_feeds_give_empty_lines", {"\n\n"}, {{"", ""}}, ""},
        FeedCase{"carriage_return_stays_in_line", {"x\r\n"}, {{"x\r"}}, ""},
        FeedCase{"no_line_feed_keeps_everything", {"{\"type\":"}, {{}}, "{\"type\":"},
        FeedCase{"missing_final_line_feed_is_held", {"one\ntwo"}, {{"one"}}, "two"},
        FeedCase{"line_feed_alone_finishes_held_bytes", {"par", "tial", "\nnext"}, {{}, {}, {"partial"}}, "next"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineSplitter, KeepsVeryLongLinesWhole) {
    LineSplitter splitter;
    const QByteArray piece(64 * 1024, 'x');
    for (int i = 0; i < 64; ++i) {
        ASSERT_TRUE(splitter.feed(piece).isEmpty());
    }
    const Lines lines = splitter.feed("\nshort\n");
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].size(), piece.size() * 64);
    EXPECT_EQ(lines[1], "short");
    EXPECT_TRUE(splitter.pending().isEmpty());
}

TEST(LineSplitter, SaysWhenTheOpenLinePassesItsLimit) {
    LineSplitter splitter(8);
    EXPECT_EQ(splitter.feed("12345678\nabc"), Lines{"12345678"});
    EXPECT_FALSE(splitter.overlong());
    EXPECT_TRUE(splitter.feed("defgh").isEmpty());
    EXPECT_FALSE(splitter.overlong());
    EXPECT_TRUE(splitter.feed("i").isEmpty());
    EXPECT_TRUE(splitter.overlong());
    EXPECT_EQ(LineSplitter().limit(), 16 * 1024 * 1024);
}

}  // namespace
