#pragma once

#include "OffscreenWindow.h"

#include <QList>
#include <QQuickItem>
#include <QString>

#include <gtest/gtest.h>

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

inline QQuickItem* sceneItem(const OffscreenWindow& scene, const char* name) {
    auto* found = qobject_cast<QQuickItem*>(scene.find(name));
    EXPECT_TRUE(found) << name;
    return found;
}

}  // namespace blockscene
