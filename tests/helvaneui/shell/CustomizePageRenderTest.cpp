// The Customize page drawn offscreen by whichever renderer the run uses,
// dark and light, live and still, without a warning: the rows of the
// layout's order with Hide and Show only on pages that are not core, the
// settings column, and, live, a row in the middle of a drag (dragged over
// the page with the pointer, its place changed under it, drawn on the drag
// fill above its neighbours). The pictures are kept.
//
// Then the rows driven as a pointer and assistive technology drive them,
// over a real ShellState whose persist hook counts its calls: the row's own
// drag handler takes fractional pointer moves, so 17.4 points move nothing,
// 17.5 one place and 52.5 two; the row's accessible decrease and increase
// actions are Move earlier and Move later, and on the first and last rows
// they keep the order yet write it.

#include "HelvaneUI/shell/CustomizeRows.h"
#include "OffscreenWindow.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMouseEvent>
#include <QQmlContext>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Scheme = platform::DesktopAppearance::ColorScheme;
using R = ShellRoute;

namespace {

struct PageRender {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

void PrintTo(const PageRender& render, std::ostream* out) {
    *out << render.name;
}

class CustomizeLooks : public ::testing::TestWithParam<PageRender> {
protected:
    CustomizeLooks() {
        state.persist = [this](ShellState&) { ++persisted; };
        state.editLayout([](ShellLayout& layout) { layout.hidden = {R::usage}; });
        persisted = 0;
        rows.setState(&state);
        scene = std::make_unique<OffscreenWindow>(
            "Rectangle { anchors.fill: parent; color: Environment.palette.background }\n"
            "CustomizePage { x: 16; y: 12; width: 528; height: 330; rows: customizeRows }",
            560, 354, OffscreenWindow::Look{true, GetParam().scheme, GetParam().isStatic, false},
            [this](QQmlContext& context) { context.setContextProperty(u"customizeRows"_s, &rows); });
    }

    QQuickItem* rowOf(R route) const {
        return drawnItemsNamed(scene->window()->contentItem(), u"customizeRow-"_s + shellroute::rawValue(route))
            .value(0);
    }

    ShellState state{ShellLayout(), {}, {}};
    CustomizeRows rows;
    int persisted = 0;
    std::unique_ptr<OffscreenWindow> scene;
};

}  // namespace

TEST_P(CustomizeLooks, RowsSettingsAndADragInTheMiddle) {
    testsupport::drainEvents();
    QImage drawn = scene->grab();
    const QString look = QString::fromLatin1(GetParam().name);
    EXPECT_TRUE(drawn.save(testsupport::artefactPath(u"helvaneui-shell"_s,
                                                     u"customize-%1-%2"_s.arg(look, OffscreenWindow::rendererName()))));

    for (R route : shellroute::allCases()) {
        SCOPED_TRACE(shellroute::rawValue(route).toStdString());
        QQuickItem* row = rowOf(route);
        ASSERT_TRUE(row);
        const int place = int(state.layout().order.indexOf(route));
        EXPECT_EQ(row->isVisible(), place >= 0);
        if (place < 0) {
            continue;
        }
        EXPECT_EQ(row->y(), place * 35);
        EXPECT_EQ(row->height(), 35);
        QQuickItem* toggle = drawnItemsNamed(row, u"rowToggle"_s).value(0);
        EXPECT_EQ(toggle->isVisible(), !shellroute::isCore(route));
        EXPECT_EQ(toggle->property("label").toString(), route == R::usage ? u"Show"_s : u"Hide"_s);
        // A Text keeps its colour in eight bits a channel, where the light
        // palette's translucent blacks carry finer alphas.
        QQuickItem* title = drawnItemsNamed(row, u"rowTitle"_s).value(0);
        const Palette palette = scene->environment()->palette();
        EXPECT_EQ(title->property("color").value<QColor>().rgba(),
                  (route == R::usage ? palette.muted : palette.primary).rgba());
    }
    auto* settings = qobject_cast<QQuickItem*>(scene->find("openSettings"));
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->property("text").toString(), u"Open Settings"_s);
    auto* reset = qobject_cast<QQuickItem*>(scene->find("resetToolbar"));
    ASSERT_TRUE(reset);
    EXPECT_GT(reset->width(), 40) << "the plain button is as wide as its text";
    EXPECT_GT(reset->height(), 10);

