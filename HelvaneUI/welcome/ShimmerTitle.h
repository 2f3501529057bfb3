#pragma once

#include "Platform/clock/Clock.h"

#include <QDateTime>
#include <QFont>
#include <QGradientStops>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A word filled with a light band that sweeps across it from left to right
// every 2.6 s, drawn on the shared clock at most 30 times a second while
// it is shown and not `paused`.
class ShimmerTitle : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool paused READ paused WRITE setPaused NOTIFY pausedChanged)
    Q_PROPERTY(double phase READ phase NOTIFY phaseChanged)

public:
    explicit ShimmerTitle(QQuickItem* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    bool paused() const { return paused_; }
    void setPaused(bool paused);
    double phase() const { return phase_; }

    // The band's place at that time, from the seconds since 1 January 2001
    // 00:00 UTC.
    static double phaseAt(const QDateTime& time);
    static QFont font();
    static QGradientStops stops();

    void paint(QPainter* painter) override;

signals:
    void textChanged();
    void pausedChanged();
    void phaseChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void retick();
    void step();

    QString text_;
    bool paused_ = false;
    double phase_ = 0;
    platform::ScheduledWork ticking_;
};
