// A result's presentation drawn offscreen: the sample results through the
// real validator on the notch, the phone and the desktop in the four looks,
// the blocks each kind draws on each surface, and the blocks' own view
// state across presentations that follow each other.

#include "OffscreenWindow.h"
#include "ResultGallery.h"

#include "HelvaneKit/results/PresentationValidator.h"
#include "HelvaneKit/results/ResultFixtures.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/results/ResultPresentationModel.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using resultgallery::named;
using Block = ValidatedPresentation::Block;
using Status = ValidatedPresentation::BlockStatus;
using Scheme = platform::DesktopAppearance::ColorScheme;

// The views sit in three columns 16 pixels apart: the notch ends at 276, the phone runs from 292
// to 572 and the desktop starts at 588. Each grows downwards with its content, so the two in the
// second row need a y that leaves room for the one above. The tests find the views by objectName,
// and one of them relies on the desktop's width of 296.
const QByteArray presentationItems = R"(
    Rectangle { anchors.fill: parent; color: Environment.palette.background }
    AdaptiveResultView { objectName: "notch"; x: 16; y: 16; width: 260 }
    AdaptiveResultView { objectName: "phone"; x: 292; y: 16; width: 280 }
    AdaptiveResultView { objectName: "desktop"; x: 588; y: 16; width: 296 }
    AdaptiveResultView { objectName: "legal"; x: 16; y: 560; width: 260 }
    AdaptiveResultView { objectName: "unknown"; x: 292; y: 900; width: 280 }
)";

// Gives null both when no view has that name and when its presentation property holds no such
// model, so showSample checks the result before using it.
ResultPresentationModel* modelOf(QQuickItem* root, const QString& name) {
    QQuickItem* view = named(root, name);
    return view ? qobject_cast<ResultPresentationModel*>(view->property("presentation").value<QObject*>()) : nullptr;
}

// Follows the path of a real result: the validator decides which blocks may be drawn, and the
// model gets its verdict together with the data that fills them. The title and the summary go
// along as the text for a presentation that cannot be drawn. The content must have a descriptor,
// since it is dereferenced unchecked. A failed ASSERT in here leaves only this helper, not the
// test that called it.
void showSample(QQuickItem* root, const QString& name, const ResultContent& content, const ResultRecord& record,
                RenderSurface surface) {
    ResultPresentationModel* model = modelOf(root, name);
    ASSERT_TRUE(model) << name.toStdString();
    const ValidatedPresentation validated = PresentationValidator::validate(*content.descriptor, record, content.data);
    model->show(validated, content.data, surface, content.title + u'\n' + content.shortSummary);
}

// The view a drawn block shows.
QQuickItem* drawnView(QQuickItem* root, const QString& id) {
    // The object named "block:" plus the id only holds the view; its item property is the drawn
    // view itself, whose type and properties the tests look at. A block that was not drawn gives
    // null.
    QQuickItem* block = named(root, u"block:"_s + id);
    return block ? block->property("item").value<QQuickItem*>() : nullptr;
}

// Compares only the start of the name, because the QML engine adds a suffix to the class name of a
// type written in QML, such as "_QMLTYPE_" and a number that is not fixed. It follows that a
// longer type name with the same start matches as well. Null is simply not of the type, so a
// missing block fails the check instead of crashing it.
bool isA(const QQuickItem* item, const char* type) {
    return item && QString::fromLatin1(item->metaObject()->className()).startsWith(QString::fromLatin1(type));
}

// Counts what a person would see: items of the type that exist but are not shown are passed over.
QList<QQuickItem*> shownOf(QQuickItem* under, const char* type) {
    QList<QQuickItem*> found;
    for (QQuickItem* item : resultgallery::itemsUnder(under)) {
        if (isA(item, type) && resultgallery::shown(item)) {
            found << item;
        }
    }
    return found;
}

