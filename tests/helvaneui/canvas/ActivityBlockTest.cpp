// The activity block: the marks by what each entry was, the titles and
// "failed" tags, the clock times in the user's locale, the rows' final-row
// rules; the loads through the host's loader each time the block shows,
// and the still picture of the preloaded record; drawn offscreen in the
// four looks.

#include "BlockScene.h"
#include "OffscreenWindow.h"

#include "HelvaneUI/canvas/ActivityContent.h"
#include "HelvaneUI/canvas/ActivityModel.h"
#include "HelvaneUI/canvas/CanvasContext.h"
#include "HelvaneUI/foundation/LookColour.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQmlContext>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The detail comes last here because most cases have none, but ActivityEntry takes it before the
// outcome. The time is fixed at 12:05 UTC for the tests that read it.
ActivityEntry entryOf(const QString& action, const QString& outcome, const QString& detail = {}) {
    return ActivityEntry{QDateTime(QDate(2026, 12, 20), QTime(12, 5), Qt::UTC), QStringLiteral("ai"), action, detail,
                         outcome};
}

// The rules are tried in turn and the first that fits decides, so the table pairs entries that fit
// more than one rule or just miss one. "allowed once" still counts as allowed, and "errored" as a
// failure, because the start of the outcome is what matters.
TEST(ActivityContent, TheFirstMatchingRuleGivesTheMark) {
    const QColor green(74, 222, 128), amber(255, 179, 64), red(255, 105, 97), blue(110, 168, 254),
        violet(196, 161, 255);
    const struct {
        const char* action;
        const char* outcome;
        const char* symbol;
        QColor colour;
    } cases[] = {
        {"approval", "allowed", "hand.thumbsup.fill", green},
        {"approval", "allowed once", "hand.thumbsup.fill", green},
        {"approval", "denied", "hand.raised.fill", amber},
        {"approval", "error: timed out", "hand.raised.fill", amber},  // the approval rule comes first
        {"Approval", "allowed", "hand.thumbsup.fill", {}},            // not exactly "approval": below
        {"helvane_git_push", "errored", "exclamationmark.triangle.fill", red},
        {"helvane_git_push", "Error", "sparkle", lookcolour::white(0.55)},  // a capital E is no failure
        {"helvane_worktree_merge", "ok", "arrow.triangle.branch", blue},
        {"helvane_cost_record", "", "creditcard.fill", violet},
        {"helvane_server_setup", "", "creditcard.fill", violet},
        {"read_file", "ok", "sparkle", lookcolour::white(0.55)},
    };
    for (const auto& rule : cases) {
        const activitycontent::Mark mark = activitycontent::markOf(entryOf(rule.action, rule.outcome));
        // The symbol and colour in this table row are not compared. With a capital A the entry is
        // no approval, and "allowed" is no failure, so it drops through to the plain sparkle.
        if (QByteArrayView(rule.action) == "Approval") {
            EXPECT_EQ(mark.symbol, QStringLiteral("sparkle")) << "the action test is exact";
            continue;
        }
        EXPECT_EQ(mark.symbol, QString::fromLatin1(rule.symbol)) << rule.action << " " << rule.outcome;
        EXPECT_EQ(mark.colour, rule.colour) << rule.action << " " << rule.outcome;
    }
}

// An approval is titled by its outcome, since the user made the choice. Any other action is titled
// by its name, with the helvane_ prefix dropped and the words split at the underscores:
// helvane_git_push becomes "Git Push".
TEST(ActivityContent, ApprovalsAreTheUsersAndOnlyALowerCaseErrorFails) {
    EXPECT_EQ(activitycontent::titleOf(entryOf("approval", "allowed")), QStringLiteral("You: Allowed"));
    EXPECT_EQ(activitycontent::titleOf(entryOf("approval", "denied")), QStringLiteral("You: Denied"));
    EXPECT_EQ(activitycontent::titleOf(entryOf("helvane_git_push", "ok")), QStringLiteral("Git Push"));
    // The failed tag does not follow the order of the mark's rules: an approval with an error has
    // the raised hand as its mark and is still tagged as failed.
    EXPECT_TRUE(activitycontent::failed(entryOf("approval", "error")));
    // The outcome has to begin with "error" in lower case. More letters may follow, but a word in
    // front of it or a capital E rules it out.
    EXPECT_TRUE(activitycontent::failed(entryOf("x", "errors everywhere")));
    EXPECT_FALSE(activitycontent::failed(entryOf("x", "Error")));
    EXPECT_FALSE(activitycontent::failed(entryOf("x", "an error")));
}

