#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>

// Lets go of every connection in the list and empties it: how a view model
// stops following a store, a state or a chain of items before it follows
// another.
inline void letGo(QList<QMetaObject::Connection>& connections) {
    for (const QMetaObject::Connection& connection : std::as_const(connections)) {
        QObject::disconnect(connection);
    }
    connections.clear();
}
