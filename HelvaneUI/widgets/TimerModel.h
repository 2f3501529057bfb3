#pragma once

#include "HelvaneUI/widgets/TimerCountdown.h"
#include "Platform/clock/Clock.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace platform {
class Defaults;
}

// The timer widget's state: the length in minutes, shared by every timer
// through the user defaults ("helvane.timer.minutes", 25 when missing) and
// followed at once when another timer steps it, and this widget's own
// countdown. While it runs it is worked out again every 0.5 s on the shared
// clock, never in a still picture.
class TimerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool staticRender READ staticRender WRITE setStaticRender NOTIFY staticRenderChanged)
    Q_PROPERTY(int minutes READ minutes NOTIFY minutesChanged)
    Q_PROPERTY(QString heading READ heading CONSTANT)
    Q_PROPERTY(QString label READ label NOTIFY leftChanged)
    Q_PROPERTY(double share READ share NOTIFY leftChanged)
    Q_PROPERTY(bool finished READ finished NOTIFY leftChanged)
    Q_PROPERTY(bool running READ running NOTIFY countdownChanged)
    Q_PROPERTY(bool resettable READ resettable NOTIFY countdownChanged)
    Q_PROPERTY(QString startSymbol READ startSymbol NOTIFY countdownChanged)
    Q_PROPERTY(QString startLabel READ startLabel NOTIFY countdownChanged)
    Q_PROPERTY(QString minusLabel READ minusLabel CONSTANT)
    Q_PROPERTY(QString plusLabel READ plusLabel CONSTANT)
    Q_PROPERTY(QString resetLabel READ resetLabel CONSTANT)

public:
    static inline const QString minutesKey = QStringLiteral("helvane.timer.minutes");

    // Over the product's standard defaults.
    explicit TimerModel(QObject* parent = nullptr);
    TimerModel(platform::Defaults& defaults, QObject* parent = nullptr);

    bool staticRender() const { return staticRender_; }
    void setStaticRender(bool staticRender);

    int minutes() const;
    static QString heading();
    QString label() const;
    double share() const;
    bool finished() const;
    bool running() const { return countdown_.running(); }
    bool resettable() const { return !countdown_.idle(); }
    QString startSymbol() const;
    // What the buttons say to assistive technology.
    QString startLabel() const;
    static QString minusLabel();
    static QString plusLabel();
    static QString resetLabel();
    const TimerCountdown& countdown() const { return countdown_; }

    Q_INVOKABLE void startOrPause();
    Q_INVOKABLE void reset();
    Q_INVOKABLE void minus();
    Q_INVOKABLE void plus();

signals:
    void staticRenderChanged();
    void minutesChanged();
    void leftChanged();
    void countdownChanged();

private:
    void setCountdown(TimerCountdown countdown);
    void step(int by);
    void follow();

    QPointer<platform::Defaults> defaults_;
    TimerCountdown countdown_;
    bool staticRender_ = false;
    platform::ScheduledWork ticking_;
};
