// The widget tree renderer: which rule each node follows, the fallback
// notice, the resolver asked once per node when built and again at each
// refresh, and the tree drawn offscreen with the host's callbacks reaching
// it from the approval card, the plan timeline and the draft carousel.

#include "OffscreenWindow.h"
#include "ResultGallery.h"

#include "HelvaneKit/contracts/WidgetValidator.h"
#include "HelvaneKit/contracts/WireReader.h"
#include "HelvaneKit/results/FixtureResultResolver.h"
#include "HelvaneUI/results/WidgetNodeRule.h"
#include "HelvaneUI/results/WidgetTreeModel.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QProcess>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
namespace widgetrenderer {

using resultgallery::named;
using widgetnode::Shows;
using Case = ResultData::Case;
using Scheme = platform::DesktopAppearance::ColorScheme;

// Checks the order of precedence, which matters because several rules can fit one node. The kinds
// stack, row and text win whatever the payload is, then a kind with its matching payload, then
// diagnostics under other kinds, and what is left becomes a note.
TEST(WidgetNodeRule, EachKindAndPayloadFollowsTheFirstRuleThatMatches) {
    struct Row {
        const char* kind;
        // Empty when there is no data. Together with hasRef it separates a node whose reference
        // found nothing from one that never named any.
        std::optional<Case> payload;
        bool hasRef;
        Shows shows;
    };
    // The metric rows show the split: a matching payload draws the metric, no payload behind a
    // reference is unavailable, and a payload of another type, or no reference at all, is left for
    // a later milestone. Text stays text even over diagnostics, while a chart over diagnostics
    // shows the diagnostics. Kinds are compared with their case, so "Metric" is not "metric". An
    // unknown kind such as "sankey" still shows diagnostics when that is its payload.
    const QList<Row> rows = {
        {"stack", Case::metric, true, Shows::stack},
        {"row", std::nullopt, true, Shows::row},
        {"text", Case::diagnostics, true, Shows::text},
        {"metric", Case::metric, true, Shows::metric},
        {"chart", Case::series, true, Shows::chart},
        {"beforeAfter", Case::beforeAfter, true, Shows::beforeAfter},
        {"timeline", Case::plan, true, Shows::timeline},
        {"tree", Case::collaboration, true, Shows::graph},
        {"list", Case::research, true, Shows::research},
        {"carousel", Case::drafts, true, Shows::carousel},
        {"approval", Case::approval, true, Shows::approval},
        {"chart", Case::diagnostics, true, Shows::diagnostics},
        {"progress", Case::diagnostics, true, Shows::diagnostics},
        {"metric", std::nullopt, true, Shows::unavailable},
        {"metric", Case::series, true, Shows::laterMilestone},
        {"metric", std::nullopt, false, Shows::laterMilestone},
        {"table", Case::table, true, Shows::laterMilestone},
        {"map", std::nullopt, false, Shows::laterMilestone},
        {"map", std::nullopt, true, Shows::unavailable},
        {"Metric", Case::metric, true, Shows::laterMilestone},
        {"sankey", Case::diagnostics, true, Shows::diagnostics},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(widgetnode::rule(QString::fromLatin1(row.kind), row.payload, row.hasRef), row.shows) << row.kind;
    }
}

TEST(WidgetNodeRule, LabelsNotesAndTheFallbackNotice) {
    EXPECT_EQ(widgetnode::label(WidgetNode(u"map"_s, u"m"_s, u"Route"_s)), u"Route"_s);
    EXPECT_EQ(widgetnode::label(WidgetNode(u"metric"_s, u"m"_s)), u"metric"_s);
    // An empty title differs from an absent one: the absent title falls back to the kind, the
    // empty one is kept. The notes for it therefore end or begin with a bare space.
    EXPECT_EQ(widgetnode::label(WidgetNode(u"metric"_s, u"m"_s, u""_s)), u""_s);
    EXPECT_EQ(widgetnode::note(Shows::laterMilestone, u"Route"_s), u"Route · component arrives in a later milestone"_s);
    EXPECT_EQ(widgetnode::note(Shows::unavailable, u"Spend"_s), u"Data unavailable for Spend"_s);
    EXPECT_EQ(widgetnode::note(Shows::unavailable, u""_s), u"Data unavailable for "_s);
    EXPECT_EQ(widgetnode::note(Shows::laterMilestone, u""_s), u" · component arrives in a later milestone"_s);
    // A node that is drawn by a view of its own has no note, and the result is an empty string.
    EXPECT_EQ(widgetnode::note(Shows::metric, u"Spend"_s), QString());
    // The singular is used for exactly 1, so 0 takes the plural like 3 does.
    EXPECT_EQ(widgetnode::fallbackNotice(1), u"Shown as text: this result did not pass validation (1 issue)."_s);
    EXPECT_EQ(widgetnode::fallbackNotice(3), u"Shown as text: this result did not pass validation (3 issues)."_s);
    EXPECT_EQ(widgetnode::fallbackNotice(0), u"Shown as text: this result did not pass validation (0 issues)."_s);
}

// Answers from a table the test changes, counting every question.
class CountingResolver final : public ResultDataResolver {
public:
    // The model reports this origin as the text "localRunner", which the test below compares.
    DataProvenance provenance() const override { return DataProvenance::localRunner(); }
    std::optional<ResultData> data(const QString& reference) const override {
        // Counts before looking up, so a question without an answer is counted as well. QHash's
        // operator[] inserts 0 for a new key, which makes the first count 1.
        ++asked[reference];
        const auto found = answers.constFind(reference);
        // Hands out a copy of the stored answer, so a later change to the table reaches a node
        // when it asks again and not before.
        return found == answers.constEnd() ? std::nullopt : std::optional(*found);
    }

