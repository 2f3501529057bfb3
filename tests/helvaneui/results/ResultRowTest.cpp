// The pieces every result surface shares: the relative time, a result's
// badges and its list row, without QML and drawn offscreen from the sample
// catalogue.

#include "OffscreenWindow.h"
#include "ResultGallery.h"

#include "HelvaneKit/results/ResultFixtures.h"
#include "HelvaneUI/results/RelativeTime.h"
#include "HelvaneUI/results/ResultActionsHandler.h"
#include "HelvaneUI/results/ResultBadgesLook.h"
#include "HelvaneUI/results/ResultRowLook.h"
#include "HelvaneUI/results/ResultRowValue.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
namespace resultrow {

using resultgallery::named;
using Scheme = platform::DesktopAppearance::ColorScheme;
using InboxRow = ResultCatalog::InboxRow;

// A fixed time in place of the clock, so expected texts such as "1h" hold on any day.
const QDateTime now = QDateTime(QDate(2026, 11, 27), QTime(9, 0), Qt::UTC);

// The cases sit on both sides of each limit: 59 seconds is "now" and 60 is "1m", 23:59:59 is "23h"
// and a full day "1d". Days are the largest unit, so 18 October gives "40d". A time in the future
// is "now". Fractions of a second, a missing offset or a space for the T give no text, while
// 10:00+02:00 is 08:00 UTC and so "1h".
TEST(RelativeTime, WholeUnitsCutTowardZero) {
    struct Case {
        QString timestamp;
        QString text;
    };
    const QList<Case> cases = {
        {u"2026-11-27T08:59:01Z"_s, u"now"_s},     {u"2026-11-27T08:59:00Z"_s, u"1m"_s},
        {u"2026-11-27T08:00:01Z"_s, u"59m"_s},     {u"2026-11-27T08:00:00Z"_s, u"1h"_s},
        {u"2026-11-26T09:00:01Z"_s, u"23h"_s},     {u"2026-11-26T09:00:00Z"_s, u"1d"_s},
        {u"2026-10-18T09:00:00Z"_s, u"40d"_s},     {u"2026-11-28T09:00:00Z"_s, u"now"_s},
        {u"2026-11-27T09:00:00.5Z"_s, u""_s},      {u""_s, u""_s},
        {u"2026-11-27T10:00:00+02:00"_s, u"1h"_s}, {u"2026-11-27 08:00:00Z"_s, u""_s},
        {u"2026-11-27T08:00:00"_s, u""_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(relativeTime(c.timestamp, now), c.text) << c.timestamp.toStdString();
    }
}

// By default a verified, ready report, last updated one hour before now. An empty lastRead means
// that no revision was ever read.
ResultRecord record(qint64 revision, std::optional<qint64> lastRead, QString kind = u"report"_s,
                    ResultState state = ResultState::ready) {
    ResultReceipt receipt;
    receipt.lastReadRevision = lastRead;
    return ResultRecord(u"r1"_s, revision, u"p1"_s, std::nullopt, std::move(kind), state, ResultVerification::verified,
                        ResultAvailability(), std::nullopt, u"2026-11-27T08:00:00Z"_s, u"2026-11-27T08:00:00Z"_s,
                        receipt);
}

// Shares the id r1 with record(). The title and the summary are the texts the row tests read back.
ResultContent content() {
    return ResultContent(u"r1"_s, 1, u"Weekly bookings"_s, u"12 new"_s, u"Brackwell"_s, {}, std::nullopt, std::nullopt,
                         {}, {});
}

TEST(ResultRowLook, UnreadAndNeedsYou) {
    struct Case {
        qint64 revision;
        std::optional<qint64> lastRead;
        bool unread;
    };
    // The results fit a comparison of the revision with the last one read, counting none as 0:
    // revision 1 never read is unread, 3 read at 3 is not, 3 read at 2 is, and revision 0 has
    // nothing to read.
    for (const Case& c : QList<Case>{{0, std::nullopt, false}, {1, std::nullopt, true}, {3, 3, false}, {3, 2, true}}) {
        const ResultRowLook look =
            ResultRowLook::of(InboxRow(record(c.revision, c.lastRead), content()), u"Brackwell"_s, now, true);
        EXPECT_EQ(look.unread, c.unread) << c.revision;
        EXPECT_EQ(look.accessibleLabel.startsWith(u"Unread. "_s), c.unread);
    }
    // Revision 1 is already read here, so the answer depends on the kind and the state alone.
    const auto needsYou = [](QString kind, ResultState state) {
        return ResultRowLook::of(InboxRow(record(1, 1, std::move(kind), state), std::nullopt), {}, now, true).needsYou;
    };
    // An approval needs the user even when ready, with the kind matched by exact case. A failed
    // result does whatever its kind, as the report shows; a partial one does not.
    EXPECT_TRUE(needsYou(u"approval"_s, ResultState::ready));
    EXPECT_FALSE(needsYou(u"Approval"_s, ResultState::ready));
    EXPECT_TRUE(needsYou(u"report"_s, ResultState::failed));
    EXPECT_FALSE(needsYou(u"report"_s, ResultState::partial));
}

TEST(ResultRowLook, MetaLineTitleAndSpokenLabel) {
    ResultRecord pinned = record(1, 1);
    pinned.seriesId = u"weekly"_s;
    pinned.receipt.pinned = true;
    const ResultRowLook shown = ResultRowLook::of(InboxRow(pinned, content()), u"Brackwell"_s, now, true);
    EXPECT_EQ(shown.project, u"Brackwell"_s);
    // The group carries the separating dot only when the project stands before it; without the
    // project, as in the row below, it starts the line bare.
    EXPECT_TRUE(shown.group.startsWith(u"· "_s));
    EXPECT_TRUE(shown.inSeries && shown.pinned);
    EXPECT_EQ(shown.time, u"1h"_s);
    EXPECT_EQ(shown.title, u"Weekly bookings"_s);
    EXPECT_EQ(shown.summary, u"12 new"_s);
    EXPECT_EQ(shown.accessibleLabel, u"Brackwell, Weekly bookings, 12 new"_s);

    const ResultRowLook bare = ResultRowLook::of(InboxRow(record(2, 1), std::nullopt), u"Brackwell"_s, now, false);
    EXPECT_EQ(bare.project, std::nullopt);
    EXPECT_FALSE(bare.group.startsWith(u"·"_s));
    EXPECT_EQ(bare.title, u"Result · content not yet available on this device"_s);
    EXPECT_FALSE(bare.hasContent);
    EXPECT_EQ(bare.summary, std::nullopt);
    // The spoken label still has a place for the missing summary, hence the comma and space at its
    // end.
    EXPECT_EQ(bare.accessibleLabel, u"Unread. Brackwell, result, "_s) << "the project is spoken even when not shown";
    ResultRecord unknownKind = record(1, 1, u"emissions_sankey"_s);
    EXPECT_EQ(ResultRowLook::of(InboxRow(unknownKind, std::nullopt), {}, now, false).group, u"Other"_s);
    // A time that cannot be read leaves the place empty and the rest of the row is still built.
    unknownKind.updatedAt = u"yesterday"_s;
    EXPECT_EQ(ResultRowLook::of(InboxRow(unknownKind, std::nullopt), {}, now, false).time, QString());
}

// Sets all four sources of a pill at once to fix their order: verification, state, availability,
// archived.
TEST(ResultBadgesLook, PillsInOrder) {
    ResultRecord failed = record(1, 1);
    failed.state = ResultState::failed;
    failed.verification = ResultVerification::unverified;
    failed.availability = ResultAvailability(ResultAvailability::Case::revoked);
    failed.receipt.archived = true;
    const QList<ResultBadgesLook::Pill> pills = ResultBadgesLook::of(failed);
    QStringList texts;
    for (const ResultBadgesLook::Pill& pill : pills) {
        texts << pill.text;
    }
    EXPECT_EQ(texts, (QStringList{u"Unverified"_s, u"Failed"_s, u"Revoked"_s, u"Archived"_s}));
    EXPECT_EQ(pills[2].help, u"Access revoked"_s);
    EXPECT_EQ(pills[3].tint, ResultColour::muted);
    // A ready, available result that is not archived has nothing to add, so the verification pill
    // stands alone.
    EXPECT_EQ(ResultBadgesLook::of(record(1, 1)),
              (QList<ResultBadgesLook::Pill>{
                  {u"Verified"_s, u"checkmark.seal.fill"_s, ResultColour::success, std::nullopt}}));
    struct Case {
        ResultAvailability availability;
        QString text;
        QString help;
    };
    const QList<Case> cases = {
        {ResultAvailability(ResultAvailability::Case::cachedStale), u"Cached"_s, u"Cached copy · may be out of date"_s},
        {ResultAvailability(ResultAvailability::Case::originUnavailable), u"Origin offline"_s,
         u"Origin device offline · waiting to reconnect"_s},
        {ResultAvailability(ResultAvailability::Case::pendingUpload), u"Uploading"_s,
         u"Still uploading from the runner"_s},
        {ResultAvailability::unknown(u"teleported"_s), u"Unknown"_s, u"Availability unknown"_s},
    };
    // Partial verification and a partial state fill the first two places, so the availability pill
    // is at index 2 in each case. The unfamiliar value "teleported" still gets a pill and a help
    // text.
    for (const Case& c : cases) {
        ResultRecord away = record(1, 1);
        away.availability = c.availability;
        away.state = ResultState::partial;
        away.verification = ResultVerification::partial;
        const QList<ResultBadgesLook::Pill> shown = ResultBadgesLook::of(away);
        // Stops here on a wrong count, because the lines below index up to 2.
        ASSERT_EQ(shown.size(), 3) << c.text.toStdString();
        EXPECT_EQ(shown[0].text, u"Partly verified"_s);
        EXPECT_EQ(shown[1].text, u"Partial result"_s);
        EXPECT_EQ(shown[2].text, c.text);
        EXPECT_EQ(shown[2].help, c.help);
        EXPECT_EQ(shown[2].tint, ResultColour::warning);
    }
}

TEST(ResultActionsHandler, MembersNotGivenDoNothing) {
    QStringList heard;
    ResultActionsHandler handler;
    // Called before anything was assigned: it must simply return, where an empty std::function
    // would throw.
    handler.open(ResultRef{u"r"_s, 1, std::nullopt});
    handler.receipt = [&heard](QString id, ReceiptOp) { heard << id; };
    handler.receipt(u"r"_s, ReceiptOp::pin());
    handler.typed(ActionKindRef(ActionKind::pin, u"r"_s), ResultRef());
    EXPECT_EQ(heard, QStringList{u"r"_s});
    // Calling a member does not make it count as given; open and typed were both called above and
    // still are not.
    EXPECT_FALSE(handler.open.given() || handler.askAbout.given() || handler.typed.given());
}

// One look to draw. The name ends up in both the test's name and the picture's file name, so it
// has to be unique and made of letters and digits.
struct RowLook {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class ResultRowRender : public ::testing::TestWithParam<RowLook> {};

TEST_P(ResultRowRender, DrawsTheSampleCataloguesRowsWithoutAWarning) {
    // The eight rows are made without data and named row0 to row7; the loop below finds them by
    // name and hands them their values.
    OffscreenWindow scene(R"(
        Rectangle { anchors.fill: parent; color: Environment.palette.background }
        Column {
            objectName: "rows"; x: 16; y: 16; width: 460
            Repeater { model: 8; ResultRow { objectName: "row" + index; width: parent.width } }
        })",
                          500, 900, {true, GetParam().scheme, GetParam().isStatic, false});
    QQuickItem* root = scene.window()->contentItem();
    const ResultCatalog catalog = ResultFixtures::demoCatalog();
    const QList<InboxRow> rows =
        catalog.inboxRows(ResultCatalog::InboxFilter::all, QString(), ResultFixtures::projectNames());
    // Rows 0 to 7 are read by index below, so a smaller catalogue must stop the test here.
    ASSERT_GE(rows.size(), 8);
    for (int i = 0; i < 8; ++i) {
        QQuickItem* row = named(root, u"row%1"_s.arg(i));
        ASSERT_TRUE(row);
        row->setProperty("result", QVariant::fromValue(ResultRowValue(rows[i])));
        row->setProperty("projectName",
                         ResultFixtures::projectNames().value(rows[i].record().projectId.value_or(QString())));
        // A fixed time, so the ages in the saved pictures do not change from one run to the next.
        row->setProperty("now", QDateTime(QDate(2026, 11, 27), QTime(12, 0), Qt::UTC));
        // Even rows show the project and odd ones hide it, so one picture covers both; the check
        // after the drawing uses the same rule.
        row->setProperty("showProject", i % 2 == 0);
    }
    // Lets the rows react to their new properties before the picture is taken and their heights
    // are read.
    testsupport::drainEvents();
    const QImage image = scene.grab();
    ASSERT_FALSE(image.isNull());
    // The look and the renderer are both in the name, as in rows-darkLive-opengl, so runs do not
    // overwrite each other's pictures.
    EXPECT_TRUE(image.save(testsupport::artefactPath(
        u"helvaneui-results"_s,
        u"rows-%1-%2"_s.arg(QString::fromLatin1(GetParam().name),
                            OffscreenWindow::drawsWithOpenGL() ? u"opengl"_s : u"software"_s))));
    for (int i = 0; i < 8; ++i) {
        QQuickItem* row = named(root, u"row%1"_s.arg(i));
        EXPECT_GT(row->height(), 42) << i;
        EXPECT_FALSE(named(row, u"rowTitle"_s)->property("text").toString().isEmpty()) << i;
        EXPECT_EQ(named(row, u"rowProject"_s)->isVisible(), i % 2 == 0) << i;
        // Badges are named after their text, such as "badge:Verified". The expected one is worked
        // out from the same record, so the drawn row is held to what ResultBadgesLook gives.
        EXPECT_FALSE(drawnItemsNamed(row, u"badge:"_s + ResultBadgesLook::of(rows[i].record()).first().text).isEmpty())
            << i;
    }
}

// Both colour schemes, each with isStatic off and on. The last argument names each test after its
// look, so a failure reads darkStatic instead of a number.
INSTANTIATE_TEST_SUITE_P(Looks, ResultRowRender,
                         ::testing::Values(RowLook{"darkLive", Scheme::dark, false},
                                           RowLook{"darkStatic", Scheme::dark, true},
                                           RowLook{"lightLive", Scheme::light, false},
                                           RowLook{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace resultrow
}  // namespace
