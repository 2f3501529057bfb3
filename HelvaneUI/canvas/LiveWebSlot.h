#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

// Whether a view may hold a live web view now: its window holds at most
// eight (platform::WebViewSlots), and none without a started web engine.
// While `wanted` and not yet granted it waits in the window's line; it
// gives its slot back when no longer wanted, when it leaves the window and
// when it goes.
class LiveWebSlot : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool wanted READ wanted WRITE setWanted NOTIFY wantedChanged)
    Q_PROPERTY(bool granted READ granted NOTIFY grantedChanged)

public:
    explicit LiveWebSlot(QQuickItem* parent = nullptr);
    ~LiveWebSlot() override;

    bool wanted() const { return wanted_; }
    void setWanted(bool wanted);
    bool granted() const { return granted_; }

signals:
    void wantedChanged();
    void grantedChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void update();
    void setGranted(bool granted);
    void leave();
    void slotGranted(QObject* holder);

    bool wanted_ = false;
    bool granted_ = false;
    QPointer<QQuickWindow> asked_;
};
