/*
 * Checks how a whole canvas is decoded from JSON and what its memberwise constructor repairs. Only
 * a text id and a block array are required; other fields fall back to defaults. A missing or
 * unusable creation date is replaced by the current time, which the fixture pins with a fake
 * clock. Further tests cover the limits on block count and nesting, and the placement list that
 * must stay parallel to the blocks.
 */
#include "HelvaneKit/canvas/CanvasView.h"
#include "TestJson.h"
#include "support/FakeClock.h"

namespace {

using namespace canvasblocks;

class CanvasViewDecoding : public ::testing::Test {
protected:
    // Runs before each test body, so a decode that needs the current time gets decodedAt until a
    // test advances the clock.
    CanvasViewDecoding() { clock.setNow(decodedAt); }

    const QDateTime decodedAt = QDateTime::fromMSecsSinceEpoch(1765000000000, Qt::UTC);
    testsupport::FakeClock clock;
};

TEST_F(CanvasViewDecoding, RefusesOnlyWhatIsNotACanvas) {
    // The id must be text and the blocks an array, so null and an object are refused although an
    // empty array is fine. Broken JSON and empty input give the same empty optional.
    for (const QByteArray& text :
         {QByteArray("[]"), QByteArray(R"({"blocks":[]})"), QByteArray(R"({"id":5,"blocks":[]})"),
          QByteArray(R"({"id":"c"})"), QByteArray(R"({"id":"c","blocks":null})"),
          QByteArray(R"({"id":"c","blocks":{}})"), QByteArray("{"), QByteArray("")}) {
        EXPECT_FALSE(CanvasView::decode(text)) << text.toStdString();
    }
}

TEST_F(CanvasViewDecoding, DefaultsForAnEmptyCanvas) {
    const CanvasView canvas = *CanvasView::decode(R"({"id":"c1","blocks":[]})");
    // The unset key falls back to the id on both sides of this comparison, which the next line
    // spells out.
    EXPECT_EQ(canvas, CanvasView("c1", std::nullopt, {}, decodedAt, std::nullopt, {}, std::nullopt, 0));
    EXPECT_EQ(canvas.key(), "c1");
    EXPECT_EQ(canvas.created(), decodedAt);
}

TEST_F(CanvasViewDecoding, FieldsFallBackToTheirDefaults) {
    struct Case {
        QByteArray fields;
        QString key;
        qint64 rev;
        std::optional<QString> title;
    };
    // An empty or mistyped key gives way to the id, but a single space is kept because nothing is
    // trimmed. rev takes whole numbers only: 12.0 reads as 12 and -4 stays, while "3" and 2.5
    // become 0.
    const Case cases[] = {
        {R"("key":"","rev":"3")", "c", 0, std::nullopt},
        {R"("key":7,"rev":2.5)", "c", 0, std::nullopt},
        {R"("key":null,"rev":-4,"title":9)", "c", -4, std::nullopt},
        {R"("key":" ","rev":12.0,"title":"T")", " ", 12, "T"},
    };
    for (const Case& c : cases) {
        const CanvasView canvas = *CanvasView::decode(R"({"id":"c","blocks":[],)" + c.fields + "}");
        EXPECT_EQ(canvas.key(), c.key) << c.fields.toStdString();
        EXPECT_EQ(canvas.rev(), c.rev) << c.fields.toStdString();
        EXPECT_EQ(canvas.title(), c.title) << c.fields.toStdString();
    }
}

TEST_F(CanvasViewDecoding, CreatedReadsOnlyZonedInternetDates) {
    const QDateTime instant = QDateTime::fromMSecsSinceEpoch(1769850307250, Qt::UTC);
    struct Case {
        QByteArray created;
        QDateTime expected;
    };
    // 11:05:07 at +02:00 is 09:05:07 UTC without the fraction, hence 250 ms before the instant. A
    // time without a zone, a bare date or a number is not guessed at and takes the moment of
    // decoding.
    const Case cases[] = {
        {R"("2026-01-31T09:05:07.250Z")", instant},
        {R"("2026-01-31T11:05:07+02:00")", instant.addMSecs(-250)},
        {R"("2026-01-31T09:05:07")", decodedAt},
        {R"("2026-01-31")", decodedAt},
        {"1769850307", decodedAt},
        {R"("yesterday")", decodedAt},
        {"null", decodedAt},
    };
    for (const Case& c : cases) {
        const CanvasView canvas = *CanvasView::decode(R"({"id":"c","blocks":[],"created":)" + c.created + "}");
        EXPECT_EQ(canvas.created(), c.expected) << c.created.toStdString();
    }
}

TEST_F(CanvasViewDecoding, ReadsTwelveBlocksKeepingPlacementsParallel) {
    const QByteArray text = R"({"kind":"text","text":"x"})";
    EXPECT_EQ(CanvasView::decode(R"({"id":"c","blocks":)" + repeated(text, 15) + "}")->blocks().size(), 12u);
    // Cutting off the closing bracket makes room for a thirteenth element that is no object.
    const QByteArray twelveThenNumber = repeated(text, 12).chopped(1) + ",7]";
    const CanvasView full = *CanvasView::decode(R"({"id":"c","blocks":)" + twelveThenNumber + "}");
    EXPECT_EQ(full.blocks().size(), 12u);
    // The last block is still text, so the 7 was cut by the limit and did not turn into an
    // unsupported block.
    EXPECT_EQ(full.blocks().back().kind(), "text");

    const CanvasView mixed = *CanvasView::decode(
        R"({"id":"c","blocks":[{"kind":"text","placement":"leading"},7,{"kind":"odd","placement":4},{"kind":"text","placement":"sideways"}]})");
    // The bare 7 and the unknown kind both keep their slot as unsupported blocks. Dropping them
    // would shift later blocks away from their placements.
    ASSERT_EQ(mixed.blocks().size(), 4u);
    EXPECT_EQ(mixed.blocks()[1], CanvasBlock::unsupported("unknown", ""));
    EXPECT_EQ(mixed.blocks()[2], CanvasBlock::unsupported("odd", ""));
    // Decoding keeps any text, even "sideways", and unsets only the missing or mistyped entries.
    // Judging the words is left to the layout.
    EXPECT_EQ(mixed.placements(),
              (std::vector<std::optional<QString>>{"leading", std::nullopt, std::nullopt, "sideways"}));
}

TEST_F(CanvasViewDecoding, GroupsNestedNineDeepStayBounded) {
    QByteArray inner = R"({"kind":"text"})";
    // Wraps one text block in nine groups, the outermost being the last one added.
    for (int i = 0; i < 9; ++i) {
        inner = R"({"kind":"group","blocks":[)" + inner + "]}";
    }
    const CanvasView canvas = *CanvasView::decode(R"({"id":"c","blocks":[)" + inner + "]}");
    const CanvasBlock* at = &canvas.blocks().front();
    // Eight steps down from the outermost group lead to the ninth. It still reports its kind but
    // has no record, so the text inside it is not reachable.
    for (int i = 0; i < 8; ++i) {
        ASSERT_NE(at->groupRecord(), nullptr);
        at = &at->groupRecord()->blocks.front();
    }
    EXPECT_EQ(at->kind(), "group");
    EXPECT_EQ(at->groupRecord(), nullptr);
}

TEST_F(CanvasViewDecoding, EqualityIncludesCreated) {
    const QByteArray undated = R"({"id":"c","blocks":[{"kind":"text","text":"x"}]})";
    const CanvasView first = *CanvasView::decode(undated);
    clock.advance(std::chrono::milliseconds(1));
    const CanvasView second = *CanvasView::decode(undated);
    // Decoding the same JSON again is never equal: holders keep the value
    // they decoded once.
    EXPECT_NE(first, second);
    // Copying the creation time over makes the two equal, which proves that it was the only
    // difference.
    CanvasView sameInstant = second;
    sameInstant.setCreated(first.created());
    EXPECT_EQ(first, sameInstant);

    const QByteArray dated = R"({"id":"c","created":"2026-01-31T09:05:07Z","blocks":[{"kind":"text","text":"x"}]})";
    // A canvas that carries its own date does not depend on the clock, so decoding it twice gives
    // equal values.
    EXPECT_EQ(*CanvasView::decode(dated), *CanvasView::decode(dated));
}

TEST(CanvasView, MemberwiseConstructorRepairsPlacements) {
    const std::vector<CanvasBlock> three{Text{"a"}, Text{"b"}, Text{"c"}};
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Two placements for three blocks cannot be matched up with certainty, so they are all dropped
    // and replaced by three unset ones instead of being padded.
    const CanvasView repaired("c", std::nullopt, three, now, std::nullopt, {"leading", "trailing"}, std::nullopt, 0);
    EXPECT_EQ(repaired.placements(), (std::vector<std::optional<QString>>(3)));
    EXPECT_EQ(repaired.key(), "c");
    const CanvasView kept("c", "T", three, now, "split", {"leading", std::nullopt, "trailing"}, "k", 4);
    // With one entry per block the list is kept as given, including the unset middle one.
    EXPECT_EQ(kept.placements(), (std::vector<std::optional<QString>>{"leading", std::nullopt, "trailing"}));
    EXPECT_EQ(kept.key(), "k");
    EXPECT_EQ(kept.rev(), 4);
}

}  // namespace
