// The presentation validator's checks, issues and limits, and the blocks each
// render surface draws.

#include "HelvaneKit/contracts/CanonicalJson.h"
#include "ValidatorFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace validatorfixture;
using Status = ValidatedPresentation::BlockStatus;

TEST(PresentationValidator, VersionAndIdentityRejectBeforeAnyBlock) {
    PresentationDescriptor wrong = descriptor(
        {block("h", "headline")}, {{"open_result", "result:abc"}, {"share", "result:abc"}, {"pin", "result:a/b"}});
    wrong.schemaVersion = 2;
    wrong.revision = 4;
    const ValidatedPresentation result = validated(wrong);
    EXPECT_EQ(result.issues,
              (QStringList{"schema_version 2 unsupported", "descriptor does not match result r-0001 r3"}));
    EXPECT_TRUE(result.rejected);
    EXPECT_TRUE(result.blocks.empty());
    EXPECT_TRUE(result.actions.isEmpty()) << "a rejected presentation keeps no action";
    // Actions are still sorted on a rejected descriptor. open_result is missing from this list
    // because nothing was wrong with it; share goes for its kind, and pin has a slash in its
    // target.
    EXPECT_EQ(result.droppedActions, (QStringList{"share", "pin"}));
    EXPECT_EQ(result.resultId, "r-0001");
    EXPECT_EQ(result.revision, 3);

    // All three descriptor-wide issues, in their order.
    wrong.layout = QString(PresentationValidator::maxInlineBytes, u'x');
    // The layout text alone fills the limit, so the JSON around it pushes the document over. The
    // size is measured from the same canonical bytes, so a new wire field does not break the
    // expected message.
    const qsizetype size = CanonicalJson::write(wrong.toWire())->size();
    EXPECT_EQ(validated(wrong).issues,
              (QStringList{"schema_version 2 unsupported", "descriptor does not match result r-0001 r3",
                           QStringLiteral("inline payload %1 B > 256 KiB").arg(size)}));

    PresentationDescriptor otherResult = descriptor({});
    otherResult.resultId = "r-0002";
    EXPECT_EQ(validated(otherResult).issues, (QStringList{"descriptor does not match result r-0001 r3"}));

    // The record's id is outside text: a place marker in it stays as written.
    const ResultRecord marked(QStringLiteral("r-%1%2"), 3, QStringLiteral("p1"), std::nullopt, QStringLiteral("report"),
                              ResultState::ready, ResultVerification::verified, ResultAvailability(), std::nullopt,
                              QStringLiteral("2026-11-27T09:00:00Z"), QStringLiteral("2026-11-27T09:00:00Z"), {});
    // Filling the message with chained QString::arg calls would replace %1 and %2 inside the id by
    // later arguments. The expected text shows that the id goes in verbatim.
    EXPECT_EQ(PresentationValidator::validate(otherResult, marked, {}).issues,
              (QStringList{"descriptor does not match result r-%1%2 r3"}));
}

TEST(PresentationValidator, BlockIssuesComeDepthFirstAndSomeReject) {
    const ValidatedPresentation result = validated(descriptor({
        DescriptorBlock("h", "headline", std::nullopt, std::nullopt, std::nullopt, "<IMG src=x>"),
        container("s", {block("m", "metric", "dataset:../sales"), block("", "headline")}),
        block("after", "headline"),
    }));
    // The walk takes h, then the children of s in turn, so the issues come in reading order. The
    // last message ends in a space because the id it prints is empty. That missing id is what
    // rejects; stripped markup or an unsafe reference alone leaves a descriptor accepted.
    EXPECT_EQ(result.issues,
              (QStringList{"active content stripped in h", "unsafe data_ref in m", "missing or duplicate block id "}));
    EXPECT_TRUE(result.rejected);
    EXPECT_TRUE(result.blocks.empty());
}

TEST(PresentationValidator, NodeLimit) {
    // One stack and 99 children: exactly 100 blocks.
    const ValidatedPresentation hundred = validated(descriptor({container("s", leaves("c", 99))}));
    EXPECT_FALSE(hundred.rejected);
    EXPECT_EQ(hundred.blocks.at(0).children.size(), 99u);

    const ValidatedPresentation many = validated(descriptor(leaves("c", 105)));
    EXPECT_TRUE(many.rejected);
    EXPECT_EQ(many.issues, (QStringList{"more than 100 nodes"})) << "added once";
    // 1 + 100 = 101: the container takes a place in the count like its children, so nesting gains
    // no room.
    EXPECT_TRUE(validated(descriptor({container("s", leaves("c", 100))})).rejected);
}

