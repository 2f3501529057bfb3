#pragma once

#include "OffscreenWindow.h"

#include <QCoreApplication>
#include <QList>
#include <QMouseEvent>
#include <QQuickItem>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Finding the parts of a canvas block drawn offscreen.
namespace blockscene {

// The items under `root` in the item tree (a repeater's rows are not its
// object children) whose names begin with `prefix`, in drawing order.
inline QList<QQuickItem*> namedUnder(QQuickItem* root, const QString& prefix) {
    QList<QQuickItem*> found;
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName().startsWith(prefix)) {
            found << child;
        }
        found << namedUnder(child, prefix);
    }
    return found;
}

// The items under `root` named exactly `name`, in drawing order.
inline QList<QQuickItem*> allNamed(QQuickItem* root, const QString& name) {
    QList<QQuickItem*> found = namedUnder(root, name);
    found.removeIf([&](const QQuickItem* item) { return item->objectName() != name; });
    return found;
}

// The item under `root` named exactly `name`, or none.
inline QQuickItem* itemUnder(QQuickItem* root, const QString& name) {
    for (QQuickItem* item : namedUnder(root, name)) {
        if (item->objectName() == name) {
            return item;
        }
    }
    return nullptr;
}

inline QQuickItem* sceneItem(const OffscreenWindow& scene, const char* name) {
    auto* found = qobject_cast<QQuickItem*>(scene.find(name));
    EXPECT_TRUE(found) << name;
    return found;
}

// A click of the left button on the item's centre, sent to its window.
inline void click(QQuickItem* item) {
    QQuickWindow* window = item->window();
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QMouseEvent press(QEvent::MouseButtonPress, centre, centre, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, centre, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
}

// The four looks a block is drawn in: dark and light, live and still.
struct BlockLook {
    const char* name;
    platform::DesktopAppearance::ColorScheme scheme;
    bool isStatic;
};

inline std::vector<BlockLook> fourLooks() {
    using Scheme = platform::DesktopAppearance::ColorScheme;
    return {{"darkLive", Scheme::dark, false},
            {"darkStatic", Scheme::dark, true},
            {"lightLive", Scheme::light, false},
            {"lightStatic", Scheme::light, true}};
}

inline std::string lookName(const ::testing::TestParamInfo<BlockLook>& info) {
    return info.param.name;
}

}  // namespace blockscene
