#pragma once

#include "HelvaneUI/canvas/AgentsFlowProjects.h"
#include "HelvaneUI/canvas/CanvasShellData.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Which tile a home-page pin name draws, and the looks of the date and
// clock tiles, for `HomePin.qml`.
class HomePinLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double padding MEMBER padding CONSTANT)
    Q_PROPERTY(double leastWidth MEMBER leastWidth CONSTANT)
    Q_PROPERTY(double radius MEMBER radius CONSTANT)
    Q_PROPERTY(double clockSpacing MEMBER clockSpacing CONSTANT)
    Q_PROPERTY(double repositoryWidth MEMBER repositoryWidth CONSTANT)
    Q_PROPERTY(QColor tileFill READ tileFill CONSTANT)
    Q_PROPERTY(QFont dayFont READ dayFont CONSTANT)
    Q_PROPERTY(QFont weekdayFont READ weekdayFont CONSTANT)
    Q_PROPERTY(QFont monthFont READ monthFont CONSTANT)
    Q_PROPERTY(QFont timeFont READ timeFont CONSTANT)
    Q_PROPERTY(QFont zoneFont READ zoneFont CONSTANT)

public:
    enum class Kind {
        Nothing,
        Date,
        Clock,
        Agents,
        Repository
    };
    Q_ENUM(Kind)

    using QObject::QObject;

    static constexpr double padding = 12;
    static constexpr double leastWidth = 110;
    static constexpr double radius = 12;
    static constexpr double clockSpacing = 2;
    static constexpr double repositoryWidth = 360;

    static QColor tileFill() { return QColor::fromRgbF(1, 1, 1, 0.055F); }
    static QFont dayFont();
    static QFont weekdayFont();
    static QFont monthFont();
    static QFont timeFont();
    static QFont zoneFont();

    // Compared exactly: "date", "clock", "agents", or "repository:" and a
    // folder; any other name draws nothing.
    Q_INVOKABLE static Kind kind(const QString& pin);
    // The folder of a "repository:" pin, unchanged (it may be empty).
    Q_INVOKABLE static QString folder(const QString& pin);
    // The projects the agents pin shows: all of the shell's.
    Q_INVOKABLE static AgentsFlowProjects projects(const CanvasShellData& data);
};
