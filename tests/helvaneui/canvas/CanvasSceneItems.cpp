/*
 * Walks the visual tree through childItems(), each parent before its children. find() stops at the
 * first match, while all() goes on below a match too, so nested items of one name are each listed;
 * a null root gives null or an empty list.
 */
#include "CanvasSceneItems.h"

namespace canvasscene {

namespace {

void collectNamed(QQuickItem* root, const QString& name, QList<QQuickItem*>& found) {
    if (root->objectName() == name) {
        found.append(root);
    }
    for (QQuickItem* child : root->childItems()) {
        collectNamed(child, name, found);
    }
}

}  // namespace

QQuickItem* find(QQuickItem* root, const QString& name) {
    if (!root) {
        return nullptr;
    }
    if (root->objectName() == name) {
        return root;
    }
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = find(child, name)) {
            return found;
        }
    }
    return nullptr;
}

QList<QQuickItem*> all(QQuickItem* root, const QString& name) {
    QList<QQuickItem*> found;
    if (root) {
        collectNamed(root, name, found);
    }
    return found;
}

}  // namespace canvasscene
