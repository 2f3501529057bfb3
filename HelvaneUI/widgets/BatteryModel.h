#pragma once

#include "Platform/clock/Clock.h"
#include "Platform/power/PowerSources.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QFont>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The battery widget's level and charging state, read from the shared power
// sources when the widget comes on screen and again 30 s after each answer
// while it stays there (a still picture reads once and stands). A read that
// finds no battery leaves what the widget showed before.
class BatteryModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(bool staticRender READ staticRender WRITE setStaticRender NOTIFY staticRenderChanged)
    Q_PROPERTY(QString heading READ heading CONSTANT)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)
    Q_PROPERTY(QString symbol READ symbol NOTIFY readingChanged)
    Q_PROPERTY(bool hasLevel READ hasLevel NOTIFY readingChanged)
    Q_PROPERTY(QString levelText READ levelText NOTIFY readingChanged)
    Q_PROPERTY(double fill READ fill NOTIFY readingChanged)
    Q_PROPERTY(QColor fillColor READ fillColor NOTIFY readingChanged)
    Q_PROPERTY(QString stateText READ stateText NOTIFY readingChanged)

public:
    // What the widget shows: the level in per cent (absent until a battery
    // reported one) and whether it charges.
    struct Reading {
        std::optional<qint64> level;
        bool charging = false;
        bool operator==(const Reading&) const = default;
    };

    static constexpr platform::Milliseconds readInterval{30000};

    explicit BatteryModel(QObject* parent = nullptr);
    ~BatteryModel() override;

    // The reading after the sources: each battery with both figures and a
    // full figure of at least 1 overwrites the one before, so the last one
    // wins; its level is the whole per cent, cut toward zero, and it
    // charges only when it says so.
    static Reading fold(const QList<platform::PowerSource>& sources, Reading reading);
    // The share of the bar the level fills, 0 to 1: a level past 100 keeps
    // its number but fills the bar and no more.
    static double fillOf(qint64 level);
    static QColor fillColorOf(qint64 level);

    bool shown() const { return shown_; }
    void setShown(bool shown);
    bool staticRender() const { return staticRender_; }
    void setStaticRender(bool staticRender);
    const Reading& reading() const { return reading_; }
    // How many reads have come back.
    int answers() const { return answers_; }

    static QString heading();
    static QString emptyText();
    QString symbol() const;
    bool hasLevel() const { return reading_.level.has_value(); }
    QString levelText() const;
    double fill() const { return fillOf(reading_.level.value_or(0)); }
    QColor fillColor() const { return fillColorOf(reading_.level.value_or(0)); }
    QString stateText() const;

    void classBegin() override { complete_ = false; }
    void componentComplete() override;

signals:
    void shownChanged();
    void staticRenderChanged();
    void readingChanged();
    // A read of the sources came back (also when it changed nothing).
    void read();

private:
    void follow();
    void stop();
    QCoro::Task<> readOnce(quint64 generation);

    bool shown_ = false;
    bool staticRender_ = false;
    bool complete_ = true;
    Reading reading_;
    int answers_ = 0;
    quint64 generation_ = 0;
    platform::ScheduledWork next_;
};

// The battery widget's fonts, sizes and fixed colours.
class BatteryLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double spacing READ spacing CONSTANT)
    Q_PROPERTY(QFont levelFont READ levelFont CONSTANT)
    Q_PROPERTY(double barHeight READ barHeight CONSTANT)
    Q_PROPERTY(double barRadius READ barRadius CONSTANT)
    Q_PROPERTY(QColor track READ track CONSTANT)
    Q_PROPERTY(QFont stateFont READ stateFont CONSTANT)
    Q_PROPERTY(QFont emptyFont READ emptyFont CONSTANT)

public:
    using QObject::QObject;

    static double spacing() { return 8; }
    // Equal-width digits in the bundled family (no rounded design here).
    static QFont levelFont();
    static double barHeight() { return 5; }
    static double barRadius() { return barHeight() / 2; }
    // Drawn for the notch's dark surface, as the other widgets' tracks.
    static QColor track();
    static QColor high();
    static QColor low();
    static QFont stateFont();
    static QFont emptyFont();
};