    // Filled by the test, also while a model is using this resolver. A key that is missing stands
    // for a reference with no data.
    QHash<QString, ResultData> answers;
    // Mutable because data() is const in the interface, yet each call has to leave its mark here.
    mutable QHash<QString, int> asked;
};

// Wraps a root node in a view with fixed values for the rest, so that two trees differ in their
// nodes alone. The root is taken by value and moved in, which spares a copy of the whole tree.
WidgetView tree(WidgetNode root) {
    return WidgetView{1, u"view-1"_s, u"project-1"_s, std::move(root)};
}

// Lets children be written inline inside a parent's constructor call. The elements of an
// initializer_list are const, so they are copied into the vector and not moved.
std::vector<WidgetNode> nodes(std::initializer_list<WidgetNode> list) {
    return std::vector<WidgetNode>(list);
}

// Follows one model through its life: first build, the same view again, a refresh with new data,
// and a tree that fails validation. The counts in the resolver add up over these steps, so a step
// put in between shifts the numbers expected later.
TEST(WidgetTreeModel, AsksTheResolverOncePerNodeAndAgainAtEachRefresh) {
    // Shared with the model, so the test can add answers and read the counts while the model holds
    // on to the same object.
    auto resolver = std::make_shared<CountingResolver>();
    WidgetTreeModel model;
    // The stack and the text have references although their rule ignores the payload. That makes
    // visible that asking depends on the reference alone and not on the kind.
    const WidgetView view = tree(WidgetNode(u"stack"_s, u"root"_s, {}, {}, u"ref:stack"_s, {},
                                            nodes({WidgetNode(u"metric"_s, u"spend"_s, u"Spend"_s, {}, u"ref:spend"_s),
                                                   WidgetNode(u"text"_s, u"t"_s, u"Hello"_s, {}, u"ref:text"_s)})));
    model.show(view, resolver, {});
    // Fatal, because root() is null for a tree that did not pass and is dereferenced just below.
    ASSERT_TRUE(model.valid());
    EXPECT_EQ(model.provenance(), u"localRunner"_s);
    EXPECT_EQ(resolver->asked.value(u"ref:stack"_s), 1) << "a stack with a reference still asks";
    EXPECT_EQ(resolver->asked.value(u"ref:spend"_s), 1);
    EXPECT_EQ(resolver->asked.value(u"ref:text"_s), 1);
    // value(0) gives a null pointer for an empty list, and qobject_cast passes null on, so a
    // missing child ends at the assertion and not in a crash.
    auto* spend = qobject_cast<WidgetNodeModel*>(model.root()->children().value(0));
    ASSERT_TRUE(spend);
    // The reference was asked for but the table is still empty, which is the unavailable case and
    // not that of a later milestone.
    EXPECT_EQ(spend->showing(), Shows::unavailable);
    EXPECT_EQ(spend->note(), u"Data unavailable for Spend"_s);

    // The same tree again is not validated or built again; its data starts
    // to resolve at the next refresh.
    WidgetNodeModel* root = model.root();
    // Equal content keeps the node objects, as the unchanged root pointer shows. The pointer in
    // spend therefore stays good for the checks after it.
    model.show(view, resolver, {});
    EXPECT_EQ(model.root(), root);
    resolver->answers.insert(u"ref:spend"_s, {MetricData(u"Spend"_s, u"$4"_s, {}, u"Ledger"_s)});
    model.refresh();
    // The same node object moves from unavailable to metric once its reference has an answer, and
    // its note is emptied along with that.
    EXPECT_EQ(spend->showing(), Shows::metric);
    EXPECT_EQ(spend->note(), QString());
    // Three questions: one from the first show, one from the second show of the same tree, and one
    // from refresh. The stack is counted alongside, so the refresh is seen to cover the root as
    // well as its children.
    EXPECT_EQ(resolver->asked.value(u"ref:spend"_s), 3);
    EXPECT_EQ(resolver->asked.value(u"ref:stack"_s), 3);

    // A tree that fails: its text and the count of its issues.
    model.show(tree(WidgetNode(u"sankey"_s, u""_s)), resolver, {});
    // Two issues come from one node here: the kind "sankey", and the empty id. The same kind with
    // an id gives a single issue in the fallback that is drawn further down.
    EXPECT_FALSE(model.valid());
    // A failed tree leaves no nodes behind, so the pointers taken from the earlier tree are not
    // used past this point.
    EXPECT_EQ(model.root(), nullptr);
    EXPECT_EQ(model.notice(), u"Shown as text: this result did not pass validation (2 issues)."_s);
    EXPECT_FALSE(model.fallbackText().isEmpty());
}

// Two renderers stand side by side in one window, so one test can draw a valid tree and a failing
// one and show that neither affects the other. Both have a width of 420, which the width checks
// refer to.
const QByteArray widgetItems = R"(
    Rectangle { anchors.fill: parent; color: Environment.palette.background }
    WidgetRenderer { objectName: "renderer"; x: 16; y: 16; width: 420 }
    WidgetRenderer { objectName: "fallback"; x: 464; y: 16; width: 420 }
)";

