// One project's results: the breadcrumb and title of each stage, the
// overview's sections, the kind collections' layouts, notes, caps and
// search, the taps, and the screen drawn offscreen from the sample
// catalogue.

#include "OffscreenWindow.h"
#include "ResultGallery.h"

#include "HelvaneKit/results/ResultFixtures.h"
#include "HelvaneUI/results/ProjectResultsModel.h"
#include "HelvaneUI/results/ProjectResultsSections.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
namespace projectresults {

using resultgallery::named;
using Entry = ProjectResultsEntry;
using Selection = ProjectResultsSections::Selection;
using Scheme = platform::DesktopAppearance::ColorScheme;

// Checks what a project's results screen lists at its three stages: the overview, the collection
// of one kind and the list of one topic. Short Result values pass through catalogueOf into a
// ResultCatalog, which ProjectResultsSections::of turns into a Screen for a given Selection. The
// model test drives the same stages through chooseKind and chooseTopic after show has supplied a
// catalogue, and the render test draws them in a QML view. Ids, titles and ages all derive from
// list positions, so the expected keys can be worked out by hand.
const QDateTime now = QDateTime(QDate(2026, 11, 27), QTime(12, 0), Qt::UTC);

// One result in short form. The defaults give a report with content, no topic, not pinned and not
// archived, so a braced list needs to go only as far as the field that differs: {u"approval"_s,
// {}, true} is a pinned approval without a topic, and {} alone is a plain report.
struct Result {
    Result(QString kind = u"report"_s, std::optional<QString> topic = std::nullopt, bool pinned = false,
           bool archived = false, bool withContent = true)
        : kind(std::move(kind)),
          topic(std::move(topic)),
          pinned(pinned),
          archived(archived),
          withContent(withContent) {}

