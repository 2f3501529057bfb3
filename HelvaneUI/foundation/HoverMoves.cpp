#include "HelvaneUI/foundation/HoverMoves.h"

#include <QQmlInfo>
#include <QQuickItem>

namespace {

// The attachee's property that says the pointer is on it.
QMetaProperty hoverOf(const QObject& attachee) {
    const QMetaObject* type = attachee.metaObject();
    for (const char* name : {"hovered", "containsMouse"}) {
        const int index = type->indexOfProperty(name);
        if (index >= 0 && type->property(index).hasNotifySignal()) {
            return type->property(index);
        }
    }
    return {};
}

// The item the pointer is on: the attachee itself, or the item a pointer
// handler is declared in.
QQuickItem* itemOf(QObject& attachee) {
    if (auto* item = qobject_cast<QQuickItem*>(&attachee)) {
        return item;
    }
    return qobject_cast<QQuickItem*>(attachee.parent());
}

}  // namespace

HoverMovesAttached::HoverMovesAttached(QObject* attachee)
    : QObject(attachee), attachee_(attachee), hover_(hoverOf(*attachee)) {
    connect(&moves_, &PointerMoves::movedChanged, this, &HoverMovesAttached::pointedChanged);
    if (!hover_.isValid()) {
        qmlWarning(attachee) << "HoverMoves needs a hovered or containsMouse property to follow";
        return;
    }
    moves_.setItem(itemOf(*attachee));
    // Found once: every control with a hover look carries one of these.
    static const QMetaMethod readHoverSlot = staticMetaObject.method(staticMetaObject.indexOfSlot("readHover()"));
    connect(attachee, hover_.notifySignal(), this, readHoverSlot);
    readHover();
}

void HoverMovesAttached::readHover() {
    moves_.setHovered(hover_.read(attachee_).toBool());
}
