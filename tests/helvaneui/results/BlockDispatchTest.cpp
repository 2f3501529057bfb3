// Which view draws each block of a presentation, with which arguments, and
// how the drawn blocks change row by row as presentations follow each other.

#include "HelvaneUI/results/BlockDispatch.h"
#include "HelvaneUI/results/PresentedBlocks.h"
#include "HelvaneUI/results/ResultPresentationLook.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Block = ValidatedPresentation::Block;
using Status = ValidatedPresentation::BlockStatus;
using Delegate = BlockDispatch::Delegate;

// Indexed by the numeric value of BlockDispatch::Delegate, so the order here has to be the order
// of that enum. A delegate added in the middle of the enum needs its name at the same place, or
// each later one is reported under a wrong name.
const QStringList delegateNames = {u"headline"_s,
                                   u"plainText"_s,
                                   u"narrative"_s,
                                   u"research"_s,
                                   u"metric"_s,
                                   u"metricGroup"_s,
                                   u"status"_s,
                                   u"table"_s,
                                   u"chart"_s,
                                   u"planTimeline"_s,
                                   u"collaborationGraph"_s,
                                   u"beforeAfter"_s,
                                   u"draftCarousel"_s,
                                   u"approvalCard"_s,
                                   u"filePreview"_s,
                                   u"citations"_s,
                                   u"testReport"_s,
                                   u"connectionReceipt"_s,
                                   u"verticalList"_s,
                                   u"horizontalList"_s,
                                   u"unsupported"_s,
                                   u"missingData"_s};

// Names for the alternatives of ResultData::Payload, in the variant's own order: the position of a
// name is the index handed to payloadOf. "table" stands at 9, so it yields the tenth alternative.
const QStringList caseNames = {
    u"metric"_s,    u"series"_s,    u"beforeAfter"_s, u"plan"_s,       u"collaboration"_s,    u"research"_s,
    u"drafts"_s,    u"approval"_s,  u"diagnostics"_s, u"table"_s,      u"metricGroup"_s,      u"status"_s,
    u"narrative"_s, u"citations"_s, u"file"_s,        u"testReport"_s, u"connectionReceipt"_s};

// A payload of each case, each the variant's default value.
ResultData payloadOf(int index) {
    // An index outside the variant matches no alternative below, and data then comes back just as
    // it was constructed.
    ResultData data;
    // emplace needs its index at compile time while this one is known only at run time, so the
    // fold goes through every index and runs the emplace for the one that matches. For 9, the
    // comparison holds at I == 9 alone. The ", 0" gives both branches of the conditional the type
    // int.
    [&]<size_t... I>(std::index_sequence<I...>) {
        ((I == size_t(index) ? (data.payload.emplace<I>(), 0) : 0), ...);
    }
    (std::make_index_sequence<std::variant_size_v<ResultData::Payload>>());
    return data;
}

// Builds a block already judged drawable, so BlockDispatch::of goes on to look at its kind and
// payload. The default reference "p" is the key under which the tests store their data; a test
// that wants the payload missing passes another reference or leaves the map without "p".
Block supported(BlockKind kind, std::optional<QString> dataRef = u"p"_s, std::optional<qint64> compactLimit = {},
                std::optional<QString> text = {}, std::vector<Block> children = {}) {
    return Block(DescriptorBlock(u"b"_s, kind.rawValue(), std::nullopt, dataRef, compactLimit, text),
                 Status::supported(kind), std::move(children));
}

TEST(BlockDispatch, EveryKindAgainstEveryPayloadCaseMatchesTheGoldenTable) {
    // Checked first because the names are used as variant indexes: an alternative added without a
    // name would otherwise go untested. It compares the counts, so the order still has to be kept
    // by hand.
    ASSERT_EQ(caseNames.size(), int(std::variant_size_v<ResultData::Payload>));
    // The directory macro has to be a string literal, since it is joined to the file name while
    // compiling.
    QFile golden(QStringLiteral(TAVRO_RESULTS_TESTS_DIR "/block-dispatch.tsv"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly | QIODevice::Text));
    int checked = 0;
    // Each line holds a block kind, a payload case and the expected delegate, separated by tabs.
    // Skipping empty parts drops the piece after the last newline, and lines starting with "#" are
    // remarks.
    for (const QString& line : QString::fromUtf8(golden.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u'#')) {
            continue;
        }
        const QStringList fields = line.split(u'\t');
        ASSERT_EQ(fields.size(), 3) << line.toStdString();
        const std::optional<BlockKind> kind = BlockKind::fromRawValue(fields[0]);
        ASSERT_TRUE(kind) << line.toStdString();
        QMap<QString, ResultData> data;
        // For "none" the map stays empty while the block still refers to "p", which is the case of
        // a payload that never arrived.
        if (fields[1] != u"none"_s) {
            ASSERT_TRUE(caseNames.contains(fields[1])) << line.toStdString();
            data.insert(u"p"_s, payloadOf(int(caseNames.indexOf(fields[1]))));
        }
        // One golden line serves all surfaces: the surface may change a delegate's arguments but
        // not which delegate is chosen.
        for (const RenderSurface surface : RenderSurface::allCases()) {
            const BlockDispatch dispatch = BlockDispatch::of(supported(*kind), data, surface);
            // value() gives an empty string for a delegate beyond the end of the names, so a
            // missing name shows up as a mismatch and not as an access out of range.
            EXPECT_EQ(delegateNames.value(int(dispatch.delegate)), fields[2])
                << line.toStdString() << " on " << surface.rawValue().toStdString();
        }
        ++checked;
    }
    // Every kind is listed with each of the 17 payload cases and with "none", which makes 18 lines
    // a kind and 486 in all. Without this count, an empty or shortened table would pass.
    EXPECT_EQ(checked, 27 * 18);
}