// The renderer's tree model is reached through its QML property, as a plain QObject that is then
// cast. The result is null when no item has that name or the property holds another type.
WidgetTreeModel* treeOf(QQuickItem* root, const char* name) {
    QQuickItem* renderer = named(root, QString::fromLatin1(name));
    return renderer ? qobject_cast<WidgetTreeModel*>(renderer->property("tree").value<QObject*>()) : nullptr;
}

// The drawn view of the node of that id.
QQuickItem* nodeView(QQuickItem* under, const QString& id) {
    // Matches on the class name as well as on the id, because items inside a view may carry the
    // same node property. QML appends a suffix to the class names of its types, so just the
    // beginning is compared.
    for (QQuickItem* item : resultgallery::itemsUnder(under)) {
        // An item without a node property gives an invalid QVariant, whose value is a null
        // pointer, so such items are skipped by the test after it.
        auto* node = item->property("node").value<WidgetNodeModel*>();
        if (node && node->id() == id &&
            QString::fromLatin1(item->metaObject()->className()).startsWith(u"NodeView"_s)) {
            // Returns what the wrapper holds and not the wrapper itself, so callers can check the
            // class and the size of the real view. The first match ends the search, which is why
            // ids must be unique within a tree.
            return item->property("item").value<QQuickItem*>();
        }
    }
    return nullptr;
}