    // The raw kind. The sections show a display name for it, and "Other" for one they do not know.
    QString kind;
    // Reaches the catalogue as a facet of the content, so it has no effect when withContent is
    // false.
    std::optional<QString> topic;
    bool pinned;
    bool archived;
    // When false the record stands alone, with no title to search and no facet to group by.
    bool withContent;
};

// The results of project p1 in the order given, the first the newest.
ResultCatalog catalogueOf(const QList<Result>& results) {
    ResultCatalog catalogue;
    const QDateTime noon(QDate(2026, 11, 27), QTime(12, 0), Qt::UTC);
    for (qsizetype i = 0; i < results.size(); ++i) {
        const Result& r = results[i];
        // The position padded to four digits, so index 12 becomes "r0012" and the ids sort as text
        // in list order.
        const QString id = u"r%1"_s.arg(i, 4, 10, QChar(u'0'));
        ResultReceipt receipt;
        // Equal to the record's revision of 1, which makes the result a read one.
        receipt.lastReadRevision = 1;
        receipt.pinned = r.pinned;
        receipt.archived = r.archived;
        // Each result is one minute older than the one before it: index 0 is at 12:00 and index 90
        // at 10:30. No two share a time, so the newest-first order never rests on a tie.
        const QString at = noon.addSecs(-60 * i).toString(Qt::ISODate);
        catalogue.upsert(ResultRecord(id, 1, u"p1"_s, std::nullopt, r.kind, ResultState::ready,
                                      ResultVerification::verified, ResultAvailability(), std::nullopt, at, at,
                                      receipt));
        if (r.withContent) {
            QList<Facet> facets;
            if (r.topic) {
                facets << Facet(Facet::Dimension::topic, *r.topic, *r.topic);
            }
            // The id and revision are those of the record just added. The title carries the plain
            // index, without padding, which is what the search test counts on.
            catalogue.setContent(ResultContent(id, 1, u"Title %1"_s.arg(i), u"Summary"_s, std::nullopt, facets,
                                               std::nullopt, std::nullopt, {}, {}));
        }
    }
    return catalogue;
}

// Runs of equal results are joined with +, and the order of the joining decides the ids: many(3,
// a) + many(4, b) puts a at r0000 to r0002 and b at r0003 to r0006.
QList<Result> many(int count, Result result) {
    return QList<Result>(count, result);
}

// The keys in screen order with the headers among them, so a single comparison covers what is
// listed, under which section and in what sequence.
QStringList keysOf(const ProjectResultsSections::Screen& screen) {
    QStringList keys;
    for (const Entry& entry : screen.entries) {
        keys << entry.key;
    }
    return keys;
}

// Text and count of the entries of one kind, joined by a space as in "Beta 4", which checks
// labels, numbers and order together.
QStringList textsOf(const ProjectResultsSections::Screen& screen, Entry::Kind kind) {
    QStringList texts;
    for (const Entry& entry : screen.entries) {
        if (entry.kind == kind) {
            texts << entry.text + u' ' + QString::number(entry.count);
        }
    }
    return texts;
}

// The colon is part of the prefix, so "other" counts "other:r0007" but not "header:other". The
// default counts the rows of an ungrouped list.
qsizetype resultsIn(const ProjectResultsSections::Screen& screen, const QString& section = u"row"_s) {
    const QStringList keys = keysOf(screen);
    return std::count_if(keys.begin(), keys.end(),
                         [&section](const QString& key) { return key.startsWith(section + u':'); });
}

// The title is the last crumb at every stage. A topic chosen without a kind leaves the kind's
// crumb out instead of leaving a gap, and a kind without a display name reads "Other".
TEST(ProjectResultsSections, BreadcrumbAndTitlePerStage) {
    struct Case {
        Selection selection;
        QString breadcrumb;
        QString title;
    };
    const QList<Case> cases = {
        {{}, u"Brackwell › Results"_s, u"Results"_s},
        {{u"report"_s, std::nullopt, {}}, u"Brackwell › Results › Reports"_s, u"Reports"_s},
        {{u"report"_s, u"Bookings"_s, {}}, u"Brackwell › Results › Reports › Bookings"_s, u"Bookings"_s},
        {{std::nullopt, u"Bookings"_s, {}}, u"Brackwell › Results › Bookings"_s, u"Bookings"_s},
        {{u"emissions_sankey"_s, std::nullopt, {}}, u"Brackwell › Results › Other"_s, u"Other"_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProjectResultsSections::breadcrumb(u"Brackwell"_s, c.selection), c.breadcrumb);
        EXPECT_EQ(ProjectResultsSections::title(c.selection), c.title);
    }
}

// The note brings its own leading separator, so it can be put straight after "12 results", and a
// flat layout adds nothing. A searchable layout names its groups only when it has some.
TEST(ProjectResultsSections, LayoutNotes) {
    EXPECT_EQ(ProjectResultsSections::layoutNote(CollectionLayout::flat()), QString());
    EXPECT_EQ(ProjectResultsSections::layoutNote(CollectionLayout::grouped({u"a"_s, u"b"_s})), u" · 2 groups"_s);
    EXPECT_EQ(ProjectResultsSections::layoutNote(CollectionLayout::searchable({u"a"_s, u"b"_s, u"c"_s})),
              u" · 3 groups · search"_s);
    EXPECT_EQ(ProjectResultsSections::layoutNote(CollectionLayout::searchable({})), u" · search"_s);
}

TEST(ProjectResultsSections, OverviewPinnedRecentAndKinds) {
    // Positions 0, 1, 3 and 4 are pinned, yet the pinned section stops at three and r0004 is
    // missing from it. The recent section takes the four newest, r0000 to r0003, and repeats those
    // that are pinned.
    const ResultCatalog catalogue = catalogueOf({{u"report"_s, {}, true},
                                                 {u"approval"_s, {}, true},
                                                 {u"zeta_thing"_s, {}, false},
                                                 {u"report"_s, {}, true},
                                                 {u"alpha_thing"_s, {}, true},
                                                 {u"approval"_s},
                                                 {u"report"_s, {}, false, true}});
    const ProjectResultsSections::Screen screen = ProjectResultsSections::of(catalogue, u"p1"_s, {});
    EXPECT_FALSE(screen.empty);
    EXPECT_EQ(screen.countLine, u"6 results"_s) << "the archived result is left out";
    EXPECT_FALSE(screen.searchable);
    EXPECT_EQ(keysOf(screen), (QStringList{u"header:pinned"_s, u"pinned:r0000"_s, u"pinned:r0001"_s, u"pinned:r0003"_s,
                                           u"header:recent"_s, u"recent:r0000"_s, u"recent:r0001"_s, u"recent:r0002"_s,
                                           u"recent:r0003"_s, u"header:kinds"_s, u"kind:approval"_s, u"kind:report"_s,
                                           u"kind:alpha_thing"_s, u"kind:zeta_thing"_s}));
    // Equal counts by raw kind; two unknown kinds are both "Other".
    EXPECT_EQ(textsOf(screen, Entry::Kind::kindRow),
              (QStringList{u"Approvals 2"_s, u"Reports 2"_s, u"Other 1"_s, u"Other 1"_s}));
    EXPECT_EQ(screen.entries[0].text, u"Pinned"_s);

    // With nothing pinned the section's header goes as well. The count line has no singular form,
    // hence "1 results".
    const ProjectResultsSections::Screen unpinned =
        ProjectResultsSections::of(catalogueOf({{u"report"_s}}), u"p1"_s, {});
    EXPECT_EQ(unpinned.countLine, u"1 results"_s);
    EXPECT_FALSE(keysOf(unpinned).contains(u"header:pinned"_s));
    EXPECT_TRUE(keysOf(ProjectResultsSections::of(catalogueOf({{u"report"_s}}), u"p1"_s, {std::nullopt, u"T"_s, {}}))
                    .contains(u"header:kinds"_s))
        << "a topic without a kind still shows the overview";
}

// Archived results count as absent, so a project that has nothing else is as empty as one the
// catalogue does not know.
TEST(ProjectResultsSections, AllArchivedOrUnknownProjectIsEmpty) {
    EXPECT_TRUE(ProjectResultsSections::of(catalogueOf(many(3, {u"report"_s, {}, false, true})), u"p1"_s, {}).empty);
    EXPECT_TRUE(ProjectResultsSections::of(catalogueOf(many(3, {})), u"elsewhere"_s, {}).empty);
    EXPECT_EQ(ProjectResultsSections::emptyMessage(), u"Results from this project's tasks will appear here."_s);
}

TEST(ProjectResultsSections, KindCollectionLayouts) {
    // Expected screen for one mix of reports. The rows field counts the entries of an ungrouped
    // list, and other counts those listed below the topic rows; in each case here at least one of
    // the two is zero.
    struct Case {
        const char* name;
        QList<Result> results;
        QString countLine;
        bool searchable;
        QStringList topics;
        qsizetype rows;
        qsizetype other;
    };
    const Result a{u"report"_s, u"Alpha"_s};
    const Result b{u"report"_s, u"Beta"_s};
    const Result none{u"report"_s};
    // A topic that is literally called "Other" is treated as no topic at all, so it never gets a
    // row of its own.
    const Result otherTopic{u"report"_s, u"Other"_s};
    // No content, hence no topic: it still counts as a result and is listed with those outside the
    // topics.
    const Result bare{u"report"_s, {}, false, false, false};
    // Twelve results with two topics of three each are enough for groups, while a single topic
    // leaves the list flat however many results surround it. In otherIsNoTopic only Alpha
    // qualifies, so all 12 stay rows; in otherAndBareInOther the 4 named "Other" and the 2 bare
    // ones make up the 6 below the topics. At 100 the search field appears, with or without
    // groups. A flat list stops at 200 rows, so 230 results show 200, and the section below the
    // topics stops at 20, so 93 show 20; the count line still gives the full number.
    const QList<Case> cases = {
        {"eleven", many(11, a), u"11 results"_s, false, {}, 11, 0},
        {"twelveTwoTopics",
         many(3, a) + many(3, b) + many(6, none),
         u"12 results · 2 groups"_s,
         false,
         {u"Alpha 3"_s, u"Beta 3"_s},
         0,
         6},
        {"twelveTwoTopicsOnly",
         many(6, a) + many(6, b),
         u"12 results · 2 groups"_s,
         false,
         {u"Alpha 6"_s, u"Beta 6"_s},
         0,
         0},
        {"twelveOneTopic", many(3, a) + many(9, none), u"12 results"_s, false, {}, 12, 0},
        {"otherIsNoTopic", many(6, otherTopic) + many(3, a) + many(3, bare), u"12 results"_s, false, {}, 12, 0},
        {"otherAndBareInOther",
         many(4, otherTopic) + many(3, a) + many(3, b) + many(2, bare),
         u"12 results · 2 groups"_s,
         false,
         {u"Alpha 3"_s, u"Beta 3"_s},
         0,
         6},
        {"hundredSearchOnly", many(3, a) + many(97, none), u"100 results · search"_s, true, {}, 100, 0},
        {"capped", many(230, none), u"230 results · search"_s, true, {}, 200, 0},
        {"hundredTwoTopics",
         many(3, a) + many(4, b) + many(93, none),
         u"100 results · 2 groups · search"_s,
         true,
         {u"Beta 4"_s, u"Alpha 3"_s},
         0,
         20},
    };
    for (const Case& c : cases) {
        // Choosing a kind without a topic is what leads to the collection stage, where the layouts
        // apply.
        const ProjectResultsSections::Screen screen =
            ProjectResultsSections::of(catalogueOf(c.results), u"p1"_s, {u"report"_s, std::nullopt, {}});
        EXPECT_EQ(screen.countLine, c.countLine) << c.name;
        EXPECT_EQ(screen.searchable, c.searchable) << c.name;
        EXPECT_EQ(textsOf(screen, Entry::Kind::topicRow), c.topics) << c.name;
        EXPECT_EQ(resultsIn(screen), c.rows) << c.name;
        EXPECT_EQ(resultsIn(screen, u"other"_s), c.other) << c.name;
        // The header must vanish together with its last row, as in twelveTwoTopicsOnly, where
        // every result has a topic.
        EXPECT_EQ(keysOf(screen).contains(u"header:other"_s), c.other > 0) << c.name;
    }
    const ProjectResultsSections::Screen searchable =
        ProjectResultsSections::of(catalogueOf(many(100, none)), u"p1"_s, {u"report"_s, std::nullopt, {}});
    EXPECT_EQ(searchable.searchPlaceholder, u"Search 100 results"_s);
    // A kind with no results still gives a screen with a count line, only without entries.
    const ProjectResultsSections::Screen missing =
        ProjectResultsSections::of(catalogueOf(many(3, a)), u"p1"_s, {u"plan"_s, std::nullopt, {}});
    EXPECT_EQ(missing.countLine, u"0 results"_s);
    EXPECT_TRUE(missing.entries.isEmpty());
}

TEST(ProjectResultsSections, SearchKeepsTheCountAndTopicsAndNarrowsTopics) {
    // Titles are "Title <n>": the first three Alpha, then Beta, then none.
    const QList<Result> results = many(3, {u"report"_s, u"Alpha"_s}) + many(4, {u"report"_s, u"Beta"_s}) +
                                  many(92, {u"report"_s}) + many(1, {u"report"_s, {}, false, false, false});
    const ResultCatalog catalogue = catalogueOf(results);
    // The capitals show that case does not matter. "TITLE 1" finds Title 1 in Alpha and Title 10
    // to Title 19 outside the topics; Beta holds Title 3 to Title 6 and so drops to 0.
    const ProjectResultsSections::Screen typed =
        ProjectResultsSections::of(catalogue, u"p1"_s, {u"report"_s, std::nullopt, u"TITLE 1"_s});
    EXPECT_EQ(typed.countLine, u"100 results · 2 groups · search"_s) << "the count does not follow the search";
    // Beta stays first although it now has fewer matches, because the order follows the full
    // sizes, 4 against 3.
    EXPECT_EQ(textsOf(typed, Entry::Kind::topicRow), (QStringList{u"Beta 0"_s, u"Alpha 1"_s}))
        << "a topic with no match keeps its row";
    for (const Entry& entry : typed.entries) {
        if (entry.kind == Entry::Kind::topicRow) {
            // The detail line previews a matching title, so a topic without a match has none.
            EXPECT_EQ(entry.detail, entry.text == u"Alpha"_s ? u"Title 1"_s : QString());
        }
    }
    // "Title 10"…"Title 19" outside the topics; the content-less
    // record drops out of any search.
    EXPECT_EQ(resultsIn(typed, u"other"_s), 10);
    // Title 20 to Title 29 match the text too, but they lie outside Alpha, so r0002 alone is left.
    const ProjectResultsSections::Screen topic =
        ProjectResultsSections::of(catalogue, u"p1"_s, {u"report"_s, u"Alpha"_s, u"title 2"_s});
    EXPECT_EQ(topic.countLine, u"3 results"_s);
    EXPECT_FALSE(topic.searchable) << "the topic list shows no field but stays searched";
    EXPECT_EQ(keysOf(topic), QStringList{u"row:r0002"_s});
    const ProjectResultsSections::Screen bareTopic =
        ProjectResultsSections::of(catalogue, u"p1"_s, {u"report"_s, u"Beta"_s, {}});
    EXPECT_EQ(resultsIn(bareTopic), 4) << "a record without content never joins a topic";
}

// A Selection given to the constructor is only a starting point; after that the taps move the
// stage, and show replaces the data without touching it.
TEST(ProjectResultsModel, StagesChosenByTapsAndSeededOnlyByTheConstructor) {
    QList<ResultRef> opened;
    ResultActionsHandler actions;
    actions.open = [&opened](ResultRef ref) { opened << ref; };
    // Starts without a kind or topic, and reports loading until the first show.
    ProjectResultsModel results(u"p1"_s, u"Brackwell"_s, std::nullopt, std::nullopt);
    EXPECT_EQ(results.viewState().value(u"case"_s), u"loading"_s);
    const ResultCatalog catalogue =
        catalogueOf(many(3, {u"report"_s, u"Alpha"_s}) + many(3, {u"report"_s, u"Beta"_s}) + many(6, {u"report"_s}));
    results.show(ViewState<ResultCatalog>::loaded(catalogue), now, actions);
    EXPECT_EQ(results.title(), u"Results"_s);
    EXPECT_TRUE(results.entries()->keys().contains(u"kind:report"_s));
    // Attached after the first show, so it covers the stage changes and the second catalogue. A
    // reset would make a view drop its delegates and scroll position, so the entries have to
    // change row by row.
    QSignalSpy resets(results.entries(), &QAbstractItemModel::modelReset);
    results.chooseKind(u"report"_s);
    EXPECT_EQ(results.breadcrumb(), u"Brackwell › Results › Reports"_s);
    EXPECT_EQ(results.countLine(), u"12 results · 2 groups"_s);
    results.chooseTopic(u"Beta"_s);
    EXPECT_EQ(results.title(), u"Beta"_s);
    EXPECT_EQ(results.entries()->keys(), (QStringList{u"row:r0003"_s, u"row:r0004"_s, u"row:r0005"_s}));
    results.open(u"row:r0004"_s);
    // A header's key matches no result, so it must not reach the handler; the size check below
    // would see a second entry.
    results.open(u"header:other"_s);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], (ResultRef{u"r0004"_s, 1, u"p1"_s}));
    EXPECT_EQ(results.title(), u"Beta"_s) << "a tap on a result changes nothing";
    // A new catalogue keeps the chosen stage.
    results.show(ViewState<ResultCatalog>::loaded(catalogueOf(many(2, {u"report"_s, u"Beta"_s}))), now, actions);
    // Two results are too few to group, but the chosen topic still applies, and the ids are now
    // those of the new catalogue.
    EXPECT_EQ(results.entries()->keys(), (QStringList{u"row:r0000"_s, u"row:r0001"_s}));
    EXPECT_EQ(resets.count(), 0);
    results.show(ViewState<ResultCatalog>::error(u"Could not load"_s, false), now, actions);
    // An error clears the list rather than leaving the last good rows under the message.
    EXPECT_TRUE(results.entries()->keys().isEmpty());
    EXPECT_EQ(results.viewState().value(u"case"_s), u"error"_s);

    // The seeds lead straight to the Alpha list on the first show, without passing through a tap.
    ProjectResultsModel seeded(u"p1"_s, u"Brackwell"_s, u"report"_s, u"Alpha"_s);
    seeded.show(ViewState<ResultCatalog>::loaded(catalogue), now, actions);
    EXPECT_EQ(seeded.entries()->keys(), (QStringList{u"row:r0000"_s, u"row:r0001"_s, u"row:r0002"_s}));
}

