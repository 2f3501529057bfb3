// The prompter's view in its real panel window, drawn by the hardware
// renderer path (OpenGL on the test display): the see-through water opens a
// hole in the panel where the pointer rests, and the panel is whole again
// once the pointer leaves.

#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/views/NotchPanel.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "Platform/defaults/Defaults.h"
#include "cuewell/panel/RealPanelFixture.h"
#include "support/EventLoop.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QSGRendererInterface>

#include <gtest/gtest.h>

namespace {

class PanelWater : public RealPanelFixture {
protected:
    // The panel's pixel at a point of the panel, as the window draws it.
    QColor pixelAt(const QImage& picture, QPointF inPanel) const {
        const QPointF inWindow = panelItem()->mapToScene(inPanel);
        const qreal ratio = window->devicePixelRatio();
        return picture.pixelColor(int(inWindow.x() * ratio), int(inWindow.y() * ratio));
    }
    QQuickItem* panelItem() const { return itemNamed(window->contentItem(), QStringLiteral("panel")); }

    // The view is laid into the window's items, not among its objects.
    static QQuickItem* itemNamed(QQuickItem* item, const QString& name) {
        if (item->objectName() == name) {
            return item;
        }
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = itemNamed(child, name)) {
                return found;
            }
        }
        return nullptr;
    }

    Prompter prompter{platform::Defaults::standard()};
    platform::NotchPanelWindow* window = nullptr;
};

}  // namespace

TEST_F(PanelWater, TheHoleOpensUnderThePointerOnTheGpu) {
    prompter.show();
    ASSERT_NE(prompter.panel(), nullptr);
    window = &static_cast<NotchPanel*>(prompter.panel())->window();
    ASSERT_TRUE(testsupport::runUntil([&] { return window->isExposed() && prompter.shown(); }));
    ASSERT_NE(window->rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
    ASSERT_TRUE(panelItem());
    // The panel has grown to its open size.
    ASSERT_TRUE(testsupport::runUntil([&] { return panelItem()->width() == 820 && panelItem()->height() > 100; }));

    const QPointF over(300, 60);
    const QPointF away(700, 40);
    ASSERT_TRUE(testsupport::runUntil([&] { return pixelAt(window->grabWindow(), over).alpha() == 255; }));

    // The session moves the water with the real pointer; this test places
    // it itself.
    prompter.stopWatchingPointer();
    prompter.setWater(over);
    ASSERT_TRUE(testsupport::runUntil([&] { return pixelAt(window->grabWindow(), over).alpha() == 0; }));
    const QImage holed = window->grabWindow();
    holed.save(QCoreApplication::applicationDirPath() + QStringLiteral("/panel-water.png"));
    EXPECT_GT(pixelAt(holed, away).alpha(), 150);

    prompter.setWater(std::nullopt);
    EXPECT_TRUE(testsupport::runUntil([&] { return pixelAt(window->grabWindow(), over).alpha() == 255; }));
}
