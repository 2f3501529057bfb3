#pragma once

// What the talk views' window tests do with a menu and the keyboard: find
// the menu an item holds, wait for it to open or close, read its items, and
// Tab until the keyboard is on a control of a name.

#include "support/EventLoop.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

#include <algorithm>
#include <functional>

namespace menusteps {

// The first menu under `holder`; none when it holds none.
inline QObject* menuIn(const QQuickItem* holder) {
    const QList<QObject*> held = holder ? holder->findChildren<QObject*>() : QList<QObject*>();
    const auto menu = std::ranges::find_if(held, [](QObject* o) { return o->inherits("QQuickMenu"); });
    return menu == held.end() ? nullptr : *menu;
}

inline QQuickItem* itemOf(QObject* menu, int index) {
    QQuickItem* item = nullptr;
    QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
    return item;
}

inline bool opens(QObject* menu) {
    return testsupport::runUntil([&] { return menu->property("opened").toBool(); });
}

inline bool closes(QObject* menu) {
    return testsupport::runUntil([&] { return !menu->property("visible").toBool(); });
}

inline int current(QObject* menu) {
    return menu->property("currentIndex").toInt();
}

// Presses Tab (`tab`) until the keyboard is on the control of that name in
// the window, a few presses at most.
inline bool tabTo(QQuickWindow& window, const std::function<void()>& tab, const QString& name) {
    for (int presses = 0; presses < 8; ++presses) {
        QQuickItem* was = window.activeFocusItem();
        tab();
        if (!testsupport::runUntil([&] { return window.activeFocusItem() != was; })) {
            return false;
        }
        if (window.activeFocusItem()->objectName() == name) {
            return true;
        }
    }
    return false;
}

}  // namespace menusteps
