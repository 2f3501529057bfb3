#pragma once

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The scope the sandboxed widgets under it keep their stored values in,
// so that two tabs of the Widgets page showing the same widget keep them
// apart: a view reads the nearest scope up its chain of parents, and the
// empty scope under none.
class WidgetScope : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString widgetScope READ widgetScope WRITE setWidgetScope NOTIFY widgetScopeChanged)

public:
    explicit WidgetScope(QQuickItem* parent = nullptr);

    QString widgetScope() const { return scope_; }
    void setWidgetScope(const QString& scope);

    // The scope that applies to the item: the nearest one above it (itself
    // included), else the empty one.
    static QString scopeOf(const QQuickItem* item);

signals:
    void widgetScopeChanged();

private:
    QString scope_;
};
