#pragma once

#include "HelvaneUI/foundation/ScopeChain.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <optional>

class TrayOverrideReader;

// Pins the three progress values of the file trays inside it, whatever
// their hosts pass: a host that drives a tray's appearing, opening and glow
// directly puts the tray in one. A tray reads the nearest enclosing scope
// as `TrayOverride.pinned` with its `appear`, `open` and `targeted`; with
// none around it nothing is pinned. Nothing in the library makes one.
class TrayOverride : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(TrayOverrideReader)
    Q_PROPERTY(double appear READ appear WRITE setAppear NOTIFY valuesChanged)
    Q_PROPERTY(double open READ open WRITE setOpen NOTIFY valuesChanged)
    Q_PROPERTY(double targeted READ targeted WRITE setTargeted NOTIFY valuesChanged)

public:
    // The pinned values as a tray takes them.
    struct Values {
        double appear = 0;
        double open = 0;
        double targeted = 0;
        bool operator==(const Values&) const = default;
    };

    explicit TrayOverride(QQuickItem* parent = nullptr);

    double appear() const { return values_.appear; }
    void setAppear(double appear);
    double open() const { return values_.open; }
    void setOpen(double open);
    double targeted() const { return values_.targeted; }
    void setTargeted(double targeted);
    Values values() const { return values_; }

    // The values of the scope nearest above the item, or none.
    static std::optional<Values> nearestTo(const QQuickItem* item);
    static TrayOverrideReader* qmlAttachedProperties(QObject* object);

signals:
    void valuesChanged();

private:
    void change(double& field, double value);

    Values values_;
};

// What a tray reads of the scopes around it; it follows the tray as it
// moves between parents and the scope as its values change.
class TrayOverrideReader : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool pinned READ pinned NOTIFY nearestChanged)
    Q_PROPERTY(double appear READ appear NOTIFY nearestChanged)
    Q_PROPERTY(double open READ open NOTIFY nearestChanged)
    Q_PROPERTY(double targeted READ targeted NOTIFY nearestChanged)

public:
    explicit TrayOverrideReader(QObject* attachee);

    bool pinned() const { return nearest_.has_value(); }
    double appear() const { return nearest_ ? nearest_->appear : 0; }
    double open() const { return nearest_ ? nearest_->open : 0; }
    double targeted() const { return nearest_ ? nearest_->targeted : 0; }
    std::optional<TrayOverride::Values> nearest() const { return nearest_; }

signals:
    void nearestChanged();

private:
    void follow();

    QPointer<QQuickItem> item_;
    ScopeChain chain_;
    std::optional<TrayOverride::Values> nearest_;
};
