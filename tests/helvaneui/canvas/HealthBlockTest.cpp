// The health block: the summary, the problem cards in the host's order, the
// fix buttons and the chips of the fine checks; the loads at each
// appearance, at "Check again" and four seconds after a fix, overlapping
// loads won by the last to return, and the still picture of the preloaded
// checks; drawn offscreen in the four looks.

#include "BlockScene.h"
#include "OffscreenWindow.h"

#include "HelvaneUI/canvas/CanvasContext.h"
#include "HelvaneUI/canvas/HealthContent.h"
#include "HelvaneUI/canvas/HealthModel.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QCoro/QCoroFuture>
#include <QPromise>
#include <QQmlContext>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

using namespace std::chrono_literals;

namespace {

// Builds health checks with checkOf and drives them first through the functions of healthcontent,
// then through a HealthModel and last through the drawn HealthBlock. HealthHost plays the host:
// its contexts hand out a loader and a fix action that share one Calls record, so a test can
// change the answer or count the loads after the context was made. The model tests set the
// context, then call setShown(true), then turn the event loop until the model has what they wait
// for. Where a fix's four seconds matter, a FakeClock is created before the model or the scene and
// stepped by hand.
HealthCheck checkOf(const QString& id, HealthCheck::State state, std::optional<QString> fixLabel = {},
                    std::optional<QString> fixID = {}) {
    return HealthCheck{id,
                       QStringLiteral("Voice"),
                       QStringLiteral("Title of %1").arg(id),
                       state,
                       std::nullopt,
                       std::nullopt,
                       std::move(fixLabel),
                       std::move(fixID)};
}

TEST(HealthContent, TheSummaryCountsTheProblems) {
    // 11 is there to show that only exactly one problem takes the singular; a rule going by the
    // last digit would say "11 thing to fix".
    const struct {
        qsizetype problems;
        const char* text;
    } cases[] = {{0, "Everything works"}, {1, "1 thing to fix"}, {2, "2 things to fix"}, {11, "11 things to fix"}};
    for (const auto& summary : cases) {
        EXPECT_EQ(healthcontent::summaryText(summary.problems), QString::fromLatin1(summary.text));
    }
    // An empty list takes the look of no problems: the green seal, no cards and no fine titles.
    const QVariantMap fine = healthcontent::summary({});
    EXPECT_EQ(fine.value("symbol").toString(), QStringLiteral("checkmark.seal.fill"));
    EXPECT_EQ(fine.value("colour").value<QColor>(), QColor(74, 222, 128));
    EXPECT_TRUE(healthcontent::cards({}).isEmpty());
    EXPECT_TRUE(healthcontent::fineTitles({}).isEmpty());
}

TEST(HealthContent, OneWarnProblemAndTwoFineChecks) {
    // The problem stands between two fine checks, so the split must pick by state and not by
    // position: key alone becomes a card, while mic and disk close up and keep their order.
    const QList<HealthCheck> checks{checkOf("mic", HealthCheck::State::ok), checkOf("key", HealthCheck::State::warn),
                                    checkOf("disk", HealthCheck::State::ok)};
    const QVariantMap summary = healthcontent::summary(checks);
    EXPECT_EQ(summary.value("symbol").toString(), QStringLiteral("stethoscope"));
    EXPECT_EQ(summary.value("colour").value<QColor>(), QColor(255, 179, 64));
    EXPECT_EQ(summary.value("text").toString(), QStringLiteral("1 thing to fix"));
    const QVariantList cards = healthcontent::cards(checks);
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(cards[0].toMap().value("colour").value<QColor>(), QColor(255, 179, 64));
    // checkOf gives the area as "Voice"; the capitals are made when the card is built.
    EXPECT_EQ(cards[0].toMap().value("area").toString(), QStringLiteral("VOICE"));
    EXPECT_EQ(healthcontent::fineTitles(checks), (QStringList{"Title of mic", "Title of disk"}));
}

TEST(HealthContent, ProblemsKeepTheirOrderAndAFixNeedsALabelAndAnID) {
    HealthCheck described = checkOf("both", HealthCheck::State::fail, QStringLiteral("Fix it"), QStringLiteral("f"));
    described.cause = QStringLiteral("The key expired.");
    described.effect = QStringLiteral("Answers stop.");
    described.area = QStringLiteral("ai Keys");
    // A warn comes before two fails. Sorting the cards by severity would move "label only" to the
    // end and break the indices used below.
    const QList<HealthCheck> checks{checkOf("label only", HealthCheck::State::warn, QStringLiteral("Fix"), {}),
                                    described, checkOf("id only", HealthCheck::State::fail, {}, QStringLiteral("g"))};
    const QVariantList cards = healthcontent::cards(checks);
    ASSERT_EQ(cards.size(), 3);
    EXPECT_EQ(cards[0].toMap().value("id").toString(), QStringLiteral("label only"));
    // A label alone makes no button, since there would be no id to hand to the fix action;
    // cards[2] covers the reverse, an id with nothing to write on the button.
    EXPECT_FALSE(cards[0].toMap().value("hasFix").toBool());
    EXPECT_FALSE(cards[0].toMap().value("hasCause").toBool());
    EXPECT_FALSE(cards[0].toMap().value("hasEffect").toBool());
    const QVariantMap both = cards[1].toMap();
    EXPECT_TRUE(both.value("hasFix").toBool());
    EXPECT_EQ(both.value("colour").value<QColor>(), QColor(255, 105, 97));
    EXPECT_EQ(both.value("area").toString(), QStringLiteral("AI KEYS"));
    EXPECT_EQ(both.value("cause").toString(), QStringLiteral("The key expired."));
    // The arrow is added with the card; the host's text is only "Answers stop."
    EXPECT_EQ(both.value("effect").toString(), QStringLiteral("→ Answers stop."));
    EXPECT_FALSE(cards[2].toMap().value("hasFix").toBool());
}

// A host whose loader answers when the test lets it, oldest first or in any
// order, and that records the fixes asked for.
struct HealthHost {
    // Shared by the host and the closures it hands out. A context made earlier therefore sees
    // later changes to checks and holds, and the record lives as long as any closure or suspended
    // load still has it.
    struct Calls {
        int loads = 0;
        // The loads not yet answered, oldest first; filled only while holds is true.
        std::deque<std::shared_ptr<QPromise<QList<HealthCheck>>>> waiting;
        QList<HealthCheck> checks;
        // When false, a load answers at once with checks; when true, it waits for release().
        bool holds = false;
        QStringList fixes;
    };