// Locale and time zone are both passed in, so the results do not depend on the machine that runs
// the test.
TEST(ActivityContent, TimesAreHoursAndMinutesInTheLocale) {
    const QDateTime noon(QDate(2026, 12, 20), QTime(12, 5), Qt::UTC);
    EXPECT_EQ(activitycontent::timeOf(noon, QStringLiteral("en_GB"), "UTC"), QStringLiteral("12:05"));
    // ICU writes a narrow no-break space before the day period.
    EXPECT_EQ(activitycontent::timeOf(noon, QStringLiteral("en_US"), "UTC"), QStringLiteral("12:05\u202FPM"));
    // New York is five hours behind UTC in December, so 12:05 becomes 07:05.
    EXPECT_EQ(activitycontent::timeOf(noon, QStringLiteral("en_GB"), "America/New_York"), QStringLiteral("07:05"));
}

// The final flag goes by position alone, so a single row is first and final at once.
TEST(ActivityContent, OnlyTheLastRowIsFinal) {
    const QVariantList one = activitycontent::rows({entryOf("read_file", "ok")});
    ASSERT_EQ(one.size(), 1);
    EXPECT_TRUE(one[0].toMap().value("final").toBool());
    // This call names the locale and the zone because it checks the time text; the call above
    // leaves them out and checks only the flag.
    const QVariantList three = activitycontent::rows(
        {entryOf("read_file", "ok", "notes.txt"), entryOf("approval", "allowed"), entryOf("x", "error")}, "en_GB",
        "UTC");
    ASSERT_EQ(three.size(), 3);
    EXPECT_FALSE(three[0].toMap().value("final").toBool());
    EXPECT_FALSE(three[1].toMap().value("final").toBool());
    EXPECT_TRUE(three[2].toMap().value("final").toBool());
    EXPECT_EQ(three[0].toMap().value("detail").toString(), QStringLiteral("notes.txt"));
    EXPECT_EQ(three[0].toMap().value("time").toString(), QStringLiteral("12:05"));
    EXPECT_EQ(three[1].toMap().value("title").toString(), QStringLiteral("You: Allowed"));
    EXPECT_TRUE(three[2].toMap().value("failed").toBool());
}

// Each step writes three lines, of which one can be used: the second is not JSON and the third has
// no action. A reader that counted lines instead of entries would come out with the wrong steps.
// The minute wraps at 60 and is padded to two digits, so the time stays valid for any count.
QString recordOf(int lines) {
    QString record;
    for (int at = 0; at < lines; ++at) {
        record += QStringLiteral("{\"at\":\"2026-12-20T12:%1:00Z\",\"action\":\"step_%2\",\"outcome\":\"ok\"}\n")
                      .arg(at % 60, 2, 10, QChar(u'0'))
                      .arg(at);
        record += QStringLiteral("not json\n{\"detail\":\"no action\"}\n");
    }
    return record;
}

// A host whose loader counts its calls and answers with the record it holds.
struct ActivityHost {
    // The text is a parameter by value, so the coroutine owns its copy and a later change of the
    // host's record cannot reach an answer already under way.
    static QCoro::Task<QString> answer(QString record) { co_return record; }
    // An absent preloaded record and an empty one are different things: the first means nothing is
    // known yet, the second that there was no activity.
    CanvasContext context(bool withLoader = true, std::optional<QString> preloaded = std::nullopt) const {
        CanvasProvider provider;
        if (withLoader) {
            // The loader holds the shared pointers and not their values. Copies of the context
            // therefore all count into the same number, and a test can swap the record after the
            // context was made.
            provider.activity = [calls = calls, record = record] {
                ++*calls;
                return answer(*record);
            };
        }
        provider.preloadedActivity = std::move(preloaded);
        return CanvasContext(provider, {}, {});
    }
    std::shared_ptr<int> calls = std::make_shared<int>(0);
    std::shared_ptr<QString> record = std::make_shared<QString>(recordOf(8));
};

QStringList titlesOf(const ActivityModel& model) {
    QStringList titles;
    for (const QVariant& row : model.rows()) {
        titles << row.toMap().value("title").toString();
    }
    return titles;
}

// Each change from hidden to shown starts one load. The answer arrives through the event loop, so
// the test has to wait for the form to change before it looks at the rows.
TEST(ActivityModel, LoadsTheLastEntriesEachTimeItShows) {
    ActivityHost host;
    ActivityModel model;
    model.setContext(host.context());
    model.setLast(5);
    // Setting the context and the length loads nothing; the model is still waiting to be shown.
    EXPECT_EQ(model.form(), ActivityModel::Form::Reading);
    model.setShown(true);
    ASSERT_TRUE(testsupport::runUntil([&] { return model.form() != ActivityModel::Form::Reading; }));
    EXPECT_EQ(*host.calls, 1);
    // The record holds steps 0 to 7, and the last five of these are 3 to 7. Taking the last five
    // lines instead would leave only one readable step.
    EXPECT_EQ(titlesOf(model), (QStringList{"Step 3", "Step 4", "Step 5", "Step 6", "Step 7"}))
        << "the unreadable lines do not count";

    *host.record = QString();
    model.setShown(false);
    model.setShown(true);
    // Checked before the event loop runs again, so the second answer, now an empty record, cannot
    // have arrived yet.
    EXPECT_EQ(model.form(), ActivityModel::Form::Entries) << "the old list stays while it loads";
    ASSERT_TRUE(testsupport::runUntil([&] { return model.form() == ActivityModel::Form::Empty; }));
    EXPECT_EQ(*host.calls, 2);
}

TEST(ActivityModel, WithoutALoaderItReadsAndAStillPictureShowsOnlyWhatWasPreloaded) {
    ActivityHost host;
    ActivityModel live;
    live.setContext(host.context(false));
    live.setShown(true);
    // There is no change to wait for here, so the pending events are run to give a wrong load its
    // chance to show.
    testsupport::drainEvents();
    EXPECT_EQ(live.form(), ActivityModel::Form::Reading);

    // The three cases keep apart "not known" and "known to be empty". The last record has nine
    // lines, three of which are entries.
    const struct {
        const char* name;
        std::optional<QString> preloaded;
        ActivityModel::Form form;
        qsizetype rows;
    } cases[] = {{"none preloaded", std::nullopt, ActivityModel::Form::Reading, 0},
                 {"an empty record", QString(), ActivityModel::Form::Empty, 0},
                 {"three entries", recordOf(3), ActivityModel::Form::Entries, 3}};
    for (const auto& still : cases) {
        ActivityModel model;
        // The still mode is set before the context and before the block is shown, so no step finds
        // the model in its live mode with a loader at hand.
        model.setStaticRender(true);
        // The context has a working loader in every case, so the count of 0 at the end means that
        // it was left alone, not that it was missing.
        model.setContext(host.context(true, still.preloaded));
        model.setShown(true);
        testsupport::drainEvents();
        EXPECT_EQ(model.form(), still.form) << still.name;
        EXPECT_EQ(model.rows().size(), still.rows) << still.name;
    }
    EXPECT_EQ(*host.calls, 0) << "a still picture loads nothing";
}

struct ActivityScene {
    // The block is 388 wide in a window of 420, which leaves 16 on either side. The rectangle
    // behind it takes its colour from the look's palette, so the saved picture shows the block on
    // a fitting background.
    ActivityScene(const CanvasContext& context, OffscreenWindow::Look look)
        : context(context),
          scene(QByteArrayLiteral("Rectangle { anchors.fill: parent; color: Environment.palette.background }\n"
                                  "ActivityBlock { objectName: \"activity\"; x: 16; y: 16; width: 388;"
                                  " context: canvasContext; last: 20 }"),
                420, 360, look, [this](QQmlContext& qmlContext) {
                    // The QML text refers to canvasContext by name, so it has to be set on the QML
                    // context that the scene hands in.
                    qmlContext.setContextProperty(QStringLiteral("canvasContext"), QVariant::fromValue(this->context));
                }) {}