TEST(PresentationValidator, DepthLimit) {
    // Builds from the inside out: the deepest stack comes first and is wrapped until b1, so the
    // number in an id is the depth of its block.
    const auto chain = [](int levels) {
        DescriptorBlock innermost = block("b" + QString::number(levels), "stack");
        for (int level = levels - 1; level >= 1; --level) {
            innermost = container("b" + QString::number(level), {innermost});
        }
        return descriptor({innermost});
    };
    const ValidatedPresentation eight = validated(chain(8));
    EXPECT_FALSE(eight.rejected);
    EXPECT_TRUE(eight.issues.isEmpty());
    const ValidatedPresentation nine = validated(chain(9));
    EXPECT_TRUE(nine.rejected);
    EXPECT_EQ(nine.issues, (QStringList{"depth > 8 at b9"}));
}

TEST(PresentationValidator, DuplicateIdsAnywhereReject) {
    EXPECT_EQ(
        validated(descriptor({block("a", "headline"), container("s", {container("t", {block("a", "row")})})})).issues,
        (QStringList{"missing or duplicate block id a"}));
    // Canonically equivalent spellings are one id.
    const ValidatedPresentation equivalent = validated(descriptor(
        {block(QString::fromUtf16(u"caf\u00e9"), "headline"), block(QString::fromUtf16(u"cafe\u0301"), "row")}));
    // The accented letter is U+00E9 in the first id and e plus U+0301 in the second. QString
    // compares code units and holds these unequal, so the duplicate check needs normalised ids.
    EXPECT_TRUE(equivalent.rejected);
}

TEST(PresentationValidator, TextsAreCutAndCleaned) {
    // One visible character in two UTF-16 units, which tells a limit in characters from one in
    // units: 4000 repeats are 8000 units and still pass whole.
    const QString e = QString::fromUtf16(u"e\u0301");
    const auto textOf = [](const QString& text) {
        const ValidatedPresentation result =
            validated(descriptor({DescriptorBlock("n", "narrative", std::nullopt, std::nullopt, std::nullopt, text)}));
        EXPECT_FALSE(result.rejected);
        return std::make_pair(*result.blocks.at(0).block.text, result.issues);
    };
    EXPECT_EQ(textOf(e.repeated(4000)).first, e.repeated(4000));
    // Character 4001 goes and the ellipsis is added after the 4000 that stay. The cut falls
    // between whole characters, so an e is not parted from its accent.
    EXPECT_EQ(textOf(e.repeated(4001)).first, e.repeated(4000) + QString::fromUtf16(u"\u2026"));

    const auto [image, issues] = textOf("<IMG src=x>");
    EXPECT_EQ(image, QString::fromUtf16(u"\u2039IMG src=x\u203A"));
    EXPECT_EQ(issues, (QStringList{"active content stripped in n"}));

    const auto [long_, longIssues] = textOf("<script>" + QString(4100, u'a'));
    // 8 + 4100 = 4108 characters are cut to 4000 plus the ellipsis. A replaced bracket is one
    // character for one, so the length is the same whether cleaning or cutting comes first.
    EXPECT_EQ(long_.size(), 4001);
    EXPECT_TRUE(long_.startsWith(QString::fromUtf16(u"\u2039script\u203A")));
    EXPECT_EQ(longIssues.size(), 1);

    // The blacklist is no sanitiser: texts stay plain text for every renderer.
    EXPECT_EQ(textOf("<svg onload=alert(1)>").second, QStringList());
}