// Every edge of the renderer in one tree, over the sample payloads.
WidgetView edgeTree() {
    // The ids name the edges and are what the tests look up. For example "spend" has a reference
    // nobody knows, "series" is a metric over series data, "bare" has no reference, and
    // "emptyTitle" has a title that is empty and not absent. The child "hidden" sits under a list,
    // which draws its payload and not its children. The last three nodes carry the buttons that
    // the callback test presses.
    return tree(WidgetNode(u"stack"_s, u"root"_s, {}, {}, {}, {},
                           nodes({WidgetNode(u"map"_s, u"route"_s, u"Route"_s),
                                  WidgetNode(u"metric"_s, u"spend"_s, u"Spend"_s, {}, u"unknown.ref"_s),
                                  WidgetNode(u"metric"_s, u"series"_s, {}, {}, u"fixture.series.usage"_s),
                                  WidgetNode(u"metric"_s, u"bare"_s),
                                  WidgetNode(u"chart"_s, u"chartLog"_s, u"Log"_s, {}, u"fixture.diagnostics"_s),
                                  WidgetNode(u"progress"_s, u"progressLog"_s, {}, {}, u"fixture.diagnostics"_s),
                                  WidgetNode(u"metric"_s, u"emptyTitle"_s, u""_s, {}, u"unknown.ref"_s),
                                  WidgetNode(u"stack"_s, u"emptyStack"_s), WidgetNode(u"text"_s, u"emptyText"_s),
                                  WidgetNode(u"text"_s, u"words"_s, u"Heading"_s, u"Body"_s),
                                  WidgetNode(u"list"_s, u"research"_s, {}, {}, u"fixture.research.video"_s, {},
                                             nodes({WidgetNode(u"text"_s, u"hidden"_s, u"Never drawn"_s)})),
                                  WidgetNode(u"row"_s, u"typed"_s, {}, {}, {}, {},
                                             nodes({WidgetNode(u"metric"_s, u"aws"_s, {}, {}, u"fixture.metric.aws"_s),
                                                    WidgetNode(u"text"_s, u"side"_s, u"Beside"_s)})),
                                  WidgetNode(u"approval"_s, u"approve"_s, {}, {}, u"fixture.approval.perplexity"_s),
                                  WidgetNode(u"timeline"_s, u"plan"_s, {}, {}, u"fixture.plan.tomorrow"_s),
                                  WidgetNode(u"carousel"_s, u"drafts"_s, {}, {}, u"fixture.drafts.outreach"_s)})));
}

