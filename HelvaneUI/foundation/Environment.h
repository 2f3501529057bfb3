#pragma once

#include "HelvaneUI/foundation/WindowEnvironment.h"

#include <QList>
#include <QMetaObject>

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickItem;
class QQuickWindow;

// What a view reads of its window's environment, attached to any item:
// `Environment.palette.primary`, `Environment.isStaticRender`, ... It
// follows the item into whichever window shows it; inside a dark
// `PaletteScope` the palette is the dark one. The scopes are found again
// when the item gets another parent or window (a part moved under another
// parent in the same window keeps the palette it had).
class EnvironmentAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Palette palette READ palette NOTIFY paletteChanged)
    Q_PROPERTY(bool isStaticRender READ isStaticRender NOTIFY isStaticRenderChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY reduceMotionChanged)
    Q_PROPERTY(bool reduceTransparency READ reduceTransparency NOTIFY reduceTransparencyChanged)
    Q_PROPERTY(bool hasMotionClock READ hasMotionClock NOTIFY motionClockChanged)
    Q_PROPERTY(double motionClock READ motionClock NOTIFY motionClockChanged)
    Q_PROPERTY(QString masterProvider READ masterProvider NOTIFY masterProviderChanged)

public:
    explicit EnvironmentAttached(QObject* attachee);

    Palette palette() const { return dark_ ? Palette::dark() : current_->palette(); }
    bool isStaticRender() const { return current_->isStaticRender(); }
    bool reduceMotion() const { return current_->reduceMotion(); }
    bool reduceTransparency() const { return current_->reduceTransparency(); }
    bool hasMotionClock() const { return current_->hasMotionClock(); }
    double motionClock() const { return current_->motionClockSeconds(); }
    QString masterProvider() const { return current_->masterProviderName(); }

signals:
    void paletteChanged();
    void isStaticRenderChanged();
    void reduceMotionChanged();
    void reduceTransparencyChanged();
    void motionClockChanged();
    void masterProviderChanged();

private:
    void follow(QQuickWindow* window);
    // Follows the item into its window and its scopes, telling of a palette
    // that changed with them.
    void place();
    void readScopes();

    QPointer<QQuickItem> item_;
    QPointer<WindowEnvironment> current_;
    QList<QMetaObject::Connection> scopes_;
    bool dark_ = false;
};

class Environment : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Environment is read as an attached property.")
    QML_ATTACHED(EnvironmentAttached)

public:
    static EnvironmentAttached* qmlAttachedProperties(QObject* object) { return new EnvironmentAttached(object); }
};
