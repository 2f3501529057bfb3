// The inbox: its sections over generated catalogues, what the user's
// filter, search text and "Show more" do to the list, the counts and the
// empty messages, and the screen drawn offscreen from the sample catalogue.

#include "OffscreenWindow.h"
#include "ResultGallery.h"

#include "HelvaneKit/results/ResultFixtures.h"
#include "HelvaneUI/results/InboxSections.h"
#include "HelvaneUI/results/ReadyInboxModel.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
namespace readyinbox {

using resultgallery::named;
using Filter = ResultCatalog::InboxFilter;
using Scheme = platform::DesktopAppearance::ColorScheme;

// Checks how the inbox turns a catalogue into a list: up to four priority rows, then groups by
// project and day, cut off at a page limit with a "Show more" entry. The section tests pass rows
// from inboxRows straight to InboxSections::of. The model tests call show first and then change
// the filter, the query or the page, which outlast later calls of show. The render test drives the
// model that the QML view holds and saves a picture of it.
const QDateTime now = QDateTime(QDate(2026, 11, 27), QTime(12, 0), Qt::UTC);

// A read result, since the last read revision equals the record's own revision of 1. The time is
// taken as text, so a test can pass one that is no timestamp at all. No content is added here, so
// the record has no title until setContent supplies one.
ResultRecord record(const QString& id, std::optional<QString> projectId, const QString& updatedAt,
                    QString kind = u"report"_s, ResultState state = ResultState::ready) {
    ResultReceipt receipt;
    receipt.lastReadRevision = 1;
    return ResultRecord(id, 1, std::move(projectId), std::nullopt, std::move(kind), state, ResultVerification::verified,
                        ResultAvailability(), std::nullopt, updatedAt, updatedAt, receipt);
}

// `count` read, ready results of project p1, one a minute back from noon,
// with their contents titled "Report <n>".
ResultCatalog catalogueOf(int count) {
    ResultCatalog catalogue;
    const QDateTime noon(QDate(2026, 11, 27), QTime(12, 0), Qt::UTC);
    for (int i = 0; i < count; ++i) {
        // Padded to four digits, while the title below uses the plain number: position 10 is
        // "r0010" with the title "Report 10".
        const QString id = u"r%1"_s.arg(i, 4, 10, QChar(u'0'));
        catalogue.upsert(record(id, u"p1"_s, noon.addSecs(-60 * i).toString(Qt::ISODate)));
        catalogue.setContent(ResultContent(id, 1, u"Report %1"_s.arg(i), u"Summary"_s, std::nullopt, {}, std::nullopt,
                                           std::nullopt, {}, {}));
    }
    return catalogue;
}

// Only p1 has a name, which lets a test use any other project id to get the fallback label.
const QHash<QString, QString> names{{u"p1"_s, u"Brackwell"_s}};

QList<InboxEntry::Kind> kindsOf(const QList<InboxEntry>& entries) {
    QList<InboxEntry::Kind> kinds;
    for (const InboxEntry& entry : entries) {
        kinds << entry.kind;
    }
    return kinds;
}

// Counts priority rows and grouped rows alike, leaving out the headers and the "Show more" entry.
qsizetype rowsIn(const QList<InboxEntry>& entries) {
    return std::count_if(entries.begin(), entries.end(),
                         [](const InboxEntry& entry) { return entry.kind == InboxEntry::Kind::row; });
}

// The page limit applies only to the rows after the four priority ones. With 55 rows and a limit
// of 50, 4 + 50 = 54 are shown and 1 is left for "Show more (1)"; with 104 rows and a limit of 100
// everything fits and the entry disappears.
TEST(InboxSections, PriorityThenPagedGroupsThenShowMore) {
    struct Case {
        int rows;
        qsizetype pageLimit;
        qsizetype shownRows;
        QString more;
    };
    const QList<Case> cases = {
        {3, 50, 3, {}},
        {4, 50, 4, {}},
        {55, 50, 54, u"Show more (1)"_s},
        {55, 100, 55, {}},
        {104, 50, 54, u"Show more (50)"_s},
        {104, 100, 104, {}},
    };
    for (const Case& c : cases) {
        const QList<ResultCatalog::InboxRow> rows = catalogueOf(c.rows).inboxRows(Filter::all, {}, names);
        const QList<InboxEntry> entries = InboxSections::of(rows, c.pageLimit, names);
        // Stops here if the list is empty, because first() and last() below must not be called on
        // an empty list.
        ASSERT_FALSE(entries.isEmpty()) << c.rows;
        EXPECT_EQ(entries.first().kind, InboxEntry::Kind::priorityHeader);
        EXPECT_EQ(entries.first().text, u"Priority"_s);
        EXPECT_EQ(rowsIn(entries), c.shownRows) << c.rows;
        const QList<InboxEntry::Kind> kinds = kindsOf(entries);
        // The entries after the header are rows without a group header between them, as many as
        // there are up to four.
        EXPECT_EQ(kinds.mid(1, std::min(c.rows, 4)),
                  QList<InboxEntry::Kind>(std::min(c.rows, 4), InboxEntry::Kind::row));
        // Four rows or fewer all fit under the priority header, so the fifth is the first to need
        // a group.
        EXPECT_EQ(kinds.contains(InboxEntry::Kind::groupHeader), c.rows > 4) << c.rows;
        EXPECT_EQ(entries.last().kind == InboxEntry::Kind::showMore, !c.more.isEmpty()) << c.rows;
        if (!c.more.isEmpty()) {
            EXPECT_EQ(entries.last().text, c.more);
        }
    }
    // No rows give no entries at all, not a lone priority header.
    EXPECT_TRUE(InboxSections::of({}, 50, names).isEmpty());
}

TEST(InboxSections, GroupHeadersByProjectAndDayWithPersonal) {
    ResultCatalog catalogue;
    // Four unread results lead; the rest are read.
    for (int i = 0; i < 4; ++i) {
        // Built as a read result like the others, then set back to revision 0 before it is added,
        // which makes it unread.
        ResultRecord unread = record(u"u%1"_s.arg(i), u"p1"_s, u"2026-11-27T08:00:00Z"_s);
        unread.receipt.lastReadRevision = 0;
        catalogue.upsert(unread);
    }
    // The results x1 to x5 each differ from their neighbour in project or in day, so each opens a
    // group of its own.
    catalogue.upsert(record(u"x1"_s, u"p1"_s, u"soon"_s));
    catalogue.upsert(record(u"x2"_s, u"p1"_s, u"2026-11-26T08:00:00Z"_s));
    catalogue.upsert(record(u"x3"_s, std::nullopt, u"2026-11-26T07:00:00Z"_s));
    catalogue.upsert(record(u"x4"_s, u"p1"_s, u"2026-11-25T07:00:00Z"_s));
    catalogue.upsert(record(u"x5"_s, u"unnamed"_s, u"2026-11-25T06:00:00Z"_s));
    const QList<InboxEntry> entries = InboxSections::of(catalogue.inboxRows(Filter::all, {}, names), 50, names);
    QStringList headers;
    QStringList rowProjects;
    // Skips the priority header and the four unread rows. A header's text is project and day, a
    // row's text is the project alone.
    for (const InboxEntry& entry : entries.mid(5)) {
        (entry.kind == InboxEntry::Kind::groupHeader ? headers : rowProjects) << entry.text;
    }
    // "soon" sorts after every timestamp; a day shorter than ten characters
    // is the whole text. A project without a name reads "Personal".
    EXPECT_EQ(headers, (QStringList{u"Brackwell · soon"_s, u"Brackwell · 2026-11-26"_s, u"Personal · 2026-11-26"_s,
                                    u"Brackwell · 2026-11-25"_s, u"Personal · 2026-11-25"_s}));
    // Personal covers both a result without a project, x3, and one whose project has no entry in
    // names, x5.
    EXPECT_EQ(rowProjects, (QStringList{u"Brackwell"_s, u"Brackwell"_s, u"Personal"_s, u"Brackwell"_s, u"Personal"_s}));
}

// Any query that is not empty decides the message, whichever filter is set, and it is quoted
// exactly as typed: the spaces are kept, and "%1" is not taken for a placeholder. The label is
// singular for 1 only, so 0 reads like 2.
TEST(InboxSections, EmptyMessagesAndTheNeedsYouLabel) {
    EXPECT_EQ(InboxSections::emptyMessage(Filter::needsYou, {}), u"Nothing needs you right now."_s);
    EXPECT_EQ(InboxSections::emptyMessage(Filter::ready, {}), u"No results yet."_s);
    EXPECT_EQ(InboxSections::emptyMessage(Filter::all, {}), u"No results yet."_s);
    EXPECT_EQ(InboxSections::emptyMessage(Filter::needsYou, u"abc"_s), u"No results match “abc”."_s);
    EXPECT_EQ(InboxSections::emptyMessage(Filter::ready, u"   "_s), u"No results match “   ”."_s);
    EXPECT_EQ(InboxSections::emptyMessage(Filter::all, u"%1"_s), u"No results match “%1”."_s);
    EXPECT_EQ(InboxSections::needsYouLabel(0), u"need you"_s);
    EXPECT_EQ(InboxSections::needsYouLabel(1), u"needs you"_s);
    EXPECT_EQ(InboxSections::needsYouLabel(2), u"need you"_s);
}

// The cast is there because entries() cannot be called on a const model; the function only reads
// the keys.
int rowEntries(const ReadyInboxModel& inbox) {
    const QStringList keys = const_cast<ReadyInboxModel&>(inbox).entries()->keys();
    return int(std::count_if(keys.begin(), keys.end(), [](const QString& key) { return key.startsWith(u"row:"_s); }));
}

// Each showMore adds 50 to the limit. From 300 results the list shows 4 + 50 = 54 rows at first,
// and after two calls 4 + 150 = 154.
TEST(ReadyInboxModel, ShowMoreGrowsThePageAndAFilterSwitchKeepsIt) {
    ReadyInboxModel inbox(Filter::ready, {}, true);
    ResultCatalog catalogue = catalogueOf(300);
    inbox.show(ViewState<ResultCatalog>::loaded(catalogue), names, now, {});
    EXPECT_EQ(rowEntries(inbox), 54);
    inbox.showMore();
    inbox.showMore();
    EXPECT_EQ(inbox.pageLimit(), 150);
    EXPECT_EQ(rowEntries(inbox), 154);
    // Attached once the larger page is in place, so it watches the filter switch and the search,
    // both of which must update the entries without a reset.
    QSignalSpy resets(inbox.entries(), &QAbstractItemModel::modelReset);
    inbox.chooseFilter(int(Filter::all));
    EXPECT_EQ(inbox.filter(), int(Filter::all));
    EXPECT_EQ(rowEntries(inbox), 154) << "the larger page outlives the filter switch";
    inbox.setQuery(u"Report 1"_s);
    EXPECT_EQ(inbox.pageLimit(), 150);
    EXPECT_EQ(resets.count(), 0);
    // "Report 1", "Report 10"…"Report 19", "Report 100"…"Report 199".
    EXPECT_EQ(rowEntries(inbox), 111);
}

// A view keeps its scroll position and its delegates only if the model reports single changes. A
// persistent index shows this: it becomes invalid when its row is removed or the model is reset.
TEST(ReadyInboxModel, RowsChangeOneByOneAndKeepTheirPlaces) {
    ReadyInboxModel inbox(Filter::all, {}, true);
    inbox.show(ViewState<ResultCatalog>::loaded(catalogueOf(20)), names, now, {});
    KeyedEntries* entries = inbox.entries();
    // "Report 10" matches the search below, so this row is never filtered out. It does change
    // places: it starts in a group as the eleventh row and becomes the second priority row, after
    // "Report 1".
    const QPersistentModelIndex kept = entries->index(entries->keys().indexOf(u"row:r0010"_s));
    QSignalSpy resets(entries, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(entries, &QAbstractItemModel::rowsInserted);
    inbox.setQuery(u"Report 1"_s);
    ASSERT_TRUE(kept.isValid());
    EXPECT_EQ(entries->data(kept, KeyedEntries::EntryRole).toMap().value(u"key"_s), u"row:r0010"_s);
    // Brings back the 9 rows that did not match, which is what the insertion count below picks up.
    inbox.setQuery(QString());
    EXPECT_TRUE(kept.isValid());
    EXPECT_EQ(resets.count(), 0);
    EXPECT_GT(inserted.count(), 0);
    // A fresh model with the same catalogue gives the reference, so the stepwise changes have to
    // end at exactly the list built in one go.
    EXPECT_EQ(entries->keys(), [] {
        ReadyInboxModel fresh(Filter::all, {}, true);
        fresh.show(ViewState<ResultCatalog>::loaded(catalogueOf(20)), names, now, {});
        return fresh.entries()->keys();
    }());
}

// The constructor's filter and query apply to the first show; from then on only chooseFilter and
// setQuery change them.
TEST(ReadyInboxModel, SeededFilterAndQueryAreTheUsersAfterwards) {
    ReadyInboxModel inbox(Filter::needsYou, u"abc"_s, false);
    EXPECT_FALSE(inbox.showsTitle());
    inbox.show(ViewState<ResultCatalog>::loaded(catalogueOf(5)), names, now, {});
    EXPECT_EQ(inbox.filter(), int(Filter::needsYou));
    EXPECT_EQ(inbox.query(), u"abc"_s);
    // Nothing here matches "abc", and with the query removed the list is still empty, since none
    // of these read reports needs the user. Only the message changes.
    EXPECT_TRUE(inbox.listEmpty());
    EXPECT_EQ(inbox.emptyState().value(u"text"_s), u"No results match “abc”."_s);
    inbox.setQuery(QString());
    EXPECT_EQ(inbox.emptyState().value(u"text"_s), u"Nothing needs you right now."_s);
    inbox.chooseFilter(int(Filter::ready));
    // A new load state from the host keeps what the user chose.
    inbox.show(ViewState<ResultCatalog>::loaded(catalogueOf(6)), names, now, {});
    EXPECT_EQ(inbox.filter(), int(Filter::ready));
    EXPECT_EQ(rowEntries(inbox), 6);
    // Blank text filters nothing out, but it is still a query, so the message under the next
    // filter quotes it instead of saying that nothing needs the user.
    inbox.setQuery(u"   "_s);
    EXPECT_EQ(rowEntries(inbox), 6) << "three spaces match every row";
    inbox.chooseFilter(int(Filter::needsYou));
    EXPECT_EQ(inbox.emptyState().value(u"text"_s), u"No results match “   ”."_s);
    // A number that stands for no filter is ignored and the current one stays.
    inbox.chooseFilter(7);
    EXPECT_EQ(inbox.filter(), int(Filter::needsYou));
}

// The filter and the query given here would leave a single row, so counts taken from the list
// would be too low.
TEST(ReadyInboxModel, CountsCoverTheWholeCatalogue) {
    ResultCatalog catalogue = catalogueOf(3);
    catalogue.upsert(record(u"ap"_s, u"p1"_s, u"2026-11-27T10:00:00Z"_s, u"approval"_s));
    ReadyInboxModel inbox(Filter::ready, u"Report 2"_s, true);
    inbox.show(ViewState<ResultCatalog>::loaded(catalogue), names, now, {});
    const QVariantList counts = inbox.counts();
    ASSERT_EQ(counts.size(), 3);
    // All four records are in the ready state, but the approval is counted as needing the user and
    // not among these three.
    EXPECT_EQ(counts[0].toMap().value(u"value"_s), 3);
    EXPECT_EQ(counts[1].toMap().value(u"value"_s), 1);
    EXPECT_EQ(counts[1].toMap().value(u"label"_s), u"needs you"_s);
    EXPECT_EQ(counts[2].toMap().value(u"label"_s), u"unread"_s);
    // A second approval turns the label from singular to plural, which shows that show works out
    // the counts again.
    catalogue.upsert(record(u"ap2"_s, u"p1"_s, u"2026-11-27T10:00:00Z"_s, u"approval"_s));
    inbox.show(ViewState<ResultCatalog>::loaded(catalogue), names, now, {});
    EXPECT_EQ(inbox.counts()[1].toMap().value(u"label"_s), u"need you"_s);
    // Only "Report 2" is left; the approvals have no content whose title could match.
    EXPECT_EQ(rowEntries(inbox), 1) << "the search narrows the list, not the counts";
}

// The provenance describes the whole catalogue: one record with an id that starts with "fixture-"
// among ordinary ones is enough to turn it from localRunner to fixture.
TEST(ReadyInboxModel, ProvenanceFollowsTheFixturePrefix) {
    ReadyInboxModel inbox;
    EXPECT_FALSE(inbox.hasCatalogue());
    EXPECT_EQ(inbox.viewState().value(u"case"_s), u"loading"_s);
    inbox.show(ViewState<ResultCatalog>::loaded(catalogueOf(2)), names, now, {});
    EXPECT_EQ(inbox.provenance(), u"localRunner"_s);
    ResultCatalog catalogue = catalogueOf(2);
    catalogue.upsert(record(u"fixture-x"_s, u"p1"_s, u"2026-11-27T10:00:00Z"_s));
    // A stale state still carries a catalogue, so it is examined just like a loaded one.
    inbox.show(ViewState<ResultCatalog>::stale(catalogue, now), names, now, {});
    EXPECT_EQ(inbox.provenance(), u"fixture"_s);
    EXPECT_EQ(inbox.viewState().value(u"case"_s), u"stale"_s);
    // Loading carries none, so the model lets go of the earlier catalogue, and with it the counts
    // and the rows.
    inbox.show(ViewState<ResultCatalog>::loading(), names, now, {});
    EXPECT_FALSE(inbox.hasCatalogue());
    EXPECT_TRUE(inbox.counts().isEmpty());
    EXPECT_TRUE(inbox.listEmpty());
}

// The key of a row is resolved to the result's id, revision and project before the handler is
// called. A key that is no row is ignored, so two calls of open leave one reference.
TEST(ReadyInboxModel, OpenHandsTheRowsReferenceOnce) {
    QList<ResultRef> opened;
    ResultActionsHandler actions;
    actions.open = [&opened](ResultRef ref) { opened << ref; };
    ReadyInboxModel inbox(Filter::all, {}, true);
    inbox.show(ViewState<ResultCatalog>::loaded(catalogueOf(3)), names, now, actions);
    inbox.open(u"row:r0001"_s);
    inbox.open(u"priority"_s);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], (ResultRef{u"r0001"_s, 1, u"p1"_s}));
}