    // The record is taken by value because the coroutine may stay suspended long after the call
    // that started it; its frame then owns a share. The count goes up before any wait, so loads
    // includes those still held.
    static QCoro::Task<QList<HealthCheck>> answer(std::shared_ptr<Calls> calls) {
        ++calls->loads;
        if (!calls->holds) {
            // A copy: QCoro moves from an lvalue handed to co_return.
            co_return QList<HealthCheck>(calls->checks);
        }
        auto promise = std::make_shared<QPromise<QList<HealthCheck>>>();
        promise->start();
        // Queued before the wait, so a test that sees waiting grow can release this load. The
        // coroutine keeps its own share of the promise, which therefore survives being erased from
        // the queue.
        calls->waiting.push_back(promise);
        QFuture<QList<HealthCheck>> future = promise->future();
        co_return co_await future;
    }

    // Lets the load waiting at `at` answer with `checks`.
    void release(size_t at, const QList<HealthCheck>& checks) {
        // A failed ASSERT leaves only this function: nothing is released, and the calling test
        // goes on with the failure recorded.
        ASSERT_LT(at, calls->waiting.size());
        calls->waiting[at]->addResult(checks);
        // The result must go in first, since a finished promise takes no more results, and
        // finishing is what lets the waiting load go on.
        calls->waiting[at]->finish();
        // Erasing moves the later loads down by one: with two waiting, release(0) puts the second
        // at 0, while release(1) leaves the first where it was.
        calls->waiting.erase(calls->waiting.begin() + qsizetype(at));
    }