    QQuickItem* block() const { return blockscene::sceneItem(scene, "activity"); }

    // Must stay above the scene: members are built in this order, and the scene's setup callback
    // reads this one.
    CanvasContext context;
    OffscreenWindow scene;
};

class ActivityRender : public ::testing::TestWithParam<blockscene::BlockLook> {};

// The three entries cover an approval, a failure with a detail too long for its space, and an
// entry with no detail that is also the last.
TEST_P(ActivityRender, TheTimelineDrawsWithoutAWarning) {
    ActivityHost host;
    *host.record = QStringLiteral(
        "{\"at\":\"2026-12-20T09:41:00Z\",\"action\":\"approval\",\"outcome\":\"allowed\",\"detail\":\"git push\"}\n"
        "{\"at\":\"2026-12-20T09:42:00Z\",\"action\":\"helvane_worktree_merge\",\"outcome\":\"error: conflict\","
        "\"detail\":\"A very long detail that runs over more than two lines of the block so that it has to be cut "
        "at the end of its second line, however wide the block is drawn.\"}\n"
        "{\"at\":\"2026-12-20T09:43:00Z\",\"action\":\"helvane_cost_record\",\"outcome\":\"ok\"}\n");
    // The same record is given both to the loader and as the preloaded one, so all looks show the
    // same three rows. Only the number of calls tells which way they came: none for a still look,
    // one for a live one.
    ActivityScene view(host.context(true, *host.record), {true, GetParam().scheme, GetParam().isStatic, false});
    QQuickItem* block = view.block();
    ASSERT_TRUE(
        testsupport::runUntil([&] { return blockscene::allNamed(block, QStringLiteral("activityRow")).size() == 3; }));
    // Drawing a frame first lets the layout settle, so that the heights and the cut text read
    // below are the final ones.
    view.scene.grab();
    EXPECT_EQ(*host.calls, GetParam().isStatic ? 0 : 1);
    const QList<QQuickItem*> lines = blockscene::allNamed(block, QStringLiteral("activityLine"));
    // Hidden items are found as well, so there is one line for each row and the index is the row's
    // place in the list.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0]->isVisible());
    EXPECT_GE(lines[1]->height(), 10);
    EXPECT_FALSE(lines[2]->isVisible()) << "the final row has no line";
    const QList<QQuickItem*> details = blockscene::allNamed(block, QStringLiteral("activityDetail"));
    // The second entry's detail is the long one; the text item itself reports that it had to be
    // cut.
    EXPECT_TRUE(details[1]->property("truncated").toBool());
    EXPECT_FALSE(details[2]->isVisible()) << "an empty detail leaves only the head row";
    const QList<QQuickItem*> tags = blockscene::allNamed(block, QStringLiteral("activityFailed"));
    EXPECT_FALSE(tags[0]->isVisible());
    // The outcome "error: conflict" begins with "error", so this row has the tag and the allowed
    // approval above it has not.
    EXPECT_TRUE(tags[1]->isVisible());
    EXPECT_EQ(blockscene::allNamed(block, QStringLiteral("activityTitle"))[0]->property("text").toString(),
              QStringLiteral("You: Allowed"));
    const QImage image = view.scene.grab();
    ASSERT_FALSE(image.isNull());
    // Each look saves its picture under its own name, so the four do not overwrite one another.
    EXPECT_TRUE(image.save(testsupport::artefactPath(
        QStringLiteral("helvaneui-canvas"), QStringLiteral("activity-%1").arg(QString::fromLatin1(GetParam().name)))));
}

INSTANTIATE_TEST_SUITE_P(Looks, ActivityRender, ::testing::ValuesIn(blockscene::fourLooks()), blockscene::lookName);

}  // namespace
