#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The home's one orb on its way between slots. The orb stands with its
// centre on the centre of the slot item, mapped into the item the orb is
// placed in, at the slot's scale, and follows the slot wherever it is laid
// out or scrolled. When the slot's name changes where motion runs, the orb
// glides there from where it stood: `glideStarted` asks the view to run
// `progress` from 0 to 1 on the canvas spring, and the way ends on the new
// slot however it moves meanwhile. It jumps the first time it is placed,
// when it comes back from no slot, in a still render and under reduce
// motion. A change of name, slot item and scale that arrive one after the
// other in the same turn of the event loop count as one move.
//
// The orb is cut like the content its slot sits in: `clip` is the part of
// `within` that the slot's clipping items (a scroll view's viewport) leave
// open, so a slot scrolled away takes the orb with it; where no item clips
// the slot, it reaches far past any screen. On the way between two slots
// the clip goes from the old slot's to the new one's.
//
// GUI thread only.
class OrbGlide : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Empty while no orb shows.
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY inputsChanged)
    Q_PROPERTY(QQuickItem* slotItem READ slotItem WRITE setSlotItem NOTIFY inputsChanged)
    Q_PROPERTY(QQuickItem* within READ within WRITE setWithin NOTIFY inputsChanged)
    Q_PROPERTY(double slotScale READ slotScale WRITE setSlotScale NOTIFY inputsChanged)
    Q_PROPERTY(bool isStaticRender READ isStaticRender WRITE setStaticRender NOTIFY inputsChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY inputsChanged)
    Q_PROPERTY(bool glides READ glides NOTIFY inputsChanged)
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY shownChanged)
    Q_PROPERTY(QPointF centre READ centre NOTIFY shownChanged)
    Q_PROPERTY(double scale READ scale NOTIFY shownChanged)
    Q_PROPERTY(bool gliding READ gliding NOTIFY shownChanged)
    Q_PROPERTY(QRectF clip READ clip NOTIFY shownChanged)

public:
    explicit OrbGlide(QObject* parent = nullptr);

    const QString& name() const { return name_; }
    void setName(const QString& name);
    QQuickItem* slotItem() const { return slot_; }
    void setSlotItem(QQuickItem* slot);
    QQuickItem* within() const { return within_; }
    void setWithin(QQuickItem* within);
    double slotScale() const { return slotScale_; }
    void setSlotScale(double scale);
    bool isStaticRender() const { return isStaticRender_; }
    void setStaticRender(bool still);
    bool reduceMotion() const { return reduceMotion_; }
    void setReduceMotion(bool reduce);
    bool glides() const;
    double progress() const { return progress_; }
    void setProgress(double progress);

    // Where the orb's centre stands, in the coordinates of `within`.
    QPointF centre() const;
    double scale() const;
    bool gliding() const { return progress_ < 1; }
    // Where the orb may show, in the coordinates of `within`.
    QRectF clip() const;
    // The slot's centre in the coordinates of `within`, as last laid out.
    QPointF target() const { return target_; }

signals:
    void inputsChanged();
    void shownChanged();
    void glideStarted();

private:
    void beginMove();
    void settle();
    void follow();
    void measure();
    void followMotion();
    QRectF openArea() const;

    QString name_;
    QPointer<QQuickItem> slot_;
    QPointer<QQuickItem> within_;
    double slotScale_ = 1;
    bool isStaticRender_ = false;
    bool reduceMotion_ = false;
    double progress_ = 1;

    QPointF target_;
    QRectF targetClip_;
    QPointF from_;
    QRectF fromClip_;
    double fromScale_ = 1;
    QString settledName_;
    bool placed_ = false;
    // A move is waiting for the rest of its inputs.
    bool moving_ = false;
    QPointF movingFrom_;
    double movingFromScale_ = 1;
    QRectF movingFromClip_;
    QList<QMetaObject::Connection> watched_;
};