// Both notes carry the kind's name for the view to show, whether it is an unknown string such as
// "sankey" or a known kind whose data is missing. No payload is supplied in either case.
TEST(BlockDispatch, StatusesOtherThanSupportedDrawTheirNotes) {
    const Block unknown(DescriptorBlock(u"u"_s, u"sankey"_s), Status::unsupported(u"sankey"_s), {});
    const BlockDispatch note = BlockDispatch::of(unknown, {}, RenderSurface::phone);
    EXPECT_EQ(note.delegate, Delegate::unsupported);
    EXPECT_EQ(note.kind, u"sankey"_s);
    EXPECT_EQ(note.text, QString());
    const Block missing(DescriptorBlock(u"m"_s, u"chart"_s), Status::missingData(BlockKind::chart), {});
    const BlockDispatch missingNote = BlockDispatch::of(missing, {}, RenderSurface::phone);
    EXPECT_EQ(missingNote.delegate, Delegate::missingData);
    EXPECT_EQ(missingNote.kind, u"chart"_s);
}

TEST(BlockDispatch, ArgumentsFollowTheSurface) {
    const QMap<QString, ResultData> table{{u"p"_s, {TableData()}}};
    struct Case {
        BlockKind kind;
        std::optional<qint64> compactLimit;
        RenderSurface surface;
        std::optional<qint64> limit;
    };
    // On the notch and the phone a block's own compactLimit wins; without one the limit is 3 on
    // the notch and 5 on the phone. The desktop has no limit, even for a block that asks for 2.
    const QList<Case> cases = {
        {BlockKind::table, 2, RenderSurface::notch, 2},      {BlockKind::table, 2, RenderSurface::phone, 2},
        {BlockKind::table, 2, RenderSurface::desktop, {}},   {BlockKind::table, {}, RenderSurface::notch, 3},
        {BlockKind::table, {}, RenderSurface::phone, 5},     {BlockKind::table, {}, RenderSurface::desktop, {}},
        {BlockKind::rankedList, 2, RenderSurface::phone, 2}, {BlockKind::citations, 2, RenderSurface::notch, 2},
        {BlockKind::citations, {}, RenderSurface::phone, 5}, {BlockKind::evidence, 2, RenderSurface::desktop, {}},
        {BlockKind::evidence, {}, RenderSurface::notch, 3},
    };
    const QMap<QString, ResultData> sources{{u"p"_s, {QList<ResearchData::Source>()}}};
    for (const Case& c : cases) {
        // Tables and ranked lists are given table data, citations and evidence a list of sources,
        // so that each kind meets a payload it can draw.
        const bool isTable = c.kind == BlockKind::table || c.kind == BlockKind::rankedList;
        const BlockDispatch dispatch =
            BlockDispatch::of(supported(c.kind, u"p"_s, c.compactLimit), isTable ? table : sources, c.surface);
        EXPECT_EQ(dispatch.limit, c.limit)
            << c.kind.rawValue().toStdString() << " " << c.surface.rawValue().toStdString();
        // A ranked list is drawn from the same table data as a table; this flag is what tells the
        // two apart.
        EXPECT_EQ(dispatch.ranked, c.kind == BlockKind::rankedList);
    }
    // Compact narrative off the desktop; compact groups and charts on the
    // notch only.
    const QMap<QString, ResultData> narrative{{u"p"_s, {NarrativeData()}}};
    const QMap<QString, ResultData> metric{{u"p"_s, {MetricData(u"Spend"_s, u"$4"_s, {}, u"Ledger"_s)}}};
    const QMap<QString, ResultData> series{{u"p"_s, {SeriesData()}}};
    for (const RenderSurface surface : RenderSurface::allCases()) {
        EXPECT_EQ(BlockDispatch::of(supported(BlockKind::narrative), narrative, surface).compact,
                  surface != RenderSurface::desktop);
        EXPECT_EQ(BlockDispatch::of(supported(BlockKind::metricGroup), metric, surface).compact,
                  surface == RenderSurface::notch);
        EXPECT_EQ(BlockDispatch::of(supported(BlockKind::chart), series, surface).compact,
                  surface == RenderSurface::notch);
    }
    // A single metric as a group of one; a research payload's sources as
    // citations; the status block's variant, absent or not.
    const BlockDispatch group = BlockDispatch::of(supported(BlockKind::metricGroup), metric, RenderSurface::desktop);
    // Stops the test here if there is no payload, because the next check dereferences it.
    ASSERT_TRUE(group.payload);
    // The payload that comes out differs in type from the one that went in: one MetricData becomes
    // a list holding it. std::get throws if the dispatch passed the single metric through
    // unchanged.
    EXPECT_EQ(std::get<QList<MetricData>>(group.payload->payload),
              QList<MetricData>{std::get<MetricData>(metric[u"p"_s].payload)});
    const ResearchData research(u"Q"_s, u"S"_s, {}, {ResearchData::Source(u"1"_s, u"A"_s, u"P"_s, u"d"_s, true)},
                                u"n"_s);
    // The stored payload is a whole ResearchData, yet the citations view must receive just its
    // source list, the same type it gets from a plain citations payload.
    const BlockDispatch cited =
        BlockDispatch::of(supported(BlockKind::evidence), {{u"p"_s, {research}}}, RenderSurface::desktop);
    EXPECT_EQ(std::get<QList<ResearchData::Source>>(cited.payload->payload), research.sources);
    Block warning = supported(BlockKind::status);
    // Set on the finished block because supported() takes no variant.
    warning.block.variant = u"warning"_s;
    const QMap<QString, ResultData> status{{u"p"_s, {StatusData()}}};
    EXPECT_EQ(BlockDispatch::of(warning, status, RenderSurface::phone).variant, u"warning"_s);
    EXPECT_EQ(BlockDispatch::of(supported(BlockKind::status), status, RenderSurface::phone).variant, std::nullopt);
    // A narrative without its payload shows its own text; findings the note.
    const Block told = supported(BlockKind::narrative, u"nowhere"_s, {}, u"Plain words"_s);
    EXPECT_EQ(BlockDispatch::of(told, metric, RenderSurface::phone).text, u"Plain words"_s);
    EXPECT_EQ(BlockDispatch::of(supported(BlockKind::findings, u"nowhere"_s), metric, RenderSurface::phone).delegate,
              Delegate::missingData);
    // Headlines and layout blocks read no payload.
    EXPECT_EQ(BlockDispatch::of(supported(BlockKind::headline, u"p"_s), metric, RenderSurface::phone).payload,
              std::nullopt);
}