TEST(PresentationValidator, References) {
    const std::pair<QString, bool> rows[] = {
        {"dataset:sales", true},
        {"facts:m", true},
        {"view:main", true},
        {"dataset:../sales", false},
        {"dataset:a/b", false},
        {"Dataset:sales", false},
        {"dataset:JavaScript", false},
        {"dataset:a%2Fb", false},
        {"dataset:a\\b", false},
        {"dataset:a\nb", false},
        {QStringLiteral("dataset:a") + QChar(u'\0'), false},
        {"dataset:<b>", false},
        {"artifact:https://x", false},
        {"result:data:x", false},
        {"sales", false},
        {"", false},
        {"dataset:" + QString(192, u'a'), true},
        {"dataset:" + QString(193, u'a'), false},
    };
    // The prefix must match in lower case, which refuses Dataset:, and a bare name has none.
    // JavaScript, https: and data: are refused inside the name. The NUL is appended as a QChar
    // because a conversion from a C string would stop before it. With the 8 characters of dataset:
    // the last two rows are 200 and 201 long, one accepted and one refused.
    for (const auto& [ref, safe] : rows) {
        EXPECT_EQ(PresentationValidator::isSafeRef(ref), safe) << ref.left(40).toStdString();
    }
    // An unsafe block reference: kept unsupported, reference removed, children unvisited.
    const ValidatedPresentation result =
        validated(descriptor({DescriptorBlock("t", "table", std::nullopt, "dataset:a/b", std::nullopt, std::nullopt,
                                              std::vector<DescriptorBlock>{block("t", "headline")})}));
    // The child repeats its parent's id t. Had the walk gone into it, the duplicate would have
    // rejected the descriptor, so this shows that the children were passed over.
    EXPECT_FALSE(result.rejected);
    EXPECT_EQ(result.issues, (QStringList{"unsafe data_ref in t"}));
    ASSERT_EQ(result.blocks.size(), 1u);
    EXPECT_EQ(result.blocks[0].status, Status::unsupported("table"));
    EXPECT_EQ(result.blocks[0].block.dataRef, std::nullopt);
    EXPECT_TRUE(result.blocks[0].children.empty());
    EXPECT_TRUE(result.blocks[0].block.children.has_value()) << "the block's own children stay as received";
}

TEST(PresentationValidator, UnknownKindsAreNeitherCountedNorChecked) {
    // 1 + 1 + 98 blocks are counted; the unknown kind's three children would make 103.
    const ValidatedPresentation result = validated(descriptor({
        container("u", {block("c0", "headline"), block("c1", "headline"), block("", "row")}, "gallery"),
        container("s", leaves("c", 98)),
    }));
    // Entering the gallery would reject for two reasons: 103 blocks against a limit of 100, and a
    // child with an empty id. An unknown kind costs one place, whatever it holds.
    EXPECT_FALSE(result.rejected);
    EXPECT_TRUE(result.issues.isEmpty());
    EXPECT_EQ(result.blocks.at(0).status, Status::unsupported("gallery"));
    EXPECT_TRUE(result.blocks.at(0).children.empty());
}

TEST(PresentationValidator, Statuses) {
    const ValidatedPresentation result = validated(descriptor({
        block("m", "metric", "facts:m"),
        block("m-none", "metric"),
        block("m-absent", "metric", "facts:nothing"),
        block("m-unfit", "metric", "facts:status"),
        block("group", "metric_group", "facts:m"),
        block("t", "table", "dataset:sales"),
        block("t-empty", "ranked_list", "dataset:empty"),
        block("c", "chart", "dataset:series"),
        block("s", "stack"),
        block("h", "headline", "facts:m"),
    }));
    // Matched to the blocks by position. The three metrics miss their data in different ways: no
    // reference, a reference that finds nothing, and data a metric cannot draw. A stack without
    // children and a headline are supported all the same, since neither depends on a payload.
    const std::vector<Status> expected{
        Status::supported(BlockKind::metric),       Status::missingData(BlockKind::metric),
        Status::missingData(BlockKind::metric),     Status::missingData(BlockKind::metric),
        Status::supported(BlockKind::metricGroup),  Status::supported(BlockKind::table),
        Status::missingData(BlockKind::rankedList), Status::supported(BlockKind::chart),
        Status::supported(BlockKind::stack),        Status::supported(BlockKind::headline),
    };
    ASSERT_EQ(result.blocks.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(result.blocks[i].status, expected[i]) << result.blocks[i].id().toStdString();
    }
    EXPECT_TRUE(result.blocks[8].children.empty());
}