// The name goes into the gtest case and the image file alike, so it has to be unique and free of
// characters other than letters and digits.
struct WidgetLook {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class WidgetRender : public ::testing::TestWithParam<WidgetLook> {};

TEST_P(WidgetRender, DrawsEveryEdgeAndTheFallbackWithoutAWarning) {
    OffscreenWindow scene(widgetItems, resultgallery::width, 2400,
                          {true, GetParam().scheme, GetParam().isStatic, false});
    QQuickItem* root = scene.window()->contentItem();
    // Unlike the typed views, which get a payload each, the renderer is given a tree and a
    // resolver and finds the payloads through the references.
    treeOf(root, "renderer")->show(edgeTree(), std::make_shared<FixtureResultResolver>(), {});
    // One node of an unknown kind is enough to fail the whole tree, although the stack around it
    // is valid. The title "Weekly report" belongs to the root and must still be readable in the
    // fallback text.
    treeOf(root, "fallback")
        ->show(tree(WidgetNode(u"stack"_s, u"root"_s, u"Weekly report"_s, u"Two lines\nof text"_s, {}, {},
                               nodes({WidgetNode(u"sankey"_s, u"s"_s, u"Flows"_s)}))),
               std::make_shared<FixtureResultResolver>(), {});
    // Handles the events posted by the two show calls before the frame is taken, so that the
    // picture and the checks see the built trees.
    testsupport::drainEvents();
    const QImage image = scene.grab();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(testsupport::artefactPath(
        u"helvaneui-results"_s,
        u"widgets-%1-%2"_s.arg(QString::fromLatin1(GetParam().name),
                               OffscreenWindow::drawsWithOpenGL() ? u"opengl"_s : u"software"_s))));
    QQuickItem* drawn = named(root, u"renderer"_s);
    EXPECT_TRUE(named(drawn, u"widgetProvenance"_s)->isVisible()) << "sample data says so";
    // Gives "(no note)" when the view or its text is missing, so the comparison fails with a
    // readable message and no null pointer is followed.
    const auto noteOf = [&](const char* id) {
        QQuickItem* view = nodeView(drawn, QString::fromLatin1(id));
        QQuickItem* text = view ? named(view, u"nodeNoteText"_s) : nullptr;
        return text ? text->property("text").toString() : u"(no note)"_s;
    };
    EXPECT_EQ(noteOf("route"), u"Route · component arrives in a later milestone"_s);
    EXPECT_EQ(noteOf("spend"), u"Data unavailable for Spend"_s);
    // This node has no title, so its note uses the kind. Its reference does resolve, but to a
    // series, and a metric over a series counts as a component still to come and not as missing
    // data.
    EXPECT_EQ(noteOf("series"), u"metric · component arrives in a later milestone"_s);
    EXPECT_EQ(noteOf("bare"), u"metric · component arrives in a later milestone"_s);
    EXPECT_EQ(noteOf("emptyTitle"), u"Data unavailable for "_s);
    EXPECT_EQ(nodeView(drawn, u"route"_s)->width(), 420) << "a note spans the width";
    for (const char* id : {"chartLog", "progressLog"}) {
        QQuickItem* details = nodeView(drawn, QString::fromLatin1(id));
        ASSERT_TRUE(details) << id;
        // Both kinds are expected to end in the same disclosure, because the payload decides once
        // it is diagnostics. It starts closed, so a log does not fill the view unasked.
        EXPECT_TRUE(QString::fromLatin1(details->metaObject()->className()).startsWith(u"DiagnosticsDisclosure"_s));
        EXPECT_FALSE(details->property("open").toBool()) << id;
    }
    // Empty nodes do have a view, just one without height. The loop over all nodes below leaves
    // these two ids out for that reason.
    EXPECT_EQ(nodeView(drawn, u"emptyStack"_s)->height(), 0);
    EXPECT_EQ(nodeView(drawn, u"emptyText"_s)->height(), 0);
    EXPECT_EQ(named(nodeView(drawn, u"words"_s), u"nodeTitle"_s)->property("text").toString(), u"Heading"_s);
    QQuickItem* research = nodeView(drawn, u"research"_s);
    EXPECT_TRUE(QString::fromLatin1(research->metaObject()->className()).startsWith(u"ResearchResultView"_s));
    // No wrapper exists for the child at all, which is stronger than its being invisible.
    EXPECT_FALSE(nodeView(drawn, u"hidden"_s)) << "a list's children are not drawn";
    QQuickItem* aws = nodeView(drawn, u"aws"_s);
    QQuickItem* side = nodeView(drawn, u"side"_s);
    ASSERT_TRUE(aws && side);
    // Compared in scene coordinates because the x of an item counts from its own parent, and these
    // two views sit in different wrappers.
    EXPECT_LT(aws->mapToScene({0, 0}).x(), side->mapToScene({0, 0}).x());
    // A general net under the single checks: a visible node of any kind that ends up with no
    // height has drawn nothing, and its id is printed.
    for (QQuickItem* item : resultgallery::itemsUnder(drawn)) {
        if (QString::fromLatin1(item->metaObject()->className()).startsWith(u"NodeView"_s) && item->isVisible()) {
            const auto* node = item->property("node").value<WidgetNodeModel*>();
            if (node && node->id() != u"emptyStack"_s && node->id() != u"emptyText"_s) {
                EXPECT_GT(item->height(), 0) << node->id().toStdString();
            }
        }
    }
    // The fallback: the notice, the selectable text, no badge, no node.
    QQuickItem* fallback = named(root, u"fallback"_s);
    // Both the fallback and the tree exist as items in either state, and visibility is what
    // switches between them, so both are checked.
    EXPECT_TRUE(named(fallback, u"widgetFallback"_s)->isVisible());
    EXPECT_FALSE(named(fallback, u"widgetTree"_s)->isVisible());
    EXPECT_EQ(named(fallback, u"widgetNotice"_s)->property("text").toString(),
              u"Shown as text: this result did not pass validation (1 issue)."_s);
    QQuickItem* text = named(fallback, u"widgetFallbackText"_s);
    EXPECT_TRUE(text->property("selectByMouse").toBool());
    // The text is checked for the title alone, which leaves the rest of its layout free to change.
    EXPECT_TRUE(text->property("text").toString().contains(u"Weekly report"_s));
    EXPECT_LE(named(fallback, u"widgetFallback"_s)->width(), 420);
}