// Phone and desktop share their values and the notch alone is tighter. The kind and reason for a
// rejected presentation are the same on every surface, so they take no argument.
TEST(ResultPresentationLook, SpacingAndHeadlinePerSurface) {
    EXPECT_EQ(ResultPresentationLook::spacing(RenderSurface::notch), 6);
    EXPECT_EQ(ResultPresentationLook::spacing(RenderSurface::phone), 14);
    EXPECT_EQ(ResultPresentationLook::spacing(RenderSurface::desktop), 14);
    EXPECT_EQ(ResultPresentationLook::headlineSize(RenderSurface::notch), 14);
    EXPECT_EQ(ResultPresentationLook::headlineSize(RenderSurface::phone), 22);
    EXPECT_EQ(ResultPresentationLook::headlineSize(RenderSurface::desktop), 22);
    EXPECT_EQ(ResultPresentationLook::rejectedKind(), u"presentation"_s);
    EXPECT_EQ(ResultPresentationLook::rejectedReason(),
              u"This result's layout could not be shown safely. Showing text instead."_s);
}

// The id becomes the row's key in PresentedBlocks and the text its content. The same id with
// another text is thus a changed row, and another id is a different row.
Block headline(const QString& id, const QString& text) {
    return Block(DescriptorBlock(id, u"headline"_s, {}, {}, {}, text), Status::supported(BlockKind::headline), {});
}

// A layout block: its children become a PresentedBlocks model of their own, reached through the
// row's children().
Block stack(const QString& id, std::vector<Block> children) {
    return Block(DescriptorBlock(id, u"stack"_s), Status::supported(BlockKind::stack), std::move(children));
}