TEST(PresentationValidator, PayloadFit) {
    const ResultData metric{MetricData("l", "1", {}, "s")};
    const ResultData research{ResearchData("q", "s", {}, {}, std::nullopt)};
    const ResultData narrative{NarrativeData(std::nullopt, {}, {}, {})};
    struct Row {
        const char* what;
        BlockKind kind;
        ResultData data;
        bool usable;
    };
    const Row rows[] = {
        {"table with rows", BlockKind::table, {table(1)}, true},
        {"table without rows", BlockKind::table, {table(0)}, false},
        {"table without columns",
         BlockKind::rankedList,
         {TableData("t", {}, {TableData::Row("r", {})}, {}, "s")},
         false},
        {"chart of two values", BlockKind::chart, {series("USD", {1, 2})}, true},
        {"chart with one value and a gap", BlockKind::chart, {series("USD", {1, std::nullopt})}, false},
        {"chart with an empty unit", BlockKind::chart, {series("", {1, 2})}, false},
        {"findings from research", BlockKind::findings, research, true},
        {"findings from narrative", BlockKind::findings, narrative, true},
        {"metric group from one metric", BlockKind::metricGroup, metric, true},
        {"metric from a group", BlockKind::metric, {QList<MetricData>{MetricData("l", "1", {}, "s")}}, false},
        {"evidence from research", BlockKind::evidence, research, true},
        {"citations from sources", BlockKind::citations, {QList<ResearchData::Source>{}}, true},
        {"workflow from a test report", BlockKind::workflow, {TestReportData("t", {}, std::nullopt)}, true},
        {"timeline from a plan", BlockKind::timeline, {PlanData("p", 1, "t", {}, "c")}, true},
        {"dependency graph", BlockKind::dependencyGraph, {CollaborationGraph({}, {})}, true},
        {"annotated image",
         BlockKind::annotatedImage,
         {BeforeAfterData(std::nullopt, std::nullopt, "", "", "", false, 0, 0)},
         true},
        {"carousel", BlockKind::carousel, {DraftCarouselData("k", 0, {}, false)}, true},
        {"file preview", BlockKind::filePreview, {FilePreviewData("a", "n", "m", 1, "s", {})}, true},
        {"action receipt", BlockKind::actionReceipt, {ConnectionReceiptData("p", "o", "s", "ok", std::nullopt)}, true},
        {"headline never takes a payload", BlockKind::headline, narrative, false},
        {"stack never takes a payload", BlockKind::stack, metric, false},
        {"nothing takes diagnostics", BlockKind::textFallback, {DiagnosticsData({}, false)}, false},
    };
    // A table needs a column and a row, a chart a unit and two values that are present: {1, gap}
    // has two points but one value and fails. Fit is not symmetric: a metric group takes one
    // metric, a metric does not take a group. An empty source list is still usable for citations,
    // so emptiness counts for some kinds and not for others.
    for (const Row& row : rows) {
        EXPECT_EQ(PresentationValidator::dataIsUsable(row.kind, row.data), row.usable) << row.what;
    }
    for (BlockKind kind : BlockKind::allCases()) {
        EXPECT_FALSE(PresentationValidator::dataIsUsable(kind, {DiagnosticsData({}, false)}))
            << kind.rawValue().toStdString();
    }
}

TEST(PresentationValidator, Actions) {
    const ValidatedPresentation result =
        validated(descriptor({block("h", "headline")}, {
                                                           {"open_result", "result:abc"},
                                                           {"OPEN_RESULT", "result:abc"},
                                                           {"open_result", "result:a/b"},
                                                           {"refresh_view", "view:main"},
                                                           {"share", "result:abc"},
                                                       }));
    EXPECT_FALSE(result.rejected);
    EXPECT_TRUE(result.issues.isEmpty()) << "a dropped action adds no issue";
    EXPECT_EQ(result.actions,
              (QList<ActionKindRef>{{ActionKind::openResult, "result:abc"}, {ActionKind::refreshView, "view:main"}}));
    // Dropped actions are listed by kind as received, without their target. open_result is
    // therefore both here and among the kept ones: two entries had that kind, one with a usable
    // target.
    EXPECT_EQ(result.droppedActions, (QStringList{"OPEN_RESULT", "open_result", "share"}));
}