// The name ends up both in the test's name and in the image's file name. GoogleTest takes only
// letters, digits and underscores there, and each name must be unique.
struct PresentationLook {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class PresentationRender : public ::testing::TestWithParam<PresentationLook> {};

TEST_P(PresentationRender, DrawsTheSampleResultsOnEachSurfaceWithoutAWarning) {
    // The height leaves room for the longest column; the last check of this test guards it.
    OffscreenWindow scene(presentationItems, resultgallery::width, 1500,
                          {true, GetParam().scheme, GetParam().isStatic, false});
    QQuickItem* root = scene.window()->contentItem();
    // The notch, the phone and the desktop all get this one result, so any difference between them
    // comes from the surface and not from the content.
    const ResultContent operators = ResultFixtures::operatorsContent();
    showSample(root, u"notch"_s, operators, ResultFixtures::operatorsRecord(), RenderSurface::notch);
    showSample(root, u"phone"_s, operators, ResultFixtures::operatorsRecord(), RenderSurface::phone);
    showSample(root, u"desktop"_s, operators, ResultFixtures::operatorsRecord(), RenderSurface::desktop);
    showSample(root, u"legal"_s, ResultFixtures::legalContent(), ResultFixtures::legalRecord(), RenderSurface::phone);
    showSample(root, u"unknown"_s, ResultFixtures::unknownContent(), ResultFixtures::unknownRecord(),
               RenderSurface::desktop);
    // Work that the five calls above have queued has to finish before the picture is taken and the
    // sizes are read.
    testsupport::drainEvents();
    const QImage image = scene.grab();
    ASSERT_FALSE(image.isNull());
    // The file name carries the look and the way of drawing, so runs with OpenGL and in software
    // keep separate pictures, and so do the four looks.
    EXPECT_TRUE(image.save(testsupport::artefactPath(
        u"helvaneui-results"_s,
        u"presentation-%1-%2"_s.arg(QString::fromLatin1(GetParam().name),
                                    OffscreenWindow::drawsWithOpenGL() ? u"opengl"_s : u"software"_s))));
    // Every drawn block has a size; the desktop draws all six blocks, the
    // notch the headline, the warning and the figures.
    for (const char* surface : {"notch", "phone", "desktop", "legal", "unknown"}) {
        QQuickItem* view = named(root, QString::fromLatin1(surface));
        for (QQuickItem* item : resultgallery::itemsUnder(view)) {
            // The prefix picks out the holders of blocks among all the items of a view. Which
            // blocks must be there is checked by id further down.
            if (item->objectName().startsWith(u"block:"_s)) {
                EXPECT_GT(item->height(), 0) << surface << " " << item->objectName().toStdString();
                EXPECT_GT(item->width(), 0) << surface << " " << item->objectName().toStdString();
            }
        }
    }
    EXPECT_TRUE(isA(drawnView(named(root, u"desktop"_s), u"shortlist"_s), "TableBlock"));
    // No limit at all on the desktop, three rows on the phone, and on the notch the table is left
    // out entirely.
    EXPECT_TRUE(drawnView(named(root, u"desktop"_s), u"shortlist"_s)->property("limit").isNull());
    EXPECT_EQ(drawnView(named(root, u"phone"_s), u"shortlist"_s)->property("limit").toInt(), 3);
    EXPECT_TRUE(isA(drawnView(named(root, u"notch"_s), u"summary"_s), "MetricGroupBlock"));
    EXPECT_TRUE(drawnView(named(root, u"notch"_s), u"summary"_s)->property("compact").toBool());
    EXPECT_FALSE(named(named(root, u"notch"_s), u"block:shortlist"_s));
    EXPECT_TRUE(isA(drawnView(named(root, u"legal"_s), u"findings"_s), "NarrativeBlock"));
    // Two different notes for two different causes: a kind that cannot be drawn gets
    // UnsupportedBlock, and a known kind without usable data gets MissingDataBlock.
    EXPECT_TRUE(isA(drawnView(named(root, u"unknown"_s), u"sankey"_s), "UnsupportedBlock"));
    EXPECT_TRUE(isA(drawnView(named(root, u"unknown"_s), u"trend"_s), "MissingDataBlock"));
    // The view starts at y 16, hence the sum. A column longer than this would be cut off at the
    // bottom of the saved picture.
    EXPECT_LE(named(root, u"desktop"_s)->height() + 16, 1500) << "the desktop column fits the window";
}

// Dark and light, each live and static. The lambda replaces the plain index at the end of the
// test's name with the look's name, so a failure reads "darkStatic" and not "1".
INSTANTIATE_TEST_SUITE_P(Looks, PresentationRender,
                         ::testing::Values(PresentationLook{"darkLive", Scheme::dark, false},
                                           PresentationLook{"darkStatic", Scheme::dark, true},
                                           PresentationLook{"lightLive", Scheme::light, false},
                                           PresentationLook{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Marks the block as supported without asking the validator, which lets a test pair a kind with
// data that does not fit it. Mind the order: this helper takes the text before the compact limit,
// while DescriptorBlock wants the limit first.
Block block(const QString& id, BlockKind kind, std::optional<QString> dataRef = {}, std::optional<QString> text = {},
            std::vector<Block> children = {}, std::optional<qint64> compactLimit = {}) {
    return Block(DescriptorBlock(id, kind.rawValue(), std::nullopt, dataRef, compactLimit, text),
                 Status::supported(kind), std::move(children));
}

// The result id is the same every time, so presentations shown one after the other count as
// versions of one result and differ only in their blocks and the rejected flag.
ValidatedPresentation presentation(std::vector<Block> blocks, bool rejected = false) {
    ValidatedPresentation shown;
    shown.resultId = u"r"_s;
    shown.blocks = std::move(blocks);
    shown.rejected = rejected;
    return shown;
}

// GoogleTest builds a new fixture for each test, so every test starts with its own window. Within
// a test the same view is reused, which is what the checks on kept state rely on.
class PresentationEdges : public ::testing::Test {
protected:
    // The view is always the one named "desktop", 296 wide, whatever surface is passed; the
    // surface only changes how the blocks are drawn. Events are drained before the frame is made,
    // so the frame places items that already exist. The picture itself is not used.
    void show(const ValidatedPresentation& shown, const QMap<QString, ResultData>& data, RenderSurface surface) {
        model()->show(shown, data, surface, u"Title\nSummary"_s);
        testsupport::drainEvents();
        // Columns and rows place their children as a frame is made.
        scene.grab();
    }
    ResultPresentationModel* model() { return modelOf(root(), u"desktop"_s); }
    QQuickItem* root() { return scene.window()->contentItem(); }
    QQuickItem* view() { return named(root(), u"desktop"_s); }

    OffscreenWindow scene{presentationItems, resultgallery::width, 1100, {}};
};

// The headline inside is sound and marked as supported, yet it must not appear: rejection covers
// the whole presentation, on every surface. What shows instead is the title and summary that the
// fixture's show() passes along.
TEST_F(PresentationEdges, ARejectedPresentationIsItsTextInOneNote) {
    for (const RenderSurface surface : RenderSurface::allCases()) {
        show(presentation({block(u"h"_s, BlockKind::headline, {}, u"Never drawn"_s)}, true), {}, surface);
        const QList<QQuickItem*> notes = shownOf(view(), "UnsupportedBlock");
        ASSERT_EQ(notes.size(), 1) << surface.rawValue().toStdString();
        EXPECT_EQ(notes[0]->property("kind").toString(), u"presentation"_s);
        EXPECT_EQ(notes[0]->property("text").toString(), u"Title\nSummary"_s);
        EXPECT_EQ(notes[0]->property("reason").toString(),
                  u"This result's layout could not be shown safely. Showing text instead."_s);
        EXPECT_FALSE(named(view(), u"block:h"_s));
    }
}

TEST_F(PresentationEdges, SpacingHeadlinesAndAnEmptyPresentationPerSurface) {
    struct Case {
        RenderSurface surface;
        double spacing;
        int headline;
    };
    // Only the notch is tighter, with a spacing of 6 and headlines of 14 pixels. The phone and the
    // desktop share 14 and 22.
    for (const Case& c :
         QList<Case>{{RenderSurface::notch, 6, 14}, {RenderSurface::phone, 14, 22}, {RenderSurface::desktop, 14, 22}}) {
        // The block keeps its id while the surface changes, so the view already on screen has to
        // take on the new font size and spacing.
        show(presentation({block(u"h"_s, BlockKind::headline, {},
                                 u"A headline long enough to wrap onto a second "
                                 u"line in a narrow column of the view"_s)}),
             {}, c.surface);
        EXPECT_EQ(named(view(), u"presentationBlocks"_s)->property("spacing").toDouble(), c.spacing);
        QQuickItem* headline = drawnView(view(), u"h"_s);
        ASSERT_TRUE(headline);
        EXPECT_EQ(headline->property("font").value<QFont>().pixelSize(), c.headline);
        EXPECT_EQ(headline->property("font").value<QFont>().weight(), QFont::DemiBold);
        EXPECT_GT(headline->property("lineCount").toInt(), 1) << "the headline wraps, never cut";
    }
    // With no blocks the column keeps its full width but has no height, so an empty presentation
    // takes up no room.
    show(presentation({}), {}, RenderSurface::desktop);
    EXPECT_EQ(named(view(), u"presentationBlocks"_s)->width(), 296);
    EXPECT_EQ(view()->height(), 0);
}

TEST_F(PresentationEdges, KindsDrawTheirViewsOrTheirNotes) {
    // The two sources differ in their last flag. The evidence block is expected to draw a row for
    // each, so the flag must not filter them.
    const ResearchData research(u"Q"_s, u"S"_s, {u"F"_s},
                                {ResearchData::Source(u"1"_s, u"A"_s, u"P"_s, u"d"_s, true),
                                 ResearchData::Source(u"2"_s, u"B"_s, u"P"_s, u"d"_s, false)},
                                u"note"_s);
    // The blocks below refer to these keys. "nowhere" is left out on purpose, for the case of a
    // reference that finds nothing.
    const QMap<QString, ResultData> data{
        {u"metric"_s, {MetricData(u"Spend"_s, u"$4"_s, {}, u"Ledger"_s)}},
        {u"research"_s, {research}},
    };
    // The ids tell what is paired: "findingsMetric" is a findings block that refers to metric
    // data, which does not fit it, and "findingsResearch" one whose data does.
    show(presentation({
             block(u"narrativeMetric"_s, BlockKind::narrative, u"metric"_s, u"Told plainly"_s),
             block(u"narrativeNowhere"_s, BlockKind::narrative, u"nowhere"_s, u"Also plain"_s),
             block(u"findingsMetric"_s, BlockKind::findings, u"metric"_s),
             block(u"findingsResearch"_s, BlockKind::findings, u"research"_s),
             block(u"citations"_s, BlockKind::citations, u"research"_s),
             block(u"evidence"_s, BlockKind::evidence, u"research"_s),
             block(u"group"_s, BlockKind::metricGroup, u"metric"_s),
             block(u"disclosure"_s, BlockKind::disclosure, {}, u"Not drawn"_s,
                   {block(u"d1"_s, BlockKind::headline, {}, u"One"_s),
                    block(u"d2"_s, BlockKind::textFallback, {}, u"Two"_s),
                    block(u"d3"_s, BlockKind::metric, u"metric"_s)}),
             block(u"row"_s, BlockKind::row, {}, {},
                   {block(u"r1"_s, BlockKind::textFallback, {}, u"Left"_s),
                    Block(DescriptorBlock(u"r2"_s, u"sankey"_s), Status::unsupported(u"sankey"_s), {}),
                    block(u"r3"_s, BlockKind::textFallback, {}, u"Right"_s)}),
         }),
         data, RenderSurface::desktop);
    // A narrative carries its own text, so it falls back to that as plain text, both when its data
    // is of another type and when there is none. The findings block on the same metric has no text
    // to fall back to and draws the missing-data note, which names its kind.
    QQuickItem* plain = drawnView(view(), u"narrativeMetric"_s);
    EXPECT_EQ(plain->objectName(), u"plainText"_s);
    EXPECT_EQ(plain->property("text").toString(), u"Told plainly"_s);
    EXPECT_EQ(plain->property("font").value<QFont>().pixelSize(), Fonts::body().pixelSize());
    EXPECT_EQ(drawnView(view(), u"narrativeNowhere"_s)->property("text").toString(), u"Also plain"_s);
    EXPECT_TRUE(isA(drawnView(view(), u"findingsMetric"_s), "MissingDataBlock"));
    EXPECT_EQ(drawnView(view(), u"findingsMetric"_s)->property("kind").toString(), u"findings"_s);
    EXPECT_TRUE(isA(drawnView(view(), u"findingsResearch"_s), "ResearchResultView"));
    EXPECT_TRUE(isA(drawnView(view(), u"citations"_s), "CitationsBlock"));
    EXPECT_TRUE(isA(drawnView(view(), u"evidence"_s), "CitationsBlock"));
    EXPECT_EQ(shownOf(drawnView(view(), u"evidence"_s), "SourceRow").size(), 2);
    EXPECT_TRUE(isA(drawnView(view(), u"group"_s), "MetricGroupBlock"));
    // The disclosure is a column of its three children, always shown.
    QQuickItem* disclosure = drawnView(view(), u"disclosure"_s);
    // The disclosure's own text, "Not drawn", has no place among the children counted below.
    EXPECT_EQ(disclosure->objectName(), u"blockColumn"_s);
    QList<QQuickItem*> children;
    for (QQuickItem* child : disclosure->childItems()) {
        // A column or row in QML may hold other items beside its cells, such as the Repeater that
        // makes them, so only the loaders are counted.
        if (isA(child, "QQuickLoader")) {
            children << child;
        }
    }
    ASSERT_EQ(children.size(), 3);
    // Rising y values show that the children keep the order of the descriptor and do not lie on
    // top of each other at the same place.
    EXPECT_LT(children[0]->y(), children[1]->y());
    EXPECT_LT(children[1]->y(), children[2]->y());
    for (QQuickItem* child : children) {
        EXPECT_GT(child->height(), 0);
        EXPECT_TRUE(child->isVisible());
    }
    // The metric inside the disclosure is drawn through a BlockView again, so nested blocks take
    // the same way as those at the top.
    EXPECT_TRUE(isA(children[2]->property("item").value<QQuickItem*>(), "BlockView"));
    // The row's unsupported child in its place, the others beside it.
    QQuickItem* row = drawnView(view(), u"row"_s);
    EXPECT_EQ(row->objectName(), u"blockRow"_s);
    QList<QQuickItem*> cells;
    for (QQuickItem* child : row->childItems()) {
        if (isA(child, "QQuickLoader")) {
            cells << child;
        }
    }
    ASSERT_EQ(cells.size(), 3);
    // The same y and a rising x make it a row. The unsupported block sits in the middle so that a
    // dropped cell would show: there would be two cells and not three.
    EXPECT_EQ(cells[0]->y(), cells[1]->y());
    EXPECT_LT(cells[0]->x(), cells[1]->x());
    EXPECT_LT(cells[1]->x(), cells[2]->x());
    EXPECT_EQ(shownOf(row, "UnsupportedBlock").size(), 1);
    EXPECT_EQ(shownOf(row, "UnsupportedBlock")[0]->property("kind").toString(), u"sankey"_s);
}

// The fixture connects no host to the view, so pressing any of these buttons could lead nowhere.
// They stay visible but are disabled and faded.
TEST_F(PresentationEdges, TheBlocksButtonsReachNoHostAndAreDrawnDisabled) {
    // The two approval cards are alike but for their id and last flag, which covers the confirm
    // button in both variants.
    const QMap<QString, ResultData> data{
        {u"approval"_s,
         {ApprovalCardData(u"a"_s, ApprovalCardData::Kind::payment, u"Pay"_s, u"Shop"_s, 100, u"USD"_s, {}, {},
                           u"once"_s, {}, u"soon"_s, 1, false)}},
        {u"secure"_s,
         {ApprovalCardData(u"s"_s, ApprovalCardData::Kind::payment, u"Pay"_s, u"Shop"_s, 100, u"USD"_s, {}, {},
                           u"once"_s, {}, u"soon"_s, 1, true)}},
        {u"plan"_s, {PlanData(u"p"_s, 1, u"Plan"_s, {}, u"cost"_s)}},
        {u"drafts"_s,
         {DraftCarouselData(u"Email"_s, 2, {DraftCarouselData::Draft(u"d"_s, u"A"_s, u"S"_s, u"P"_s, false)}, false)}},
        {u"file"_s,
         {FilePreviewData(u"artifact:x"_s, u"x.pdf"_s, u"application/pdf"_s, 10, u"Drive"_s,
                          ResultAvailability::Case::available)}},
    };
    show(presentation(
             {block(u"approval"_s, BlockKind::approval, u"approval"_s),
              block(u"secure"_s, BlockKind::approval, u"secure"_s), block(u"plan"_s, BlockKind::timeline, u"plan"_s),
              block(u"drafts"_s, BlockKind::drafts, u"drafts"_s), block(u"file"_s, BlockKind::filePreview, u"file"_s)}),
         data, RenderSurface::desktop);
    // The search starts at each block's holder because both approval cards have a button named
    // "approvalConfirm", and a search from the root could return the wrong one. For the drafts,
    // value(0) gives null when nothing is found, where an index would be out of range; the loop
    // then reports it.
    const QList<QQuickItem*> buttons = {
        named(view(), u"block:approval"_s)->findChild<QQuickItem*>(u"approvalDecline"_s),
        named(view(), u"block:approval"_s)->findChild<QQuickItem*>(u"approvalConfirm"_s),
        named(view(), u"block:secure"_s)->findChild<QQuickItem*>(u"approvalConfirm"_s),
        named(view(), u"block:plan"_s)->findChild<QQuickItem*>(u"planApprove"_s),
        drawnItemsNamed(named(view(), u"block:drafts"_s), u"draftReview"_s).value(0),
        named(view(), u"block:file"_s)->findChild<QQuickItem*>(u"fileOpen"_s),
    };
    // isEnabled() takes the parents into account, so a button also counts as disabled when a
    // surrounding item is. The opacity is the button's own.
    for (QQuickItem* button : buttons) {
        ASSERT_TRUE(button);
        EXPECT_TRUE(button->isVisible()) << button->objectName().toStdString();
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
        EXPECT_LT(button->opacity(), 0.5) << button->objectName().toStdString();
    }
}

TEST_F(PresentationEdges, ABlockKeepsItsViewStateWhileItKeepsItsId) {
    const QMap<QString, ResultData> data = ResultFixtures::operatorsContent().data;
    // Kept as one value and shown twice, so the id, the kind and the data reference are sure to be
    // the same both times.
    const Block chart = block(u"chart"_s, BlockKind::chart, u"dataset:qualification_counts"_s);
    show(presentation({chart}), data, RenderSurface::desktop);
    QQuickItem* drawn = drawnView(view(), u"chart"_s);
    ASSERT_TRUE(isA(drawn, "ChartBlock"));
    EXPECT_FALSE(drawn->property("showTable").toBool()) << "the table starts closed";
    // Stands in for the user opening the table. The model knows nothing of this state; it lives in
    // the drawn view and is lost with it.
    drawn->setProperty("showTable", true);
    // A block inserted before it: the same view, still open.
    show(presentation({block(u"h"_s, BlockKind::headline, {}, u"New"_s), chart}), data, RenderSurface::desktop);
    // Compares the pointers, so it must be the very same item and not a new one that happens to be
    // open as well.
    EXPECT_EQ(drawnView(view(), u"chart"_s), drawn);
    EXPECT_TRUE(drawn->property("showTable").toBool());
    // The item around the chart has moved down below the new headline, which shows that the block
    // was shifted and not just left where it was.
    EXPECT_GT(named(view(), u"block:chart"_s)->parentItem()->y(), 0);
    // The same block under a new id starts afresh.
    Block renamed = chart;
    // Only the id changes, on a copy, so neither the kind nor the data can account for the closed
    // table. After the next show() the old item may be gone, so the pointer taken earlier must not
    // be used from there on.
    renamed.block.id = u"chart2"_s;
    show(presentation({block(u"h"_s, BlockKind::headline, {}, u"New"_s), renamed}), data, RenderSurface::desktop);
    QQuickItem* fresh = drawnView(view(), u"chart2"_s);
    ASSERT_TRUE(isA(fresh, "ChartBlock"));
    EXPECT_FALSE(fresh->property("showTable").toBool());
    EXPECT_FALSE(named(view(), u"block:chart"_s));
}

}  // namespace