    // A false flag leaves that callable empty in the provider, like a host without the action. For
    // preloaded, nullopt means nothing was preloaded, while an empty list means preloaded with no
    // checks.
    CanvasContext context(bool withLoader = true, bool withFix = true,
                          std::optional<QList<HealthCheck>> preloaded = std::nullopt) const {
        CanvasProvider provider;
        if (withLoader) {
            // The closure captures the record and not the host, so the context does not depend on
            // the HealthHost staying alive.
            provider.health = [calls = calls] { return answer(calls); };
        }
        if (withFix) {
            provider.fixHealth = [calls = calls](const QString& id) { calls->fixes << id; };
        }
        provider.preloadedHealth = std::move(preloaded);
        return CanvasContext(provider, {}, {});
    }

    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
};

// Gives one word for each card, in card order, by looking up the card's fixID among the running
// ones; cards that share an id therefore change together.
QStringList fixLabels(const HealthModel& model) {
    QStringList labels;
    for (const QVariant& card : model.cards()) {
        const bool fixing = model.running().contains(card.toMap().value("fixID").toString());
        labels << (fixing ? QStringLiteral("fixing") : QStringLiteral("ready"));
    }
    return labels;
}

TEST(HealthModel, AFixRunsFourSecondsThenReloadsAndItsButtonComesBack) {
    // Without a fix action the wait, the reload and the button's return must be the same; only the
    // list of fixes asked for stays empty.
    for (const bool withFix : {true, false}) {
        SCOPED_TRACE(withFix ? "with a fix action" : "without one");
        testsupport::FakeClock clock;
        HealthHost host;
        host.calls->checks = {checkOf("a", HealthCheck::State::warn, QStringLiteral("Fix"), QStringLiteral("shared")),
                              checkOf("b", HealthCheck::State::fail, QStringLiteral("Fix"), QStringLiteral("shared")),
                              checkOf("c", HealthCheck::State::fail, QStringLiteral("Fix"), QStringLiteral("own"))};
        HealthModel model;
        model.setContext(host.context(true, withFix));
        model.setShown(true);
        ASSERT_TRUE(testsupport::runUntil([&] { return model.loaded(); }));
        EXPECT_EQ(host.calls->loads, 1);

        model.fix(QStringLiteral("shared"));
        EXPECT_EQ(host.calls->fixes, withFix ? QStringList{"shared"} : QStringList());
        EXPECT_EQ(fixLabels(model), (QStringList{"fixing", "fixing", "ready"})) << "both cards of the fix id";
        // One millisecond short of the four seconds. The events are drained so that a load already
        // queued would show in the count.
        clock.advance(3999ms);
        testsupport::drainEvents();
        EXPECT_EQ(host.calls->loads, 1);
        // Swapped in before the last millisecond: the reload reads the record anew and finds both
        // problems of the shared id gone, which leaves c's card alone.
        host.calls->checks = {checkOf("c", HealthCheck::State::fail, QStringLiteral("Fix"), QStringLiteral("own"))};
        clock.advance(1ms);
        // When fixing empties, the new cards must already be in. The checks below expect one ready
        // card, so the button may not come back beside the old problems.
        ASSERT_TRUE(testsupport::runUntil([&] { return model.fixing().isEmpty(); }));
        EXPECT_EQ(host.calls->loads, 2);
        EXPECT_EQ(fixLabels(model), QStringList{"ready"});
        EXPECT_EQ(model.summary().value("text").toString(), QStringLiteral("1 thing to fix"));
    }
}

TEST(HealthModel, CheckAgainReloadsAndOverlappingLoadsKeepTheLastToReturn) {
    HealthHost host;
    // Both loads must be under way at once, so the host holds its answers back.
    host.calls->holds = true;
    HealthModel model;
    model.setContext(host.context());
    model.setShown(true);
    ASSERT_TRUE(testsupport::runUntil([&] { return host.calls->waiting.size() == 1; }));
    model.checkAgain();
    // The event loop is not turned here by the test: checkAgain must start its load within the
    // call, without waiting for the first one to return.
    ASSERT_EQ(host.calls->waiting.size(), 2u);
    EXPECT_FALSE(model.loaded());
    // The second load returns first; the first, returning later, wins.
    host.release(1, {checkOf("second", HealthCheck::State::ok)});
    ASSERT_TRUE(testsupport::runUntil([&] { return model.loaded(); }));
    EXPECT_EQ(model.fine(), QStringList{"Title of second"});
    host.release(0, {checkOf("first", HealthCheck::State::ok)});
    // loaded has been true since the second load returned, so the wait has to be on the titles
    // themselves.
    ASSERT_TRUE(testsupport::runUntil([&] { return model.fine() == QStringList{"Title of first"}; }));
    EXPECT_EQ(model.summary().value("text").toString(), QStringLiteral("Everything works"));
}

TEST(HealthModel, WithoutALoaderItChecksForGoodAndAStillPictureShowsOnlyWhatWasPreloaded) {
    testsupport::FakeClock clock;
    HealthHost host;
    HealthModel live;
    // This context has no loader but keeps the fix action. checkAgain has nothing to call, so
    // loaded stays false, while the fix still runs out its four seconds.
    live.setContext(host.context(false));
    live.setShown(true);
    live.checkAgain();
    live.fix(QStringLiteral("x"));
    clock.advance(4s);
    testsupport::drainEvents();
    EXPECT_FALSE(live.loaded());
    EXPECT_TRUE(live.fixing().isEmpty()) << "the button comes back even with nothing to reload";

    // nullopt and an empty list part here: the first leaves the model not loaded, the second
    // counts as loaded with no problems.
    const struct {
        const char* name;
        std::optional<QList<HealthCheck>> preloaded;
        bool loaded;
        qsizetype cards;
    } cases[] = {{"none preloaded", std::nullopt, false, 0},
                 {"an empty list", QList<HealthCheck>{}, true, 0},
                 {"a problem", QList<HealthCheck>{checkOf("a", HealthCheck::State::fail)}, true, 1}};
    for (const auto& still : cases) {
        HealthModel model;
        // Set before the model is shown, because showing a live model starts a load and the count
        // checked at the end would no longer be 0.
        model.setStaticRender(true);
        model.setContext(host.context(true, true, still.preloaded));
        model.setShown(true);
        testsupport::drainEvents();
        EXPECT_EQ(model.loaded(), still.loaded) << still.name;
        EXPECT_EQ(model.cards().size(), still.cards) << still.name;
    }
    // One count covers all three cases, as every context of this host shares the record.
    EXPECT_EQ(host.calls->loads, 0) << "a still picture loads nothing";
}

// Draws the block over the palette's background. At x 16 and 388 wide it leaves 16 on either side
// of the 420 wide window.
struct HealthScene {
    HealthScene(const CanvasContext& context, OffscreenWindow::Look look)
        : context(context),
          scene(QByteArrayLiteral("Rectangle { anchors.fill: parent; color: Environment.palette.background }\n"
                                  "HealthBlock { objectName: \"health\"; x: 16; y: 16; width: 388;"
                                  " context: canvasContext }"),
                420, 420, look, [this](QQmlContext& qmlContext) {
                    // this-> is needed because the constructor's parameter of the same name hides
                    // the member.
                    qmlContext.setContextProperty(QStringLiteral("canvasContext"), QVariant::fromValue(this->context));
                }) {}

