// The masters block: the rows of a thread's log (the last twelve, types'
// colours, directions, costs), its load through the host's loader (no
// loader, a project change, a still picture) and the chat drawn offscreen.

#include "BlockScene.h"

#include "HelvaneUI/canvas/CanvasContext.h"
#include "HelvaneUI/canvas/MastersLooks.h"
#include "HelvaneUI/canvas/MastersModel.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"
#include "support/SteppedAnimations.h"

#include <QQmlContext>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace std::chrono_literals;

// Builds one log line as JSON. A null cost leaves the key out, while an empty one writes
// "cost":"", so both cases can be tested. The values go in unescaped, so they must hold no quotes,
// backslashes or line breaks. The single arg call fills all five places in one pass, so a percent
// sign in a text isn't taken for a place.
QString message(const QString& id, const QString& type = QStringLiteral("info"), bool out = false,
                const QString& cost = {}, const QString& text = QStringLiteral("Hello")) {
    return QStringLiteral(R"({"id":"%1","from":"Ada's AI","type":"%2","text":"%3","direction":"%4"%5})")
        .arg(id, type, text, out ? QStringLiteral("out") : QStringLiteral("in"),
             cost.isNull() ? QString() : QStringLiteral(R"(,"cost":"%1")").arg(cost));
}

QStringList messageIdsOf(const QVariantList& rows) {
    QStringList ids;
    for (const QVariant& row : rows) {
        ids << row.toMap().value("id").toString();
    }
    return ids;
}

TEST(MastersRows, TheLastTwelveWellFormedMessagesOldestFirst) {
    QStringList log;
    // Twenty messages are logged and twelve kept, so the first eight drop out and m9 to m20
    // remain, still in the order of the log.
    for (int i = 1; i <= 20; ++i) {
        log << message(QStringLiteral("m%1").arg(i));
    }
    QStringList expected;
    for (int i = 9; i <= 20; ++i) {
        expected << QStringLiteral("m%1").arg(i);
    }
    EXPECT_EQ(messageIdsOf(MastersModel::rowsOf(log.join(u'\n'))), expected);

    // Broken lines among twelve good ones push none of them out.
    QStringList mixed;
    // Each good message is followed by three bad lines, 48 lines in all. Taking the last twelve
    // lines before checking them would leave only g10, g11 and g12, so the count of 12 shows that
    // the limit applies to the good messages. The line with only a numeric id is valid JSON and
    // still isn't a message.
    for (int i = 1; i <= 12; ++i) {
        mixed << message(QStringLiteral("g%1").arg(i)) << QStringLiteral("not json") << QStringLiteral(R"({"id":7})")
              << QString();
    }
    EXPECT_EQ(MastersModel::rowsOf(mixed.join(u'\n')).size(), 12);
    EXPECT_TRUE(MastersModel::rowsOf(QString()).isEmpty());
}

TEST(MastersRows, DirectionsFillsTypesAndCosts) {
    const QVariantList rows = MastersModel::rowsOf(
        QStringList({message("a", "proposal", true, "$40"), message("b", "accept", false, ""), message("c", "info")})
            .join(u'\n'));
    ASSERT_EQ(rows.size(), 3);
    const QVariantMap out = rows[0].toMap();
    EXPECT_TRUE(out.value("outgoing").toBool());
    // A sent message is filled a little more strongly than a received one: white at 8% against 5%.
    EXPECT_EQ(out.value("fill").value<QColor>(), QColor::fromRgbF(1, 1, 1, 0.08F));
    EXPECT_TRUE(out.value("hasCost").toBool());
    EXPECT_EQ(out.value("cost").toString(), QStringLiteral("$40"));
    const QVariantMap in = rows[1].toMap();
    EXPECT_FALSE(in.value("outgoing").toBool());
    EXPECT_EQ(in.value("fill").value<QColor>(), QColor::fromRgbF(1, 1, 1, 0.05F));
    // This message has a cost key with an empty text, which counts as no cost.
    EXPECT_FALSE(in.value("hasCost").toBool());
    EXPECT_EQ(rows[2].toMap().value("chipColor").value<QColor>(), QColor::fromRgbF(1, 1, 1, 0.4F));

    // The types are matched with their case, so "Accept" gets the same faint white as "info" and
    // the empty type. The chip's fill has 0.14 of the colour's own alpha: 0.14 for the opaque
    // "accept", 0.4 * 0.14 = 0.056 for "info". The tolerance covers the rounding of a stored
    // alpha.
    const QList<std::pair<QString, QColor>> types = {{"accept", QColor(74, 222, 128)},
                                                     {"decline", QColor(255, 105, 97)},
                                                     {"counter", QColor(255, 179, 64)},
                                                     {"proposal", QColor(110, 168, 254)},
                                                     {"Accept", QColor::fromRgbF(1, 1, 1, 0.4F)},
                                                     {"info", QColor::fromRgbF(1, 1, 1, 0.4F)},
                                                     {"", QColor::fromRgbF(1, 1, 1, 0.4F)}};
    for (const auto& [type, colour] : types) {
        EXPECT_EQ(MastersLooks::typeColor(type), colour) << type.toStdString();
        EXPECT_NEAR(MastersLooks::chipFill(type).alphaF(), colour.alphaF() * 0.14, 1e-3) << type.toStdString();
    }
    EXPECT_EQ(MastersLooks::costColor(), QColor(255, 179, 64));
}

// A host whose thread loader answers after a delay on the stepped clock.
struct ThreadHost {
    // The parameters are taken by value because a coroutine outlives the call that starts it:
    // references could dangle once it waits. The project is noted before the wait, so a load
    // counts as soon as it starts.
    static QCoro::Task<QString> answer(QString project, std::shared_ptr<QStringList> calls) {
        *calls << project;
        co_await platform::Clock::shared().sleep(40ms);
        co_return QStringList({message(project + QStringLiteral("-1")), message(project + QStringLiteral("-2"))})
            .join(u'\n');
    }

    CanvasContext context(bool withLoader = true) const {
        CanvasProvider provider;
        if (withLoader) {
            // The lambda takes its own share of the list, so the context doesn't depend on the
            // host staying alive, and every context made from one host notes its calls in the same
            // list.
            provider.mastersThread = [calls = calls](const QString& project) { return answer(project, calls); };
        }
        return CanvasContext(provider, {}, {});
    }

    std::shared_ptr<QStringList> calls = std::make_shared<QStringList>();
};

// Moves the clock by 5 ms on each check, so the loader's 40 ms pass in about eight checks instead
// of in real time. It has to be called while a load is under way: with none running the first
// check already ends it.
void settleMasters(testsupport::FakeClock& clock, const MastersModel& model) {
    ASSERT_TRUE(testsupport::runUntil([&] {
        clock.advance(5ms);
        return !model.loading();
    }));
}

TEST(MastersLoad, AProjectChangeKeepsTheOldRowsUntilTheNewOnesCome) {
    testsupport::FakeClock clock;
    ThreadHost host;
    MastersModel model;
    // The model is shown last, when it has both its loader and its project. The list of calls at
    // the end proves that the earlier steps asked for nothing.
    model.setContext(host.context());
    model.setProjectId(QStringLiteral("alpha"));
    model.setShown(true);
    EXPECT_FALSE(model.loaded());
    settleMasters(clock, model);
    EXPECT_EQ(messageIdsOf(model.rows()), QStringList({"alpha-1", "alpha-2"}));
    model.setProjectId(QStringLiteral("beta"));
    // The clock hasn't moved since the change, so beta's answer can't have come yet: the model
    // still counts as loaded and shows alpha's rows rather than going blank.
    EXPECT_TRUE(model.loaded());
    EXPECT_EQ(messageIdsOf(model.rows()), QStringList({"alpha-1", "alpha-2"}));
    settleMasters(clock, model);
    EXPECT_EQ(messageIdsOf(model.rows()), QStringList({"beta-1", "beta-2"}));
    // Exactly one call for each project, in order.
    EXPECT_EQ(*host.calls, QStringList({"alpha", "beta"}));
}

TEST(MastersLoad, NoLoaderGivesTheEmptyTextAndAStillPictureLoadsNothing) {
    testsupport::FakeClock clock;
    ThreadHost host;
    MastersModel none;
    none.setContext(host.context(false));
    none.setShown(true);
    // Without a loader there is no answer to wait for, so the clock isn't moved: the model must
    // reach its loaded state by itself, with no rows.
    ASSERT_TRUE(testsupport::runUntil([&] { return none.loaded(); }));
    EXPECT_TRUE(none.rows().isEmpty());

    MastersModel still;
    // Set before the context, the project and the showing, so that none of these steps can start a
    // load first.
    still.setStaticRender(true);
    still.setContext(host.context());
    still.setProjectId(QStringLiteral("alpha"));
    still.setShown(true);
    // One second is far beyond the loader's 40 ms, so a load started by mistake would have
    // finished by now and would show in both checks.
    clock.advance(1s);
    testsupport::drainEvents();
    EXPECT_FALSE(still.loaded());
    EXPECT_TRUE(host.calls->isEmpty());
}

struct MastersScene {
    // The callback reads the context through this, so the member context must be declared before
    // scene: it is then built first and destroyed after the window that uses it.
    MastersScene(const CanvasContext& context, OffscreenWindow::Look look)
        : context(context),
          scene(QByteArrayLiteral("Rectangle { anchors.fill: parent; color: Environment.palette.background }\n"
                                  "MastersBlock { objectName: \"masters\"; x: 16; y: 16; width: 388;"
                                  " context: canvasContext; projectId: \"site\" }"),
                420, 420, look, [this](QQmlContext& qmlContext) {
                    qmlContext.setContextProperty(QStringLiteral("canvasContext"), QVariant::fromValue(this->context));
                }) {}

    QQuickItem* block() const { return blockscene::sceneItem(scene, "masters"); }

    CanvasContext context;
    OffscreenWindow scene;
};

// Answers without waiting, so tests using it needn't move the clock. The first message has a cost
// and a text too long for one line; the others are short and have no cost.
QCoro::Task<QString> chat(QString) {
    co_return QStringList({message("1", "proposal", true, "$1,200",
                                   "We could ship the redesign on Friday if the copy is ready by Wednesday."),
                           message("2", "counter", false, {}, "Thursday works better for us; the copy lands Tuesday."),
                           message("3", "accept", true, {}, "Thursday it is."),
                           message("4", "info", false, {}, "Noted.")})
        .join(u'\n');
}

TEST(MastersBlockView, SentMessagesStandRightAndReceivedOnesLeft) {
    testsupport::FakeClock clock;
    CanvasProvider provider;
    provider.mastersThread = chat;
    MastersScene view(CanvasContext(provider, {}, {}), {});
    QQuickItem* block = view.block();
    // The bubbles appear only once the loaded rows have reached the scene, so the test waits for
    // all four before it measures them.
    ASSERT_TRUE(testsupport::runUntil(
        [&] { return blockscene::namedUnder(block, QStringLiteral("mastersBubble")).size() == 4; }));
    const QList<QQuickItem*> bubbles = blockscene::namedUnder(block, QStringLiteral("mastersBubble"));
    // The first is sent: at the right edge, 40 free on its left at least.
    EXPECT_NEAR(bubbles[0]->x() + bubbles[0]->width(), 388, 0.5);
    // A bubble is at most the block's width less 48, that is 388 - 48 = 340. A sent one therefore
    // starts at 48 or further right, and a received one, which starts at 0, is held to the same
    // 340 by its width. The half point allows for rounding.
    EXPECT_GE(bubbles[0]->x(), 40 + 8 - 0.5);
    EXPECT_EQ(bubbles[1]->x(), 0);
    EXPECT_LE(bubbles[1]->width(), 388 - 48 + 0.5);
    // The long text wraps in full.
    QQuickItem* text = blockscene::itemUnder(bubbles[0], QStringLiteral("mastersText"));
    EXPECT_GT(text->property("lineCount").toInt(), 1);
    EXPECT_FALSE(text->property("truncated").toBool());
    EXPECT_TRUE(blockscene::itemUnder(bubbles[0], QStringLiteral("mastersCost"))->isVisible());
    // The second message was written without a cost key, so its bubble keeps the cost hidden.
    EXPECT_FALSE(blockscene::itemUnder(bubbles[1], QStringLiteral("mastersCost"))->isVisible());
}

TEST(MastersBlockView, NoLoaderShowsTheEmptyText) {
    testsupport::FakeClock clock;
    // A default context has no thread loader, so this takes the path without a load.
    MastersScene view(CanvasContext(), {});
    QQuickItem* empty = blockscene::itemUnder(view.block(), QStringLiteral("mastersEmpty"));
    ASSERT_TRUE(testsupport::runUntil([&] { return empty->isVisible(); }));
    EXPECT_EQ(empty->property("text").toString(), QStringLiteral("The masters haven't talked about this project yet."));
}

class MastersRender : public ::testing::TestWithParam<blockscene::BlockLook> {};

TEST_P(MastersRender, TheChatDrawsWithoutAWarning) {
    testsupport::FakeClock clock;
    testsupport::SteppedAnimations animations;
    // The counter is shared because the lambda is copied along with the provider, and all its
    // copies must count in the same place.
    auto calls = std::make_shared<int>(0);
    CanvasProvider provider;
    provider.mastersThread = [calls](const QString& project) {
        ++*calls;
        return chat(project);
    };
    MastersScene view(CanvasContext(provider, {}, {}), {true, GetParam().scheme, GetParam().isStatic, false});
    QQuickItem* block = view.block();
    if (GetParam().isStatic) {
        // A still picture never gets bubbles, so there is nothing to wait for. Handling the
        // pending events gives a wrongly started load its chance to show before the calls are
        // counted.
        testsupport::drainEvents();
        EXPECT_TRUE(blockscene::itemUnder(block, QStringLiteral("mastersReading"))->isVisible());
        EXPECT_EQ(*calls, 0);
    } else {
        ASSERT_TRUE(testsupport::runUntil(
            [&] { return blockscene::namedUnder(block, QStringLiteral("mastersBubble")).size() == 4; }));
    }
    // Moves the animations on by a second before the picture is taken, so it doesn't catch the
    // block in its first moments.
    animations.step(1s);
    testsupport::drainEvents();
    const QImage image = view.scene.grab();
    ASSERT_FALSE(image.isNull());
    // The look's name is part of the file name, so the pictures of the looks don't overwrite each
    // other.
    EXPECT_TRUE(image.save(testsupport::artefactPath(
        QStringLiteral("helvaneui-canvas"), QStringLiteral("masters-%1").arg(QString::fromLatin1(GetParam().name)))));
}

INSTANTIATE_TEST_SUITE_P(Looks, MastersRender, ::testing::ValuesIn(blockscene::fourLooks()), blockscene::lookName);

}  // namespace