// Crosses the two schemes with the live and the static look. Each case builds its own window with
// both trees in it.
INSTANTIATE_TEST_SUITE_P(Looks, WidgetRender,
                         ::testing::Values(WidgetLook{"darkLive", Scheme::dark, false},
                                           WidgetLook{"darkStatic", Scheme::dark, true},
                                           WidgetLook{"lightLive", Scheme::light, false},
                                           WidgetLook{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The callbacks are handed over once, with the tree, and must travel down to three different
// views. The typed views' own test sets them on each view directly, so a failure here alone points
// at the way through the tree.
TEST(WidgetRendererActions, TheHostsRecordReachesTheCardTheTimelineAndTheCarousel) {
    // Declared before the window, so it is destroyed after it. The callbacks hold a reference to
    // this list and need it for as long as the scene exists.
    QStringList heard;
    OffscreenWindow scene(widgetItems, resultgallery::width, 2400, {});
    QQuickItem* root = scene.window()->contentItem();
    treeOf(root, "renderer")
        ->show(edgeTree(), std::make_shared<FixtureResultResolver>(),
               {[&heard](QString id, qint64 version) { heard << u"approve %1 %2"_s.arg(id).arg(version); },
                [&heard](QString id) { heard << u"decline "_s + id; },
                [&heard](QString id) { heard << u"openSecure "_s + id; },
                [&heard](QString id) { heard << u"toggleReviewed "_s + id; }});
    testsupport::drainEvents();
    // The picture is not used. The call is there to draw a frame, which lays the items out before
    // they are pressed.
    scene.grab();
    QQuickItem* drawn = named(root, u"renderer"_s);
    QQuickItem* card = nodeView(drawn, u"approve"_s);
    QQuickItem* plan = nodeView(drawn, u"plan"_s);
    QQuickItem* drafts = nodeView(drawn, u"drafts"_s);
    // Each of these comes from a search that can give null, and the lookups below start from them.
    ASSERT_TRUE(card && plan && drafts);
    resultgallery::press(named(card, u"approvalDecline"_s));
    // The sample approval asks for a secure surface, so this press is heard as openSecure and not
    // as approve.
    resultgallery::press(named(card, u"approvalConfirm"_s));
    resultgallery::press(named(plan, u"planApprove"_s));
    resultgallery::press(drawnItemsNamed(drafts, u"draftReview"_s).value(0));
    // One entry for each of the four presses, in the order they were made. The ids are those of
    // the sample payloads and not the node ids "approve", "plan" and "drafts" used to find the
    // views.
    EXPECT_EQ(heard, (QStringList{u"decline ap-fixture"_s, u"openSecure ap-fixture"_s, u"approve plan-fixture 1"_s,
                                  u"toggleReviewed d1"_s}));
}

// A tree as another program writes it: Python's json module.
TEST(WidgetRendererFromPython, ATreeWrittenByPythonPassesTheRealValidatorAndIsDrawn) {
    // Runs python3 from the search path as a separate program. The script is passed as a single
    // argument without a shell, so its quotes and line breaks need no escaping.
    QProcess python;
    python.start(u"python3"_s, {u"-c"_s, uR"(
import json, sys
tree = {"schema_version": 1, "id": "py-view", "project_id": "py-project",
        "root": {"kind": "stack", "id": "root", "children": [
            {"kind": "text", "id": "hello", "title": "Written by Python", "text": "Grüße · 你好"},
            {"kind": "metric", "id": "aws", "data_ref": "fixture.metric.aws"},
            {"kind": "approval", "id": "ok", "data_ref": "fixture.approval.perplexity"}]}}
sys.stdout.write(json.dumps(tree, ensure_ascii=False))
)"_s});
    // Waits up to 30 seconds. It also returns false when the program could not be started, so a
    // machine without python3 fails here and not at the exit code.
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const auto wire = WireReader::read(python.readAllStandardOutput());
    ASSERT_TRUE(wire.ok()) << wire.error().message.toStdString();
    // The text goes through three stages, each needing the result of the one before: bytes to a
    // wire value, wire value to a view, view to the validator. Hence the fatal checks with the
    // stage's own error message.
    const auto view = WidgetView::fromWire(wire.value());
    ASSERT_TRUE(view.ok()) << view.error().message.toStdString();
    // The model validates a tree again when it is shown. Asking here first makes a rejected tree
    // fail at its cause, and not later as a node that cannot be found.
    ASSERT_TRUE(WidgetValidator::validate(view.value()).isValid());
    OffscreenWindow scene(widgetItems, resultgallery::width, 1000, {});
    QQuickItem* root = scene.window()->contentItem();
    treeOf(root, "renderer")->show(view.value(), std::make_shared<FixtureResultResolver>(), {});
    testsupport::drainEvents();
    scene.grab();
    QQuickItem* drawn = named(root, u"renderer"_s);
    // Compares the drawn text with the characters written in Python, which covers the whole way
    // from the other program to the item.
    EXPECT_EQ(named(nodeView(drawn, u"hello"_s), u"nodeBody"_s)->property("text").toString(), u"Grüße · 你好"_s);
    // Proves that the reference written as data_ref was resolved: without its data the metric
    // would be a note and not a MetricResultView.
    EXPECT_TRUE(
        QString::fromLatin1(nodeView(drawn, u"aws"_s)->metaObject()->className()).startsWith(u"MetricResultView"_s));
    EXPECT_TRUE(nodeView(drawn, u"ok"_s)->height() > 0);
}

}  // namespace widgetrenderer
}  // namespace
