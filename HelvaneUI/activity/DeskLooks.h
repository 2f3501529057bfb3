#pragma once

#include "HelvaneUI/foundation/Palette.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The desks' look table: the empty text, type, the monitor's and the desk
// bar's fills and the lit surface's strength.
class DeskLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)
    Q_PROPERTY(QColor deskBar READ deskBar CONSTANT)
    Q_PROPERTY(QFont titleFont READ titleFont CONSTANT)
    Q_PROPERTY(QFont detailFont READ detailFont CONSTANT)
    Q_PROPERTY(QFont monitorFont READ monitorFont CONSTANT)
    Q_PROPERTY(QFont emptyFont READ emptyFont CONSTANT)

public:
    using QObject::QObject;

    static QString emptyText() { return QStringLiteral("Project desks appear when a task is assigned."); }
    static QColor deskBar() { return QColor::fromRgbF(1, 1, 1, 0.14f); }
    static QFont titleFont();
    static QFont detailFont();
    static QFont monitorFont();
    static QFont emptyFont();

    // The monitor: brighter while busy.
    Q_INVOKABLE static QColor monitorFill(bool active);
    // "chevron.left.forwardslash.chevron.right" while busy, else "minus".
    Q_INVOKABLE static QString monitorSymbol(bool active);
    // The live dot and the monitor's symbol: success while busy, else muted.
    Q_INVOKABLE static QColor markColour(bool active, const Palette& palette) {
        return active ? palette.success : palette.muted;
    }
    // The grid's columns for a width.
    Q_INVOKABLE static int columns(double width);
    Q_INVOKABLE static double surfaceStrength(bool active) { return active ? 1.4 : 0.85; }
};
