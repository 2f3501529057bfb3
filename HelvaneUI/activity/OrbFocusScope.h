#pragma once

#include "HelvaneUI/foundation/ScopeChain.h"

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class OrbFocusReader;

// Makes the orbs inside it look at a point of the host's choosing: an orb
// reads the nearest enclosing scope's `orbFocus`, (0, 0) (no focus) when
// none encloses it, as `OrbFocusScope.nearest`.
class OrbFocusScope : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(OrbFocusReader)
    Q_PROPERTY(QPointF orbFocus READ orbFocus WRITE setOrbFocus NOTIFY orbFocusChanged)

public:
    explicit OrbFocusScope(QQuickItem* parent = nullptr);

    QPointF orbFocus() const { return focus_; }
    void setOrbFocus(QPointF focus);

    // The focus written nearest above the item, or (0, 0).
    static QPointF nearestTo(const QQuickItem* item);
    static OrbFocusReader* qmlAttachedProperties(QObject* object);

signals:
    void orbFocusChanged();

private:
    QPointF focus_;
};

// What an item reads of the scopes around it; it follows the item as it
// moves between parents and the scope as its focus changes.
class OrbFocusReader : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QPointF nearest READ nearest NOTIFY nearestChanged)

public:
    explicit OrbFocusReader(QObject* attachee);

    QPointF nearest() const { return nearest_; }

signals:
    void nearestChanged();

private:
    void follow();

    QPointer<QQuickItem> item_;
    ScopeChain chain_;
    QPointF nearest_;
};