    QQuickItem* block() const { return blockscene::sceneItem(scene, "health"); }

    // Declared before scene, since members are built in this order and the callback given to scene
    // reads it.
    CanvasContext context;
    OffscreenWindow scene;
};

class HealthRender : public ::testing::TestWithParam<blockscene::BlockLook> {};

TEST_P(HealthRender, TheChecksDrawWithoutAWarningAndAFixShowsItRuns) {
    testsupport::FakeClock clock;
    HealthHost host;
    // key has a cause, an effect and a whole fix, disk has none of them. Index 0 is key's card and
    // index 1 disk's in all the lookups below, so both the shown and the hidden parts are covered.
    HealthCheck key = checkOf("key", HealthCheck::State::fail, QStringLiteral("Renew"), QStringLiteral("renew-key"));
    key.cause = QStringLiteral("The key the AI answers with expired yesterday, so every request is refused.");
    key.effect = QStringLiteral("No answers reach the strip.");
    host.calls->checks = {key, checkOf("mic", HealthCheck::State::ok), checkOf("disk", HealthCheck::State::warn),
                          checkOf("speech", HealthCheck::State::ok)};
    // The same checks are both preloaded and there to load: the still looks draw the preloaded
    // ones with no load, the live looks load once as well.
    HealthScene view(host.context(true, true, host.calls->checks),
                     {true, GetParam().scheme, GetParam().isStatic, false});
    QQuickItem* block = view.block();
    ASSERT_TRUE(
        testsupport::runUntil([&] { return blockscene::allNamed(block, QStringLiteral("healthCard")).size() == 2; }));
    view.scene.grab();
    EXPECT_EQ(host.calls->loads, GetParam().isStatic ? 0 : 1);
    EXPECT_EQ(blockscene::allNamed(block, QStringLiteral("healthSummary"))[0]->property("text").toString(),
              QStringLiteral("2 things to fix"));
    // A card without a fix still has its healthFix item, only hidden, so the indices match those
    // of the cards.
    const QList<QQuickItem*> fixes = blockscene::allNamed(block, QStringLiteral("healthFix"));
    EXPECT_TRUE(fixes[0]->isVisible());
    EXPECT_FALSE(fixes[1]->isVisible()) << "no fix without a label and an id";
    EXPECT_FALSE(blockscene::allNamed(block, QStringLiteral("healthCause"))[1]->isVisible());
    // The two fine checks, mic and speech, fit on one line of chips.
    EXPECT_EQ(blockscene::allNamed(block, QStringLiteral("chipLine")).size(), 1);
    if (!GetParam().isStatic) {
        blockscene::click(fixes[0]);
        EXPECT_EQ(host.calls->fixes, QStringList{"renew-key"});
        EXPECT_EQ(blockscene::allNamed(block, QStringLiteral("healthFixLabel"))[0]->property("text").toString(),
                  QStringLiteral("Fixing…"));
        EXPECT_FALSE(blockscene::allNamed(block, QStringLiteral("healthFix"))[0]->isEnabled());
    }
    // Taken after the click, so the live pictures show the fix running and the still ones the
    // button at rest.
    const QImage image = view.scene.grab();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(testsupport::artefactPath(
        QStringLiteral("helvaneui-canvas"), QStringLiteral("health-%1").arg(QString::fromLatin1(GetParam().name)))));
    // The fix's wait ends with the scene.
    clock.advance(4s);
    // The reload returns key as a problem again, so its label goes from "Fixing…" back to "Renew".
    // The labels are looked up afresh on each turn and may be none for a moment, so no item from
    // before the reload is relied on.
    ASSERT_TRUE(testsupport::runUntil([&] {
        const QList<QQuickItem*> labels = blockscene::allNamed(block, QStringLiteral("healthFixLabel"));
        return !labels.isEmpty() && labels[0]->property("text").toString() == QStringLiteral("Renew");
    }));
}

INSTANTIATE_TEST_SUITE_P(Looks, HealthRender, ::testing::ValuesIn(blockscene::fourLooks()), blockscene::lookName);

}  // namespace
