// The icon dock in a real window on the test's own X server under openbox,
// drawn by OpenGL with the animations running: real pointer clicks on every
// slot and on every entry of the More tools menu ask the host to open their
// page once each, and a slot under the pointer takes the hover tint, the
// pressed tint while held and the hover tint again once let go.

#include "HelvaneUI/foundation/ButtonLook.h"
#include "HelvaneUI/shell/ShellDockModel.h"
#include "OffscreenWindow.h"
#include "RealWindow.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using R = ShellRoute;

namespace {

class ShellDockWindow : public ::testing::Test {
protected:
    void SetUp() override {
        view = std::make_unique<realwindow::RealView>(
            "Rectangle { anchors.fill: parent; color: \"#202020\" }\n"
            "ShellDock { objectName: \"dock\"; x: 20; y: 16; model: ShellDockModel { objectName: \"dockModel\" } }\n",
            QSize(330, 440), u"Dock"_s);
        model = view->view()->rootObject()->findChild<ShellDockModel*>(u"dockModel"_s);
        ASSERT_TRUE(model);
        model->setOpen([this](R route) { opened << route; });
        dock = qobject_cast<QQuickItem*>(view->find("dock"));
        ASSERT_TRUE(dock);
    }

    QPoint centreOf(QQuickItem* item) const {
        return view->onScreen(item, QPointF(item->width() / 2, item->height() / 2));
    }
    QList<QQuickItem*> dockSlots() const { return drawnItemsNamed(dock, u"dockSlot"_s); }
    // The slot's button (page or tools) or menu button.
    QQuickItem* control(int slot) const {
        QList<QQuickItem*> found = drawnItemsNamed(dockSlots().at(slot), u"dockButton"_s);
        found << drawnItemsNamed(dockSlots().at(slot), u"dockMenuButton"_s);
        return found.value(0);
    }
    double tint(int slot) const { return control(slot)->property("look").value<ButtonLook>().fill.alphaF(); }

    std::unique_ptr<realwindow::RealView> view;
    ShellDockModel* model = nullptr;
    QQuickItem* dock = nullptr;
    QList<R> opened;
};

}  // namespace

TEST_F(ShellDockWindow, EverySlotAndMenuEntryOpensItsPageOnce) {
    const QList<R> pages{R::home, R::chat, R::projects, R::files, R::activity};
    for (int slot = 0; slot < pages.size(); ++slot) {
        realwindow::desktop().click(centreOf(control(slot)));
        ASSERT_TRUE(testsupport::runUntil([&] { return opened.size() == slot + 1; })) << slot;
    }
    EXPECT_EQ(opened, pages);

    const QList<R> menu{R::connections, R::map,   R::results,  R::history, R::browser,
                        R::todo,        R::usage, R::calendar, R::widgets, R::customize};
    opened.clear();
    QObject* tools = control(5)->findChild<QObject*>(u"dockMenu"_s);
    ASSERT_TRUE(tools);
    for (int entry = 0; entry < menu.size(); ++entry) {
        realwindow::desktop().click(centreOf(control(5)));
        ASSERT_TRUE(testsupport::runUntil([&] { return tools->property("opened").toBool(); })) << entry;
        if (entry == 0) {
            // Two frames after the menu has come in.
            ASSERT_TRUE(testsupport::runUntil([&] { return tools->property("opacity").toDouble() == 1; }));
            const qsizetype drawnFrames = view->frames().size();
            ASSERT_TRUE(testsupport::runUntil([&] {
                view->view()->update();
                return view->frames().size() >= drawnFrames + 2;
            }));
            EXPECT_TRUE(view->screen().save(testsupport::artefactPath(u"helvaneui-shell"_s, u"dock-menu-window"_s)));
            EXPECT_TRUE(opened.isEmpty()) << "the menu slot opens the menu, not a page";
        }
        QList<QQuickItem*> entries = tools->findChildren<QQuickItem*>(u"dockMenuEntry"_s);
        ASSERT_EQ(entries.size(), menu.size());
        std::sort(entries.begin(), entries.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
        realwindow::desktop().click(centreOf(entries.at(entry)));
        ASSERT_TRUE(testsupport::runUntil([&] { return opened.size() == entry + 1; })) << entry;
        ASSERT_TRUE(testsupport::runUntil([&] { return !tools->property("visible").toBool(); }));
    }
    testsupport::drainEvents();
    EXPECT_EQ(opened, menu);
}

TEST_F(ShellDockWindow, HoverPressAndReleaseTints) {
    QQuickItem* chat = control(1);
    EXPECT_EQ(tint(1), 0);
    realwindow::desktop().moveTo(centreOf(chat));
    ASSERT_TRUE(testsupport::runUntil([&] { return chat->property("hovered").toBool(); }));
    EXPECT_NEAR(tint(1), 0.07, 0.002);
    realwindow::desktop().press(centreOf(chat));
    ASSERT_TRUE(testsupport::runUntil([&] { return chat->property("pressed").toBool(); }));
    EXPECT_NEAR(tint(1), 0.15, 0.002) << "hovered and pressed shows the pressed tint alone";
    // The tint is drawn once its ease has run: white at 15 % over the black
    // body.
    const QPoint inside = centreOf(chat) + QPoint(0, 12);
    ASSERT_TRUE(testsupport::runUntil([&] { return std::abs(qGray(view->screen().pixel(inside)) - 38) <= 4; }))
        << qGray(view->screen().pixel(inside));
    realwindow::desktop().release();
    ASSERT_TRUE(testsupport::runUntil([&] { return !chat->property("pressed").toBool(); }));
    EXPECT_NEAR(tint(1), 0.07, 0.002) << "let go over the slot, the hover tint is back";
    ASSERT_TRUE(testsupport::runUntil([&] { return std::abs(qGray(view->screen().pixel(inside)) - 18) <= 4; }))
        << qGray(view->screen().pixel(inside));
    EXPECT_EQ(opened, QList<R>{R::chat});
}