    if (GetParam().isStatic) {
        return;
    }
    // Chat's handle dragged down by 40: one place on, drawn on the drag
    // fill 5 below where its new place starts.
    QQuickItem* chat = rowOf(R::chat);
    QQuickItem* handle = drawnItemsNamed(chat, u"dragHandle"_s).value(0);
    const QPoint from = handle->mapToScene(QPointF(60, 17)).toPoint();
    QTest::mousePress(scene->window(), Qt::LeftButton, {}, from);
    QTest::mouseMove(scene->window(), from + QPoint(0, 10));
    QTest::mouseMove(scene->window(), from + QPoint(0, 40));
    ASSERT_TRUE(testsupport::runUntil([&] { return state.layout().order.indexOf(R::chat) == 2; }));
    EXPECT_EQ(persisted, 1);
    EXPECT_TRUE(chat->property("dragging").toBool());
    EXPECT_DOUBLE_EQ(chat->property("dragY").toDouble(), 5);
    EXPECT_GT(chat->z(), rowOf(R::projects)->z());
    ASSERT_TRUE(testsupport::runUntil([&] {
        drawn = scene->grab();
        return rowOf(R::projects)->y() == 35;
    })) << "the neighbour springs into Chat's old place";
    EXPECT_TRUE(drawn.save(testsupport::artefactPath(
        u"helvaneui-shell"_s, u"customize-dragging-%1-%2"_s.arg(look, OffscreenWindow::rendererName()))));
    const QPoint middle = chat->mapToScene(QPointF(chat->width() - 60, 17)).toPoint() + QPoint(0, 5);
    EXPECT_TRUE(nearColour(drawn.pixelColor(middle), CustomizeRows::dragFill(scene->environment()->palette()), 6))
        << drawn.pixelColor(middle).name().toStdString();

    QTest::mouseRelease(scene->window(), Qt::LeftButton, {}, from + QPoint(0, 40));
    ASSERT_TRUE(testsupport::runUntil([&] {
        scene->grab();
        return !chat->property("dragging").toBool() && chat->property("dragY").toDouble() == 0;
    })) << "let go, the row springs back into its place";
    EXPECT_EQ(persisted, 1);
}

INSTANTIATE_TEST_SUITE_P(Customize, CustomizeLooks,
                         ::testing::Values(PageRender{"dark-live", Scheme::dark, false},
                                           PageRender{"dark-still", Scheme::dark, true},
                                           PageRender{"light-live", Scheme::light, false},
                                           PageRender{"light-still", Scheme::light, true}),
                         [](const ::testing::TestParamInfo<PageRender>& info) {
                             QString name = QString::fromLatin1(info.param.name);
                             name.remove(u'-');
                             return name.toStdString();
                         });

namespace {

class CustomizeGestures : public ::testing::Test {
protected:
    CustomizeGestures() {
        state.persist = [this](ShellState&) { ++persisted; };
        rows.setState(&state);
        scene = std::make_unique<OffscreenWindow>(
            "CustomizePage { x: 16; y: 12; width: 528; height: 560; rows: customizeRows }", 560, 590,
            OffscreenWindow::Look{},
            [this](QQmlContext& context) { context.setContextProperty(u"customizeRows"_s, &rows); });
        testsupport::drainEvents();
    }

    QQuickItem* handleOf(R route) const {
        QQuickItem* row =
            drawnItemsNamed(scene->window()->contentItem(), u"customizeRow-"_s + shellroute::rawValue(route)).value(0);
        return drawnItemsNamed(row, u"dragHandle"_s).value(0);
    }

    // The points are fractions of a pixel, which QTest's events cannot
    // carry, but the events keep QTest's clock: stamped before the
    // pointer's last event (an earlier test's QTest click), a press and
    // move began no drag.
    void send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, scene->window()->mapToGlobal(at), button, held, Qt::NoModifier);
        QTest::lastMouseTimestamp += 1;
        event.setTimestamp(ulong(QTest::lastMouseTimestamp));
        QCoreApplication::sendEvent(scene->window(), &event);
        testsupport::drainEvents();
    }

    // Drags the page's handle by `points` in one move after the drag has
    // begun, lets go there and waits until the row is back at rest.
    void drag(R route, double points) {
        QQuickItem* handle = handleOf(route);
        QQuickItem* row = handle->parentItem()->parentItem();
        const QPointF from = handle->mapToScene(QPointF(80, handle->height() / 2));
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        const QPointF begun = from + QPointF(0, points > 0 ? 5 : -5);
        send(QEvent::MouseMove, begun, Qt::NoButton, Qt::LeftButton);
        ASSERT_TRUE(row->property("dragging").toBool());
        send(QEvent::MouseMove, from + QPointF(0, points), Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, from + QPointF(0, points), Qt::LeftButton, Qt::NoButton);
        ASSERT_TRUE(testsupport::runUntil(
            [&] { return !row->property("dragging").toBool() && row->property("dragY").toDouble() == 0; }));
    }

    ShellState state{ShellLayout(), {}, {}};
    CustomizeRows rows;
    int persisted = 0;
    std::unique_ptr<OffscreenWindow> scene;
};

}  // namespace

TEST_F(CustomizeGestures, FractionalDragsMoveWholeRowsFromHalfARow) {
    const struct {
        double points;
        int files;
        int writes;
    } drags[] = {{17.4, 3, 0}, {-17.4, 3, 0}, {17.5, 4, 1}, {-17.5, 3, 1}, {52.5, 5, 1}, {-52.5, 3, 1}};
    for (const auto& expected : drags) {
        SCOPED_TRACE(expected.points);
        const int before = persisted;
        drag(R::files, expected.points);
        EXPECT_EQ(state.layout().order.indexOf(R::files), expected.files);
        EXPECT_EQ(persisted - before, expected.writes);
    }
    EXPECT_EQ(state.layout().order, ShellLayout::defaultOrder());
}

TEST_F(CustomizeGestures, AccessibleActionsMoveEarlierAndLater) {
    const struct {
        R route;
        QString action;
        QList<R> firstTwo;
    } moves[] = {{R::home, QAccessibleActionInterface::decreaseAction(), {R::home, R::chat}},
                 {R::home, QAccessibleActionInterface::increaseAction(), {R::chat, R::home}},
                 {R::home, QAccessibleActionInterface::decreaseAction(), {R::home, R::chat}}};
    for (const auto& move : moves) {
        SCOPED_TRACE(move.action.toStdString());
        QAccessibleInterface* row = QAccessible::queryAccessibleInterface(handleOf(move.route));
        ASSERT_TRUE(row && row->actionInterface());
        EXPECT_EQ(row->text(QAccessible::Name), shellroute::title(move.route));
        EXPECT_EQ(row->text(QAccessible::Description), u"Move earlier, Move later"_s);
        row->actionInterface()->doAction(move.action);
        EXPECT_EQ(state.layout().order.mid(0, 2), move.firstTwo);
    }
    EXPECT_EQ(persisted, 3) << "Move earlier on the first row still writes the layout";

    QAccessibleInterface* last = QAccessible::queryAccessibleInterface(handleOf(R::widgets));
    ASSERT_TRUE(last && last->actionInterface());
    last->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(state.layout().order, ShellLayout::defaultOrder()) << "the last row stays last";
    EXPECT_EQ(persisted, 4);
}
