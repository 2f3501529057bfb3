#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The masters block's sizes, faces and colours for `MastersBlock.qml`.
class MastersLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double readingSpacing MEMBER readingSpacing CONSTANT)
    Q_PROPERTY(double rowSpacing MEMBER rowSpacing CONSTANT)
    Q_PROPERTY(double farSide MEMBER farSide CONSTANT)
    Q_PROPERTY(double bubblePadding MEMBER bubblePadding CONSTANT)
    Q_PROPERTY(double bubbleSpacing MEMBER bubbleSpacing CONSTANT)
    Q_PROPERTY(double bubbleRadius MEMBER bubbleRadius CONSTANT)
    Q_PROPERTY(double headerSpacing MEMBER headerSpacing CONSTANT)
    Q_PROPERTY(double chipPaddingH MEMBER chipPaddingH CONSTANT)
    Q_PROPERTY(double chipPaddingV MEMBER chipPaddingV CONSTANT)
    Q_PROPERTY(QColor costColor READ costColor CONSTANT)
    Q_PROPERTY(QFont readingFont READ readingFont CONSTANT)
    Q_PROPERTY(QFont senderFont READ senderFont CONSTANT)
    Q_PROPERTY(QFont chipFont READ chipFont CONSTANT)
    Q_PROPERTY(QFont costFont READ costFont CONSTANT)
    Q_PROPERTY(QFont textFont READ textFont CONSTANT)

public:
    using QObject::QObject;

    static constexpr double readingSpacing = 7;
    static constexpr double rowSpacing = 8;
    // What each bubble keeps free on its far side.
    static constexpr double farSide = 40;
    static constexpr double bubblePadding = 9;
    static constexpr double bubbleSpacing = 4;
    static constexpr double bubbleRadius = 11;
    static constexpr double headerSpacing = 6;
    static constexpr double chipPaddingH = 5;
    static constexpr double chipPaddingV = 1;

    // A message type's chip colour, by its exact word: "accept" green,
    // "decline" red, "counter" amber, "proposal" blue, any other white at
    // 40 %.
    static QColor typeColor(const QString& type);
    // The chip's fill: its colour at 14 %.
    static QColor chipFill(const QString& type);
    // A bubble sent from this side is white at 8 %, a received one at 5 %.
    static QColor bubbleFill(bool outgoing);
    static QColor costColor() { return {255, 179, 64}; }

    static QFont readingFont();
    static QFont senderFont();
    static QFont chipFont();
    static QFont costFont();
    static QFont textFont();
};
