// The NOW card drawn offscreen, dark and light, live and static, under both
// renderers, without a warning (the pictures are kept), and what it holds:
// its rows, the more button and the buttons of each row.

#include "OffscreenWindow.h"

#include "HelvaneUI/activity/ActivityNowModel.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include "CalendarTestSupport.h"

using namespace Qt::StringLiterals;
using Scheme = platform::DesktopAppearance::ColorScheme;

namespace {

// What a host shows: a goal, someone waiting, two working and a done item.
QList<NowItem> liveWork(const QDateTime& now) {
    // Every item may be stopped as far as its own flag goes, so a missing stop button in the
    // picture comes from the item's state.
    auto made = [&](const char* id, const char* who, NowItem::State state, int minutesAgo) {
        NowItem item;
        item.id = QString::fromLatin1(id);
        item.who = QString::fromUtf8(who);
        item.title = u"Task "_s + item.id;
        item.state = std::move(state);
        item.since = now.addSecs(-60 * minutesAgo);
        item.canStop = true;
        return item;
    };
    NowItem goal = made("goal-launch", "Your AI", NowItem::State::working(), 40);
    goal.done = 2;
    goal.total = 5;
    NowItem coder = made("coder", "Codex", NowItem::State::working(), 12);
    coder.provider = ProviderKind::codex;
    coder.detail = u"Writing the parser"_s;
    coder.lastSign = now.addSecs(-90);
    // Five items, one above the model's default limit, so the card has to show its more button;
    // the done item sorts last and is the one left out.
    return {goal, made("review", "Ada's AI", NowItem::State::waitingForYou(u"approve the deploy"_s), 3), coder,
            made("docs", "Scribe", NowItem::State::working(), 20), made("done", "Bo's AI", NowItem::State::done(), 90)};
}

// The name goes into both the test's name and the picture's file name, so it must be unique and
// hold only letters, digits or underscores.
struct NowVariant {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class NowCardDrawn : public ::testing::TestWithParam<NowVariant> {};

}  // namespace

TEST_P(NowCardDrawn, RendersWithoutAWarning) {
    // The order of these three matters: the scene gets a bare pointer to the model, so the model
    // is declared first and is destroyed after the scene, and the clock outlives both.
    testsupport::FakeClock clock;
    clock.setNow(QDateTime::currentDateTimeUtc());
    ActivityNowModel model;
    model.setItems(liveWork(clock.now()));
    OffscreenWindow scene(R"(
        Rectangle { anchors.fill: parent; color: Environment.palette.background }
        ActivityNow { objectName: "now"; x: 10; y: 10; width: 340 }
    )",
                          360, 300, {true, GetParam().scheme, GetParam().isStatic, false});
    // The model is handed over once the card exists. The events are then drained before anything
    // is checked, so that work the change has queued is done.
    scene.find("now")->setProperty("model", QVariant::fromValue(static_cast<QObject*>(&model)));
    testsupport::drainEvents();
    // The test never calls setRunning or setStaticRender itself; the card must do so from its
    // environment. Live it runs the model's ticking, static it leaves it off.
    EXPECT_EQ(model.running(), !GetParam().isStatic);
    EXPECT_EQ(model.staticRender(), GetParam().isStatic);
    const QImage image = scene.grab();
    ASSERT_FALSE(image.isNull());
    // The renderer is part of the file name, so a run under one does not overwrite the pictures of
    // the other.
    const QString renderer = OffscreenWindow::drawsWithOpenGL() ? u"opengl"_s : u"software"_s;
    EXPECT_TRUE(image.save(testsupport::artefactPath(
        u"helvaneui-activity"_s, u"now-%1-%2"_s.arg(QString::fromLatin1(GetParam().name), renderer))));
    QQuickItem* root = scene.window()->contentItem();
    for (int row = 0; row < 4; ++row) {
        EXPECT_TRUE(calendartest::findItem(root, u"nowRow-%1"_s.arg(row))) << row;
    }
    EXPECT_FALSE(calendartest::findItem(root, u"nowRow-4"_s));
    EXPECT_EQ(calendartest::findItem(root, u"nowMore"_s)->isVisible(), true);
    // Three items of liveWork are in the working state, the goal among them, but the summary names
    // two, so it is not a plain count of states. The done item is not mentioned either.
    EXPECT_EQ(scene.find("nowSummary")->property("text").toString(), u"1 needs you · 2 working"_s);
    // The goal is the first row, by the model's order. The button names repeat in every row, so
    // each search has to start at the row and not at the window's root.
    QQuickItem* goalRow = calendartest::findItem(root, u"nowRow-0"_s);
    EXPECT_TRUE(calendartest::findItem(goalRow, u"nowClose"_s)->isVisible());
    EXPECT_TRUE(calendartest::findItem(goalRow, u"nowStop"_s)->isVisible());
    QQuickItem* waitingRow = calendartest::findItem(root, u"nowRow-1"_s);
    // This item has canStop set as well; waiting for the user is what hides its stop button. The
    // button exists all the same, since the search must find it to read its visibility.
    EXPECT_FALSE(calendartest::findItem(waitingRow, u"nowStop"_s)->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Looks, NowCardDrawn,
                         ::testing::Values(NowVariant{"darkLive", Scheme::dark, false},
                                           NowVariant{"darkStatic", Scheme::dark, true},
                                           NowVariant{"lightLive", Scheme::light, false},
                                           NowVariant{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });
