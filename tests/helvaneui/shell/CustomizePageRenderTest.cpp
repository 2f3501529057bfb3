// The Customize page drawn offscreen by whichever renderer the run uses,
// dark and light, live and still, without a warning: the rows of the
// layout's order with Hide and Show only on pages that are not core, the
// settings column, and, live, a row in the middle of a drag (dragged over
// the page with the pointer, its place changed under it, drawn on the drag
// fill above its neighbours). The pictures are kept.

#include "HelvaneUI/shell/CustomizeRows.h"
#include "OffscreenWindow.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"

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
            [this](QQmlEngine& engine) { engine.rootContext()->setContextProperty(u"customizeRows"_s, &rows); });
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
    EXPECT_TRUE(nearColour(drawn.pixelColor(middle), CustomizeRows::dragFill(), 6))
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