// One appearance to draw in; the name also becomes part of the test's name and of the picture's
// file name.
struct Look {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class ReadyInboxRender : public ::testing::TestWithParam<Look> {};

TEST_P(ReadyInboxRender, DrawsTheSampleCatalogueWithoutAWarning) {
    OffscreenWindow scene(R"(ReadyInboxView { objectName: "inbox"; anchors.fill: parent })", 480, 900,
                          {true, GetParam().scheme, GetParam().isStatic, false});
    QQuickItem* root = scene.window()->contentItem();
    QQuickItem* view = named(root, u"inbox"_s);
    ASSERT_TRUE(view);
    // The view supplies its own model, so the test fetches it through the property. The cast gives
    // null for any other type, which the next check catches before it is used.
    auto* inbox = qobject_cast<ReadyInboxModel*>(view->property("inbox").value<QObject*>());
    ASSERT_TRUE(inbox);
    inbox->show(ViewState<ResultCatalog>::loaded(ResultFixtures::demoCatalog()), ResultFixtures::projectNames(), now,
                {});
    // The rows are created while events are handled, so this has to come before the picture and
    // before any search for drawn items.
    testsupport::drainEvents();
    const QString renderer = OffscreenWindow::drawsWithOpenGL() ? u"opengl"_s : u"software"_s;
    const QImage image = scene.grab();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(testsupport::artefactPath(
        u"helvaneui-results"_s, u"inbox-%1-%2"_s.arg(QString::fromLatin1(GetParam().name), renderer))));
    EXPECT_EQ(named(root, u"inboxTitle"_s)->property("text"), u"Ready"_s);
    EXPECT_TRUE(named(root, u"inboxProvenance"_s)->isVisible());
    EXPECT_FALSE(drawnItemsNamed(root, u"inboxCount:needsYou"_s).isEmpty());
    EXPECT_FALSE(drawnItemsNamed(root, u"inboxPriority"_s).isEmpty());
    const QList<QQuickItem*> rows = drawnItemsNamed(root, u"inboxRow"_s);
    // A filled priority section alone accounts for four rows.
    EXPECT_GE(rows.size(), 4);
    for (QQuickItem* row : rows) {
        EXPECT_GT(row->height(), 42);
    }
    // A query without matches must bring up the empty message in place of the rows, and the window
    // must still draw.
    inbox->setQuery(u"no such thing"_s);
    testsupport::drainEvents();
    EXPECT_TRUE(named(root, u"inboxEmpty"_s)->isVisible());
    EXPECT_FALSE(scene.grab().isNull());
    // With the catalogue gone there is no provenance to state, so its label has to be hidden
    // again.
    inbox->show(ViewState<ResultCatalog>::loading(), {}, now, {});
    testsupport::drainEvents();
    EXPECT_FALSE(named(root, u"inboxProvenance"_s)->isVisible());
    EXPECT_FALSE(scene.grab().isNull());
}

// Runs the drawing test for dark and light, each live and static, and names each run after its
// look.
INSTANTIATE_TEST_SUITE_P(Looks, ReadyInboxRender,
                         ::testing::Values(Look{"darkLive", Scheme::dark, false},
                                           Look{"darkStatic", Scheme::dark, true},
                                           Look{"lightLive", Scheme::light, false},
                                           Look{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace readyinbox
}  // namespace