// One appearance to draw in. The name ends up in both the test's name and the picture's file name,
// so it has to be unique and made of letters, digits or underscores.
struct Look {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class ProjectResultsRender : public ::testing::TestWithParam<Look> {};

TEST_P(ProjectResultsRender, DrawsEachStageOfTheSampleCatalogueWithoutAWarning) {
    OffscreenWindow scene(R"(ProjectResultsView { objectName: "project"; anchors.fill: parent })", 480, 900,
                          {true, GetParam().scheme, GetParam().isStatic, false});
    QQuickItem* root = scene.window()->contentItem();
    QQuickItem* view = named(root, u"project"_s);
    ASSERT_TRUE(view);
    const ResultCatalog catalogue = ResultFixtures::demoCatalog();
    // The project is looked up through a known sample record, so the test does not repeat its id.
    const QString projectId = catalogue.records().value(ResultFixtures::operatorsId).projectId.value_or(QString());
    // The view is the parent and deletes the model along with itself.
    auto* results = new ProjectResultsModel(projectId, ResultFixtures::projectNames().value(projectId), std::nullopt,
                                            std::nullopt, view);
    view->setProperty("results", QVariant::fromValue(results));
    results->show(ViewState<ResultCatalog>::loaded(catalogue), now, {});
    const QString renderer = OffscreenWindow::drawsWithOpenGL() ? u"opengl"_s : u"software"_s;
    // Returns nothing, as ASSERT_FALSE requires inside a lambda. A failure there leaves only this
    // lambda, and the test carries on with the next stage.
    const auto picture = [&](const QString& stage) {
        // Lets pending events run first, so the picture shows the new entries and not the previous
        // stage.
        testsupport::drainEvents();
        const QImage image = scene.grab();
        ASSERT_FALSE(image.isNull());
        // Stage, look and renderer are all in the name, so no run of one overwrites the picture of
        // another.
        EXPECT_TRUE(image.save(testsupport::artefactPath(
            u"helvaneui-results"_s, u"project-%1-%2-%3"_s.arg(stage, QString::fromLatin1(GetParam().name), renderer))));
        EXPECT_FALSE(named(root, u"projectTitle"_s)->property("text").toString().isEmpty());
        // Either sort of row will do, because a kind's stage shows topic rows when it is grouped
        // and result rows when it is flat.
        EXPECT_FALSE(drawnItemsNamed(root, u"projectRow"_s).isEmpty() &&
                     drawnItemsNamed(root, u"projectTopicRow"_s).isEmpty())
            << stage.toStdString();
    };
    picture(u"overview"_s);
    EXPECT_FALSE(drawnItemsNamed(root, u"projectKindRow"_s).isEmpty());
    // The kinds come last on the overview, so the last entry is a kind row, and its choice field
    // holds the raw kind that chooseKind expects. It has to be read before the stage changes and
    // the entries with it.
    const QString kind = results->entries()->entries().last().fields.value(u"choice"_s).toString();
    results->chooseKind(kind);
    picture(u"kind"_s);
    EXPECT_EQ(named(root, u"projectTitle"_s)->property("text"), results->title());
}

// Runs the drawing test once for each pairing of dark or light with live or static.
INSTANTIATE_TEST_SUITE_P(Looks, ProjectResultsRender,
                         ::testing::Values(Look{"darkLive", Scheme::dark, false},
                                           Look{"darkStatic", Scheme::dark, true},
                                           Look{"lightLive", Scheme::light, false},
                                           Look{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace projectresults
}  // namespace
