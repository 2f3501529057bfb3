#pragma once

#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QVector>
#include <QtQml/qqmlregistration.h>

// The task map's look table: its words, type, fixed colours, symbols,
// sizes and motion.
class MindMapLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)
    Q_PROPERTY(QString accessibleName READ accessibleName CONSTANT)
    Q_PROPERTY(QString stopSymbol READ stopSymbol CONSTANT)
    Q_PROPERTY(QString closeSymbol READ closeSymbol CONSTANT)
    Q_PROPERTY(QString doneStepSymbol READ doneStepSymbol CONSTANT)
    Q_PROPERTY(QColor orange READ orange CONSTANT)
    Q_PROPERTY(QColor cardColour READ cardColour CONSTANT)
    Q_PROPERTY(QColor activeStroke READ activeStroke CONSTANT)
    Q_PROPERTY(QColor waitingStroke READ waitingStroke CONSTANT)
    Q_PROPERTY(QColor restingStroke READ restingStroke CONSTANT)
    Q_PROPERTY(QColor cardBorder READ cardBorder CONSTANT)
    Q_PROPERTY(QColor selectedBorder READ selectedBorder CONSTANT)
    Q_PROPERTY(QColor panelBorder READ panelBorder CONSTANT)
    Q_PROPERTY(QColor panelShadow READ panelShadow CONSTANT)
    Q_PROPERTY(QColor actionFill READ actionFill CONSTANT)
    Q_PROPERTY(QColor checkColour READ checkColour CONSTANT)
    Q_PROPERTY(QColor doneStep READ doneStep CONSTANT)
    Q_PROPERTY(QColor openStepRing READ openStepRing CONSTANT)
    Q_PROPERTY(QColor doneJoin READ doneJoin CONSTANT)
    Q_PROPERTY(QColor openJoin READ openJoin CONSTANT)
    Q_PROPERTY(QFont titleFont READ titleFont CONSTANT)
    Q_PROPERTY(QFont subtitleFont READ subtitleFont CONSTANT)
    Q_PROPERTY(QFont symbolFont READ symbolFont CONSTANT)
    Q_PROPERTY(QFont actionFont READ actionFont CONSTANT)
    Q_PROPERTY(QFont lineFont READ lineFont CONSTANT)
    Q_PROPERTY(QFont factFont READ factFont CONSTANT)
    Q_PROPERTY(QFont numberFont READ numberFont CONSTANT)
    Q_PROPERTY(QFont stepFont READ stepFont CONSTANT)
    Q_PROPERTY(QFont currentStepFont READ currentStepFont CONSTANT)
    Q_PROPERTY(QFont checkFont READ checkFont CONSTANT)
    Q_PROPERTY(QFont emptyFont READ emptyFont CONSTANT)
    Q_PROPERTY(QVector<qreal> dashes READ dashes CONSTANT)
    Q_PROPERTY(double cardWidth READ cardWidth CONSTANT)
    Q_PROPERTY(double cardHeight READ cardHeight CONSTANT)
    Q_PROPERTY(double panelWidth READ panelWidth CONSTANT)
    Q_PROPERTY(double lineHeight READ lineHeight CONSTANT)
    Q_PROPERTY(double dimmed READ dimmed CONSTANT)
    Q_PROPERTY(double glowOpacity READ glowOpacity CONSTANT)
    Q_PROPERTY(Motion select READ select CONSTANT)
    Q_PROPERTY(Motion close READ close CONSTANT)

public:
    using QObject::QObject;

    static QString emptyText() {
        return QStringLiteral("The map draws itself from real tasks and results. Nothing to show yet.");
    }
    static QString accessibleName() { return QStringLiteral("Work map"); }
    static QString stopSymbol();
    static QString closeSymbol();
    static QString doneStepSymbol();
    // Waiting work.
    static QColor orange() { return QColor(255, 159, 10); }
    // Cards, the thread panel and open step markers.
    static QColor cardColour() { return QColor(20, 20, 22); }
    static QColor activeStroke() { return QColor::fromRgbF(1, 1, 1, 0.32f); }
    static QColor waitingStroke();
    static QColor restingStroke() { return QColor::fromRgbF(1, 1, 1, 0.18f); }
    static QColor cardBorder() { return QColor::fromRgbF(1, 1, 1, 0.08f); }
    static QColor selectedBorder() { return QColor::fromRgbF(1, 1, 1, 0.5f); }
    static QColor panelBorder() { return QColor::fromRgbF(1, 1, 1, 0.14f); }
    static QColor panelShadow() { return QColor::fromRgbF(0, 0, 0, 0.5f); }
    static QColor actionFill() { return QColor::fromRgbF(1, 1, 1, 0.08f); }
    static QColor checkColour() { return QColor(Qt::black); }
    static QColor doneStep() { return QColor::fromRgbF(1, 1, 1, 0.9f); }
    static QColor openStepRing() { return QColor::fromRgbF(1, 1, 1, 0.25f); }
    static QColor doneJoin() { return QColor::fromRgbF(1, 1, 1, 0.55f); }
    static QColor openJoin() { return QColor::fromRgbF(1, 1, 1, 0.12f); }
    static QFont titleFont();
    static QFont subtitleFont();
    static QFont symbolFont();
    static QFont actionFont();
    static QFont lineFont();
    static QFont factFont();
    // Equal-width digits.
    static QFont numberFont();
    static QFont stepFont();
    static QFont currentStepFont();
    static QFont checkFont();
    static QFont emptyFont();
    static QVector<qreal> dashes() { return {4, 4}; }
    static double cardWidth() { return 140; }
    static double cardHeight() { return 38; }
    static double panelWidth() { return 250; }
    static double lineHeight() { return 22; }
    // The cards that are not selected while another is.
    static double dimmed() { return 0.45; }
    // The glow of the current step's dot.
    static double glowOpacity() { return 0.9; }
    // A card selected: a spring of 0.34 s at a damping of 0.86.
    static Motion select();
    // The panel closing: an ease-out of 0.2 s.
    static Motion close();

    // The help of the panel's action ("Stop" or "Close goal").
    Q_INVOKABLE static QString actionHelp(const QString& action);
    Q_INVOKABLE static QString actionSymbol(const QString& action);
    // The symbol of a card without a provider, by its column.
    Q_INVOKABLE static QString laneSymbol(int lane);
};