TEST(PresentationValidator, SizeLimit) {
    PresentationDescriptor sized = descriptor({block("h", "headline")}, {{"pin", "result:abc"}});
    // Emptied before measuring, so base is the size of everything except the layout text. An x
    // takes one byte in UTF-8 and needs no JSON escape, so maxInlineBytes - base of them land
    // exactly on the limit.
    sized.layout.clear();
    const qsizetype base = CanonicalJson::write(sized.toWire())->size();
    sized.layout = QString(PresentationValidator::maxInlineBytes - base, u'x');
    // 262144 = 256 × 1024 is spelled out, so a changed constant fails here instead of moving the
    // test along with it. The checks below rest on this exact hit.
    ASSERT_EQ(CanonicalJson::write(sized.toWire())->size(), 262144);
    EXPECT_FALSE(validated(sized).rejected);

    sized.layout += u'x';
    const ValidatedPresentation over = validated(sized);
    EXPECT_TRUE(over.rejected);
    EXPECT_EQ(over.issues, (QStringList{"inline payload 262145 B > 256 KiB"}));
    EXPECT_TRUE(over.actions.isEmpty());

    // A text with no JSON form skips the check.
    PresentationDescriptor unwritable = descriptor({block("h", "headline")});
    // A lone high surrogate has no UTF-8 form, so the writer yields nothing to measure. The x's
    // alone exceed 262144, so the descriptor passes because the check is skipped, not because it
    // is small.
    unwritable.layout = QString(QChar(0xD800)) + QString(300000, u'x');
    EXPECT_FALSE(validated(unwritable).rejected);
}

TEST(RenderSurface, BudgetsAndSelection) {
    // The budget counts ordinary blocks. The selections below can be longer than it, because the
    // first headline and a warning or blocker status come on top.
    EXPECT_EQ(RenderSurface(RenderSurface::notch).blockBudget(), 1);
    EXPECT_EQ(RenderSurface(RenderSurface::phone).blockBudget(), 4);
    EXPECT_EQ(RenderSurface(RenderSurface::desktop).blockBudget(), std::numeric_limits<qint64>::max());
    EXPECT_EQ(RenderSurface::fromRawValue(u"phone"), RenderSurface::phone);
    EXPECT_EQ(RenderSurface::fromRawValue(u"Phone"), std::nullopt);

    const DescriptorBlock missingTable = block("t", "table", "dataset:empty");
    const DescriptorBlock metric = block("m", "metric", "facts:m");
    const DescriptorBlock warning = block("w", "status", "facts:status", "warning");
    const DescriptorBlock headline = block("h", "headline");
    const ValidatedPresentation four = validated(descriptor({missingTable, metric, warning, headline}));
    // The notch has one ordinary slot. The table comes first in the descriptor but has no data, so
    // the slot goes to the metric. The phone has room for both and keeps them in descriptor order.
    // The desktop neither limits nor reorders.
    EXPECT_EQ(ids(four.blocksFor(RenderSurface::notch)), (QStringList{"h", "w", "m"}));
    EXPECT_EQ(ids(four.blocksFor(RenderSurface::phone)), (QStringList{"h", "w", "t", "m"}));
    EXPECT_EQ(ids(four.blocksFor(RenderSurface::desktop)), (QStringList{"t", "m", "w", "h"}));

    const ValidatedPresentation noMetric = validated(descriptor({missingTable, warning, headline}));
    EXPECT_EQ(ids(noMetric.blocksFor(RenderSurface::notch)), (QStringList{"h", "w"}));

    std::vector<DescriptorBlock> six{headline};
    for (int i = 0; i < 6; ++i) {
        six.push_back(block("n" + QString::number(i), "narrative"));
    }
    six.push_back(block("b", "status", "facts:status", "blocker"));
    six.push_back(block("plain", "status", "facts:status"));
    six.push_back(block("h2", "headline"));
    const ValidatedPresentation many = validated(descriptor(six));
    // The blocker moves up from behind the narratives and uses no slot, so four narratives follow
    // it. n4, n5, plain and h2 fall outside: a status marked neither warning nor blocker and a
    // second headline queue like ordinary blocks.
    EXPECT_EQ(ids(many.blocksFor(RenderSurface::phone)), (QStringList{"h", "b", "n0", "n1", "n2", "n3"}));
    EXPECT_EQ(ids(many.blocksFor(RenderSurface::notch)), (QStringList{"h", "b", "n0"}));

    PresentationDescriptor rejected = descriptor({missingTable, metric, warning, headline});
    rejected.schemaVersion = 0;
    for (RenderSurface surface : RenderSurface::allCases()) {
        EXPECT_TRUE(validated(rejected).blocksFor(surface).empty()) << surface.rawValue().toStdString();
    }
}

}  // namespace
