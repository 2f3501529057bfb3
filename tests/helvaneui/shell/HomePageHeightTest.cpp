// The home page takes the height a host gives it, small or tall, and shown
// without a host that sizes it, the height its state needs: the resting orb
// with the masters' pulse line under it, and the answer with its reply,
// drawn whole above the page's bottom edge, offscreen and in a real window.
// The pictures are kept.

#include "HomeFixture.h"
#include "OffscreenWindow.h"
#include "RealWindow.h"

#include "HelvaneUI/shell/ShellState.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQmlContext>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct HeightCase {
    const char* state;
    // The height the host gives the page; 0 for none.
    int given;
};

void PrintTo(const HeightCase& c, std::ostream* out) {
    *out << c.state << " " << c.given;
}

constexpr int windowHeight = 900;

// The home in `state`: the answer with its canvas beside the orb, or the
// conversation put away and the orb resting over the masters' pulse line.
void tell(HomeScene& scene, ShellState& state, const QString& home) {
    scene.shell().setShellState(&state);
    homefixture::converse(scene);
    if (home == u"answer") {
        scene.change([&](ShellActions& a) { a.canvasView = homefixture::canvas(scene.clock().now(), u"right"_s); });
        return;
    }
    scene.change([&](ShellActions& a) {
        a.canvasSince = scene.clock().now();
        a.mastersPulse = homefixture::mastersPulse();
    });
}

// What must show whole in the state: the orb and the pulse line under it,
// or the reply.
QStringList wholeIn(const QString& home) {
    return home == u"idle" ? QStringList{u"homeOrb"_s, u"homePulse"_s} : QStringList{u"replyBubble"_s};
}

class HomePageHeight : public ::testing::TestWithParam<HeightCase> {
protected:
    HomePageHeight() { tell(scene, state, QString::fromLatin1(GetParam().state)); }

    HomeScene scene;
    ShellState state{ShellLayout{}, {}, {}};
};

}  // namespace

TEST_P(HomePageHeight, TakesTheHeightGivenOrItsContentsAndCutsNothing) {
    const int given = GetParam().given;
    const QByteArray sized = given > 0 ? "; height: " + QByteArray::number(given) : QByteArray();
    const QByteArray items = R"(
Rectangle { anchors.fill: parent; color: Environment.palette.background }
HomePage { objectName: "page"; x: 16; y: 16; width: parent.width - 32; model: home)" +
                             sized + " }\n";
    OffscreenWindow window(items, int(homefixture::width), windowHeight, {true},
                           [&](QQmlContext& context) { context.setContextProperty(u"home"_s, &scene.shell()); });
    auto* page = qobject_cast<QQuickItem*>(window.find("page"));
    ASSERT_TRUE(page);
    const QString name = QString::fromLatin1(GetParam().state);
    ASSERT_EQ(page->property("content").value<QObject*>()->property("state").toString(), name);
    QObject* root = window.window()->contentItem();
    const auto item = [&](const QString& objectName) { return drawnItemsNamed(root, objectName).value(0); };
    // What must show whole: the orb and the pulse line under it, or the reply.
    const QStringList whole =
        name == u"idle" ? QStringList{u"homeOrb"_s, u"homePulse"_s} : QStringList{u"replyBubble"_s};
    window.grab();
    ASSERT_TRUE(testsupport::runUntil([&] {
        scene.pass(1);
        for (const QString& part : whole) {
            QQuickItem* drawn = item(part);
            if (!drawn || drawn->opacity() < 1 || drawn->height() <= 0) {
                return false;
            }
        }
        return true;
    }));
    testsupport::drainEvents();
    EXPECT_TRUE(window.grab().save(testsupport::artefactPath(
        u"helvaneui-shell"_s,
        u"home-page-height-%1-%2-%3"_s.arg(name, given > 0 ? QString::number(given) : u"unsized"_s,
                                           OffscreenWindow::rendererName()))));

    if (given > 0) {
        EXPECT_EQ(page->height(), given) << "the height the host gives";
        return;
    }
    EXPECT_GT(page->height(), 0);
    EXPECT_EQ(page->height(), page->implicitHeight());
    EXPECT_LT(page->height(), windowHeight - 32) << "its content's height, not the room around it";
    const QRectF bounds = homefixture::sceneRect(page);
    for (const QString& part : whole) {
        const QRectF drawn = homefixture::sceneRect(item(part));
        EXPECT_LE(drawn.bottom(), bounds.bottom() + 0.5) << part.toStdString() << " is cut at the page's bottom";
        EXPECT_GE(drawn.top(), bounds.top() - 0.5) << part.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, HomePageHeight,
                         ::testing::Values(HeightCase{"idle", 160}, HeightCase{"idle", 760}, HeightCase{"idle", 0},
                                           HeightCase{"answer", 160}, HeightCase{"answer", 760},
                                           HeightCase{"answer", 0}),
                         [](const ::testing::TestParamInfo<HeightCase>& info) {
                             return std::string(info.param.state) +
                                    (info.param.given > 0 ? std::to_string(info.param.given) : std::string("Unsized"));
                         });

// The same in a real window drawn by OpenGL with the animations running:
// the page shown with no height of its own, outlined, holds the whole
// answer and the resting orb with its pulse line.
TEST(HomePageHeightWindow, AnUnsizedPageHoldsItsWholeContent) {
    if (!realwindow::runsInARealWindow()) {
        GTEST_SKIP() << "runs on the test's own X server";
    }
    for (const char* home : {"answer", "idle"}) {
        SCOPED_TRACE(home);
        const QString name = QString::fromLatin1(home);
        HomeScene scene;
        ShellState state{ShellLayout{}, {}, {}};
        tell(scene, state, name);
        realwindow::RealView window(R"(
Rectangle { anchors.fill: parent; color: Environment.palette.background }
property NotchShellModel shell: null
Rectangle {
    x: holder.x - 1; y: holder.y - 1; width: holder.width + 2; height: holder.height + 2
    color: "transparent"; border.width: 1; border.color: "#5a5a64"
}
Loader {
    id: holder
    x: 16; y: 16; width: parent.width - 32
    active: shell !== null
    sourceComponent: HomePage { objectName: "page"; model: shell }
}
)",
                                    QSize(int(homefixture::width), windowHeight), u"Home"_s, [&](QQuickItem& root) {
                                        root.setProperty("shell", QVariant::fromValue(&scene.shell()));
                                    });
        auto* page = qobject_cast<QQuickItem*>(window.find("page"));
        ASSERT_TRUE(page);
        const auto item = [&](const QString& objectName) { return drawnItemsNamed(page, objectName).value(0); };
        ASSERT_TRUE(testsupport::runUntil([&] {
            scene.pass(1);
            return std::ranges::all_of(wholeIn(name), [&](const QString& part) {
                QQuickItem* drawn = item(part);
                return drawn && drawn->opacity() == 1 && drawn->height() > 0;
            });
        }));
        ASSERT_TRUE(window.settle());
        EXPECT_GT(page->height(), 0);
        EXPECT_EQ(page->height(), page->implicitHeight());
        const QRectF bounds = homefixture::sceneRect(page);
        for (const QString& part : wholeIn(name)) {
            EXPECT_LE(homefixture::sceneRect(item(part)).bottom(), bounds.bottom() + 0.5) << part.toStdString();
        }
        EXPECT_TRUE(window.screen().save(
            testsupport::artefactPath(u"helvaneui-shell"_s, u"home-page-height-window-%1"_s.arg(name))));
    }
}
