#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "HelvaneUI/activity/MiniOrbTimeline.h"

// A mini orb's hold on its window's shared timeline: `seconds` follows the
// timeline while the orb is visible in a shown window and not `paused`;
// otherwise it keeps the time of the last frame drawn.
class MiniOrbTicker : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool paused READ paused WRITE setPaused NOTIFY pausedChanged)
    Q_PROPERTY(double seconds READ seconds NOTIFY secondsChanged)
    Q_PROPERTY(bool live READ live NOTIFY liveChanged)

public:
    explicit MiniOrbTicker(QQuickItem* parent = nullptr);
    ~MiniOrbTicker() override;

    bool paused() const { return paused_; }
    void setPaused(bool paused);
    double seconds() const { return seconds_; }
    bool live() const { return timeline_ != nullptr; }

signals:
    void pausedChanged();
    void secondsChanged();
    void liveChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void follow(QQuickWindow* window);
    void reconsider();
    void setSeconds(double seconds);

    bool paused_ = false;
    double seconds_ = 0;
    QPointer<QQuickWindow> window_;
    QMetaObject::Connection windowShown_;
    QPointer<MiniOrbTimeline> timeline_;
    QMetaObject::Connection ticks_;
};