TEST(PresentedBlocks, ChangesRowByRowAndNeverResets) {
    PresentedBlocks model;
    // Checks the model's signals against its rows after every step and aborts on the first
    // contradiction, such as an insertion announced for the wrong place.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The spies are attached before the first show and are never cleared, so the counts below are
    // running totals: 3 insertions, then 4 after one more block.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    model.show({headline(u"a"_s, u"A"_s), headline(u"b"_s, u"B"_s), headline(u"c"_s, u"C"_s)}, {},
               RenderSurface::desktop);
    EXPECT_EQ(model.keys(), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
    // Three signals for three blocks: rows are announced one by one, not as a single range.
    EXPECT_EQ(inserted.size(), 3);
    EXPECT_EQ(changed.size(), 0);

    // A new block before the others, b moved behind c, c's text changed.
    model.show(
        {headline(u"n"_s, u"N"_s), headline(u"a"_s, u"A"_s), headline(u"c"_s, u"C2"_s), headline(u"b"_s, u"B"_s)}, {},
        RenderSurface::desktop);
    EXPECT_EQ(model.keys(), (QStringList{u"n"_s, u"a"_s, u"c"_s, u"b"_s}));
    EXPECT_EQ(inserted.size(), 4);
    // With n inserted the rows are n, a, b, c, and a single move turns them into n, a, c, b.
    // Removing b and inserting it again would give the same keys, but the view would lose the
    // delegate it had drawn for b.
    EXPECT_EQ(moved.size(), 1);
    ASSERT_EQ(changed.size(), 1);
    // Row 2 is where c stands in the new order; before this show it was also at 2, behind a and b.
    EXPECT_EQ(changed[0][0].value<QModelIndex>().row(), 2);
    EXPECT_EQ(model.data(model.index(2), PresentedBlocks::BlockRole).value<PresentedBlock>().text(), u"C2"_s);

    // The same list again changes nothing; a removed block is one removal.
    model.show(
        {headline(u"n"_s, u"N"_s), headline(u"a"_s, u"A"_s), headline(u"c"_s, u"C2"_s), headline(u"b"_s, u"B"_s)}, {},
        RenderSurface::desktop);
    // Still the one change from the step before, which shows that blocks are compared by content
    // and equal ones stay silent.
    EXPECT_EQ(changed.size(), 1);
    model.show({headline(u"n"_s, u"N"_s), headline(u"c"_s, u"C2"_s), headline(u"b"_s, u"B"_s)}, {},
               RenderSurface::desktop);
    EXPECT_EQ(removed.size(), 1);
    EXPECT_EQ(model.keys(), (QStringList{u"n"_s, u"c"_s, u"b"_s}));

    // Repeated ids stay apart; a layout block's children have their own
    // model, changed the same way.
    model.show({stack(u"s"_s, {headline(u"x"_s, u"X"_s), headline(u"x"_s, u"X again"_s)})}, {}, RenderSurface::desktop);
    EXPECT_EQ(model.keys(), QStringList{u"s"_s});
    auto* children = qobject_cast<PresentedBlocks*>(
        model.data(model.index(0), PresentedBlocks::BlockRole).value<PresentedBlock>().children());
    // The cast gives null if children() holds no PresentedBlocks, and the lines below use the
    // pointer.
    ASSERT_TRUE(children);
    // The first "x" keeps its plain id and the repeated one gets a number, so both have a key of
    // their own.
    EXPECT_EQ(children->keys(), (QStringList{u"x"_s, u"x#1"_s}));
    // Attached after the children were first filled, so this count starts at zero and sees the
    // next show alone.
    QSignalSpy childInserted(children, &QAbstractItemModel::rowsInserted);
    model.show({stack(u"s"_s, {headline(u"y"_s, u"Y"_s), headline(u"x"_s, u"X"_s), headline(u"x"_s, u"X again"_s)})},
               {}, RenderSurface::desktop);
    // Read through the pointer taken before the second show: the row "s" kept its key, so its
    // child model was updated in place and not replaced. A view bound to it keeps its rows.
    EXPECT_EQ(children->keys(), (QStringList{u"y"_s, u"x"_s, u"x#1"_s}));
    // Only y is new. Both x blocks moved down a place but kept their keys, since the number counts
    // repeats of the id and not the position in the list.
    EXPECT_EQ(childInserted.size(), 1);
    // Covers every show above, including the one that replaced n, c and b with the stack. A reset
    // would make a view rebuild all its delegates.
    EXPECT_EQ(resets.size(), 0);
}

}  // namespace
